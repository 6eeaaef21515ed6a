/*
 * Answers the folder model's icon and type queries, giving files null results at once; the mutex
 * covers both filling the cache and copying an icon out of it.
 */
#include "foldericons.h"

#include <QDir>
#include <QFileInfo>

QIcon FolderIcons::icon(const QFileInfo &info) const
{
    if (!info.isDir())
        return QIcon();
    const std::size_t kind = info.isRoot() ? 0 : info.isSymLink() ? 1 : info.absoluteFilePath() == QDir::homePath() ? 2 : 3;
    const std::lock_guard lock(made);
    if (!known[kind]) {
        kinds[kind] = QFileIconProvider::icon(info);
        known[kind] = true;
    }
    return kinds[kind];
}

QString FolderIcons::type(const QFileInfo &info) const
{
    return info.isDir() ? QFileIconProvider::type(info) : QString();
}
