/*
 * Only folders reach the base provider; files get a null icon and empty type.
 */
#include "foldericons.h"

#include <QFileInfo>

QIcon FolderIcons::icon(const QFileInfo &info) const
{
    return info.isDir() ? QFileIconProvider::icon(info) : QIcon();
}

QString FolderIcons::type(const QFileInfo &info) const
{
    return info.isDir() ? QFileIconProvider::type(info) : QString();
}
