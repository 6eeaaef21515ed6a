#pragma once

#include "sitesearch.h"

#include <QObject>
#include <QThreadPool>

#include <memory>
#include <vector>

class OpenPages;

// Runs a search through a site away from the user interface: one thread walks the folders,
// a few others read and search the files, and each file with matches is reported as soon as
// it is done. One search at a time; a new one or a cancel drops the one running, and nothing
// more of it arrives.
class SiteSearcher : public QObject
{
    Q_OBJECT
public:
    // A search stops keeping matches after this many, so that looking for a single letter in
    // a large site cannot fill the memory; it says so.
    static constexpr size_t matchLimit = 100000;

    struct Summary
    {
        int searched = 0;       // files read and searched
        int filesWithMatches = 0;
        int matches = 0;
        int binary = 0;         // skipped: not text
        int tooLarge = 0;       // skipped: above SiteSearch::largestFile
        int unreadable = 0;     // skipped: could not be read
        int gaveUp = 0;         // files the regular expression engine gave up on before their end
        bool cancelled = false;
        bool limited = false;   // stopped at matchLimit
        std::vector<SiteSearch::FileResult> skippedFiles;   // each with its reason
        int skipped() const { return binary + tooLarge + unreadable; }
    };

    explicit SiteSearcher(QObject *parent = nullptr);
    ~SiteSearcher() override;

    // Starts the search, in place of any running. Pages open in the program are searched in
    // their editors' text as it is now. False when there is nothing to search with: then
    // errorMessage() says why.
    bool start(const SiteSearch::Query &query, const OpenPages *pages = nullptr);
    void cancel();
    bool isRunning() const { return current != nullptr; }
    QString errorMessage() const { return error; }

Q_SIGNALS:
    // A file with matches, or one whose search the regular expression engine gave up on.
    void found(const SiteSearch::FileResult &file);
    // Files searched and skipped so far; sent a few times a second at most.
    void progress(int searched, int skipped);
    void finished(const SiteSearcher::Summary &summary);

private:
    struct Run;
    void work(const std::shared_ptr<Run> &run);
    void walk(const std::shared_ptr<Run> &run);
    void post(const std::shared_ptr<Run> &run, std::function<void()> call);
    void end(const std::shared_ptr<Run> &run);

    QThreadPool pool;
    std::shared_ptr<Run> current;
    QString error;
};

Q_DECLARE_METATYPE(SiteSearcher::Summary)
