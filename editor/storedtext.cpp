#include "storedtext.h"

#include <algorithm>

void StoredText::mark(qsizetype length, bool keepBytes)
{
    size = length;
    head_ = tail_ = whole;
    middle = QByteArray();
    keep = keepBytes;
    changed = false;
}

void StoredText::appended(qsizetype length)
{
    size += length;
    if (changed)
        tail_ += length;
}

void StoredText::forget()
{
    keep = false;
    middle = QByteArray();
    head_ = tail_ = 0;
    changed = true;
}

void StoredText::beforeChange(qsizetype length, qsizetype position, qsizetype removed,
                              const Reader &read)
{
    const qsizetype newHead = std::min(changed ? head_ : length, position);
    const qsizetype newTail = std::min(changed ? tail_ : length, length - position - removed);
    if (keep) {
        if (!changed) {
            // Until now the editor's text was the stored one: the stretch the change reaches,
            // still as stored, is all that is needed (what it removes).
            middle = read(newHead, length - newTail).toByteArray();
        } else {
            // The bytes that leave the untouched start and end are still the stored ones.
            middle.prepend(read(newHead, head_));
            middle.append(read(length - tail_, length - newTail));
        }
    }
    head_ = newHead;
    tail_ = newTail;
    changed = true;
}

bool StoredText::matches(qsizetype length, const Reader &read) const
{
    if (!changed)
        return length == size;
    if (!keep || length != size)
        return false;
    return read(head_, length - tail_) == QByteArrayView(middle);
}

QByteArray StoredText::text(qsizetype length, const Reader &read) const
{
    return piece(length, read, 0, changed ? size : length);
}

QByteArray StoredText::piece(qsizetype length, const Reader &read, qsizetype from, qsizetype count) const
{
    if (!changed)
        return read(from, std::min(length, from + count)).toByteArray();
    if (!keep)
        return {};
    // Stored bytes from tailStart on are the editor's from length - tail_ on.
    const qsizetype tailStart = size - tail_, to = std::min(size, from + count);
    QByteArray stored;
    stored.reserve(std::max<qsizetype>(0, to - from));
    if (from < head_)
        stored += read(from, std::min(to, head_));
    const qsizetype middleFrom = std::max(from, head_), middleTo = std::min(to, tailStart);
    if (middleFrom < middleTo)
        stored += QByteArrayView(middle).sliced(middleFrom - head_, middleTo - middleFrom);
    const qsizetype tailFrom = std::max(from, tailStart);
    if (tailFrom < to)
        stored += read(tailFrom - tailStart + length - tail_, to - tailStart + length - tail_);
    return stored;
}

bool StoredText::equals(qsizetype length, const Reader &read, QByteArrayView bytes) const
{
    return bytes.size() == (changed ? size : length) && holds(length, read, 0, bytes);
}

bool StoredText::holds(qsizetype length, const Reader &read, qsizetype offset, QByteArrayView bytes) const
{
    if (offset < 0 || bytes.size() > (changed ? size : length) - offset)
        return false;
    const qsizetype to = offset + bytes.size();
    if (!changed)
        return read(offset, to) == bytes;
    if (!keep)
        return false;
    // As in piece(): the stored bytes before head_ and from tailStart on are the editor's.
    const qsizetype tailStart = size - tail_;
    if (offset < head_) {
        const qsizetype end = std::min(to, head_);
        if (read(offset, end) != bytes.first(end - offset))
            return false;
    }
    const qsizetype middleFrom = std::max(offset, head_), middleTo = std::min(to, tailStart);
    if (middleFrom < middleTo
        && QByteArrayView(middle).sliced(middleFrom - head_, middleTo - middleFrom)
               != bytes.sliced(middleFrom - offset, middleTo - middleFrom))
        return false;
    const qsizetype tailFrom = std::max(offset, tailStart);
    return tailFrom >= to
           || read(tailFrom - tailStart + length - tail_, to - tailStart + length - tail_) == bytes.sliced(tailFrom - offset);
}
