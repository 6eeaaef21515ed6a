/*
 * Paths reach open() by two routes: openWhenFree() queues them until no modal dialog or popup is
 * up, and the application-wide event filter picks file drags out of the event stream and opens the
 * dropped files from the event loop. open() then hands them one by one to FileCommands and selects
 * the tab of the last that opened.
 */
#include "outsidefiles.h"

#include "documenteditor.h"
#include "filecommands.h"
#include "workspace.h"

#include <QApplication>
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

void OutsideFiles::openWhenFree(const QStringList &paths, std::function<void()> opened)
{
    // Paths from repeated calls pile up in one queue, while the callback is replaced by the latest
    // one.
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
    // The queue is emptied before opening starts, so paths arriving while open() runs form a new
    // batch and none is opened twice.
    open(std::exchange(waiting, {}));
    if (afterWaiting)
        afterWaiting();
}

void OutsideFiles::open(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    beforeOpening();
    int last = 0;
    for (const QString &path : paths) {
        if (files.refuseWhenFull())
            break;
        // last is one-based: if the third slot is filled, it becomes 3 and tab index 2 is
        // selected. At 0 nothing opened and the selection stays.
        if (files.openPath(path))
            last = workspace.docCount();
    }
    if (last > 0)
        workspace.tabStrip()->setCurrentIndex(last - 1);
    workspace.activeEditor()->giveFocus();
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
    // The filter sees the events of the whole application; this leaves drags over other windows,
    // dialogs included, to their own handling.
    if (!widget || widget->window() != &window)
        return false;
    // Drag enter and drag move events derive from QDropEvent, so one cast serves all three types.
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
