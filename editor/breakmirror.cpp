#include "breakmirror.h"

#include "scintillaview.h"

#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

constexpr int breakMargin = 1;

} // namespace

BreakMirror::BreakMirror(ScintillaView &view, QObject *parent)
    : QObject(parent), view(view)
{
    view.breaks = &breaks_;
    view.send(Sci::SCI_MARKERDEFINE, breakMarker, Sci::SC_MARK_ARROWS);
    view.send(Sci::SCI_SETMARGINTYPEN, breakMargin, Sci::SC_MARGIN_SYMBOL);
    view.send(Sci::SCI_SETMARGINMASKN, breakMargin, 1 << breakMarker);
}

void BreakMirror::track(std::vector<qsizetype> positions)
{
    breaks_.reset(std::move(positions));
    strippedText = QByteArray();
    strippedValid = false;
    afterCarriageReturnsValid = false;
    refreshMarkers();
}

void BreakMirror::expectCuts(qsizetype length, std::vector<qsizetype> offsets)
{
    expected = {offsets.empty() ? -1 : length, std::move(offsets)};
}

void BreakMirror::follow(int position, int type, int length)
{
    using Origin = DisplayBreaks::Origin;
    const Origin origin = (type & Sci::SC_PERFORMED_UNDO)        ? Origin::Undo
                        : (type & Sci::SC_PERFORMED_REDO)        ? Origin::Redo
                        : view.send(Sci::SCI_GETUNDOCOLLECTION) ? Origin::User
                                                                 : Origin::Unrecorded;
    bool changed = false;
    // Every report before a change is followed by the change itself.
    if (type & Sci::SC_MOD_BEFOREINSERT) {
        ExpectedCuts pending = std::exchange(expected, {});
        if (origin != Origin::User || pending.length != length)
            pending.offsets.clear();
        changed = breaks_.inserted(position, length, origin, pending.offsets);
    } else if (type & Sci::SC_MOD_BEFOREDELETE) {
        changed = breaks_.deleted(position, length, origin);
    }
    strippedValid = false;
    afterCarriageReturnsValid = false;
    if (breaks_.isEmpty())
        strippedText = QByteArray();
    // Lines joined or split across a cut: the symbols beside them are put right once the
    // component has finished the change.
    if (changed && !markersStale) {
        markersStale = true;
        QTimer::singleShot(0, this, &BreakMirror::refreshMarkers);
    }
}

QByteArrayView BreakMirror::text(QByteArrayView shown) const
{
    if (breaks_.isEmpty())
        return shown;
    if (!strippedValid) {
        strippedText = breaks_.stripped(shown);
        strippedValid = true;
    }
    return strippedText;
}

QByteArray BreakMirror::stripped(QByteArrayView shown, long start) const
{
    return breaks_.isEmpty() ? shown.toByteArray() : breaks_.stripped(shown, start);
}

long BreakMirror::replace(long from, long to, QByteArrayView documentText)
{
    return replace(from, to, documentText, DisplayBreaks::place(documentText));
}

long BreakMirror::replace(long from, long to, QByteArrayView documentText, std::vector<qsizetype> cuts)
{
    const QByteArray bytes = cuts.empty() ? documentText.toByteArray() : DisplayBreaks::withBreaks(documentText, cuts);
    expectCuts(bytes.size(), std::move(cuts));
    view.send(Sci::SCI_SETTARGETRANGE, from, to);
    view.SendScintilla(Sci::SCI_REPLACETARGET, bytes.size(), bytes.constData());
    clearExpected();
    return view.send(Sci::SCI_GETTARGETEND);
}

bool BreakMirror::isCut(long position) const
{
    const std::vector<qsizetype> &cuts = breaks_.positions();
    return std::binary_search(cuts.begin(), cuts.end(), qsizetype(position));
}

bool BreakMirror::followsCarriageReturn(long position) const
{
    return position > 0 && view.send(Sci::SCI_GETCHARAT, position - 1) == '\r';
}

long BreakMirror::outsideLineBreak(long position) const
{
    return isCut(position) && followsCarriageReturn(position) ? position + 1 : position;
}

const std::vector<qsizetype> &BreakMirror::cutsAfterCarriageReturns() const
{
    if (!afterCarriageReturnsValid) {
        afterCarriageReturns.clear();
        for (const qsizetype cut : breaks_.positions())
            if (followsCarriageReturn(long(cut)))
                afterCarriageReturns.push_back(cut);
        afterCarriageReturnsValid = true;
    }
    return afterCarriageReturns;
}

qsizetype BreakMirror::cutsAfterCarriageReturnsBefore(long position) const
{
    const std::vector<qsizetype> &cuts = cutsAfterCarriageReturns();
    return std::lower_bound(cuts.begin(), cuts.end(), qsizetype(position)) - cuts.begin();
}

template <typename Place> qsizetype BreakMirror::cutsBefore(Place placeOf, qsizetype offset) const
{
    // The cuts whose place in the text without cuts (their place with cuts, less the cuts
    // before them) is below offset; the cuts are sorted, so a binary search finds them.
    const std::vector<qsizetype> &cuts = breaks_.positions();
    size_t low = 0, high = cuts.size();
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (placeOf(cuts[middle]) - qsizetype(middle) < offset)
            low = middle + 1;
        else
            high = middle;
    }
    return qsizetype(low);
}

long BreakMirror::positionOfByte(qsizetype offset, AtCut at) const
{
    // The position after a cut at the offset counts that cut too.
    const long position =
        long(offset + cutsBefore([](qsizetype cut) { return cut; }, at == AtCut::After ? offset + 1 : offset));
    return outsideLineBreak(position);
}

int BreakMirror::offsetOf(long position) const
{
    return view.offsetAt(position) - int(breaks_.countBefore(position));
}

long BreakMirror::positionOf(int offset) const
{
    // An offset at a cut is the end of the line before it, unless that line ends in a
    // carriage return: then it is the start of the line after the cut.
    const qsizetype before =
        cutsBefore([this](qsizetype cut) { return qsizetype(view.offsetAt(long(cut))); }, offset);
    const std::vector<qsizetype> &cuts = breaks_.positions();
    if (before < qsizetype(cuts.size()) && view.offsetAt(long(cuts[before])) - before == offset
        && followsCarriageReturn(long(cuts[before])))
        return long(cuts[before]) + 1;
    return view.positionAt(offset + int(before));
}

int BreakMirror::characterCount() const
{
    return view.characterCount() - int(breaks_.count());
}

long BreakMirror::lineCount() const
{
    return view.send(Sci::SCI_GETLINECOUNT) - long(breaks_.count()) + long(cutsAfterCarriageReturns().size());
}

long BreakMirror::lineOf(long position) const
{
    position = outsideLineBreak(position);
    return view.send(Sci::SCI_LINEFROMPOSITION, position) - long(breaks_.countBefore(position))
         + long(cutsAfterCarriageReturnsBefore(position));
}

long BreakMirror::lineStart(long line) const
{
    // The cuts on the lines before it: cut k is on line (its shown line - the cuts before it
    // that add a line), which rises with k. Of those, the cuts that add a line move it down.
    const std::vector<qsizetype> &cuts = breaks_.positions();
    size_t low = 0, high = cuts.size();
    while (low < high) {
        const size_t middle = (low + high) / 2;
        const long cut = long(cuts[middle]);
        const long adding = long(middle) - long(cutsAfterCarriageReturnsBefore(cut));
        if (view.send(Sci::SCI_LINEFROMPOSITION, cut) - adding < line)
            low = middle + 1;
        else
            high = middle;
    }
    const long adding = long(low) - long(low == cuts.size() ? cutsAfterCarriageReturns().size()
                                                            : cutsAfterCarriageReturnsBefore(long(cuts[low])));
    return view.send(Sci::SCI_POSITIONFROMLINE, line + adding);
}

void BreakMirror::refreshMarkers()
{
    markersStale = false;
    if (const qsizetype dropped = breaks_.dropUnless(
            [this](qsizetype position) { return view.send(Sci::SCI_GETCHARAT, position) == '\n'; })) {
        qWarning("Quillora: %lld cuts held no line feed", static_cast<long long>(dropped));
        strippedValid = false;
    }
    // Clearing the symbols looks at every line of the text (20 ms in a 200 MB page): only
    // symbols put there since the last clearing are there to clear, since nothing else puts any.
    if (std::exchange(markersPlaced, false))
        view.send(Sci::SCI_MARKERDELETEALL, breakMarker);
    const bool shown = marginWanted ? marginWanted() : !breaks_.isEmpty();
    view.send(Sci::SCI_SETMARGINWIDTHN, breakMargin, shown ? view.lineHeight() : 0);
    for (const qsizetype cut : breaks_.positions())
        if (!followsCarriageReturn(long(cut))) {   // the line after such a cut is a line of the text
            view.send(Sci::SCI_MARKERADD, view.send(Sci::SCI_LINEFROMPOSITION, cut + 1), breakMarker);
            markersPlaced = true;
        }
}
