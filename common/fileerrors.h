#pragma once

#include <QString>

// Italian explanations of why a file could not be read or written, worked out from what the
// file system says about the path; the system's own text is the last resort.
namespace FileErrors {

QString whyUnreadable(const QString &path, const QString &systemText);
QString whyUnwritable(const QString &path, const QString &systemText);

} // namespace FileErrors
