#pragma once

#include <QStringList>

namespace Quillora {

// The files named on the command line, made absolute against the current folder, in the order
// given. --help and --version answer and end the program here, as does an unknown option; a
// file whose name starts with a dash is given after "--".
QStringList filesFromCommandLine(const QStringList &arguments);

} // namespace Quillora
