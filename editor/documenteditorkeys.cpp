// DocumentEditor: keys and clicks before the component gets them, and its paste of long lines.

#include "documenteditor.h"

#include "breakmirror.h"
#include "cutawarecommands.h"
#include "displaybreaks.h"
#include "pieceloader.h"
#include "scintillaview.h"

#include <QKeyEvent>
#include <QWheelEvent>

bool DocumentEditor::eventFilter(QObject *watched, QEvent *event)
{
    // A click, a scroll or a key that moves or commands acts on the whole text; typing goes
    // into what is there while the rest goes in.
    if (isLoading()) {
        if (event->type() == QEvent::KeyPress && typesInPlace(*static_cast<QKeyEvent *>(event))) {
            // Told now, outside the component's change reports, so that whoever is told may
            // read the text (which finishes the load).
            if (firstChangeAwaited)
                reportChangeNow();
        } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress
                   || event->type() == QEvent::Wheel || event->type() == QEvent::InputMethod) {
            loader->finish();
        }
    }
    // Zoom with Ctrl and the wheel, in whole steps, the component's own way left out.
    if (watched == view->viewport() && event->type() == QEvent::Wheel
        && zoomWheel(*static_cast<QWheelEvent *>(event)))
        return true;
    // The component's paste keys, for a clipboard that holds a long line.
    if (watched == view && event->type() == QEvent::KeyPress) {
        const QKeyCombination key = static_cast<QKeyEvent *>(event)->keyCombination();
        if (zoomKey(key))
            return true;
        if ((key == QKeyCombination(Qt::ControlModifier, Qt::Key_V)
             || key == QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert))
            && pasteCut())
            return true;
        // Commands on whole lines, or that rewrite the selection, where cuts are among them.
        if (lineCommands->handleKey(key))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool DocumentEditor::typesInPlace(const QKeyEvent &key) const
{
    // Keys that change the text at the caret and nowhere else; the caret is in the text that
    // is there, since only keys like these and calls that finish the load have moved it.
    if (view->isReadOnly() || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
        return true;
    default:
        return !key.text().isEmpty() && key.text().front().isPrint();
    }
}

bool DocumentEditor::pasteCut()
{
    if (view->isReadOnly())
        return false;
    bool rectangular = false;
    const QByteArray text = view->clipboardText(rectangular);
    if (rectangular || DisplayBreaks::place(text).empty())
        return false;
    setSelText(QString::fromUtf8(text));
    view->send(Sci::SCI_SCROLLCARET);
    return true;
}
