/*
 * Runs one site search at a time on a thread pool: a walker fills a queue of paths that the
 * workers empty, each reading and searching one file at a time. What the threads share lives in a
 * Run held by shared pointers, so a dropped run lasts until its last task lets go of it. Results
 * go back as queued calls to this object's thread, where they are delivered only while their run
 * is still the current one. The last worker to leave posts the summary, behind the results.
 */
#include "sitesearcher.h"

#include "openpages.h"
#include "sitefiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

// Progress is sent at most this often.
constexpr qint64 progressEveryMs = 100;

} // namespace

struct SiteSearcher::Run
{
    SiteSearch::Query query;
    // Filled by start() before any task is queued and only read after that, so the workers look
    // into it without the mutex.
    QHash<QString, QByteArray> openTexts;   // by SiteFiles::fileKey
    std::atomic_bool cancelled{false};

    // Guards paths, walked and summary; the atomics are used without it.
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<QString> paths;
    bool walked = false;

    std::atomic_int workers{0};
    std::atomic_int searched{0};
    std::atomic_int skipped{0};
    std::atomic<size_t> kept{0};   // matches kept so far
    QElapsedTimer clock;
    std::atomic<qint64> lastProgress{0};

    // Filled by the workers under the mutex, handed over at the end.
    Summary summary;
};

SiteSearcher::SiteSearcher(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<SiteSearch::FileResult>();
    qRegisterMetaType<SiteSearcher::Summary>();
    // Reading is most of the work: a few threads keep the disk and the cache busy; more only
    // fight over them.
    pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 2, 8) + 1);
}

SiteSearcher::~SiteSearcher()
{
    cancel();
    // The tasks hold a plain pointer to this object, so it must not go before the last of them has
    // returned; the cancel above makes them stop early.
    pool.waitForDone();
}

bool SiteSearcher::start(const SiteSearch::Query &query, const OpenPages *pages)
{
    // Comes before the checks, so a query that is refused still ends the search that was running.
    cancel();
    error.clear();
    if (query.pattern.isEmpty()) {
        error = tr("Scrivere il testo da cercare.");
        return false;
    }
    const DocumentSearch search(query.pattern, query.options);
    if (!search.isValid()) {
        error = search.errorMessage();
        return false;
    }
    if (query.folder.isEmpty() || !QFileInfo(query.folder).isDir()) {
        error = tr("La cartella “%1” non esiste.").arg(QDir::toNativeSeparators(query.folder));
        return false;
    }
    auto run = std::make_shared<Run>();
    run->query = query;
    if (run->query.patterns.isEmpty())
        run->query.patterns = SiteFiles::defaultPatterns();
    // Only the pages of the site are copied: a large page open from elsewhere would cost its
    // copy for nothing.
    if (pages) {
        const QString folderKey = SiteFiles::fileKey(query.folder);
        for (const QString &path : pages->paths()) {
            const QString key = SiteFiles::fileKey(path);
            if (SiteFiles::isInside(key, folderKey))
                run->openTexts.insert(key, pages->text(path).toByteArray());
        }
    }
    run->clock.start();
    current = run;
    const int workers = pool.maxThreadCount() - 1;
    // Set before any task is queued: the workers count it down, and one finishing early would
    // otherwise not leave the right number behind for end().
    run->workers = workers;
    pool.start([this, run] { walk(run); });
    for (int i = 0; i < workers; ++i)
        pool.start([this, run] { work(run); });
    return true;
}

void SiteSearcher::cancel()
{
    if (!current)
        return;
    current->cancelled = true;
    {
        // A worker holds this mutex from testing its condition until it sleeps. Taking it after
        // setting the flag means each worker either sees the flag or is already asleep when the
        // notification comes, so none is left waiting.
        std::lock_guard lock(current->mutex);
        current->paths.clear();
    }
    current->ready.notify_all();
    current = nullptr;
}

void SiteSearcher::post(const std::shared_ptr<Run> &run, std::function<void()> call)
{
    // The run is compared when the call is delivered, not when it is posted, so results already
    // queued fall silent once another search has started or this one was cancelled.
    QMetaObject::invokeMethod(this, [this, run, call = std::move(call)] {
        if (run == current)
            call();
    }, Qt::QueuedConnection);
}

void SiteSearcher::walk(const std::shared_ptr<Run> &run)
{
    SiteFiles::walk(run->query.folder, run->query.patterns, run->cancelled, [&run](const QString &path) {
        {
            std::lock_guard lock(run->mutex);
            run->paths.push_back(path);
        }
        run->ready.notify_one();
        return true;
    });
    {
        std::lock_guard lock(run->mutex);
        // Set also when the walk was cut short. Without it, workers finding the queue empty would
        // go on waiting for paths that never come.
        run->walked = true;
    }
    run->ready.notify_all();
}

void SiteSearcher::work(const std::shared_ptr<Run> &run)
{
    // Each worker has its own search: a compiled expression is not shared between threads.
    const DocumentSearch search(run->query.pattern, run->query.options);
    for (;;) {
        QString path;
        {
            std::unique_lock lock(run->mutex);
            run->ready.wait(lock, [&] { return run->cancelled || run->walked || !run->paths.empty(); });
            // The end of the walk alone does not stop a worker: it leaves only when the queue is
            // empty too, or the run is cancelled.
            if (run->cancelled || run->paths.empty())
                break;
            path = std::move(run->paths.front());
            run->paths.pop_front();
        }
        const QByteArray *open = nullptr;
        if (!run->openTexts.isEmpty()) {
            const auto it = run->openTexts.constFind(SiteFiles::fileKey(path));
            if (it != run->openTexts.constEnd())
                open = &*it;
        }
        const size_t kept = run->kept.load();
        // Asks for one match more than there is room for, which tells going over the limit from
        // just reaching it: with 99990 kept, 11 are asked for. Once the room is gone, one is still
        // asked for.
        SiteSearch::FileResult result =
            SiteSearch::searchFile(path, search, open, kept < matchLimit ? matchLimit - kept + 1 : 1);
        if (run->cancelled)
            break;
        const int searched = result.skipped == SiteSearch::Skip::None ? ++run->searched : run->searched.load();
        const int skipped = result.skipped == SiteSearch::Skip::None ? run->skipped.load() : ++run->skipped;
        if (result.skipped != SiteSearch::Skip::None) {
            std::lock_guard lock(run->mutex);
            Summary &summary = run->summary;
            (result.skipped == SiteSearch::Skip::Binary ? summary.binary
             : result.skipped == SiteSearch::Skip::TooLarge ? summary.tooLarge : summary.unreadable) += 1;
            summary.skippedFiles.push_back(std::move(result));
        } else if (!result.matches.empty() || !result.gaveUp.isEmpty()) {
            // The addition gives each worker its own place in the count, so two finishing together
            // cannot both take the last room. With 99990 before and 11 more, 10 stay and the run
            // is limited.
            const size_t before = run->kept.fetch_add(result.matches.size());
            bool limited = false;
            if (before + result.matches.size() > matchLimit) {
                result.matches.resize(before >= matchLimit ? 0 : matchLimit - before);
                limited = true;
            }
            {
                std::lock_guard lock(run->mutex);
                run->summary.limited = run->summary.limited || limited;
                if (!result.matches.empty()) {
                    ++run->summary.filesWithMatches;
                    run->summary.matches += int(result.matches.size());
                }
                run->summary.gaveUp += !result.gaveUp.isEmpty();
            }
            if (!result.matches.empty() || !result.gaveUp.isEmpty())
                post(run, [this, result = std::move(result)] { Q_EMIT found(result); });
            if (limited) {
                // Enough: the rest of the site is not read.
                run->cancelled = true;
                run->ready.notify_all();
            }
        }
        const qint64 now = run->clock.elapsed();
        qint64 last = run->lastProgress.load();
        // Of several workers finding the interval over, only the one whose exchange succeeds posts
        // the progress.
        if (now - last >= progressEveryMs && run->lastProgress.compare_exchange_strong(last, now))
            post(run, [this, searched, skipped] { Q_EMIT progress(searched, skipped); });
    }
    if (--run->workers == 0)
        end(run);
}

void SiteSearcher::end(const std::shared_ptr<Run> &run)
{
    // The last worker: every result is posted before this, so it arrives last.
    QMetaObject::invokeMethod(this, [this, run] {
        if (run != current)
            return;
        // Cleared before the signals, so that a slot sees isRunning() as false and may start
        // another search.
        current = nullptr;
        Summary summary;
        {
            std::lock_guard lock(run->mutex);
            summary = std::move(run->summary);
        }
        summary.searched = run->searched;
        // Reaching matchLimit raises the same flag to stop the workers, but is reported as limited
        // and not as cancelled.
        summary.cancelled = run->cancelled && !summary.limited;
        std::sort(summary.skippedFiles.begin(), summary.skippedFiles.end(),
                  [](const SiteSearch::FileResult &a, const SiteSearch::FileResult &b) { return a.path < b.path; });
        Q_EMIT progress(summary.searched, summary.skipped());
        Q_EMIT finished(summary);
    }, Qt::QueuedConnection);
}
