/*
 * Opens files handed to the window from outside, whether passed in by a call or dropped on it.
 * Paths passed to openWhenFree() collect in a waiting list, which a timer holds back while a
 * dialog or popup is up. Drops are caught by an event filter on the whole application and opened
 * on a later turn of the event loop. Both ways end in open(), which opens the files in order,
 * selects the last one opened and reports the unreadable ones together.
 */
#include "outsidefiles.h"

#include "documenteditor.h"
#include "filecommands.h"
#include "messages.h"
#include "workspace.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QTabBar>
#include <QTimer>
#include <QUrl>

OutsideFiles::OutsideFiles(Workspace &workspace, FileCommands &files, QWidget &window,
                           std::function<void()> beforeOpening)
    : QObject(&window), workspace(workspace), files(files), window(window),
      beforeOpening(std::move(beforeOpening))
{
    window.setAcceptDrops(true);
    // Installed on the application, the filter sees a drag before the child widget under the
    // pointer does, so an editor cannot take the files first.
    qApp->installEventFilter(this);
    freeCheck = new QTimer(this);
    freeCheck->setInterval(200);
    connect(freeCheck, &QTimer::timeout, this, [this] {
        if (isFree())
            openWaiting();
    });
}

bool OutsideFiles::isFree()
{
    return !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

// Calls made while waiting add their paths to the list, but only the latest callback is kept and
// run.
void OutsideFiles::openWhenFree(const QStringList &paths, std::function<void()> opened)
{
    waiting << paths;
    afterWaiting = std::move(opened);
    if (isFree())
        openWaiting();
    else
        freeCheck->start();
}

void OutsideFiles::openWaiting()
{
    freeCheck->stop();
    // The list is emptied before the opening starts, so paths that arrive meanwhile begin a new
    // list and none is opened twice.
    open(std::exchange(waiting, {}));
    if (afterWaiting)
        afterWaiting();
}

void OutsideFiles::open(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    beforeOpening();
    // Counted from 1, with 0 for nothing opened: if the last success leaves 3 documents, the tab
    // at index 2 is selected.
    int last = 0;
    QList<std::pair<QString, QString>> unreadable;   // path, reason
    for (const QString &path : paths) {
        // Asked before each file: once it refuses, the remaining paths are dropped, but those
        // already opened still get their tab selected.
        if (files.refuseWhenFull())
            break;
        const FileCommands::Opening opening = files.openPathUntold(path);
        if (opening.opened == FileCommands::Opened::Yes)
            last = workspace.docCount();
        else if (opening.opened == FileCommands::Opened::Unreadable)
            unreadable.append({path, opening.reason});
    }
    if (last > 0)
        workspace.tabStrip()->setCurrentIndex(last - 1);
    // However many there were, one message.
    if (!unreadable.isEmpty())
        Messages::error(&window, unreadableMessage(unreadable));
    workspace.activeEditor()->giveFocus();
}

QString OutsideFiles::unreadableMessage(const QList<std::pair<QString, QString>> &unreadable)
{
    if (unreadable.size() == 1)
        return Messages::fileProblem(tr("Impossibile aprire il file"), unreadable[0].first,
                                     unreadable[0].second);
    // The first few, each on a line of its own, a long name shortened in its middle.
    const auto shortened = [](const QString &path) -> QString {
        const QString shown = QDir::toNativeSeparators(path);
        if (shown.size() <= shownNameLength)
            return shown;
        // With a limit of 60, the first 20 characters, the ellipsis and the last 39 make exactly
        // 60.
        const qsizetype head = shownNameLength / 3;
        return shown.first(head) + u'…' + shown.last(shownNameLength - head - 1);
    };
    QString text = tr("Impossibile aprire %n file:\n", nullptr, int(unreadable.size()));
    const qsizetype listed = std::min<qsizetype>(unreadable.size(), listedNames);
    for (qsizetype i = 0; i < listed; ++i)
        text += u'\n' + shortened(unreadable[i].first) + u": " + unreadable[i].second;
    if (unreadable.size() > listed)
        text += u"\n\n" + tr("e altri %n.", nullptr, int(unreadable.size() - listed));
    return text;
}

QStringList OutsideFiles::localFiles(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}

bool OutsideFiles::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // A dialog is a window of its own, so drags over it are left alone.
    if (!widget || widget->window() != &window)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QStringList paths = localFiles(drop->mimeData());
    if (paths.isEmpty())
        return false;   // text and the like go to the editor as before
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        // Opened once the drag is over: a message about a file must not run inside it.
        QTimer::singleShot(0, this, [this, paths] { open(paths); });
    }
    return true;
}
