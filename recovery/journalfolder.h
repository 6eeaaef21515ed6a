#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QLockFile;

// A folder of journals owned by one running copy of the program, guarded by a lock file beside
// it. While the owner runs, its lock is held and no other copy reads or removes the folder; a
// folder whose lock is stale was left by a copy that ended abnormally.
//
// The folders are the user's alone (0700, journals 0600, whatever the umask). The program
// only ever removes what it made: folders named as it names them, reached without following a
// link, and in them only files named as its journals (and the originals kept beside them),
// one by one. A folder is held open from
// the moment it is checked, so that a link put in its place afterwards leads nowhere. A
// recovery folder that is a link, another user's or writable by others is not used at all.
class JournalFolder
{
    Q_DECLARE_TR_FUNCTIONS(JournalFolder)
public:
    // The folder for this copy of the program, made and locked at once. Without one, problem
    // says why, in words for the user (and standard error has been told).
    static std::unique_ptr<JournalFolder> createOwn(QString *problem = nullptr);
    // The folders left by copies that are no longer running, each locked now by this one.
    // Whatever else is in the recovery folder is left alone, and named on standard error.
    static std::vector<std::unique_ptr<JournalFolder>> takeAbandoned();

    ~JournalFolder();   // lets go of the lock; the folder stays unless removed

    QString path() const { return path_; }
    QStringList journals() const;   // full paths, oldest first
    // A journal's bytes, read without following a link; nothing when it cannot be read.
    std::optional<QByteArray> read(const QString &journal) const;
    // The bytes kept beside a journal of the file it names, read without following a link.
    std::optional<QByteArray> readOriginal(const QString &journal) const;
    // Removes a journal, with the bytes kept beside it.
    void removeJournal(const QString &journal);
    // Moves a journal into the folder of journals kept aside, with a name of its own there;
    // its new path, or an empty string when it could not be moved.
    QString putAside(const QString &journal);
    // Removes the journals in the folder, then the folder if nothing else is left in it, and
    // its lock.
    void remove();

    // Where every copy of the program keeps its folder.
    static QString root();
    // Where journals that could not be read are kept, in the recovery folder.
    static QString asideFolder();

private:
    JournalFolder(QString path, int rootHandle, int handle, std::unique_ptr<QLockFile> lock);

    QString path_;
    int rootHandle;   // the recovery folder, as checked
    int handle;       // this folder, as checked
    std::unique_ptr<QLockFile> lock;
};
