/*
 * Runs each page check on a pool thread with a cancel flag of its own, shared by the worker, the
 * finish handler and this object. The handler emits the findings only while that flag is unset.
 */
#include "htmlchecker.h"

#include <QFutureWatcher>
#include <QtConcurrent>

HtmlChecker::~HtmlChecker()
{
    cancel();
}

void HtmlChecker::start(QByteArray page)
{
    cancel();
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    running = cancelled;
    auto *watcher = new QFutureWatcher<std::vector<HtmlFinding>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, cancelled] {
        watcher->deleteLater();
        if (*cancelled)
            return;
        // An unset flag means no later start() or cancel() came, so running still points to this
        // check's flag.
        running = nullptr;
        Q_EMIT finished(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([page = std::move(page), cancelled] {
        return HtmlCheck::run(page, *cancelled);
    }));
}

void HtmlChecker::cancel()
{
    if (running)
        *running = true;
    running = nullptr;
}
