#include "desktopbrowser.h"

#include "messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace DesktopBrowser {

bool openFile(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QString failureMessage(const QString &path)
{
    return Messages::fileProblem(
        QCoreApplication::translate("DesktopBrowser", "Impossibile aprire la pagina con il browser del desktop"), path,
        QCoreApplication::translate("DesktopBrowser", "Indicare il percorso di un browser in Modifica, Opzioni, "
                                                      "\"Percorso dei Browser\"."));
}

} // namespace DesktopBrowser
