#include "atomicfile.h"

#include "fileerrors.h"
#include "regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

// Each piece of the text goes straight to the system, so a write that does not fit fails
// there and then, with its error.
constexpr qint64 pieceBytes = qint64(64) << 20;

std::optional<QString> failure(const QString &path, const QSaveFile &file, int systemError)
{
    return FileErrors::whyUnwritable(path, file.errorString(), systemError);
}

std::optional<QString> failure(const QString &path, int systemError)
{
    return FileErrors::whyUnwritable(path, qt_error_string(systemError), systemError);
}

} // namespace

std::optional<QString> write(const QString &path, QByteArrayView bytes)
{
    // The new file takes the old one's place, at the end of a link too: a named pipe, a device
    // or a socket there is left alone, not replaced by a file.
    if (const std::optional<QString> why = RegularFile::whyNotRegular(path))
        return why;
    QSaveFile file(path);
    // Buffered, a write that fails at commit() can still report success and leave the file
    // empty: unbuffered, every write reaches the system while its result can be checked.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(path, file, 0);
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 written = file.write(bytes.data() + done, std::min(pieceBytes, bytes.size() - done));
        if (written <= 0)
            return failure(path, file, errno);
        done += written;
    }
    // The data must be on the disk before the new file takes the old one's place. commit()
    // syncs too, but ignores a failure, and a write the disk refuses late is told only here.
    errno = 0;
    if (::fdatasync(file.handle()) != 0)
        return failure(path, errno);
    if (!file.commit())
        return failure(path, file, errno);
    return std::nullopt;
}

bool canReplace(const QString &path)
{
    const auto allowed = [](const QString &where, int mode) {
        return ::faccessat(AT_FDCWD, QFile::encodeName(where).constData(), mode, AT_EACCESS) == 0;
    };
    const QFileInfo file(path);
    // The new file is made beside the old one, then takes its name.
    if (!allowed(file.absolutePath(), W_OK | X_OK))
        return false;
    return !file.exists() || allowed(file.absoluteFilePath(), W_OK);
}

} // namespace AtomicFile
