#include "quitcommand.h"

#include "commandset.h"
#include "filecommands.h"
#include "workspace.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>

QuitCommand::QuitCommand(Workspace &workspace, FileCommands &files, QObject *parent)
    : QObject(parent), workspace(workspace), files(files), endOfProgram([] { QCoreApplication::exit(0); })
{
    connect(qApp, &QGuiApplication::commitDataRequest, this, &QuitCommand::commitData);
}

void QuitCommand::declareCommand(CommandSet &commands)
{
    commands.declare("exit")
        .caption(QT_TRANSLATE_NOOP("Commands", "Esci"))
        .shortcut(Qt::CTRL | Qt::Key_E)
        .runs(this, &QuitCommand::exitProgram);
}

void QuitCommand::exitProgram()
{
    if (files.saveWalk())
        endProgram();
}

void QuitCommand::endProgram()
{
    ending = true;
    // Not quit(): that would close the windows again and ask a second time.
    endOfProgram();
}

void QuitCommand::closeRequested(QCloseEvent &event)
{
    if (ending || files.saveWalk()) {
        event.accept();
        if (!ending)
            endProgram();
    } else {
        event.ignore();
    }
}

void QuitCommand::commitData(QSessionManager &manager)
{
    // Logging out closes the window like the user would, with the same questions.
    if (!workspace.anyChanged()) {
        manager.release();
    } else if (!manager.allowsInteraction()) {
        manager.cancel();   // no way to ask: keep the session, and the documents, open
        return;
    } else if (!files.saveWalk()) {
        manager.cancel();
        return;
    } else {
        manager.release();
    }
    endProgram();
}
