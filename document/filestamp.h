#pragma once

#include <QDateTime>
#include <QString>

// What a page's file looked like when the page last read or wrote it, and what the user has
// been told about it since: the watch on changes by other programs compares the file with it.
struct FileStamp
{
    QString path;   // empty: the page has no file, and nothing is watched
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    // The file itself and how many names it has: a hard link made to it (as the recovery
    // journal makes one to keep its bytes) changes the count and nothing else.
    qint64 inode = -1;
    qint64 links = 0;
    quint32 mode = 0;   // its kind and who may read and write it
    // The file holds another program's version, which the page chose not to load: writing
    // over it asks first.
    bool foreign = false;
    bool missingTold = false;
    bool unreadableTold = false;

    // The file at path as it is now; nothing told yet.
    static FileStamp of(const QString &path);
    // Whether the file looks the same as then: its size and time.
    bool looksLike(const FileStamp &other) const { return size == other.size && modified == other.modified; }
    // Whether it is the same file, only given a name more or a name less since.
    bool onlyRenamedSince(const FileStamp &other) const
    {
        return looksLike(other) && inode == other.inode && inode >= 0 && mode == other.mode && links != other.links;
    }
};
