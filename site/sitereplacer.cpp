#include "sitereplacer.h"

#include "documentsearch.h"
#include "openpages.h"

#include <QElapsedTimer>

#include <atomic>

namespace {

// Progress is sent at most this often.
constexpr qint64 progressEveryMs = 100;

} // namespace

struct SiteReplacer::Run
{
    SiteSearch::Query query;
    QString replacement;
    // A file to write: what the search read of it (its matches left out) and the ranges chosen.
    struct File
    {
        SiteSearch::FileResult file;
        std::vector<DocumentSearch::Match> ranges;
    };
    std::vector<File> files;
    SiteReplace::Summary summary;   // the open pages', then the thread's
    std::atomic_bool cancelled{false};
};

SiteReplacer::SiteReplacer(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<SiteReplace::Summary>();
    pool.setMaxThreadCount(1);
}

SiteReplacer::~SiteReplacer()
{
    if (current)
        current->cancelled = true;
    current = nullptr;
    pool.waitForDone();
}

bool SiteReplacer::start(const SiteSearch::Query &query, const QString &replacement,
                         std::span<const SiteReplace::Chosen> chosen, OpenPages *pages)
{
    if (current)
        return false;
    auto run = std::make_shared<Run>();
    run->query = query;
    run->replacement = replacement;
    // The open pages now, on this thread: their editors are the user interface's.
    const DocumentSearch search(query.pattern, query.options);
    for (const SiteReplace::Chosen &one : chosen) {
        if (!one.file || one.ranges.empty())
            continue;
        if (pages && pages->isOpen(one.file->path)) {
            run->summary.add(one.file->path, SiteReplace::replaceInPage(search, replacement, *one.file, one.ranges, *pages));
            continue;
        }
        Run::File file{*one.file, one.ranges};
        file.file.matches.clear();
        run->files.push_back(std::move(file));
    }
    current = run;
    // What the thread reports is queued to this object, which waits for the thread before it
    // goes; a report of a run that is no longer the current one is dropped.
    const auto post = [this, run](std::function<void()> call) {
        QMetaObject::invokeMethod(this, [this, run, call = std::move(call)] {
            if (run == current)
                call();
        }, Qt::QueuedConnection);
    };
    pool.start([run, post, this] {
        // A search of its own: a compiled expression is not shared between threads.
        const DocumentSearch search(run->query.pattern, run->query.options);
        const int total = int(run->files.size());
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        int done = 0;
        for (const Run::File &file : run->files) {
            if (run->cancelled)
                break;
            run->summary.add(file.file.path, SiteReplace::replaceInFile(search, run->replacement, file.file, file.ranges));
            ++done;
            if (clock.elapsed() - last >= progressEveryMs) {
                last = clock.elapsed();
                post([this, done, total] { Q_EMIT progress(done, total); });
            }
        }
        run->summary.notDone = total - done;
        post([this, run, done, total] {
            current = nullptr;
            Q_EMIT progress(done, total);
            Q_EMIT finished(run->summary);
        });
    });
    return true;
}

void SiteReplacer::cancel()
{
    if (current)
        current->cancelled = true;
}
