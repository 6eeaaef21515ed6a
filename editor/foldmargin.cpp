#include "foldmargin.h"

#include "scintillaview.h"

#include <QEvent>
#include <QTimer>

namespace {

constexpr int foldMask = (1 << FoldMargin::openMarker) | (1 << FoldMargin::foldedMarker);

bool isHeader(const ScintillaView &view, long line)
{
    return view.send(Sci::SCI_GETFOLDLEVEL, line) & Sci::SC_FOLDLEVELHEADERFLAG;
}

} // namespace

FoldMargin::FoldMargin(ScintillaView &view, QObject *parent) : QObject(parent), view(view)
{
    view.send(Sci::SCI_MARKERDEFINE, openMarker, Sci::SC_MARK_BOXMINUS);
    view.send(Sci::SCI_MARKERDEFINE, foldedMarker, Sci::SC_MARK_BOXPLUS);
    view.send(Sci::SCI_SETMARGINTYPEN, margin, Sci::SC_MARGIN_SYMBOL);
    view.send(Sci::SCI_SETMARGINMASKN, margin, foldMask);
    view.send(Sci::SCI_SETMARGINWIDTHN, margin, 0);
    // Lines come out of hiding when the caret or an edit reaches them, and when the line that
    // folded them no longer starts a block.
    view.send(Sci::SCI_SETAUTOMATICFOLD, Sci::SC_AUTOMATICFOLD_SHOW | Sci::SC_AUTOMATICFOLD_CHANGE);
    view.viewport()->installEventFilter(this);
    connect(&view, &QsciScintillaBase::SCN_MARGINCLICK, this, [this](int position, int, int clicked) {
        if (clicked != margin)
            return;
        const long line = this->view.send(Sci::SCI_LINEFROMPOSITION, position);
        if (isHeader(this->view, line)) {
            this->view.send(Sci::SCI_TOGGLEFOLD, line);
            refresh();
        }
    });
}

void FoldMargin::setEnabled(bool on)
{
    if (on == enabled)
        return;
    enabled = on;
    if (!on)
        unfoldAll();
    // The highlighter works out the blocks as it styles, from the styled end on, which costs it
    // a sixth of its time: a change of these has the text styled afresh as it is shown.
    view.SendScintilla(Sci::SCI_SETPROPERTY, "fold", on ? "1" : "0");
    view.SendScintilla(Sci::SCI_SETPROPERTY, "fold.html", on ? "1" : "0");
    view.send(Sci::SCI_SETMARGINSENSITIVEN, margin, on);
    if (!on)
        clearMarkers();
    resize();
}

void FoldMargin::resize()
{
    view.send(Sci::SCI_SETMARGINWIDTHN, margin, enabled ? view.lineHeight() : 0);
}

void FoldMargin::toggle(long line)
{
    if (!enabled || line < 0)
        return;
    const long header = isHeader(view, line) ? line : view.send(Sci::SCI_GETFOLDPARENT, line);
    if (header < 0)
        return;
    view.send(Sci::SCI_TOGGLEFOLD, header);
    refresh();
}

void FoldMargin::unfoldAll()
{
    view.send(Sci::SCI_FOLDALL, Sci::SC_FOLDACTION_EXPAND);
    refresh();
}

void FoldMargin::show(long line)
{
    // Asked only of a hidden line: the component would otherwise wrap every line not yet
    // wrapped before it answers.
    if (!view.send(Sci::SCI_GETLINEVISIBLE, line))
        view.send(Sci::SCI_ENSUREVISIBLE, line);
}

bool FoldMargin::eventFilter(QObject *watched, QEvent *event)
{
    // Once the screen is drawn its lines are styled, and so is where their blocks start.
    if (enabled && event->type() == QEvent::Paint && !refreshPending) {
        refreshPending = true;
        QTimer::singleShot(0, this, [this] {
            refreshPending = false;
            refresh();
        });
    }
    return QObject::eventFilter(watched, event);
}

void FoldMargin::refresh()
{
    if (!enabled)
        return;
    // The lines of the screen, as shown: those a fold hides between them are not walked.
    const long firstShown = view.send(Sci::SCI_GETFIRSTVISIBLELINE);
    const long shown = view.send(Sci::SCI_LINESONSCREEN) + 1;
    const long lines = view.send(Sci::SCI_GETLINECOUNT);
    long previous = -1;
    for (long at = firstShown; at <= firstShown + shown; ++at) {
        const long line = view.send(Sci::SCI_DOCLINEFROMVISIBLE, at);
        if (line == previous || line >= lines)
            continue;
        previous = line;
        const int wanted = !isHeader(view, line)                       ? 0
                         : view.send(Sci::SCI_GETFOLDEXPANDED, line) ? 1 << openMarker
                                                                      : 1 << foldedMarker;
        // Setting a marker repaints its line even when it changes nothing.
        if ((view.send(Sci::SCI_MARKERGET, line) & foldMask) == wanted)
            continue;
        view.send(Sci::SCI_MARKERDELETE, line, openMarker);
        view.send(Sci::SCI_MARKERDELETE, line, foldedMarker);
        if (wanted)
            view.send(Sci::SCI_MARKERADD, line, wanted == 1 << openMarker ? openMarker : foldedMarker);
    }
}

void FoldMargin::clearMarkers()
{
    // Only lines that were on screen have them: a few steps from one to the next, rather
    // than a walk over every line of the text.
    for (long line = view.send(Sci::SCI_MARKERNEXT, 0, foldMask); line >= 0;
         line = view.send(Sci::SCI_MARKERNEXT, line, foldMask)) {
        view.send(Sci::SCI_MARKERDELETE, line, openMarker);
        view.send(Sci::SCI_MARKERDELETE, line, foldedMarker);
    }
}
