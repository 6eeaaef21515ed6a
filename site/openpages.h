#pragma once

#include "documentsearch.h"
#include "textcodec.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <span>

// The pages open in the program, as the work on a whole site sees them: a page open in an
// editor is searched and replaced in there, in its text as it stands, not in its file.
// Called on the user interface thread only.
class OpenPages
{
public:
    virtual ~OpenPages() = default;

    // The files of the open pages.
    virtual QStringList paths() const = 0;
    // Whether the page of the file at path (any path that names the same file) is open.
    virtual bool isOpen(const QString &path) const = 0;
    // The open page's text as UTF-8 with its own line breaks; valid until the text next
    // changes. Empty when the page is not open.
    virtual QByteArrayView text(const QString &path) const = 0;
    // The style its new line breaks take.
    virtual TextCodec::LineBreak lineBreak(const QString &path) const = 0;
    // Replaces each range of the open page's text (byte offsets of text(), in order, none
    // overlapping) with its replacement, all as one step to undo.
    virtual void replace(const QString &path, std::span<const DocumentSearch::Match> ranges,
                         std::span<const QByteArray> replacements) = 0;
};
