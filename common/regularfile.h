#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A file opened for reading only when it is a regular file, a symbolic link followed to its
// target. A device, a named pipe, a socket or a folder is refused before it is opened, and
// again after, should one have taken the file's place in between: opening never waits for a
// writer and reading never goes on without end. Reads stop at the size the file had when it
// was opened, whatever another program does to it meanwhile.
class RegularFile
{
public:
    explicit RegularFile(const QString &path);
    ~RegularFile();
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool isOpen() const { return fd >= 0; }
    // Why it is not open, or why the last read failed, in Italian.
    QString reason() const { return why; }
    // The size when it was opened.
    qint64 size() const { return size_; }

    // Reads up to count bytes into buffer, from where the last read stopped: fewer at the size
    // found when opening or where the file now ends, 0 after it. -1 on a failure (see reason()).
    qint64 read(char *buffer, qint64 count);
    // The rest of the file, up to the size found when opening; nothing on a failure (see
    // reason()).
    std::optional<QByteArray> readAll();

    // Why path cannot be opened as a regular file, naming what it is instead; nothing for a
    // regular file and for a path that does not lead to anything.
    static std::optional<QString> whyNotRegular(const QString &path);

private:
    QString path;
    int fd = -1;
    qint64 size_ = 0;
    qint64 done = 0;
    QString why;
};
