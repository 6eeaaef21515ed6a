#include "editingbox.h"

#include "scriptblocks.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocument>

namespace EditingBox {

QPlainTextEdit *create(QWidget *parent, const QString &objectName, QSize size)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(objectName);
    box->setMinimumSize(size);
    box->setTabChangesFocus(false);
    box->setTabStopDistance(8 * box->fontMetrics().averageCharWidth());
    return box;
}

QString text(const QPlainTextEdit *box)
{
    // toPlainText() would turn no-break spaces into plain ones; the raw text keeps every
    // character and marks line breaks with separators.
    return ScriptBlocks::withCrLfLineBreaks(box->document()->toRawText());
}

void centreOnScreen(QWidget *window)
{
    if (const QScreen *screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

} // namespace EditingBox
