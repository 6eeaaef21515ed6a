#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class JournalFolder;
class JournalWriter;
class QTimer;

// The recovery journals of this copy of the program: their folder, made at once, and the
// writer whose thread writes them all. Each changed document keeps its own journal (its text
// when it first changes, then each edit) through here; a normal end of the program removes
// them all with the folder. A journal whose write failed is tried again after a while, sooner
// at first, and meanwhile problem() says so.
class JournalKeeper : public QObject
{
    Q_OBJECT
public:
    // How much of a saved text the editor keeps is copied into a journal per turn.
    static constexpr qsizetype copyPiece = 1024 * 1024;

    // A journal kept here, one per changed document.
    class Journal
    {
    public:
        virtual ~Journal() = default;
        // Its file, empty while there is none.
        virtual QString path() const = 0;
        // Hands everything recorded so far to the writer, its text first if still being copied.
        virtual void handOver() = 0;
        // Whether its text is still being copied, before its edits can follow.
        virtual bool isCopying() const = 0;
        // A write failed, and it has not been written whole again since.
        virtual bool isBroken() const = 0;
        // The writer's report on it: 0 when a write went well, else the error (an errno).
        virtual void written(int error) = 0;
        // A broken journal's next try has come.
        virtual void tryAgain() = 0;
    };

    explicit JournalKeeper(QObject *parent = nullptr);
    ~JournalKeeper() override;

    // Hands over the edits made so far and waits until they are written to the kernel.
    void waitUntilWritten();
    // The same, and until the bytes of the files the journals name are kept beside them.
    void waitUntilOriginalsKept();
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

    // For the journals: each is attached while it lives, takes its file's name here and is
    // written by the one writer. Only while isEnabled().
    void attach(Journal *journal);
    void detach(Journal *journal);
    QString newJournalPath();
    JournalWriter &writer() { return *writer_; }
    // A journal was dropped or found broken or whole again.
    void noteJournalState() { updateProblem(); }

Q_SIGNALS:
    void problemChanged(const QString &problem);

private:
    // On the user interface's thread: what the writer reported of the journal at path.
    void reported(const QString &path, int error);
    void tryBrokenAgain();
    void updateProblem();

    std::unique_ptr<JournalFolder> folder;
    QString folderProblem;   // why there is no folder
    std::unique_ptr<JournalWriter> writer_;
    std::vector<Journal *> journals;
    int started = 0;
    QString problem_;
    QString lastFailure;   // why the last write failed, for the user
    QTimer *retry;
    int retryDelay = retryFirst;
};
