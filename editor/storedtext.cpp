#include "storedtext.h"

#include <algorithm>

namespace {

// Past this many stretches reached, a new one joins its nearest neighbour: a command that
// changes thousands of places (replacing every match) costs no more per change than a key.
constexpr std::size_t mostStretches = 64;

} // namespace

void StoredText::mark(qsizetype length, bool keepBytes)
{
    size = length;
    reached.clear();
    kept = 0;
    keep = keepBytes;
    changed = false;
    forgotten = false;
}

void StoredText::appended(qsizetype length)
{
    // At the end, after every stretch reached: the untouched end grows.
    size += length;
}

void StoredText::forget()
{
    keep = false;
    reached.clear();
    kept = 0;
    changed = true;
    forgotten = true;
}

qsizetype StoredText::head() const
{
    if (forgotten)
        return 0;
    return !changed || reached.empty() ? whole : reached.front().storedFrom;
}

qsizetype StoredText::tail() const
{
    if (forgotten)
        return 0;
    return !changed || reached.empty() ? whole : size - reached.back().storedTo;
}

void StoredText::beforeChange(qsizetype length, qsizetype position, qsizetype removed, qsizetype inserted,
                              const Reader &read)
{
    if (forgotten)
        return;
    Q_UNUSED(length);   // the stored size, from mark() and appended(), is what counts
    changed = true;
    lastChange = {position, removed, inserted};
    // The stretches the change reaches or touches join it into one; without kept bytes, all of
    // them do, since only the untouched start and end are followed.
    auto first = keep ? std::lower_bound(reached.begin(), reached.end(), position,
                                         [](const Reached &r, qsizetype at) { return r.editorTo < at; })
                      : reached.begin();
    auto last = first;
    while (last != reached.end() && (!keep || last->editorFrom <= position + removed))
        ++last;
    // The untouched text before first and after the last lies this far from where it is stored.
    const qsizetype shiftBefore = first == reached.begin() ? 0 : (first - 1)->editorTo - (first - 1)->storedTo;
    const qsizetype shiftAfter = first == last ? shiftBefore : (last - 1)->editorTo - (last - 1)->storedTo;
    const qsizetype editorFrom = first == last ? position : std::min(position, first->editorFrom);
    const qsizetype editorTo = first == last ? position + removed : std::max(position + removed, (last - 1)->editorTo);
    // In the text as it is before the change, until every stretch is in place.
    Reached joined{editorFrom - shiftBefore, editorTo - shiftAfter, editorFrom, editorTo, {}};
    if (first != last) {
        joined.storedFrom = std::min(joined.storedFrom, first->storedFrom);
        joined.storedTo = std::max(joined.storedTo, (last - 1)->storedTo);
    }
    if (keep) {
        // The bytes that join the stretch from the untouched text are still the stored ones.
        if (first == last) {
            joined.bytes = read(editorFrom, editorTo).toByteArray();
        } else {
            joined.bytes = std::move(first->bytes);
            joined.bytes.prepend(read(editorFrom, first->editorFrom));
            qsizetype at = first->editorTo;
            for (auto next = first + 1; next != last; ++next) {
                joined.bytes += read(at, next->editorFrom);
                joined.bytes += next->bytes;
                at = next->editorTo;
            }
            joined.bytes += read(at, editorTo);
        }
        for (auto gone = first; gone != last; ++gone)
            kept -= gone->bytes.size();
        kept += joined.bytes.size();
    }
    auto at = reached.insert(reached.erase(first, last), std::move(joined));
    if (reached.size() > mostStretches) {
        // The nearer neighbour takes the new stretch in, with the untouched bytes between them.
        const bool before = at != reached.begin()
                         && (at + 1 == reached.end()
                             || at->editorFrom - (at - 1)->editorTo <= (at + 1)->editorFrom - at->editorTo);
        const auto left = before ? at - 1 : at, right = left + 1;
        left->bytes += read(left->editorTo, right->editorFrom);
        left->bytes += right->bytes;
        kept += right->editorFrom - left->editorTo;
        left->storedTo = right->storedTo;
        left->editorTo = right->editorTo;
        at = reached.erase(right) - 1;
    }
    // The change itself, in the stretch that holds it, moves every stretch after it.
    at->editorTo += inserted - removed;
    for (auto after = at + 1; after != reached.end(); ++after) {
        after->editorFrom += inserted - removed;
        after->editorTo += inserted - removed;
    }
}

bool StoredText::visitStored(const Reader &read, qsizetype from, qsizetype to,
                             const std::function<bool(QByteArrayView piece)> &visit) const
{
    if (!changed)
        return from >= to || visit(read(from, to));
    // Untouched stretches lie in the editor's text, shifted by the changes before them.
    qsizetype storedAt = 0, shift = 0;
    const auto untouched = [&](qsizetype end) {
        const qsizetype a = std::max(from, storedAt), b = std::min(to, end);
        return a >= b || visit(read(a + shift, b + shift));
    };
    for (const Reached &stretch : reached) {
        if (storedAt >= to)
            return true;
        if (!untouched(stretch.storedFrom))
            return false;
        const qsizetype a = std::max(from, stretch.storedFrom), b = std::min(to, stretch.storedTo);
        if (a < b && !visit(QByteArrayView(stretch.bytes).sliced(a - stretch.storedFrom, b - a)))
            return false;
        storedAt = stretch.storedTo;
        shift = stretch.editorTo - stretch.storedTo;
    }
    return untouched(size);
}

bool StoredText::matches(qsizetype length, const Reader &read) const
{
    if (!changed)
        return length == size;
    if (!keep || length != size)
        return false;
    if (std::all_of(reached.begin(), reached.end(), [&](const Reached &stretch) {
            return read(stretch.editorFrom, stretch.editorTo) == QByteArrayView(stretch.bytes);
        }))
        return true;
    // Changes that put back, between them, what each alone did not (a letter typed at one place
    // and the same letter deleted further on): compared byte for byte over what they reached.
    const Reached &front = reached.front(), &back = reached.back();
    return holds(length, read, front.storedFrom, read(front.editorFrom, back.editorTo));
}

QByteArray StoredText::text(qsizetype length, const Reader &read) const
{
    return piece(length, read, 0, storedSize(length));
}

QByteArray StoredText::textBeforeChange(const Reader &read) const
{
    // Every stretch is where it will be once the change is made; the untouched text after the
    // change's stretch still lies where it was.
    const Change change = lastChange;
    return piece(size, [&](qsizetype start, qsizetype end) {
        // Untouched text before the change ends at its position at the latest; after it, it
        // starts where the change's stretch ends.
        const qsizetype shift = start >= change.position + change.inserted && start >= change.position
                                    ? change.removed - change.inserted : 0;
        return read(start + shift, end + shift);
    }, 0, size);
}

QByteArray StoredText::piece(qsizetype length, const Reader &read, qsizetype from, qsizetype count) const
{
    if (changed && !keep)
        return {};
    const qsizetype to = std::min(storedSize(length), from + count);
    QByteArray stored;
    stored.reserve(std::max<qsizetype>(0, to - from));
    visitStored(read, from, to, [&stored](QByteArrayView piece) {
        stored += piece;
        return true;
    });
    return stored;
}

bool StoredText::equals(qsizetype length, const Reader &read, QByteArrayView bytes) const
{
    return bytes.size() == storedSize(length) && holds(length, read, 0, bytes);
}

bool StoredText::holds(qsizetype length, const Reader &read, qsizetype offset, QByteArrayView bytes) const
{
    if (offset < 0 || bytes.size() > storedSize(length) - offset || (changed && !keep))
        return false;
    qsizetype at = 0;
    return visitStored(read, offset, offset + bytes.size(), [&](QByteArrayView piece) {
        const bool same = bytes.sliced(at, piece.size()) == piece;
        at += piece.size();
        return same;
    });
}
