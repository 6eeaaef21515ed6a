#pragma once

#include <QString>

class QPlainTextEdit;
class QSize;
class QWidget;

// What the three editor dialogs share: a large plain-text editing box and their placement.
namespace EditingBox {

// A multi-line plain-text box of the given size. Tab indents: these boxes hold code.
QPlainTextEdit *create(QWidget *parent, const QString &objectName, QSize size);

// The box's text exactly as typed, each line break as CR LF.
QString text(const QPlainTextEdit *box);

// Places a window in the middle of the screen it is on.
void centreOnScreen(QWidget *window);

} // namespace EditingBox
