#include "snippet.h"

#include "snippettarget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void insertSnippet(SnippetTarget *target, const QString &text, int caretBack, bool focus)
{
    if (!target)
        return;
    target->setSelText(text);
    if (focus)
        target->giveFocus();
    if (caretBack > 0)
        sendLeftKeys(caretBack);
}

void sendLeftKeys(int count)
{
    QWidget *receiver = QApplication::focusWidget();
    // Not into a dialog or message box that came up meanwhile (a delayed move landing in
    // the quit question could change its answer).
    if (!receiver || QApplication::activeModalWidget())
        return;
    for (int i = 0; i < count; ++i) {
        // The event queue owns posted events.
        QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier));
        QCoreApplication::postEvent(receiver, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier));
    }
}
