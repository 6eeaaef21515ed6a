/*
 * Binds the keyboard shortcuts for the next and previous document to one wrapping step through the
 * tabs, which carries the typing focus along.
 */
#include "tabcommands.h"

#include "commandset.h"
#include "documenteditor.h"
#include "workspace.h"

#include <QApplication>

TabCommands::TabCommands(Workspace &workspace, QObject *parent) : QObject(parent), workspace(workspace) {}

void TabCommands::declareCommands(CommandSet &commands)
{
    // Shift with Tab arrives as Backtab from most keyboards.
    commands.declare("nextdoc")
        .caption(QT_TRANSLATE_NOOP("Commands", "Documento successivo"))
        .shortcut(Qt::CTRL | Qt::Key_Tab)
        .shortcut(Qt::CTRL | Qt::Key_PageDown)
        .runs([this] { selectNeighbour(1); });
    commands.declare("prevdoc")
        .caption(QT_TRANSLATE_NOOP("Commands", "Documento precedente"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)
        .shortcut(Qt::CTRL | Qt::Key_PageUp)
        .runs([this] { selectNeighbour(-1); });
}

void TabCommands::selectNeighbour(int step)
{
    const int count = workspace.docCount();
    // Asked before the switch, because afterwards activeEditor() can be a different editor.
    const bool typing = workspace.activeEditor()->isAncestorOf(QApplication::focusWidget());
    // Tabs count from 1, the remainder from 0. Adding count keeps it from going negative: from tab
    // 1 of 3, step -1 gives (0 - 1 + 3) % 3 + 1 = 3.
    workspace.selectTab((workspace.selectedTab() - 1 + step + count) % count + 1);
    if (typing)
        workspace.activeEditor()->giveFocus();
}
