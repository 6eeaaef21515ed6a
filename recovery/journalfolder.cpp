#include "journalfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QUuid>

namespace {

constexpr QLatin1StringView lockSuffix{".lock"};

std::unique_ptr<QLockFile> lockFor(const QString &folder)
{
    auto lock = std::make_unique<QLockFile>(folder + lockSuffix);
    // Stale only when its owner is no longer running, however long it has run.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

JournalFolder::JournalFolder(QString path, std::unique_ptr<QLockFile> lock)
    : path_(std::move(path)), lock(std::move(lock))
{
}

JournalFolder::~JournalFolder() = default;

QString JournalFolder::root()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

std::unique_ptr<JournalFolder> JournalFolder::createOwn()
{
    QDir().mkpath(root());
    const QString path = root() + u'/' + QString::number(QCoreApplication::applicationPid()) + u'-'
                       + QUuid::createUuid().toString(QUuid::Id128).left(8);
    // The lock comes first, so that no other copy ever sees the folder unguarded.
    auto lock = lockFor(path);
    if (!lock->tryLock(0) || !QDir().mkpath(path))
        return nullptr;
    // Unsaved texts are for their owner's eyes only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return std::unique_ptr<JournalFolder>(new JournalFolder(path, std::move(lock)));
}

std::vector<std::unique_ptr<JournalFolder>> JournalFolder::takeAbandoned()
{
    std::vector<std::unique_ptr<JournalFolder>> found;
    const QFileInfoList folders = QDir(root()).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time | QDir::Reversed);
    for (const QFileInfo &folder : folders) {
        auto lock = lockFor(folder.absoluteFilePath());
        // A lock held by a running copy is refused; a stale one is taken over.
        if (lock->tryLock(0))
            found.push_back(std::unique_ptr<JournalFolder>(new JournalFolder(folder.absoluteFilePath(), std::move(lock))));
    }
    return found;
}

QStringList JournalFolder::journals() const
{
    QStringList paths;
    const QFileInfoList entries = QDir(path_).entryInfoList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries)
        paths << entry.absoluteFilePath();
    return paths;
}

void JournalFolder::remove()
{
    QDir(path_).removeRecursively();
    lock->unlock();   // removes the lock file
}
