#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Message boxes of the program: always titled "Quillora", modal over the given window.
namespace Messages {

void warning(QWidget *parent, const QString &text);   // exclamation icon, OK
void error(QWidget *parent, const QString &text);     // stop icon, OK
QMessageBox::StandardButton question(QWidget *parent, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::Icon icon = QMessageBox::Question);

// "Impossibile salvare il file" / "Impossibile aprire il file" style text: a headline,
// the path on its own line, then the reason.
QString fileProblem(const QString &headline, const QString &path, const QString &reason);

} // namespace Messages
