#pragma once

#include <QStringList>

#include <climits>

namespace Quillora {

// The most file names taken at once, from the command line or from a second start, and the
// longest name: more than the fourteen documents and any real path need, little enough that
// no list of names holds the window up.
inline constexpr qsizetype maxFileNames = 1000;
inline constexpr qsizetype maxFileNameLength = PATH_MAX;

// The files named on the command line, made absolute against the current folder, in the order
// given. --help and --version answer and end the program here, as does an unknown option; a
// file whose name starts with a dash is given after "--". A name longer than
// maxFileNameLength, and every name after the first maxFileNames, is left out with a note on
// standard error.
QStringList filesFromCommandLine(const QStringList &arguments);

// Where names of files to open came from.
enum class NamesFrom { CommandLine, SecondStart };

// The note on standard error for a name left out, said to come from where.
void noteNameTooLong(qsizetype length, NamesFrom from);
void noteTooManyNames(qsizetype count, NamesFrom from);

// Whether the command line asks for the help or the version (-h, --help, -v, --version before
// any "--"). They need no window system: main() then starts the application on Qt's offscreen
// platform, so that they are answered where no display can be reached, as in a terminal over
// ssh, instead of ending on the failed connection.
bool asksForHelpOrVersion(int argc, char *argv[]);

} // namespace Quillora
