/*
 * Declares the help menu's commands and opens the help page or the About box over the main window.
 * The browser path is asked for at each call, so a changed path counts from the next opening;
 * browserPaths is held by reference and must outlive this object.
 */
#include "helpcommands.h"

#include "aboutdialog.h"
#include "browserpathsdialog.h"
#include "commandset.h"
#include "helppage.h"

HelpCommands::HelpCommands(const BrowserPathsDialog &browserPaths, QWidget &window)
    : QObject(&window), browserPaths(browserPaths), window(window)
{
}

void HelpCommands::declareCommands(CommandSet &commands)
{
    commands.declare("help")
        .caption(QT_TRANSLATE_NOOP("Commands", "Help"))
        .button(MainIcon::Help, QT_TRANSLATE_NOOP("Commands", "Help on line"))
        .runs(this, &HelpCommands::help);
    commands.declare("keystrokes").caption(QT_TRANSLATE_NOOP("Commands", "Scorciatoie via tastiera")).doesNothing();
    commands.declare("about")
        .caption(QT_TRANSLATE_NOOP("Commands", "About"))
        .button(MainIcon::About, QT_TRANSLATE_NOOP("Commands", "Informazioni su..."))
        .runs(this, &HelpCommands::about);
}

void HelpCommands::help()
{
    HelpPage::show(browserPaths.explorerPath(), &window);
}

void HelpCommands::about()
{
    AboutDialog::showAbout(browserPaths.explorerPath(), &window);
}
