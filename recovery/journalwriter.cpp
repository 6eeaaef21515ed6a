#include "journalwriter.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

struct JournalWriter::OpenFile
{
    ~OpenFile()
    {
        if (handle >= 0)
            ::close(handle);
    }
    QString path;
    int handle = -1;
    bool dirty = false;
    bool broken = false;   // a write failed: what follows would not join the records before
};

namespace {

// Writes every byte, each piece straight to the kernel; 0, or the error that stopped it.
int writeAll(int handle, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::write(handle, bytes.data(), size_t(bytes.size()));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes = bytes.sliced(written);
    }
    return 0;
}

} // namespace

JournalWriter::JournalWriter(std::function<void(const QString &, int)> reported)
    : onReport(std::move(reported)), thread([this] { run(); }), copier([this] { copyOriginals(); })
{
}

JournalWriter::~JournalWriter()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    copyWanted.notify_all();
    copied.notify_all();
    thread.join();
    copier.join();
}

QString JournalWriter::originalOf(const QString &journal)
{
    const QLatin1StringView suffix(".journal");
    return (journal.endsWith(suffix) ? journal.chopped(suffix.size()) : journal) + QStringLiteral(".original");
}

void JournalWriter::startNamingFile(const QString &path, const JournalFormat::Document &document,
                                    JournalFormat::FileRef file, std::function<QByteArray()> text,
                                    std::function<quint32()> hash)
{
    Job job{Job::Kind::StartNamingFile, path, document, {}, std::move(text)};
    job.file = file;
    job.hash = std::move(hash);
    push(std::move(job));
}

void JournalWriter::touchOriginal(const QString &original)
{
    std::lock_guard lock(mutex);
    ++originalTurns[original];
}

void JournalWriter::keepOriginal(const QString &file, const QString &original)
{
    touchOriginal(original);
    const QByteArray from = QFile::encodeName(file), to = QFile::encodeName(original);
    ::unlink(to.constData());
    // A copy that shares the file's blocks keeps its bytes whatever is done to the file later.
    const int source = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (source >= 0) {
        const int target = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        const bool cloned = target >= 0 && ::ioctl(target, FICLONE, source) == 0;
        if (target >= 0)
            ::close(target);
        ::close(source);
        if (cloned)
            return;
        ::unlink(to.constData());
    }
    // A hard link keeps them at once while the file is replaced, as editors save; a file
    // written over where it lies changes the link too, so a copy of its own takes the link's
    // place at idle. Else that copy is the only one.
    const bool linked = ::link(from.constData(), to.constData()) == 0;
    std::lock_guard lock(mutex);
    copies.push_back({linked ? original : file, original, linked, originalTurns[original]});
    copyWanted.notify_all();
}

bool JournalWriter::waitForQuiet(std::unique_lock<std::mutex> &lock)
{
    const auto quiet = std::chrono::milliseconds(copyAfterQuiet);
    while (!stopping && std::chrono::steady_clock::now() - lastPush < quiet)
        copyWanted.wait_until(lock, lastPush + quiet);
    return !stopping;
}

void JournalWriter::copyOriginals()
{
    // The lowest priority there is, for the processor and the disk, and only once the journals
    // have had nothing to write for a while: the copy goes on while nothing else wants the
    // machine.
    const auto self = id_t(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, self, 19);
    constexpr int whoProcess = 1, idleClass = 3, classShift = 13;
    ::syscall(SYS_ioprio_set, whoProcess, int(self), idleClass << classShift);
    std::unique_lock lock(mutex);
    for (;;) {
        copyWanted.wait(lock, [this] { return stopping || !copies.empty(); });
        if (!waitForQuiet(lock))
            return;
        const Copy copy = copies.front();
        copies.pop_front();
        copying = true;
        lock.unlock();
        const QByteArray to = QFile::encodeName(copy.to);
        const int source = ::open(QFile::encodeName(copy.from).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        struct stat status{};
        // A link that is the file's only name left (the file was replaced or deleted) keeps
        // its bytes by itself.
        const bool needed = source >= 0 && (!copy.fromLink || (::fstat(source, &status) == 0 && status.st_nlink > 1));
        // Written unnamed, then given the original's name whole: no half copy is ever seen.
        int target = needed
            ? ::open(QFile::encodeName(QFileInfo(copy.to).path()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600)
            : -1;
        bool named = false;
        if (needed && target < 0 && !copy.fromLink) {
            target = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            named = target >= 0;
        }
        bool whole = target >= 0;
        char buffer[1 << 16];
        while (whole) {
            const ssize_t got = ::read(source, buffer, sizeof buffer);
            if (got == 0)
                break;
            whole = got > 0 && writeAll(target, QByteArrayView(buffer, got)) == 0;
            lock.lock();
            whole = whole && waitForQuiet(lock);
            lock.unlock();
        }
        lock.lock();
        // The journal may have gone, or kept another original, meanwhile: then the copy is
        // not the original's any more.
        const bool current = originalTurns.value(copy.to) == copy.turn;
        if (whole && current && !named) {
            // Named beside it first, then put in the link's place in one step: the link goes
            // only once the copy has taken its name.
            const QByteArray handle = "/proc/self/fd/" + QByteArray::number(target);
            const QByteArray beside = to + ".copy";
            ::unlink(beside.constData());
            if (::linkat(AT_FDCWD, handle.constData(), AT_FDCWD, beside.constData(), AT_SYMLINK_FOLLOW) == 0
                && ::rename(beside.constData(), to.constData()) != 0)
                ::unlink(beside.constData());
        } else if (!whole && current && named) {
            ::unlink(to.constData());
        }
        lock.unlock();
        if (target >= 0)
            ::close(target);
        if (source >= 0)
            ::close(source);
        lock.lock();
        copying = false;
        copied.notify_all();
    }
}

void JournalWriter::start(const QString &path, const JournalFormat::Document &document,
                          std::function<QByteArray()> text)
{
    push({Job::Kind::Start, path, document, {}, std::move(text)});
}

void JournalWriter::append(const QString &path, QByteArray records)
{
    push({Job::Kind::Append, path, {}, std::move(records), {}});
}

void JournalWriter::remove(const QString &path)
{
    push({Job::Kind::Remove, path, {}, {}, {}});
}

void JournalWriter::push(Job job)
{
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        lastPush = std::chrono::steady_clock::now();
    }
    wake.notify_all();
}

void JournalWriter::waitUntilWritten()
{
    std::unique_lock lock(mutex);
    // An empty queue is not enough: the last job leaves it before it is performed, and busy covers
    // that time.
    idle.wait(lock, [this] { return jobs.empty() && !busy; });
}

void JournalWriter::waitUntilOriginalsKept()
{
    waitUntilWritten();
    std::unique_lock lock(mutex);
    copied.wait(lock, [this] { return stopping || (copies.empty() && !copying); });
}

bool JournalWriter::hasFailed() const
{
    std::lock_guard lock(mutex);
    return failed;
}

void JournalWriter::run()
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastSync = Clock::now();
    std::unique_lock lock(mutex);
    for (;;) {
        const bool dirty = std::any_of(files.begin(), files.end(), [](const OpenFile *f) { return f->dirty; });
        if (jobs.empty()) {
            idle.notify_all();
            if (stopping)
                break;
            // With unsynced data the wait ends when the sync falls due: 500 ms after the last
            // sync, it lasts at most 1500 ms more. With none, only a push or the destructor needs
            // to wake the thread.
            if (dirty)
                wake.wait_until(lock, lastSync + std::chrono::milliseconds(syncInterval));
            else
                wake.wait(lock);
        }
        if (!jobs.empty()) {
            Job job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            perform(job);
            lock.lock();
            busy = false;
        }
        // Tested after each job too, so a queue that never empties cannot put off the sync.
        if (Clock::now() - lastSync >= std::chrono::milliseconds(syncInterval)) {
            lock.unlock();
            syncDirty();
            lock.lock();
            lastSync = Clock::now();
        }
    }
    lock.unlock();
    // Data written since the last timed sync still has to reach the disk before the files are
    // closed.
    syncDirty();
    for (OpenFile *f : files)
        delete f;
    files.clear();
}

void JournalWriter::perform(Job &job)
{
    auto found = std::find_if(files.begin(), files.end(), [&](const OpenFile *f) { return f->path == job.path; });
    OpenFile *open = found == files.end() ? nullptr : *found;
    if (job.kind == Job::Kind::Remove) {
        if (open) {
            delete open;
            files.erase(found);
        }
        ::unlink(QFile::encodeName(job.path).constData());
        touchOriginal(originalOf(job.path));
        ::unlink(QFile::encodeName(originalOf(job.path)).constData());
        return;
    }
    QByteArray bytes;
    if (job.kind == Job::Kind::Start || job.kind == Job::Kind::StartNamingFile) {
        if (open) {
            delete open;
            files.erase(found);
        }
        open = new OpenFile;
        open->path = job.path;
        files.push_back(open);
        // For the user's eyes only whatever the umask, and never written through a link.
        open->handle = ::open(QFile::encodeName(job.path).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (open->handle < 0) {
            open->broken = true;
            report(job.path, errno);
            return;
        }
        ::fchmod(open->handle, 0600);
        bytes = JournalFormat::header() + JournalFormat::documentRecord(job.document);
        if (job.kind == Job::Kind::Start) {
            bytes += JournalFormat::textRecord(job.text());
            touchOriginal(originalOf(job.path));
            ::unlink(QFile::encodeName(originalOf(job.path)).constData());
        } else {
            if (job.hash)
                job.file.hash = job.hash();
            else if (job.text)
                job.file.hash = JournalFormat::textHash(job.text());
            job.hash = nullptr;
            bytes += JournalFormat::fileRecord(job.file);
            keepOriginal(job.document.path, originalOf(job.path));
        }
        job.text = nullptr;
    } else {
        if (!open || open->handle < 0 || open->broken)
            return;
        bytes = std::move(job.bytes);
    }
    const int error = writeAll(open->handle, bytes);
    open->dirty = true;
    if (error != 0) {
        open->broken = true;
        report(job.path, error);
    } else if (job.kind != Job::Kind::Append) {
        report(job.path, 0);
    }
}

void JournalWriter::report(const QString &path, int error)
{
    if (error != 0) {
        std::lock_guard lock(mutex);
        failed = true;
    }
    if (onReport)
        onReport(path, error);
}

void JournalWriter::syncDirty()
{
    for (OpenFile *f : files) {
        if (f->dirty && f->handle >= 0)
            ::fdatasync(f->handle);
        f->dirty = false;
    }
}
