#include "journalfolder.h"

#include "fileerrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QLatin1StringView lockSuffix{".lock"};
constexpr char recoveryName[] = "recovery";
constexpr char asideName[] = "illeggibili";

std::unique_ptr<QLockFile> lockFor(const QString &folder)
{
    auto lock = std::make_unique<QLockFile>(folder + lockSuffix);
    // Stale only when its owner is no longer running, however long it has run.
    lock->setStaleLockTime(0);
    return lock;
}

// The names the program gives: "<process id>-<8 hex digits>" for a folder, "<6 or more
// digits>.journal" for a journal.
bool isFolderName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[1-9][0-9]{0,9}-[0-9a-f]{8}$"));
    return pattern.match(name).hasMatch();
}

bool isJournalName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{6,}\\.journal$"));
    return pattern.match(name).hasMatch();
}

// "<the journal's digits>.original": the bytes of the file a journal names, kept beside it.
bool isOriginalName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{6,}\\.original$"));
    return pattern.match(name).hasMatch();
}

QString originalName(const QString &journalName)
{
    return journalName.chopped(int(std::strlen(".journal"))) + QStringLiteral(".original");
}

bool isLockName(const QString &name)
{
    return name.endsWith(lockSuffix) && isFolderName(name.chopped(lockSuffix.size()));
}

void closeHandle(int &handle)
{
    if (handle >= 0)
        ::close(handle);
    handle = -1;
}

struct Entry
{
    QString name;
    struct stat status;
};

// What a folder held open holds, each entry as it is, links not followed.
std::vector<Entry> entriesOf(int folder)
{
    std::vector<Entry> entries;
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return entries;
    DIR *dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return entries;
    }
    ::rewinddir(dir);   // the copy shares its place in the folder with every other copy
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        Entry found{QFile::decodeName(entry->d_name), {}};
        if (::fstatat(folder, entry->d_name, &found.status, AT_SYMLINK_NOFOLLOW) == 0)
            entries.push_back(std::move(found));
    }
    ::closedir(dir);
    return entries;
}

bool isUsersOwn(const struct stat &status)
{
    return status.st_uid == ::geteuid();
}

bool isOwnFile(const struct stat &status)
{
    return S_ISREG(status.st_mode) && isUsersOwn(status);
}

// Why a folder could not be made at path.
QString whyNotMade(const QString &path, int error)
{
    const QString reason = error == EEXIST || error == ENOTDIR
        ? JournalFolder::tr("Un file occupa il suo posto o quello di una cartella che la contiene.")
        : FileErrors::whyUnwritable(path, QString::fromLocal8Bit(std::strerror(error)), error);
    return JournalFolder::tr("Impossibile creare la cartella %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// Makes the missing folders of path, the data folder and those above it, each for its owner
// only. An existing one is taken as it is, through links: these are the user's own folders.
bool makeFolders(const QString &path, QString *problem)
{
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).path();
    if (parent != path && !makeFolders(parent, problem))
        return false;
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0) {
        const int error = errno;
        if (error == EEXIST && QFileInfo(path).isDir())
            return true;
        *problem = whyNotMade(path, error);
        return false;
    }
    ::chmod(name.constData(), 0700);   // the umask may have taken bits of the owner's
    return true;
}

// Opens the folder called name in parent, never through a link, making it first when asked,
// and checks that it is the user's alone. A folder the program makes is for its owner only.
int openOwnFolder(int parent, const QString &path, bool make, QString *problem)
{
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    if (make) {
        if (::mkdirat(parent, name.constData(), 0700) == 0) {
            // At once: without the owner's bits, which the umask may have taken, it could not
            // even be opened.
            ::fchmodat(parent, name.constData(), 0700, 0);
        } else if (errno != EEXIST) {
            *problem = whyNotMade(path, errno);
            return -1;
        }
    }
    struct stat status {};
    if (::fstatat(parent, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (make)
            *problem = JournalFolder::tr("Impossibile creare la cartella %1.").arg(QDir::toNativeSeparators(path));
        return -1;
    }
    if (S_ISLNK(status.st_mode)) {
        *problem = JournalFolder::tr("La cartella %1 è un collegamento simbolico: per sicurezza il programma non la usa.")
                       .arg(QDir::toNativeSeparators(path));
        return -1;
    }
    const int handle = ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) {
        *problem = JournalFolder::tr("Impossibile aprire la cartella %1.").arg(QDir::toNativeSeparators(path));
        return -1;
    }
    if (::fstat(handle, &status) != 0 || !isUsersOwn(status)) {
        *problem = JournalFolder::tr("La cartella %1 appartiene a un altro utente: per sicurezza il programma non la usa.")
                       .arg(QDir::toNativeSeparators(path));
    } else if (status.st_mode & (S_IWGRP | S_IWOTH)) {
        *problem = JournalFolder::tr("Altri utenti possono scrivere nella cartella %1: per sicurezza il programma non la usa.")
                       .arg(QDir::toNativeSeparators(path));
    } else {
        return handle;
    }
    ::close(handle);
    return -1;
}

// The recovery folder held open, checked on the way from the data folder: the program's
// folder and the recovery folder in it are never links and are the user's alone. With make,
// what is missing is made.
int openRoot(bool make, QString *problem)
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString dataHome = QFileInfo(appData).path();
    if (make && !makeFolders(dataHome, problem))
        return -1;
    const int top = ::open(QFile::encodeName(dataHome).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (top < 0) {
        if (make)
            *problem = JournalFolder::tr("Impossibile aprire la cartella %1.").arg(QDir::toNativeSeparators(dataHome));
        return -1;
    }
    const int program = openOwnFolder(top, appData, make, problem);
    ::close(top);
    if (program < 0)
        return -1;
    const int recovery = openOwnFolder(program, JournalFolder::root(), make, problem);
    ::close(program);
    return recovery;
}

} // namespace

JournalFolder::JournalFolder(QString path, int rootHandle, int handle, std::unique_ptr<QLockFile> lock)
    : path_(std::move(path)), rootHandle(rootHandle), handle(handle), lock(std::move(lock))
{
}

JournalFolder::~JournalFolder()
{
    closeHandle(handle);
    closeHandle(rootHandle);
}

QString JournalFolder::root()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + QLatin1StringView(recoveryName);
}

QString JournalFolder::asideFolder()
{
    return root() + u'/' + QLatin1StringView(asideName);
}

std::unique_ptr<JournalFolder> JournalFolder::createOwn(QString *problem)
{
    QString why;
    int rootHandle = openRoot(true, &why);
    const QString name = QString::number(QCoreApplication::applicationPid()) + u'-'
                       + QUuid::createUuid().toString(QUuid::Id128).left(8);
    const QString path = root() + u'/' + name;
    int handle = -1;
    // The lock comes first, so that no other copy ever sees the folder unguarded.
    auto lock = lockFor(path);
    if (rootHandle >= 0) {
        if (!lock->tryLock(0)) {
            why = JournalFolder::tr("Impossibile creare il file %1.").arg(QDir::toNativeSeparators(path + lockSuffix));
        } else {
            ::fchmodat(rootHandle, QFile::encodeName(name + lockSuffix).constData(), 0600, 0);
            handle = openOwnFolder(rootHandle, path, true, &why);
            if (handle < 0)
                lock->unlock();
        }
    }
    if (handle < 0) {
        closeHandle(rootHandle);
        qWarning("Quillora: no folder for recovery journals under %s: %s", qPrintable(root()), qPrintable(why));
        if (problem)
            *problem = why;
        return nullptr;
    }
    return std::unique_ptr<JournalFolder>(new JournalFolder(path, rootHandle, handle, std::move(lock)));
}

std::vector<std::unique_ptr<JournalFolder>> JournalFolder::takeAbandoned()
{
    std::vector<std::unique_ptr<JournalFolder>> found;
    // A recovery folder that cannot be used was told of when this copy's own folder was not made.
    QString problem;
    const int rootHandle = openRoot(false, &problem);
    if (rootHandle < 0)
        return found;
    std::vector<Entry> entries = entriesOf(rootHandle);
    // Oldest first.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return std::pair(a.status.st_mtim.tv_sec, a.status.st_mtim.tv_nsec)
             < std::pair(b.status.st_mtim.tv_sec, b.status.st_mtim.tv_nsec);
    });
    for (const Entry &entry : entries) {
        if ((entry.name == QLatin1StringView(asideName) && S_ISDIR(entry.status.st_mode) && isUsersOwn(entry.status))
            || (isLockName(entry.name) && isOwnFile(entry.status)))
            continue;
        if (!isFolderName(entry.name) || !S_ISDIR(entry.status.st_mode) || !isUsersOwn(entry.status)) {
            qWarning("Quillora: left alone in %s, not the program's: %s", qPrintable(root()), qPrintable(entry.name));
            continue;
        }
        const QString path = root() + u'/' + entry.name;
        auto lock = lockFor(path);
        // A lock held by a running copy is refused; a stale one is taken over.
        if (!lock->tryLock(0))
            continue;
        ::fchmodat(rootHandle, QFile::encodeName(entry.name + lockSuffix).constData(), 0600, 0);
        QString why;
        const int handle = openOwnFolder(rootHandle, path, false, &why);
        struct stat status {};
        if (handle < 0 || ::fstat(handle, &status) != 0 || status.st_dev != entry.status.st_dev
            || status.st_ino != entry.status.st_ino) {
            // Changed since it was looked at: left for another start.
            if (handle >= 0)
                ::close(handle);
            continue;
        }
        const int rootCopy = ::fcntl(rootHandle, F_DUPFD_CLOEXEC, 0);
        found.push_back(std::unique_ptr<JournalFolder>(new JournalFolder(path, rootCopy, handle, std::move(lock))));
    }
    ::close(rootHandle);
    return found;
}

QStringList JournalFolder::journals() const
{
    QStringList names;
    for (const Entry &entry : entriesOf(handle))
        if (isJournalName(entry.name) && isOwnFile(entry.status))
            names << entry.name;
    // Numbered in the order they were started.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    QStringList paths;
    for (const QString &name : names)
        paths << path_ + u'/' + name;
    return paths;
}

namespace {

// The whole file called name in the folder held open, never through a link, when accept
// takes what it is.
std::optional<QByteArray> readIn(int folder, const QString &name, bool (*accept)(const struct stat &))
{
    const int file = ::openat(folder, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;
    struct stat status {};
    QFile reader;
    if (::fstat(file, &status) != 0 || !accept(status)
        || !reader.open(file, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(file);
        return std::nullopt;
    }
    QByteArray bytes = reader.readAll();
    if (reader.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> JournalFolder::read(const QString &journal) const
{
    const QString name = QFileInfo(journal).fileName();
    if (!isJournalName(name))
        return std::nullopt;
    return readIn(handle, name, isOwnFile);
}

std::optional<QByteArray> JournalFolder::readOriginal(const QString &journal) const
{
    const QString name = QFileInfo(journal).fileName();
    if (!isJournalName(name))
        return std::nullopt;
    // The kept bytes may be a hard link to the page's file, with that file's owner and mode.
    return readIn(handle, originalName(name), [](const struct stat &status) { return S_ISREG(status.st_mode); });
}

void JournalFolder::removeJournal(const QString &journal)
{
    const QString name = QFileInfo(journal).fileName();
    if (!isJournalName(name))
        return;
    // The original kept beside it may be a hard link to the user's file: only the link goes.
    for (const QString &each : {name, originalName(name)}) {
        const QByteArray encoded = QFile::encodeName(each);
        struct stat status {};
        if (::fstatat(handle, encoded.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && isOwnFile(status))
            ::unlinkat(handle, encoded.constData(), 0);
    }
}

QString JournalFolder::putAside(const QString &journal)
{
    const QString name = QFileInfo(journal).fileName();
    if (!isJournalName(name))
        return {};
    QString problem;
    const int aside = openOwnFolder(rootHandle, asideFolder(), true, &problem);
    if (aside < 0) {
        qWarning("Quillora: cannot keep %s aside: %s", qPrintable(journal), qPrintable(problem));
        return {};
    }
    const QString base = QFileInfo(path_).fileName() + u'-' + name.chopped(int(std::strlen(".journal")));
    QString kept;
    for (int i = 1; i <= 100 && kept.isEmpty(); ++i) {
        const QString target = base + (i == 1 ? QString() : u'-' + QString::number(i)) + QStringLiteral(".journal");
        if (::renameat2(handle, QFile::encodeName(name).constData(), aside, QFile::encodeName(target).constData(),
                        RENAME_NOREPLACE)
            == 0) {
            kept = asideFolder() + u'/' + target;
            // The file it names, as it was, goes with it.
            ::renameat2(handle, QFile::encodeName(originalName(name)).constData(), aside,
                        QFile::encodeName(originalName(target)).constData(), RENAME_NOREPLACE);
        } else if (errno != EEXIST) {
            break;
        }
    }
    ::close(aside);
    return kept;
}

void JournalFolder::remove()
{
    QStringList others;
    for (const Entry &entry : entriesOf(handle)) {
        if ((isJournalName(entry.name) || isOriginalName(entry.name)) && isOwnFile(entry.status))
            ::unlinkat(handle, QFile::encodeName(entry.name).constData(), 0);
        else
            others << entry.name;
    }
    // Not through a link: one put in the folder's place is not a folder to remove.
    if (others.isEmpty())
        ::unlinkat(rootHandle, QFile::encodeName(QFileInfo(path_).fileName()).constData(), AT_REMOVEDIR);
    else
        qWarning("Quillora: left alone in %s, not the program's: %s", qPrintable(path_), qPrintable(others.join(u", ")));
    lock->unlock();   // removes the lock file
}
