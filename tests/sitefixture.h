#pragma once

// For the tests of the work on a whole site: a folder of pages, style sheets and other files
// written byte for byte, and files the program cannot read.

#include "unitsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

class SiteFixture
{
public:
    QString root() const { return dir.path(); }
    QString path(const QString &relative) const { return dir.filePath(relative); }

    // Writes bytes to the file at relative (its folders made); its path.
    QString write(const QString &relative, const QByteArray &bytes) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        TestSupport::writeBytes(file, bytes);
        return file;
    }

    // A file of the site that cannot be read: a name for the memory of the process reading
    // it, whose first byte no process can read (so that it fails for root as well).
    QString unreadable(const QString &relative) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile::link(QStringLiteral("/proc/self/mem"), file);
        return file;
    }

    // A file of size bytes that takes no room on the disk.
    QString sparse(const QString &relative, qint64 size) const
    {
        const QString file = path(relative);
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (out.open(QIODevice::WriteOnly))
            out.resize(size);
        return file;
    }

    QByteArray bytes(const QString &relative) const { return TestSupport::readBytes(path(relative)); }

private:
    QTemporaryDir dir;
};
