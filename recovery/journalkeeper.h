#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <map>
#include <set>
#include <memory>

class DocumentEditor;
class JournalFolder;
class JournalWriter;
class QTimer;
class QWidget;
class Workspace;

// Keeps a recovery journal for every changed document of the workspace, in this copy of the
// program's own folder: the document's text when it first changes, then each edit. A journal
// goes away when its document is saved, reloaded, closed or back at its stored text, and all
// of them at a normal end of the program. A journal whose write failed is written whole again
// at the next try; meanwhile problem() says so.
class JournalKeeper : public QObject
{
    Q_OBJECT
public:
    // How much of a stored text the editor keeps is copied into its journal per turn.
    static constexpr qsizetype copyPiece = 1024 * 1024;

    // Its journals' folder is made at once; window is its parent.
    JournalKeeper(Workspace &workspace, QWidget &window);
    ~JournalKeeper() override;

    // Hands over the edits made so far and waits until they are written to the kernel.
    void waitUntilWritten();
    // The journal of a slot's document, or an empty string when it has none.
    QString journalOf(int slot) const;
    QString folderPath() const;
    // Whether a journal's text is still being copied, before its edits can follow.
    bool isCopying() const;
    bool isEnabled() const { return folder != nullptr; }
    // What the user should know while journals cannot be kept: no folder for them, or a
    // document whose journal cannot be written. Empty while every journal is written.
    QString problem() const { return problem_; }

    // How long after a failed write a journal is tried again, at first; each try in vain
    // doubles it, up to retryLongest.
    static constexpr int retryFirst = 2000;   // milliseconds
    static constexpr int retryLongest = 32000;

Q_SIGNALS:
    void problemChanged(const QString &problem);

private:
    struct Journal
    {
        QString path;          // empty until the journal is started
        bool needsText = true; // the whole text goes first, once the edit group ends
        // Its edits started from the stored text: the saved copy is the journal's text, with
        // every edit after it. Otherwise the editor's text is copied once the group ends.
        bool fromStored = false;
        QByteArray pending;    // edit records not handed over yet
        // The stored text as far as copied: a long text the editor keeps is copied a piece
        // per turn of the event loop, so that the first key in a large page holds nothing up.
        QByteArray base;
        bool copying = false;
        // A write failed: the journal is written whole again when the next try comes.
        bool broken = false;
        bool waitingForTry = false;
    };
    void edited(DocumentEditor *editor, qsizetype position, qsizetype removed, QByteArrayView inserted);
    void storedTextChanged(int slot);
    void drop(DocumentEditor *editor);
    void queueFlush();
    void flush();
    void startJournal(DocumentEditor *editor, Journal &journal);
    void queueCopy();
    void copyPieces();
    // On the user interface's thread: what the writer reported of the journal at path.
    void reported(const QString &path, int error);
    void tryBrokenAgain();
    void updateProblem();

    Workspace &workspace;
    std::unique_ptr<JournalFolder> folder;
    QString folderProblem;   // why there is no folder
    std::unique_ptr<JournalWriter> writer;
    std::map<DocumentEditor *, Journal> journals;
    std::set<const DocumentEditor *> atStoredText;   // their text is their saved copy
    int started = 0;
    bool flushQueued = false;
    bool copyQueued = false;
    QString problem_;
    QString lastFailure;   // why the last write failed, for the user
    QTimer *retry;
    int retryDelay = retryFirst;
};
