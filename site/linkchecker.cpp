/*
 * Runs a site's link check on a pool thread and hands the results back to the thread of the object
 * that started it. start() copies the text of the site's open pages first, so the worker does not
 * touch the editors; the worker then lists the files, passes them one by one to a single Site and
 * queues what it finds. Each check has its own cancel flag, shared by the object, the worker and
 * the queued calls, so raising it both ends the loop and silences calls still waiting.
 */
#include "linkchecker.h"

#include "openpages.h"
#include "sitefiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QThreadPool>

#include <algorithm>

namespace {

constexpr qint64 progressEveryMs = 100;

} // namespace

LinkChecker::LinkChecker(QObject *parent) : QObject(parent)
{
    qRegisterMetaType<LinkCheck::FileLinks>();
    qRegisterMetaType<LinkChecker::Summary>();
    // One thread checks; a second lets a new check start while a cancelled one ends its file.
    pool.setMaxThreadCount(2);
}

LinkChecker::~LinkChecker()
{
    // The flag goes up before the wait, so the worker stops at its next file instead of finishing
    // the site. The wait is needed because the worker uses this object through its captured
    // pointer.
    cancel();
    pool.waitForDone();
}

bool LinkChecker::start(const QString &folder, const OpenPages *pages)
{
    cancel();
    error.clear();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        error = tr("La cartella “%1” non esiste.").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    QHash<QString, QByteArray> open;
    // Only the pages of the site are copied: a large page open from elsewhere would cost its
    // copy for nothing.
    if (pages) {
        const QString folderKey = SiteFiles::fileKey(folder);
        for (const QString &path : pages->paths()) {
            const QString key = SiteFiles::fileKey(path);
            if (SiteFiles::isInside(key, folderKey))
                open.insert(key, pages->text(path).toByteArray());
        }
    }
    // A new flag for each check, not one that is reset: a cancelled worker still ending its file
    // keeps seeing its own flag raised.
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    running = cancelled;
    // What the thread reports is queued to this object, which waits for the thread before it
    // goes.
    const auto post = [this](std::function<void()> call) {
        QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
    };
    pool.start([post, cancelled, folder, open = std::move(open), this] {
        QStringList files;
        QStringList patterns = SiteFiles::pagePatterns();
        patterns << QStringLiteral("*.css");
        SiteFiles::walk(folder, patterns, *cancelled, [&files](const QString &path) {
            files << path;
            return true;
        });
        files.sort();
        LinkCheck::Site site(folder);
        Summary summary;
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        for (const QString &path : files) {
            if (*cancelled)
                break;
            // With no open pages the key is not worked out at all. The pointer passed on stays
            // good because the map does not change while the worker runs.
            const auto given = open.isEmpty() ? open.constEnd() : open.constFind(SiteFiles::fileKey(path));
            LinkCheck::FileLinks links = site.check(path, given == open.constEnd() ? nullptr : &*given);
            ++summary.files;
            summary.links += links.checked;
            summary.unreadable += !links.unreadable.isEmpty();
            for (const LinkCheck::Link &link : links.links)
                (link.problem == LinkCheck::Problem::External ? summary.external : summary.problems) += 1;
            if (!links.links.empty() || !links.unreadable.isEmpty())
                post([this, cancelled, links = std::move(links)] {
                    if (!*cancelled)
                        Q_EMIT checked(links);
                });
            if (clock.elapsed() - last >= progressEveryMs) {
                last = clock.elapsed();
                post([this, cancelled, done = summary.files] {
                    if (!*cancelled)
                        Q_EMIT progress(done);
                });
            }
        }
        post([this, cancelled, summary] {
            if (*cancelled)
                return;
            // Cleared before the signals, so their receivers already find isRunning() false.
            running = nullptr;
            Q_EMIT progress(summary.files);
            Q_EMIT finished(summary);
        });
    });
    return true;
}

void LinkChecker::cancel()
{
    if (running)
        *running = true;
    running = nullptr;
}
