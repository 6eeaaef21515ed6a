#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

// The text of a document as last loaded or saved, against which the change test compares the
// editor's text exactly. A large copy is compressed in pieces once it is taken (compressed()
// makes the pieces, away from the user interface), so that it costs a fraction of the
// document's size while it waits.
class SavedCopy
{
public:
    SavedCopy() = default;
    explicit SavedCopy(QByteArray text);
    // A copy not taken yet: the saved text is the editor's own, at its save point, until the
    // editor is about to change it. A large document that is opened and never edited then
    // costs no copy at all. spare: the same text, already in memory apart from the editor (the
    // bytes read from the file); it becomes the copy then, so that the first change copies
    // nothing, and is compressed meanwhile.
    static SavedCopy heldByEditor(qsizetype size, QByteArray spare = {});
    bool isHeldByEditor() const { return heldByEditor_; }
    // The editor is about to change its text: a spare becomes the copy. False when there is
    // none, and the editor's text is to be copied.
    bool takeSpare();

    // Whether text equals the saved text, byte for byte. head and tail: bytes at its start and
    // at its end known to be the saved ones (no change has touched them), which need no
    // comparing. A piece that cannot be read back counts as a difference, so the user is
    // asked rather than a text lost; so does a copy still held by the editor, which only an
    // editor at its save point may have.
    bool matches(QByteArrayView text, qsizetype head = 0, qsizetype tail = 0) const;
    QByteArray text() const;
    qsizetype size() const { return size_; }

    bool needsCompacting() const { return !raw.isNull() && size_ >= compactFrom; }
    // Compresses the next piece; the plain text is let go once every piece is compressed.
    void compactStep();
    // The plain text waiting to be compressed, and the piece of it at offset compressed: pure,
    // for worker threads.
    QByteArray plainText() const { return raw; }
    static QByteArray compressed(const QByteArray &plain, qsizetype offset);
    // Takes the compressed pieces of plain, if plain is still this copy's text waiting.
    void adoptPieces(const QByteArray &plain, std::vector<QByteArray> compressedPieces);
    qsizetype pieceCount() const { return (size_ + pieceSize - 1) / pieceSize; }

    static constexpr qsizetype compactFrom = 4 * 1024 * 1024;
    // Small enough that the change test reads back little more than the part an edit touched.
    static constexpr qsizetype pieceSize = 256 * 1024;

private:
    bool piecesMatch(QByteArrayView text, qsizetype from, qsizetype to) const;

    QByteArray raw;                  // the plain text, until every piece is compressed
    std::vector<QByteArray> pieces;  // the text in compressed pieces of pieceSize bytes
    qsizetype size_ = 0;
    bool heldByEditor_ = false;
};
