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
    // costs no copy at all.
    static SavedCopy heldByEditor(qsizetype size);
    bool isEditorsTextAtSavePoint() const { return holder == Holder::EditorAtSavePoint; }
    // The copy taken as a large document first changes: the editor keeps the saved text
    // itself, as what its changes have not touched and the saved bytes of what they have.
    static SavedCopy keptByEditor(qsizetype size);
    bool isKeptByEditor() const { return holder == Holder::Editor; }

    // Whether text equals the saved text, byte for byte. head and tail: bytes at its start and
    // at its end known to be the saved ones (no change has touched them), which need no
    // comparing. A piece that cannot be read back counts as a difference, so the user is
    // asked rather than a text lost; so does a copy still held by the editor, which only an
    // editor at its save point may have, and one the editor keeps (the editor compares that).
    bool matches(QByteArrayView text, qsizetype head = 0, qsizetype tail = 0) const;
    // Whether the saved text holds bytes from offset on: a file compared a piece at a time.
    // False as matches() is for a copy the editor holds or keeps.
    bool holds(qsizetype offset, QByteArrayView bytes) const;
    // The text of a copy proper; a copy the editor holds or keeps has none (ask the document).
    QByteArray copiedText() const;
    qsizetype size() const { return size_; }

    bool needsCompacting() const { return !raw.isNull() && size_ >= compactFrom; }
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
    // Whether the saved bytes from from to to are those of text, which starts at textOffset.
    bool piecesMatch(QByteArrayView text, qsizetype textOffset, qsizetype from, qsizetype to) const;

    QByteArray raw;                  // the plain text, until every piece is compressed
    std::vector<QByteArray> pieces;  // the text in compressed pieces of pieceSize bytes
    qsizetype size_ = 0;
    enum class Holder { Copy, EditorAtSavePoint, Editor };
    Holder holder = Holder::Copy;
};
