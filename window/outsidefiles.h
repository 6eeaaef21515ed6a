#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class FileCommands;
class QMimeData;
class QTimer;
class QWidget;
class Workspace;

// Files that come from outside the program: named on the command line, handed over by a
// second start, dropped on the window, or chosen among the recent documents. Each opens as Open
// does, into the next slot, unless it is open already; then the tab of the last one is
// selected, so that the user sees what arrived.
class OutsideFiles : public QObject
{
    Q_OBJECT
public:
    // beforeOpening runs first each time (the window leaves its preview there).
    OutsideFiles(Workspace &workspace, FileCommands &files, QWidget &window,
                 std::function<void()> beforeOpening);

    // Opens paths in order; those that cannot be read are told in one message once the rest
    // have opened (one alone gets Open's message). With every slot taken the limit is said once
    // and the rest are left.
    void open(const QStringList &paths);
    // The same once no dialog or menu is up: a dialog at work on the active document must not
    // find another one active when it is done. opened runs after each open.
    void openWhenFree(const QStringList &paths, std::function<void()> opened);

    // The local files a drag carries; nothing for any other drag.
    static QStringList localFiles(const QMimeData *data);

protected:
    // Drags of files anywhere on the window end in open(), the editors included.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The message for files that could not be read (path, reason): a long list is cut short.
    static QString unreadableMessage(const QList<std::pair<QString, QString>> &unreadable);
    static constexpr qsizetype listedNames = 10;
    static constexpr qsizetype shownNameLength = 120;
    static bool isFree();
    void openWaiting();

    Workspace &workspace;
    FileCommands &files;
    QWidget &window;
    std::function<void()> beforeOpening;
    QStringList waiting;
    std::function<void()> afterWaiting;
    QTimer *freeCheck;
};
