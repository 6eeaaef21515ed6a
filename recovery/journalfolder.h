#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QLockFile;

// A folder of journals owned by one running copy of the program, guarded by a lock file beside
// it. While the owner runs, its lock is held and no other copy reads or removes the folder; a
// folder whose lock is stale was left by a copy that ended abnormally.
class JournalFolder
{
public:
    // The folder for this copy of the program, made and locked at once.
    static std::unique_ptr<JournalFolder> createOwn();
    // The folders left by copies that are no longer running, each locked now by this one.
    static std::vector<std::unique_ptr<JournalFolder>> takeAbandoned();

    ~JournalFolder();   // lets go of the lock; the folder stays unless removed

    QString path() const { return path_; }
    QStringList journals() const;   // full paths, oldest first
    // Removes the folder with whatever is left in it, and its lock.
    void remove();

    // Where every copy of the program keeps its folder.
    static QString root();

private:
    JournalFolder(QString path, std::unique_ptr<QLockFile> lock);

    QString path_;
    std::unique_ptr<QLockFile> lock;
};
