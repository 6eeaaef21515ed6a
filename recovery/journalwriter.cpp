#include "journalwriter.h"

#include <QFile>

#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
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
    : onReport(std::move(reported)), thread([this] { run(); })
{
}

JournalWriter::~JournalWriter()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    thread.join();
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
    }
    wake.notify_all();
}

void JournalWriter::waitUntilWritten()
{
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return jobs.empty() && !busy; });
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
        if (Clock::now() - lastSync >= std::chrono::milliseconds(syncInterval)) {
            lock.unlock();
            syncDirty();
            lock.lock();
            lastSync = Clock::now();
        }
    }
    lock.unlock();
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
        return;
    }
    QByteArray bytes;
    if (job.kind == Job::Kind::Start) {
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
        bytes = JournalFormat::header() + JournalFormat::documentRecord(job.document)
              + JournalFormat::textRecord(job.text());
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
    } else if (job.kind == Job::Kind::Start) {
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
