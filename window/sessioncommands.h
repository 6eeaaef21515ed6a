#pragma once

#include <QObject>
#include <QStringList>

class CommandSet;
class QAction;
class QWidget;
class Workspace;

// "Riapri i documenti all'avvio" in the File menu, off at first: when it is ticked, the files
// of the pages open when the program ends normally (through "Esci", the window closed or the
// desktop's session ending) are kept in StartupSession's file, and the next start opens them
// again before those of its command line. An end that is not normal leaves the last kept.
class SessionCommands : public QObject
{
    Q_OBJECT
public:
    SessionCommands(Workspace &workspace, QWidget &window);

    void declareCommand(CommandSet &commands);

    // At a normal end: with the switch on, the files of the pages, in the order of their tabs.
    void remember();
    // At start-up: with the switch on, the files kept at the last normal end that are still
    // there; those gone since are told in one message, after the rest have opened.
    QStringList toReopen();
    // The message about the files gone, or nothing when none is.
    void tellMissing();

private:
    void switched();

    Workspace &workspace;
    QWidget &window;
    QAction *item = nullptr;
    QStringList missing;
};
