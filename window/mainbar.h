#pragma once

#include <QToolBar>

class CommandSet;

// Toolbar1: a button for each command named in toolbar1Buttons, the command's own action with
// the icon and tooltip it was declared with, so that a button runs exactly what the menu item
// of the same name runs. Anything else put on the toolbar runs no command.
class MainToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit MainToolBar(CommandSet &commands, QWidget *parent = nullptr);
};
