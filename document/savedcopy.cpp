/*
 * Compares bytes with a saved text that is stored either plain in raw or as compressed pieces. A
 * null raw sends matches(), holds() and copiedText() to the pieces, and adoptPieces() makes that
 * switch. Copies the editor holds or keeps carry just a size, so both comparisons refuse them
 * first.
 */
#include "savedcopy.h"

#include <algorithm>
#include <cstring>

// size_ is read from raw because text has been moved from by then; this needs raw declared before
// size_.
SavedCopy::SavedCopy(QByteArray text)
    : raw(std::move(text)), size_(raw.size())
{
    if (raw.isNull())
        raw = QByteArray("");   // an empty text is still a text, not a missing one
}

SavedCopy SavedCopy::heldByEditor(qsizetype size)
{
    SavedCopy copy;
    copy.size_ = size;
    copy.holder = Holder::EditorAtSavePoint;
    return copy;
}

SavedCopy SavedCopy::keptByEditor(qsizetype size)
{
    SavedCopy copy;
    copy.size_ = size;
    copy.holder = Holder::Editor;
    return copy;
}

bool SavedCopy::matches(QByteArrayView text, qsizetype head, qsizetype tail) const
{
    if (holder != Holder::Copy || text.size() != size_)
        return false;
    // What lies between the untouched start and the untouched end is compared.
    const qsizetype from = std::clamp<qsizetype>(head, 0, size_);
    // Head and tail may overlap: with size 100, head 70 and tail 50, to becomes 70 and nothing is
    // compared.
    const qsizetype to = std::max(from, size_ - std::clamp<qsizetype>(tail, 0, size_));
    if (from == to)
        return true;
    if (!raw.isNull())
        return std::memcmp(raw.constData() + from, text.data() + from, to - from) == 0;
    return piecesMatch(text, 0, from, to);
}

bool SavedCopy::holds(qsizetype offset, QByteArrayView bytes) const
{
    // Subtracting keeps a huge offset from overflowing a sum.
    if (holder != Holder::Copy || offset < 0 || bytes.size() > size_ - offset)
        return false;
    if (bytes.isEmpty())
        return true;
    if (!raw.isNull())
        return std::memcmp(raw.constData() + offset, bytes.data(), bytes.size()) == 0;
    return piecesMatch(bytes, offset, offset, offset + bytes.size());
}

bool SavedCopy::piecesMatch(QByteArrayView text, qsizetype textOffset, qsizetype from, qsizetype to) const
{
    if (qsizetype(pieces.size()) != pieceCount())
        return false;
    // Unpacks just the pieces the range touches: from 300000 to 600000 reads pieces 1 and 2,
    // starting 37856 bytes into piece 1.
    for (qsizetype index = from / pieceSize; index * pieceSize < to; ++index) {
        const qsizetype offset = index * pieceSize;
        const qsizetype length = std::min(pieceSize, size_ - offset);
        const QByteArray plain = qUncompress(pieces[index]);
        if (plain.size() != length)
            return false;
        const qsizetype start = std::max(from, offset), end = std::min(to, offset + length);
        if (std::memcmp(plain.constData() + (start - offset), text.data() + (start - textOffset), end - start) != 0)
            return false;
    }
    return true;
}

QByteArray SavedCopy::copiedText() const
{
    if (!raw.isNull())
        return raw;
    QByteArray whole;
    whole.reserve(size_);
    for (const QByteArray &piece : pieces)
        whole += qUncompress(piece);
    return whole;
}

QByteArray SavedCopy::compressed(const QByteArray &plain, qsizetype offset)
{
    const qsizetype length = std::min(pieceSize, plain.size() - offset);
    return qCompress(reinterpret_cast<const uchar *>(plain.constData() + offset), length, 1);
}

void SavedCopy::adoptPieces(const QByteArray &plain, std::vector<QByteArray> compressedPieces)
{
    // The same address and size mean plain still shares raw's buffer, so no bytes need comparing;
    // pieces of another text are dropped.
    if (raw.isNull() || raw.constData() != plain.constData() || raw.size() != plain.size()
        || qsizetype(compressedPieces.size()) != pieceCount())
        return;
    pieces = std::move(compressedPieces);
    raw = QByteArray();
}
