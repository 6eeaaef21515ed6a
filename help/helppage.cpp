/*
 * Shows the help page by one of two routes: with no browser path set it goes to the program's own
 * help window, otherwise that program is started, and a failed start becomes a message for the
 * user.
 */
#include "helppage.h"

#include "helpwindow.h"
#include "messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace HelpPage {

void show(const QString &explorerPath, QWidget *parent)
{
    if (explorerPath.isEmpty())
        HelpWindow::showPage(helpPagePath(), parent);
    else if (!launchHelp(explorerPath))
        Messages::error(parent, launchFailureMessage(explorerPath));
}

QString helpPagePath()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = QDir::cleanPath(programFolder.absoluteFilePath(QStringLiteral("help/sommario.htm")));
    const QString installed =
        QDir::cleanPath(programFolder.absoluteFilePath(QStringLiteral("../share/quillora/help/sommario.htm")));
    // The copy beside the executable wins when both exist. From /usr/bin the other candidate
    // cleans up to /usr/share/quillora/help/sommario.htm.
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return installed;
    return beside;
}

bool launchHelp(const QString &explorerPath)
{
    if (explorerPath.isEmpty())
        return false;
    // The page path is one list element, so spaces in it do not split it.
    return QProcess::startDetached(explorerPath, {helpPagePath()});
}

QString launchFailureMessage(const QString &explorerPath)
{
    return Messages::fileProblem(
        QCoreApplication::translate("HelpPage", "Impossibile avviare il browser per l'help"), explorerPath,
        QCoreApplication::translate("HelpPage", "Controllare il percorso di Internet Explorer in Modifica, Opzioni, "
                                                "\"Percorso dei Browser\"."));
}

} // namespace HelpPage
