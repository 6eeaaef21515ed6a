#pragma once

#include <QString>

// Italian explanations of why a file could not be read or written, worked out from what the
// file system says about the path; the system's own text is the last resort.
namespace FileErrors {

// systemError: the errno of the failed call, when known; a refused permission is told as such
// even where the file's permission bits would let this user read it.
QString whyUnreadable(const QString &path, const QString &systemText, int systemError = 0);
// systemError: the errno of the failed call, when known; a full disk and the like get their
// own explanation.
QString whyUnwritable(const QString &path, const QString &systemText, int systemError = 0);

} // namespace FileErrors
