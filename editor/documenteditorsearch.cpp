// DocumentEditor: finding and replacing by the document's bytes, moving by its lines, and
// undoing and redoing.

#include "documenteditor.h"

#include "breakmirror.h"
#include "scintillaview.h"

#include <QTimer>

#include <algorithm>

// Callers work in offsets and lines of the document's own bytes, while the component counts
// positions that include the display cuts; the mirror translates between the two. Methods that
// read or change the text first finish a pending load and, before using the mirror, let it check
// itself. Undo and redo go straight to the component, and their state is announced through a
// single signal, at once or deferred.
std::pair<qsizetype, qsizetype> DocumentEditor::selectionBytes() const
{
    ensureLoaded();
    mirror->checkBeforeReading();
    return {mirror->byteOf(view->send(Sci::SCI_GETSELECTIONSTART)),
            mirror->byteOf(view->send(Sci::SCI_GETSELECTIONEND))};
}

void DocumentEditor::selectBytes(qsizetype start, qsizetype end)
{
    ensureLoaded();
    mirror->checkBeforeReading();
    const long from = mirror->positionOfByte(start, BreakMirror::AtCut::After);
    // An empty range at a cut could get an end before its start, since only the start asks for the
    // far side of the cut; the maximum keeps it empty.
    const long to = std::max(from, mirror->positionOfByte(end));
    view->send(Sci::SCI_SETSEL, from, to);
    showLinesOf(from, to);
    // The start goes last, as the primary position: it stays in view when the whole range does not
    // fit.
    view->send(Sci::SCI_SCROLLRANGE, to, from);
}

// Ranges must be ascending and must not overlap, with a replacement for each. The whole batch is
// one undo step.
void DocumentEditor::replaceBytes(std::span<const DocumentSearch::Match> ranges,
                                  std::span<const QByteArray> replacements)
{
    ensureLoaded();
    if (ranges.empty() || view->isReadOnly())
        return;
    mirror->checkBeforeReading();
    view->send(Sci::SCI_BEGINUNDOACTION);
    // From the last to the first, so that each range's offsets still hold when its turn comes.
    for (size_t i = ranges.size(); i-- > 0;) {
        const long from = mirror->positionOfByte(ranges[i].start, BreakMirror::AtCut::After);
        const long to = std::max(from, mirror->positionOfByte(ranges[i].end));
        mirror->replace(from, to, replacements[i]);
    }
    view->send(Sci::SCI_ENDUNDOACTION);
    qsizetype shift = 0;
    for (size_t i = 0; i + 1 < ranges.size(); ++i)
        shift += replacements[i].size() - (ranges[i].end - ranges[i].start);
    // Earlier replacements move the last range: with 2-4 becoming 5 bytes and 10-12 becoming 1,
    // shift is 3 and the caret lands at 14.
    const qsizetype caret = ranges.back().start + shift + replacements.back().size();
    const long position = mirror->positionOfByte(caret);
    view->send(Sci::SCI_GOTOPOS, position);
    showLinesOf(position, position);
    reportUndoState();
}

int DocumentEditor::lineCount() const
{
    ensureLoaded();
    mirror->checkBeforeReading();
    return int(mirror->lineCount());
}

int DocumentEditor::caretLine() const
{
    ensureLoaded();
    mirror->checkBeforeReading();
    return int(mirror->lineOf(view->send(Sci::SCI_GETCURRENTPOS))) + 1;
}

void DocumentEditor::goToLine(int line)
{
    ensureLoaded();
    mirror->checkBeforeReading();
    const long target = std::clamp<long>(line, 1, mirror->lineCount()) - 1;
    const long position = mirror->lineStart(target);
    // Folding goes by the component's lines, which cuts make differ from the document's, so the
    // line is looked up from the position.
    view->send(Sci::SCI_ENSUREVISIBLEENFORCEPOLICY, view->send(Sci::SCI_LINEFROMPOSITION, position));
    view->send(Sci::SCI_GOTOPOS, position);
}

bool DocumentEditor::canUndo() const
{
    // Answers false during a load instead of finishing it.
    return !isLoading() && view->send(Sci::SCI_CANUNDO);
}

bool DocumentEditor::canRedo() const
{
    return !isLoading() && view->send(Sci::SCI_CANREDO);
}

void DocumentEditor::undo()
{
    ensureLoaded();
    view->send(Sci::SCI_UNDO);
    reportUndoState();
}

void DocumentEditor::redo()
{
    ensureLoaded();
    view->send(Sci::SCI_REDO);
    reportUndoState();
}

void DocumentEditor::scheduleUndoState()
{
    // Reported once the change is made: the component tells of it just before.
    if (undoStatePending)
        return;
    undoStatePending = true;
    QTimer::singleShot(0, this, [this] {
        if (undoStatePending)
            reportUndoState();
    });
}

void DocumentEditor::reportUndoState()
{
    // Clearing the flag makes a timer already queued do nothing, so one change is not reported
    // twice.
    undoStatePending = false;
    Q_EMIT undoStateChanged();
}
