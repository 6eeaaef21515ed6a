/*
 * Writes a document's bytes to a uniquely named temporary file and hands its path to a browser.
 * Both entry points go through writeCopy, which deletes the previous copy before it creates the
 * next, and they record the path in temporaryPath only once the browser has started. If the start
 * fails, the new file is deleted at once and temporaryPath stays empty. The destructor removes the
 * last copy.
 */
#include "externalpreview.h"

#include "desktopbrowser.h"
#include "messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryFile>
#include <QUrl>
#include <QWidget>

ExternalPreview::ExternalPreview(QWidget *window)
    : QObject(window),
      window(window)
{
}

ExternalPreview::~ExternalPreview()
{
    removeTemporaryFile();
}

bool ExternalPreview::preview(const QString &program, const QByteArray &documentBytes)
{
    // Checked before writeCopy, so an empty program also leaves the previous copy in place.
    if (program.isEmpty())
        return false;
    const QString path = writeCopy(documentBytes);
    if (path.isEmpty())
        return false;

    // The file goes to the browser as one argument, whatever its name holds: no shell.
    QProcess browser;
    browser.setProgram(program);
    browser.setArguments({path});
    // Detached, the browser outlives this local QProcess. Success means that it started, not that
    // it has read the file, so the copy has to stay.
    if (!browser.startDetached()) {
        QFile::remove(path);
        Messages::error(window, Messages::fileProblem(tr("Impossibile avviare il browser"),
                                                      program, browser.errorString()));
        return false;
    }
    temporaryPath = path;
    return true;
}

bool ExternalPreview::previewWithDesktopBrowser(const QByteArray &documentBytes)
{
    // Asked first, so that nothing is written for no browser.
    const std::optional<DesktopBrowser::Entry> browser = DesktopBrowser::defaultBrowser();
    if (!browser) {
        Messages::error(window, DesktopBrowser::noBrowserMessage());
        return false;
    }
    const QString path = writeCopy(documentBytes);
    if (path.isEmpty())
        return false;
    if (!DesktopBrowser::start(*browser, QUrl::fromLocalFile(path), window)) {
        QFile::remove(path);
        return false;
    }
    temporaryPath = path;
    return true;
}

QString ExternalPreview::writeCopy(const QByteArray &documentBytes)
{
    removeTemporaryFile();

    // Without a usable temporary folder the name would fall back to the root folder.
    const QString folder = QDir::tempPath();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        Messages::error(window, tr("Impossibile creare il file dell'anteprima:\n"
                                   "la cartella dei file temporanei non è disponibile."));
        return QString();
    }
    QTemporaryFile file(folder + QStringLiteral("/quillora-anteprima-XXXXXX.htm"));
    // The browser opens the file by name after this local object is gone, so the failure paths
    // below and in the callers delete it by hand.
    file.setAutoRemove(false);
    if (!file.open()) {
        Messages::error(window, Messages::fileProblem(
                                    tr("Impossibile creare il file dell'anteprima"),
                                    folder, file.errorString()));
        return QString();
    }
    const QString path = file.fileName();
    // flush() pushes out what is still buffered, so a full disk is noticed here.
    if (file.write(documentBytes) != documentBytes.size() || !file.flush()) {
        // Read before remove(), which can reset the error text.
        const QString reason = file.errorString();
        file.remove();
        Messages::error(window, Messages::fileProblem(
                                    tr("Impossibile scrivere il file dell'anteprima"),
                                    path, reason));
        return QString();
    }
    file.close();
    return path;
}

void ExternalPreview::removeTemporaryFile()
{
    if (temporaryPath.isEmpty())
        return;
    QFile::remove(temporaryPath);
    temporaryPath.clear();
}
