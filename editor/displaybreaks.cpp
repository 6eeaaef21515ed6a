#include "displaybreaks.h"

#include <algorithm>
#include <cstring>

namespace {

// Where to cut the piece of a line that starts at from and ends at end (both inside one line).
qsizetype cutAfter(const char *text, qsizetype from, qsizetype end)
{
    const qsizetype lo = from + DisplayBreaks::pieceLength;
    const qsizetype hi = std::min(from + DisplayBreaks::maxPieceLength, end);
    qsizetype afterTag = -1;
    for (qsizetype i = lo - 1; i < hi - 1;) {
        const auto *found = static_cast<const char *>(std::memchr(text + i, '>', size_t(hi - 1 - i)));
        if (!found)
            break;
        i = found - text;
        if (text[i + 1] == '<')
            return i + 1;
        if (afterTag < 0)
            afterTag = i + 1;
        ++i;
    }
    if (afterTag >= 0)
        return afterTag;
    if (const auto *space = static_cast<const char *>(std::memchr(text + lo, ' ', size_t(hi - lo))))
        return space - text + 1;
    qsizetype cut = hi;
    while (cut > lo && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;   // not inside a UTF-8 sequence
    return cut;
}

void cutLine(const char *text, qsizetype start, qsizetype end, std::vector<qsizetype> &cuts)
{
    if (end - start <= DisplayBreaks::longLine)
        return;
    for (qsizetype from = start; end - from > DisplayBreaks::maxPieceLength;) {
        from = cutAfter(text, from, end);
        cuts.push_back(from);
    }
}

// A line feed that ended a piece of lines, searched for from the end of the piece: in text
// with ordinary lines it is found at once, so that the scan costs little per megabyte.
const char *lastLineFeed(const char *from, qsizetype length)
{
    for (const char *p = from + length; p > from;)
        if (*--p == '\n')
            return p;
    return nullptr;
}

} // namespace

std::vector<qsizetype> DisplayBreaks::place(QByteArrayView text)
{
    std::vector<qsizetype> cuts;
    const char *data = text.data();
    const qsizetype size = text.size();
    qsizetype lineStart = 0;
    while (size - lineStart > longLine) {
        if (const char *feed = lastLineFeed(data + lineStart, longLine + 1)) {
            lineStart = feed - data + 1;
            continue;
        }
        // No line feed for a long way: this stretch may be one long line, or lines ended by
        // carriage returns alone.
        const auto *next = static_cast<const char *>(
            std::memchr(data + lineStart + longLine, '\n', size_t(size - lineStart - longLine)));
        const qsizetype stretchEnd = next ? next - data : size;
        qsizetype start = lineStart;
        while (start < stretchEnd) {
            const auto *cr = static_cast<const char *>(
                std::memchr(data + start, '\r', size_t(stretchEnd - start)));
            const qsizetype end = cr ? cr - data : stretchEnd;
            cutLine(data, start, end, cuts);
            start = end + 1;
        }
        lineStart = stretchEnd + 1;
    }
    return cuts;
}

QByteArray DisplayBreaks::withBreaks(QByteArrayView text, std::vector<qsizetype> &cuts)
{
    QByteArray shown;
    shown.reserve(text.size() + qsizetype(cuts.size()));
    qsizetype from = 0;
    for (size_t i = 0; i < cuts.size(); ++i) {
        shown.append(text.sliced(from, cuts[i] - from));
        shown.append('\n');
        from = cuts[i];
        cuts[i] += qsizetype(i);
    }
    shown.append(text.sliced(from));
    return shown;
}

QByteArray DisplayBreaks::cut(QByteArray text, std::vector<qsizetype> &cuts)
{
    cuts = place(text);
    return cuts.empty() ? text : withBreaks(text, cuts);
}

void DisplayBreaks::reset(std::vector<qsizetype> positions)
{
    positions_ = std::move(positions);
    depth = 0;
    trackedFrom = positions_.empty() ? -1 : 0;
    undoable.clear();
    redoable.clear();
}

std::vector<qsizetype>::iterator DisplayBreaks::firstAtOrAfter(qsizetype position)
{
    return std::lower_bound(positions_.begin(), positions_.end(), position);
}

std::vector<qsizetype> DisplayBreaks::take(qsizetype position, qsizetype length)
{
    std::vector<qsizetype> offsets;
    const auto first = firstAtOrAfter(position);
    auto last = first;
    for (; last != positions_.end() && *last < position + length; ++last)
        offsets.push_back(*last - position);
    for (auto it = last; it != positions_.end(); ++it)
        *it -= length;
    positions_.erase(first, last);
    return offsets;
}

void DisplayBreaks::put(qsizetype position, qsizetype length, const std::vector<qsizetype> &offsets)
{
    auto at = firstAtOrAfter(position);
    for (auto it = at; it != positions_.end(); ++it)
        *it += length;
    for (const qsizetype offset : offsets)
        at = positions_.insert(at, position + offset) + 1;
}

void DisplayBreaks::record(Change change)
{
    // A new change ends what could be redone, in the component as here.
    redoable.clear();
    if (trackedFrom < 0 && !change.offsets.empty())
        trackedFrom = depth;   // the first cuts since the history began
    else if (trackedFrom > depth)
        trackedFrom = depth;   // what was undone below the start is gone for good
    ++depth;
    if (recorded())
        undoable.push_back(std::move(change));
}

std::optional<DisplayBreaks::Change> DisplayBreaks::latest(std::vector<Change> &history, bool insertion,
                                                           qsizetype position, qsizetype length)
{
    if (!history.empty()) {
        const Change &last = history.back();
        if (last.insertion == insertion && last.position == position && last.length == length) {
            Change change = std::move(history.back());
            history.pop_back();
            return change;
        }
    }
    // Out of step with the component: no cut is put back from here on, so that at worst a
    // line feed shows in the text rather than a character going missing.
    undoable.clear();
    redoable.clear();
    trackedFrom = -1;
    return std::nullopt;
}

bool DisplayBreaks::insertAgain(bool known, std::vector<Change> &from, bool insertion,
                                std::vector<Change> &to, qsizetype position, qsizetype length)
{
    std::optional<Change> change;
    if (known)
        change = latest(from, insertion, position, length);
    put(position, length, change ? change->offsets : std::vector<qsizetype>());
    if (!change)
        return false;
    const bool changed = !change->offsets.empty();
    to.push_back(std::move(*change));
    return changed;
}

bool DisplayBreaks::inserted(qsizetype position, qsizetype length, Origin origin,
                             const std::vector<qsizetype> &cuts)
{
    switch (origin) {
    case Origin::User:
        put(position, length, cuts);
        record({true, position, length, cuts});
        return !cuts.empty();
    case Origin::Unrecorded:
        put(position, length, cuts);
        return !cuts.empty();
    case Origin::Undo: {   // undoing a deletion: its cuts come back
        const bool known = recorded();
        --depth;
        return insertAgain(known, undoable, false, redoable, position, length);
    }
    case Origin::Redo:     // redoing an insertion, with the cuts it brought
        ++depth;
        return insertAgain(recorded(), redoable, true, undoable, position, length);
    }
    return false;
}

bool DisplayBreaks::deleted(qsizetype position, qsizetype length, Origin origin)
{
    std::vector<qsizetype> offsets = take(position, length);
    const bool changed = !offsets.empty();
    switch (origin) {
    case Origin::User:
        record({false, position, length, std::move(offsets)});
        break;
    case Origin::Unrecorded:
        break;
    case Origin::Undo:   // undoing an insertion
        if (recorded())
            if (std::optional<Change> change = latest(undoable, true, position, length))
                redoable.push_back(std::move(*change));
        --depth;
        break;
    case Origin::Redo:   // redoing a deletion
        ++depth;
        if (recorded() && latest(redoable, false, position, length))
            undoable.push_back({false, position, length, std::move(offsets)});
        break;
    }
    return changed;
}

qsizetype DisplayBreaks::dropUnless(const std::function<bool(qsizetype)> &isLineFeed)
{
    const auto kept = std::remove_if(positions_.begin(), positions_.end(),
                                     [&](qsizetype position) { return !isLineFeed(position); });
    const qsizetype dropped = positions_.end() - kept;
    positions_.erase(kept, positions_.end());
    return dropped;
}

qsizetype DisplayBreaks::countBefore(qsizetype position) const
{
    return std::lower_bound(positions_.begin(), positions_.end(), position) - positions_.begin();
}

QByteArray DisplayBreaks::stripped(QByteArrayView text, qsizetype from) const
{
    auto it = std::lower_bound(positions_.begin(), positions_.end(), from);
    const auto end = std::lower_bound(it, positions_.end(), from + text.size());
    QByteArray result;
    result.reserve(text.size() - (end - it));
    qsizetype at = 0;
    for (; it != end; ++it) {
        result.append(text.sliced(at, *it - from - at));
        at = *it - from + 1;
    }
    result.append(text.sliced(at));
    return result;
}
