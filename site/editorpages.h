#pragma once

#include "openpages.h"

#include <QList>
#include <QPointer>

#include <functional>

class DocumentEditor;

// The open pages of a set of document editors: those that have a file. The editors are asked
// for at every call, so the set may change between calls.
class EditorPages : public OpenPages
{
public:
    explicit EditorPages(std::function<QList<DocumentEditor *>()> editors);

    QStringList paths() const override;
    bool isOpen(const QString &path) const override;
    QByteArrayView text(const QString &path) const override;
    TextCodec::LineBreak lineBreak(const QString &path) const override;
    void replace(const QString &path, std::span<const DocumentSearch::Match> ranges,
                 std::span<const QByteArray> replacements) override;

    // The editor of the file at path, or null.
    DocumentEditor *editorOf(const QString &path) const;

private:
    std::function<QList<DocumentEditor *>()> editors;
};
