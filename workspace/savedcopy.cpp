/*
 * Holds a saved text in one of two forms, plain in raw or compressed in pieces, and compares other
 * text with it byte for byte. Repeated compactStep() calls turn the first form into the second;
 * until the last one, raw stays complete and is what gets read.
 */
#include "savedcopy.h"

#include <cstring>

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
    copy.heldByEditor_ = true;
    return copy;
}

bool SavedCopy::matches(QByteArrayView text) const
{
    if (heldByEditor_ || text.size() != size_)
        return false;
    if (!raw.isNull())
        return size_ == 0 || std::memcmp(raw.constData(), text.data(), size_) == 0;
    qsizetype offset = 0;
    for (const QByteArray &piece : pieces) {
        const QByteArray plain = qUncompress(piece);
        const qsizetype length = std::min(pieceSize, size_ - offset);
        // A piece that fails to decompress comes back empty, so testing the length first keeps
        // memcmp inside it.
        if (plain.size() != length || std::memcmp(plain.constData(), text.data() + offset, length) != 0)
            return false;
        offset += length;
    }
    return offset == size_;
}

QByteArray SavedCopy::text() const
{
    if (!raw.isNull())
        return raw;
    QByteArray whole;
    whole.reserve(size_);
    for (const QByteArray &piece : pieces)
        whole += qUncompress(piece);
    return whole;
}

void SavedCopy::compactStep()
{
    if (!needsCompacting())
        return;
    // With 16 pieces made, the next starts at 4 MiB; if 100 bytes remain, it holds just those.
    const qsizetype offset = qsizetype(pieces.size()) * pieceSize;
    const qsizetype length = std::min(pieceSize, size_ - offset);
    pieces.push_back(qCompress(reinterpret_cast<const uchar *>(raw.constData() + offset), length, 1));
    if (offset + pieceSize >= size_)
        raw = QByteArray();
}
