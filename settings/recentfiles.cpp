/*
 * Keeps a list of paths under one INI key. add and remove both read the list through paths, change
 * the copy and write it back whole.
 */
#include "recentfiles.h"

#include "settingsfile.h"

#include <QFileInfo>

namespace {
const QString listKey = QStringLiteral("documenti");
}

RecentFiles::RecentFiles(QString storePath) : storePath(std::move(storePath)) {}

QString RecentFiles::defaultStorePath()
{
    return SettingsFiles::path(fileName);
}

QStringList RecentFiles::paths() const
{
    QStringList list = SettingsFiles::iniValue(storePath, listKey).toStringList();
    list.removeAll(QString());
    list.removeDuplicates();
    return list.mid(0, maxCount);
}

void RecentFiles::add(const QString &path)
{
    // Made absolute so that one file reached from different folders is one entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = paths();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, maxCount));
}

void RecentFiles::remove(const QString &path)
{
    QStringList list = paths();
    // The path as given is tried only when its absolute form removed nothing; without a match, the
    // file is not rewritten.
    if (list.removeAll(QFileInfo(path).absoluteFilePath()) > 0 || list.removeAll(path) > 0)
        store(list);
}

void RecentFiles::clear()
{
    store({});
}

void RecentFiles::store(const QStringList &paths)
{
    SettingsFiles::setIniValue(storePath, listKey, paths);
}
