/*
 * Shows the program's message boxes through one helper, which blocks until the user answers, and
 * lays out the text for file problems.
 */
#include "messages.h"

#include "programinfo.h"

#include <QDir>

namespace Messages {

namespace {
QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                 QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, Quillora::programTitle, text, buttons, parent);
    // exec() returns the chosen button as an int; the box holds standard buttons alone, so the
    // cast fits.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}
} // namespace

void warning(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Warning, text, QMessageBox::Ok);
}

void error(QWidget *parent, const QString &text)
{
    show(parent, QMessageBox::Critical, text, QMessageBox::Ok);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &text,
                                     QMessageBox::StandardButtons buttons, QMessageBox::Icon icon)
{
    return show(parent, icon, text, buttons);
}

QString fileProblem(const QString &headline, const QString &path, const QString &reason)
{
    // The blank line sets the reason apart from the path.
    return headline + u":\n" + QDir::toNativeSeparators(path) + u"\n\n" + reason;
}

} // namespace Messages
