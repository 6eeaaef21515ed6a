#pragma once

#include <QObject>

#include <functional>

class CommandSet;
class FileCommands;
class QCloseEvent;
class QSessionManager;
class Workspace;

// The end of the program: "Esci", the window being closed, and the desktop session ending.
// Each first walks the documents offering to save the changed ones, and the program ends at
// once unless the user called it off.
class QuitCommand : public QObject
{
    Q_OBJECT
public:
    QuitCommand(Workspace &workspace, FileCommands &files, QObject *parent);

    // "Esci".
    void declareCommand(CommandSet &commands);
    // "Esci": the save walk, then the end of the program unless the user called it off.
    void exitProgram();
    // The main window is asked to close: accepted, and the program ended, unless the walk is
    // called off.
    void closeRequested(QCloseEvent &event);

    // What ending the program does; by default it leaves the event loop at once, without
    // closing the windows again.
    void setEndOfProgram(std::function<void()> end) { endOfProgram = std::move(end); }

private:
    void commitData(QSessionManager &manager);
    void endProgram();

    Workspace &workspace;
    FileCommands &files;
    bool ending = false;
    std::function<void()> endOfProgram;
};
