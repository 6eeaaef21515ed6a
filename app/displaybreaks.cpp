/*
 * Breaks over-long lines of a text for display with line feeds that the document itself does not
 * hold, and keeps track of them through edits. place() chooses the cuts in the plain text,
 * withBreaks() inserts them and turns the list into positions in the shown text, and reset() takes
 * such a list as the new state. From then on inserted() and deleted() must hear of changes in the
 * order they happen, as they shift the sorted positions and pair deletions with their undo and
 * redo. countBefore() and stripped() use the same positions to get back to the plain text.
 */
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
    // A cut after the '>' at i is i + 1, so starting at lo - 1 allows a cut at lo itself. Stopping
    // before hi - 1 keeps text[i + 1] inside the line.
    for (qsizetype i = lo - 1; i < hi - 1;) {
        const auto *found = static_cast<const char *>(std::memchr(text + i, '>', size_t(hi - 1 - i)));
        if (!found)
            break;
        i = found - text;
        if (text[i + 1] == '<')
            return i + 1;
        // The first '>' is kept as second choice, in case no "><" pair follows within reach.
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
    // Going on only while more than maxPieceLength is left gives cutAfter() its full range and
    // keeps the byte at its upper limit inside the line.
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
        // The window is one byte longer than longLine, so that a line of exactly longLine bytes
        // still shows its feed. Lines that end inside the window are too short to cut, and the
        // scan jumps past the last of them.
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
            // In a CR LF pair the carriage return is the stretch's last byte, so start lands on
            // stretchEnd and the loop ends.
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
        // The i feeds added earlier have pushed this one along: "abcdef" with cuts {2, 4} becomes
        // "ab\ncd\nef" with {2, 5}.
        cuts[i] += qsizetype(i);
    }
    shown.append(text.sliced(from));
    return shown;
}

void DisplayBreaks::reset(std::vector<qsizetype> positions)
{
    // Positions must be in ascending order and refer to the shown text, because the lookups are
    // binary searches. Earlier deletions describe the previous text, so both stacks are emptied.
    positions_ = std::move(positions);
    undoable.clear();
    redoable.clear();
}

std::vector<qsizetype>::iterator DisplayBreaks::firstAtOrAfter(qsizetype position)
{
    return std::lower_bound(positions_.begin(), positions_.end(), position);
}

DisplayBreaks::Deletion DisplayBreaks::take(qsizetype position, qsizetype length)
{
    Deletion deletion{position, length, {}};
    const auto first = firstAtOrAfter(position);
    auto last = first;
    for (; last != positions_.end() && *last < position + length; ++last)
        deletion.offsets.push_back(*last - position);
    // Shifted before the erase, which would invalidate last. With positions {2, 5, 9}, deleting 3
    // bytes at 4 records offset 1 and leaves {2, 6}.
    for (auto it = last; it != positions_.end(); ++it)
        *it -= length;
    positions_.erase(first, last);
    return deletion;
}

void DisplayBreaks::giveBack(const Deletion &deletion)
{
    // inserted() has already moved the later positions past the returned text, so the offsets fit
    // in here in order: {2, 6} became {2, 9}, and offset 1 at 4 restores {2, 5, 9}.
    auto at = firstAtOrAfter(deletion.position);
    for (const qsizetype offset : deletion.offsets)
        at = positions_.insert(at, deletion.position + offset) + 1;
}

bool DisplayBreaks::inserted(qsizetype position, qsizetype length, Origin origin)
{
    // A break exactly at the insertion point moves too, as the new text goes in before it.
    for (auto it = firstAtOrAfter(position); it != positions_.end(); ++it)
        *it += length;
    if (origin == Origin::User)
        redoable.clear();
    if (origin != Origin::Undo)
        return false;
    // Undoing a deletion: the latest one not undone, the same text back in the same place.
    if (undoable.empty() || undoable.back().position != position || undoable.back().length != length)
        return false;
    Deletion deletion = std::move(undoable.back());
    undoable.pop_back();
    giveBack(deletion);
    const bool changed = !deletion.offsets.empty();
    redoable.push_back(std::move(deletion));
    return changed;
}

bool DisplayBreaks::deleted(qsizetype position, qsizetype length, Origin origin)
{
    Deletion deletion = take(position, length);
    const bool changed = !deletion.offsets.empty();
    switch (origin) {
    case Origin::User:
        redoable.clear();
        undoable.push_back(std::move(deletion));
        break;
    case Origin::Redo:
        // The record being redone is replaced by the fresh one from take(), which goes back to the
        // undo stack.
        if (!redoable.empty())
            redoable.pop_back();
        undoable.push_back(std::move(deletion));
        break;
    case Origin::Undo:         // undoing an insertion, which held no cuts
    case Origin::Unrecorded:
        break;
    }
    return changed;
}

qsizetype DisplayBreaks::countBefore(qsizetype position) const
{
    // Counts breaks strictly before position: with {2, 5}, position 5 gives 1 and position 6 gives
    // 2.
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
        // Positions count from the start of the shown text, so from is subtracted: "b\ncd" taken
        // at 1, with a break at 2, gives "bcd".
        result.append(text.sliced(at, *it - from - at));
        at = *it - from + 1;
    }
    result.append(text.sliced(at));
    return result;
}
