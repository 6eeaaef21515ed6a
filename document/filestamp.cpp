#include "filestamp.h"

#include <QFileInfo>

FileStamp FileStamp::of(const QString &path)
{
    const QFileInfo info(path);
    FileStamp stamp;
    stamp.path = path;
    stamp.exists = info.exists();
    stamp.size = info.size();
    stamp.modified = info.lastModified();
    return stamp;
}
