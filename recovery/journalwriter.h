#pragma once

#include "journalformat.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <deque>
#include <mutex>
#include <thread>

// Writes journals on a thread of its own, so that no key waits for the disk. Each piece handed
// over is written to the kernel at once; files written to are synced at most every two
// seconds. Work is done in the order it was asked for. A journal whose write failed takes
// nothing more until it is started again.
class JournalWriter
{
public:
    // reported is called on the writer's thread with a journal's path and 0 each time the
    // journal is started and written, and with the error (an errno) each time a write to a
    // journal fails, starting or after.
    explicit JournalWriter(std::function<void(const QString &path, int error)> reported = {});
    ~JournalWriter();   // finishes the work asked for, then stops

    // A new journal at path: the header, the document and its whole text, which text() gives
    // on the writer's thread (it may have to be unpacked).
    void start(const QString &path, const JournalFormat::Document &document, std::function<QByteArray()> text);
    // A new journal at path that names the document's file, whose text is the one the edits
    // start from: text(), when given, gives it on the writer's thread for its hash, which file
    // holds otherwise. The file's bytes are kept beside the journal (originalOf()) by the
    // cheapest means there is: a copy sharing its blocks (a reflink); else a hard link on the
    // same file system at once, and a copy of its own in the link's place once the journals
    // have been quiet for copyAfterQuiet; else that copy alone. The copies are made by a
    // thread of the lowest priority.
    // hash(), when given, gives the hash instead, on the writer's thread (it may wait for it).
    void startNamingFile(const QString &path, const JournalFormat::Document &document, JournalFormat::FileRef file,
                         std::function<QByteArray()> text = {}, std::function<quint32()> hash = {});
    static QString originalOf(const QString &journal);
    void append(const QString &path, QByteArray records);
    void remove(const QString &path);

    // Waits until everything asked for so far has been written to the kernel.
    void waitUntilWritten();
    // Waits until the files' bytes kept beside the journals asked for so far are all there.
    void waitUntilOriginalsKept();
    // Whether a write has failed since the program started.
    bool hasFailed() const;

    static constexpr int syncInterval = 2000;   // milliseconds
    static constexpr int copyAfterQuiet = 1000;   // milliseconds

private:
    struct Job
    {
        enum class Kind { Start, Append, Remove, StartNamingFile } kind;
        QString path;
        JournalFormat::Document document;
        QByteArray bytes;
        std::function<QByteArray()> text;
        JournalFormat::FileRef file{};
        std::function<quint32()> hash{};
    };
    void keepOriginal(const QString &file, const QString &original);
    // Each original's bytes change hands: a copy begun before is not its own any more.
    void touchOriginal(const QString &original);
    void copyOriginals();
    // Waits until no job has come for copyAfterQuiet; false once the writer stops.
    bool waitForQuiet(std::unique_lock<std::mutex> &lock);
    void push(Job job);
    void run();
    void perform(Job &job);
    void syncDirty();
    void report(const QString &path, int error);

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    bool busy = false;
    bool stopping = false;
    bool failed = false;
    std::function<void(const QString &, int)> onReport;
    struct OpenFile;
    std::deque<OpenFile *> files;   // owned; only the thread touches them
    // Files to copy beside their journals, for the copying thread: from the file, or from the
    // hard link to it that the copy is to replace.
    struct Copy
    {
        QString from;
        QString to;
        bool fromLink;
        quint64 turn;   // originalTurns' count for to when asked for
    };
    std::deque<Copy> copies;
    QHash<QString, quint64> originalTurns;
    std::chrono::steady_clock::time_point lastPush;
    std::condition_variable copyWanted;
    std::condition_variable copied;
    bool copying = false;
    std::thread thread;
    std::thread copier;
};
