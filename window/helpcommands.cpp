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
    commands.declare("help").caption("Help").button(MainIcon::Help, "Help on line").runs(this, &HelpCommands::help);
    commands.declare("keystrokes").caption("Scorciatoie via tastiera").doesNothing();
    commands.declare("about")
        .caption("About")
        .button(MainIcon::About, "Informazioni su...")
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
