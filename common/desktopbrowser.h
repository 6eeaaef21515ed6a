#pragma once

#include <QString>

// The desktop's own web browser, for when the user has set no browser path: it opens a local
// file through the desktop's file handler.
namespace DesktopBrowser {

// Asks the desktop to show the file at path; false when it could not.
bool openFile(const QString &path);

// What to tell the user when openFile failed for path.
QString failureMessage(const QString &path);

} // namespace DesktopBrowser
