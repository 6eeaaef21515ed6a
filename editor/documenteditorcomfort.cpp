// DocumentEditor: indenting, zoom, word wrap and folding, the jumps between an element's tags,
// and the colours for the desktop's palette.

#include "documenteditor.h"

#include "autoindent.h"
#include "breakmirror.h"
#include "editorcolours.h"
#include "foldmargin.h"
#include "pieceloader.h"
#include "scintillaview.h"
#include "tagmatch.h"

#include <QEvent>
#include <QWheelEvent>

#include <algorithm>

void DocumentEditor::setAutoIndent(bool on)
{
    indenting->setEnabled(on);
}

void DocumentEditor::setTabWidth(int columns)
{
    // As wide as the options allow (EditorOptions::maxTabWidth).
    view->setTabWidth(std::clamp(columns, 1, 16));
    // Indenting goes by the tab width too.
    view->send(Sci::SCI_SETINDENT, 0);
}

int DocumentEditor::tabWidth() const
{
    return view->tabWidth();
}

void DocumentEditor::setIndentWithTabs(bool tabs)
{
    view->setIndentationsUseTabs(tabs);
}

bool DocumentEditor::indentsWithTabs() const
{
    return view->indentationsUseTabs();
}

int DocumentEditor::zoom() const
{
    return int(view->send(Sci::SCI_GETZOOM));
}

void DocumentEditor::setZoom(int points)
{
    // The component tells of the change (SCN_ZOOM), which puts the margins right.
    view->send(Sci::SCI_SETZOOM, std::clamp(points, minZoom, maxZoom));
}

void DocumentEditor::zoomIn() { setZoom(zoom() + 1); }
void DocumentEditor::zoomOut() { setZoom(zoom() - 1); }
void DocumentEditor::resetZoom() { setZoom(0); }

void DocumentEditor::zoomed()
{
    // Every margin is as wide as its content drawn at the new size.
    marginDigits = 0;
    updateMarginWidth();
    mirror->refreshMarkers();
    folds->resize();
    if (view->send(Sci::SCI_GETMARGINWIDTHN, checkMargin) > 0)
        view->send(Sci::SCI_SETMARGINWIDTHN, checkMargin, view->lineHeight());
    Q_EMIT zoomChanged(zoom());
}

bool DocumentEditor::zoomKey(QKeyCombination key)
{
    // The + and - of the keypad, and + typed with Shift where it shares a key with =.
    const Qt::KeyboardModifiers modifiers = key.keyboardModifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::ControlModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        zoomIn();
        return true;
    case Qt::Key_Minus:
        zoomOut();
        return true;
    case Qt::Key_0:
        if (key.keyboardModifiers() & Qt::ShiftModifier)
            return false;
        resetZoom();
        return true;
    default:
        return false;
    }
}

bool DocumentEditor::zoomWheel(const QWheelEvent &wheel)
{
    if (!(wheel.modifiers() & Qt::ControlModifier))
        return false;
    // A touchpad turns by parts of a step: they add up to whole steps of 120.
    wheelZoom += wheel.angleDelta().y();
    const int steps = wheelZoom / QWheelEvent::DefaultDeltasPerStep;
    wheelZoom -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps)
        setZoom(zoom() + steps);
    return true;
}

void DocumentEditor::setWordWrap(bool on)
{
    if (on == wrapWanted)
        return;
    wrapWanted = on;
    if (!updateWrap(isLoading() ? loader->text().size() : view->length()))
        Q_EMIT wordWrapChanged();
}

bool DocumentEditor::isWordWrapApplied() const
{
    return view->send(Sci::SCI_GETWRAPMODE) != Sci::SC_WRAP_NONE;
}

bool DocumentEditor::updateWrap(qsizetype pageSize)
{
    const bool apply = wrapWanted && pageSize <= wrapLimit;
    if (apply == isWordWrapApplied())
        return false;
    view->send(Sci::SCI_SETWRAPMODE, apply ? Sci::SC_WRAP_WORD : Sci::SC_WRAP_NONE);
    // Nothing to scroll sideways to while lines wrap.
    view->send(Sci::SCI_SETHSCROLLBAR, !apply);
    Q_EMIT wordWrapChanged();
    return true;
}

QString DocumentEditor::wordWrapHeldBackNote()
{
    return tr("Pagina molto grande: l'a capo automatico riprende quando la pagina scende sotto i %1 MB.")
        .arg(wrapLimit / (1024 * 1024));
}

void DocumentEditor::setFolding(bool on)
{
    folds->setEnabled(on);
}

bool DocumentEditor::folding() const
{
    return folds->isEnabled();
}

void DocumentEditor::toggleFold()
{
    ensureLoaded();
    folds->toggle(view->send(Sci::SCI_LINEFROMPOSITION, view->send(Sci::SCI_GETCURRENTPOS)));
}

void DocumentEditor::unfoldAll()
{
    folds->unfoldAll();
}

void DocumentEditor::showLinesOf(long from, long to)
{
    folds->show(view->send(Sci::SCI_LINEFROMPOSITION, from));
    if (to != from)
        folds->show(view->send(Sci::SCI_LINEFROMPOSITION, to));
}

std::optional<DocumentEditor::Element> DocumentEditor::elementAround(qsizetype offset) const
{
    // The text near the offset, without the cuts shown in it, as the marks of the tags read it.
    mirror->checkBeforeReading();
    const long position = mirror->positionOfByte(offset, BreakMirror::AtCut::After);
    const long from = std::max(0L, position - long(TagMatch::window));
    const long to = std::min(view->length(), position + long(TagMatch::window));
    const QByteArray near = mirror->stripped(view->bytes(from, to), from);
    const qsizetype base = mirror->byteOf(from);
    const std::optional<TagMatch::Pair> pair = TagMatch::around(near, offset - base);
    if (!pair)
        return std::nullopt;
    return Element{base + pair->openStart, base + pair->openEnd, base + pair->closeStart, base + pair->closeEnd};
}

bool DocumentEditor::jumpToMatchingTag()
{
    ensureLoaded();
    qsizetype caret = selectionBytes().second;
    // Just before a tag is on it.
    if (view->send(Sci::SCI_GETCHARAT, mirror->positionOfByte(caret, BreakMirror::AtCut::After)) == '<')
        ++caret;
    const std::optional<Element> element = elementAround(caret);
    if (!element)
        return false;
    const bool onStartTag = caret > element->openStart && caret < element->openEnd;
    const qsizetype target = onStartTag ? element->closeStart : element->openStart;
    selectBytes(target, target);
    return true;
}

bool DocumentEditor::selectElement()
{
    ensureLoaded();
    const auto [start, end] = selectionBytes();
    qsizetype offset = start;
    // With nothing selected, a caret just before a tag is on it; a selection starting at a
    // tag is inside the element around it.
    if (start == end && view->send(Sci::SCI_GETCHARAT, mirror->positionOfByte(start, BreakMirror::AtCut::After)) == '<')
        ++offset;
    std::optional<Element> element = elementAround(offset);
    // An element selected already: the one around it, which holds both its ends.
    while (element && element->openStart == start && element->closeEnd == end)
        element = element->openStart > 0 ? elementAround(element->openStart) : std::nullopt;
    if (!element || element->closeEnd < end)
        return false;
    selectBytes(element->openStart, element->closeEnd);
    return true;
}

void DocumentEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        applyColours();
    QWidget::changeEvent(event);
}

void DocumentEditor::applyColours()
{
    const QPalette colours = palette();
    QList<QRgb> chosenFor;
    for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Text, QPalette::Window, QPalette::Highlight,
                                           QPalette::HighlightedText})
        chosenFor << colours.color(role).rgba();
    if (chosenFor == coloursFor)
        return;
    coloursFor = chosenFor;
    const EditorColours::Margins margins = EditorColours::apply(*view, colours);
    // Boxes of the margin's ink, white inside on a light desktop as the component draws its
    // own, of the margin's ground on a dark one.
    folds->setColours(margins.ink, EditorColours::isDark(colours) ? margins.ground : QColor(Qt::white));
}
