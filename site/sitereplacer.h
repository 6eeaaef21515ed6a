#pragma once

#include "sitereplace.h"

#include <QObject>
#include <QThreadPool>

#include <memory>
#include <span>

class OpenPages;

// Replaces the matches a search found and the user chose, without holding up the user
// interface: the pages open in the program change at once in their editors, each as one step
// to undo, and the other files are written on a thread of its own, one at a time (each is
// flushed to the disk before it takes the old one's place, which is most of the time it
// takes). One run at a time.
class SiteReplacer : public QObject
{
    Q_OBJECT
public:
    explicit SiteReplacer(QObject *parent = nullptr);
    // Lets the file being written finish, and nothing more of the run arrives.
    ~SiteReplacer() override;

    // Starts replacing the chosen matches of query's search with replacement (as the find bar's
    // "Sostituisci tutto" reads it); pages: the pages open in the program, may be null. What
    // chosen points at is copied. False while a run is going on.
    bool start(const SiteSearch::Query &query, const QString &replacement, std::span<const SiteReplace::Chosen> chosen,
               OpenPages *pages);
    // The files not written yet are left as they are; finished() still comes, and says so.
    void cancel();
    bool isRunning() const { return current != nullptr; }

Q_SIGNALS:
    // Files done so far of those to write; sent a few times a second at most.
    void progress(int done, int total);
    // The run is over: what was changed and what was not, and why.
    void finished(const SiteReplace::Summary &summary);

private:
    struct Run;
    QThreadPool pool;
    std::shared_ptr<Run> current;
};
