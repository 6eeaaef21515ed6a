#include "helpcommands.h"

#include "aboutdialog.h"
#include "browserpathsdialog.h"
#include "commandset.h"
#include "desktopbrowser.h"
#include "helppage.h"
#include "messages.h"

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
    const QString path = browserPaths.explorerPath();
    if (path.isEmpty()) {
        // No browser set: the desktop's own shows the page.
        if (!DesktopBrowser::openFile(HelpPage::helpPagePath()))
            Messages::error(&window, DesktopBrowser::failureMessage(HelpPage::helpPagePath()));
    } else if (!HelpPage::launchHelp(path)) {
        Messages::error(&window, HelpPage::launchFailureMessage(path));
    }
}

void HelpCommands::about()
{
    AboutDialog::showAbout(browserPaths.explorerPath(), &window);
}
