#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QString>

class Document;
class QTimer;
class QWidget;
class Workspace;

// Changes made to the documents' files by other programs. Each file is watched, and looked at
// again (size, modification time, and the content when those say nothing) when the window is
// activated and before the document is saved over it, since watchers miss changes on some file
// systems. What each file looked like, and what the user was told of it, is its page's stamp.
class OutsideChanges : public QObject
{
    Q_OBJECT
public:
    OutsideChanges(Workspace &workspace, QWidget &window);

    // Before a page is written to its own file: true when the file is as it was last read or
    // saved, or the user agreed to overwrite the other program's version, or a file that
    // cannot be read. Also true where the file is gone, or something that is not a file took
    // its place (the save refuses that itself).
    bool mayOverwrite(Document &page);
    // Looks at the file of every open document now; those of the paths reported by the watcher
    // also by their content, whatever their size and time say.
    void checkAll(const QSet<QString> &reportedPaths = {});

    // How the file at path stands against a page's saved text.
    enum class Verdict { Saved, Different, Unreadable };
    struct Comparison
    {
        Verdict verdict = Verdict::Different;
        QString reason;   // why it could not be read
    };
    // Never waits on the file nor fails for what another program does to it meanwhile.
    static Comparison compare(const Document &page, const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What a file is compared in: little memory, and a difference early in a large file is
    // found without reading the rest.
    static constexpr qsizetype comparedPiece = qsizetype(1) << 20;
    enum class Look { Quick, Thorough };
    // How the file stands against the page's stamp; the content is compared only when asked,
    // and a file found to hold the saved text gets its stamp renewed.
    static Comparison lookAt(Document &page, Look look);
    void check(Document &page, Look look);
    void reload(Document &page);
    void watchOpenFiles();

    Workspace &workspace;
    QWidget &window;
    QFileSystemWatcher watcher;
    QTimer *settle;   // a file being written sends several reports: looked at once they stop
    QSet<QString> reported;
    bool checking = false;
};
