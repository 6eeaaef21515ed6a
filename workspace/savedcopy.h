#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

// The text of a document as last loaded or saved, against which the change test compares the
// editor's text exactly. A large copy is compressed in pieces once the program is idle
// (compactStep), so that it costs a fraction of the document's size while it waits.
class SavedCopy
{
public:
    SavedCopy() = default;
    explicit SavedCopy(QByteArray text);
    // A copy not taken yet: the saved text is the editor's own, at its save point, until the
    // editor is about to change it. A large document that is opened and never edited then
    // costs no copy at all.
    static SavedCopy heldByEditor(qsizetype size);
    bool isHeldByEditor() const { return heldByEditor_; }

    // Whether text equals the saved text, byte for byte. A piece that cannot be read back
    // counts as a difference, so the user is asked rather than a text lost; so does a copy
    // still held by the editor, which only an editor at its save point may have.
    bool matches(QByteArrayView text) const;
    QByteArray text() const;
    qsizetype size() const { return size_; }

    bool needsCompacting() const { return !raw.isNull() && size_ >= compactFrom; }
    // Compresses the next piece; the plain text is let go once every piece is compressed.
    void compactStep();

    static constexpr qsizetype compactFrom = 4 * 1024 * 1024;
    static constexpr qsizetype pieceSize = 1024 * 1024;

private:
    QByteArray raw;                  // the plain text, until every piece is compressed
    std::vector<QByteArray> pieces;  // the text in compressed pieces of pieceSize bytes
    qsizetype size_ = 0;
    bool heldByEditor_ = false;
};
