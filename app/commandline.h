#pragma once

#include <QStringList>

namespace Quillora {

// The files named on the command line, made absolute against the current folder, in the order
// given. --help and --version answer and end the program here, as does an unknown option; a
// file whose name starts with a dash is given after "--".
QStringList filesFromCommandLine(const QStringList &arguments);

// Whether the command line asks for the help or the version (-h, --help, -v, --version before
// any "--"). They need no window system: main() then starts the application on Qt's offscreen
// platform, so that they are answered where no display can be reached, as in a terminal over
// ssh, instead of ending on the failed connection.
bool asksForHelpOrVersion(int argc, char *argv[]);

} // namespace Quillora
