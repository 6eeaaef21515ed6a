/*
 * Opens a path for reading only if it leads to a regular file, and reads no further than the size
 * found at that moment. The constructor checks the path, opens it and checks the descriptor again;
 * a refusal leaves fd at -1 and the explanation in why. read() and readAll() share the position in
 * done, so they can be mixed.
 */
#include "regularfile.h"

#include "fileerrors.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a file of this mode is, as a noun with its article; empty for a regular file.
QString kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISCHR(mode))
        return QCoreApplication::translate("RegularFile", "un dispositivo a caratteri");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("RegularFile", "un dispositivo a blocchi");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RegularFile", "una pipe con nome (FIFO)");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RegularFile", "un socket");
    return QCoreApplication::translate("RegularFile", "un file speciale");
}

QString notRegular(const QString &path, mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("RegularFile", "Il percorso indica una cartella, non un file.");
    // mode describes the target, since stat() follows links; only lstat() shows that the path
    // itself is a link, and then the message names the target as well.
    struct stat link{};
    if (::lstat(QFile::encodeName(path).constData(), &link) == 0 && S_ISLNK(link.st_mode))
        return QCoreApplication::translate("RegularFile",
                                           "Non è un file normale: è un collegamento simbolico a %1 (%2).")
            .arg(kindOf(mode), QFile::symLinkTarget(path));
    return QCoreApplication::translate("RegularFile", "Non è un file normale: è %1.").arg(kindOf(mode));
}

} // namespace

RegularFile::RegularFile(const QString &path) : path(path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info{};
    // Looked at before opening: opening a named pipe waits for a writer.
    if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        why = notRegular(path, info.st_mode);
        return;
    }
    // Should a named pipe take the file's place meanwhile, this open does not wait for it.
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // errno is copied at once, as the calls that build the message may change it.
        const int error = errno;
        why = FileErrors::whyUnreadable(path, qt_error_string(error), error);
        return;
    }
    // fstat() looks at the file really opened, whatever the path leads to by now.
    const bool looked = ::fstat(fd, &info) == 0;
    if (!looked || !S_ISREG(info.st_mode)) {
        // error has a meaning only when fstat() failed; otherwise the mode gives the reason.
        const int error = errno;
        why = looked ? notRegular(path, info.st_mode) : FileErrors::whyUnreadable(path, qt_error_string(error), error);
        ::close(fd);
        // Keeps isOpen() false and the destructor from closing the same number twice, when it
        // might already belong to another file.
        fd = -1;
        return;
    }
    size_ = info.st_size;
}

RegularFile::~RegularFile()
{
    if (fd >= 0)
        ::close(fd);
}

qint64 RegularFile::read(char *buffer, qint64 count)
{
    if (fd < 0)
        return -1;
    qint64 got = 0;
    // With size_ 100 and done 90, a request for 64 becomes 10; at the end it becomes 0, and the
    // loop is skipped.
    count = std::min(count, size_ - done);
    while (got < count) {
        // One call may deliver less than asked, so each goes on behind the bytes already got.
        const ssize_t n = ::read(fd, buffer + got, size_t(count - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            why = FileErrors::whyUnreadable(path, qt_error_string(error), error);
            return -1;
        }
        if (n == 0)
            break;   // the file ends sooner than it did: another program shortened it
        got += n;
    }
    done += got;
    return got;
}

std::optional<QByteArray> RegularFile::readAll()
{
    QByteArray bytes(std::max<qint64>(size_ - done, 0), Qt::Uninitialized);
    const qint64 got = read(bytes.data(), bytes.size());
    if (got < 0)
        return std::nullopt;
    // The buffer was not initialised; cutting it to the bytes read keeps the unwritten tail from
    // the caller.
    bytes.truncate(got);
    return bytes;
}

std::optional<QString> RegularFile::whyNotRegular(const QString &path)
{
    // Nothing is opened here, so asking about a named pipe does not wait.
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode))
        return std::nullopt;
    return notRegular(path, info.st_mode);
}
