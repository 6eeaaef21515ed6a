/*
 * Answers questions about open files by searching the editors that the callback returns at that
 * moment. Each lookup goes through editorOf, which compares file keys; null editors and pages
 * without a file name are passed over.
 */
#include "editorpages.h"

#include "documenteditor.h"
#include "sitefiles.h"

EditorPages::EditorPages(std::function<QList<DocumentEditor *>()> editors) : editors(std::move(editors)) {}

DocumentEditor *EditorPages::editorOf(const QString &path) const
{
    if (path.isEmpty())
        return nullptr;
    // Both sides are turned into keys, so the comparison does not rest on how the path was
    // spelled.
    const QString key = SiteFiles::fileKey(path);
    for (DocumentEditor *editor : editors())
        if (editor && !editor->fileName().isEmpty() && SiteFiles::fileKey(editor->fileName()) == key)
            return editor;
    return nullptr;
}

QStringList EditorPages::paths() const
{
    QStringList all;
    for (DocumentEditor *editor : editors())
        if (editor && !editor->fileName().isEmpty())
            all << editor->fileName();
    return all;
}

bool EditorPages::isOpen(const QString &path) const
{
    return editorOf(path) != nullptr;
}

QByteArrayView EditorPages::text(const QString &path) const
{
    DocumentEditor *editor = editorOf(path);
    // An empty view can mean an empty page or no page; isOpen tells them apart.
    return editor ? editor->utf8() : QByteArrayView();
}

TextCodec::LineBreak EditorPages::lineBreak(const QString &path) const
{
    DocumentEditor *editor = editorOf(path);
    // CrLf is also the answer when no editor has the file.
    return editor ? editor->lineBreak() : TextCodec::LineBreak::CrLf;
}

void EditorPages::replace(const QString &path, std::span<const DocumentSearch::Match> ranges,
                          std::span<const QByteArray> replacements)
{
    if (DocumentEditor *editor = editorOf(path))
        editor->replaceBytes(ranges, replacements);
}
