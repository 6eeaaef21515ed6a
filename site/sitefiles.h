#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// The files of a site: a folder and its subfolders, the files whose names match patterns
// such as "*.html" (compared in any case, as the pages of sites made on other systems are
// often named in capitals).
namespace SiteFiles {

// The pages, style sheets and scripts a search looks at unless the user says otherwise.
QStringList defaultPatterns();
// The pages of a site.
QStringList pagePatterns();

// The patterns of a list the user typed, separated by spaces, commas or semicolons.
QStringList parsePatterns(const QString &text);
QString joinPatterns(const QStringList &patterns);

// Calls visit with the absolute path of every file under folder whose name matches one of
// patterns, in no set order, until visit returns false or cancelled is set. Links to folders
// are not followed, so that a loop of them cannot hold the walk.
void walk(const QString &folder, const QStringList &patterns, const std::atomic_bool &cancelled,
          const std::function<bool(const QString &path)> &visit);

// Whether name matches one of patterns, in any case.
bool matches(const QString &name, const QStringList &patterns);

// The one form of a path that two names of the same file share (links and "." resolved).
QString fileKey(const QString &path);

// Whether the file whose key is fileKey lies in the folder whose key is folderKey, or in one
// below it.
bool isInside(const QString &fileKey, const QString &folderKey);

} // namespace SiteFiles
