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

    // Whether text equals the saved text, byte for byte. A piece that cannot be read back
    // counts as a difference, so the user is asked rather than a text lost.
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
};
