/*
 * Combines what Qt and stat() tell of a file into one stamp, to be compared with later ones.
 */
#include "filestamp.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

FileStamp FileStamp::of(const QString &path)
{
    const QFileInfo info(path);
    FileStamp stamp;
    stamp.path = path;
    stamp.exists = info.exists();
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    struct stat status {};
    // When this fails, inode stays -1 and onlyRenamedSince() answers false for the stamp.
    if (stamp.exists && ::stat(QFile::encodeName(path).constData(), &status) == 0) {
        stamp.inode = qint64(status.st_ino);
        stamp.links = qint64(status.st_nlink);
        stamp.mode = quint32(status.st_mode);
    }
    return stamp;
}
