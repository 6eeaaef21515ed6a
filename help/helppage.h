#pragma once

#include <QString>

class QWidget;

// The program's help page, "sommario.htm", shown in the configured Internet Explorer, or,
// with no path set, in the program's own help window.
namespace HelpPage {

// The Help command, over parent: with explorerPath set, starts it with the help page (and
// says so when it cannot); with none, shows the page in the help window (HelpWindow).
void show(const QString &explorerPath, QWidget *parent);

// The absolute path of the help page: "help/sommario.htm" beside the executable (the build
// folder), else "../share/quillora/help/sommario.htm" from it (an installed program). When
// neither exists, the first; nothing else depends on the page being there.
QString helpPagePath();

// Starts explorerPath with the help page's absolute path as its one argument, without a
// shell. An empty path does nothing. False when nothing was started: an empty path, or a path
// that names no program that can be run (the caller decides what to tell the user).
bool launchHelp(const QString &explorerPath);

// What to tell the user when launchHelp could not start a program from explorerPath.
QString launchFailureMessage(const QString &explorerPath);

} // namespace HelpPage
