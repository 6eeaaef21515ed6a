/*
 * Names the toolbar, sets its icon size and has the command set fill it, with MainBarIcons::icon
 * supplying the pictures.
 */
#include "mainbar.h"

#include "commandset.h"
#include "mainbaricons.h"

MainToolBar::MainToolBar(CommandSet &commands, QWidget *parent)
    : QToolBar(tr("Documento e modifica"), parent)
{
    setObjectName(QStringLiteral("Toolbar1"));
    setIconSize(QSize(MainBarIcons::iconSide, MainBarIcons::iconSide));
    commands.buildToolBar(*this, &MainBarIcons::icon);
}
