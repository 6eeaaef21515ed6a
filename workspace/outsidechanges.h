#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QString>

#include <map>

class DocumentEditor;
class QTimer;
class QWidget;
class Workspace;

// Changes made to the documents' files by other programs. Each file is watched, and looked at
// again (size, modification time, and the content when those say nothing) when the window is
// activated and before the document is saved over it, since watchers miss changes on some file
// systems.
class OutsideChanges : public QObject
{
    Q_OBJECT
public:
    OutsideChanges(Workspace &workspace, QWidget &window);

    // Before a slot's document is written to its own file: true when the file is as it was
    // last read or saved, or the user agreed to overwrite the other program's version, or a
    // file that cannot be read. Also true where the file is gone, or something that is not a
    // file took its place (the save refuses that itself).
    bool mayOverwrite(int slot);
    // Looks at the file of every open document now; those of the paths reported by the watcher
    // also by their content, whatever their size and time say.
    void checkAll(const QSet<QString> &reportedPaths = {});

    // How the file at path stands against a slot's saved text.
    enum class Verdict { Saved, Different, Unreadable };
    struct Comparison
    {
        Verdict verdict = Verdict::Different;
        QString reason;   // why it could not be read
    };
    // Never waits on the file nor fails for what another program does to it meanwhile.
    static Comparison compare(const Workspace &workspace, int slot, const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the file looked like when the document last read or wrote it.
    struct Stamp
    {
        QString path;
        bool exists = false;
        qint64 size = 0;
        QDateTime modified;
        bool missingTold = false;
        bool unreadableTold = false;
    };
    static Stamp stampOf(const QString &path);
    // What a file is compared in: little memory, and a difference early in a large file is
    // found without reading the rest.
    static constexpr qsizetype comparedPiece = qsizetype(1) << 20;
    void remember(int slot);
    enum class Look { Quick, Thorough };
    // How the file stands against the stamp; the content is compared only when asked, and a
    // file found to hold the saved text gets its stamp renewed.
    Comparison lookAt(int slot, Look look) const;
    void check(int slot, Look look);
    void reload(int slot);
    void watchOpenFiles();

    Workspace &workspace;
    QWidget &window;
    QFileSystemWatcher watcher;
    QTimer *settle;   // a file being written sends several reports: looked at once they stop
    // By editor, since editors move when one closes; a look may find a stamp still true.
    mutable std::map<const DocumentEditor *, Stamp> stamps;
    QSet<QString> reported;
    bool checking = false;
};
