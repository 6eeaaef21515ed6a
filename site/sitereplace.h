#pragma once

#include "documentsearch.h"
#include "sitesearch.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class OpenPages;

// Replacing, in the files of a site, the matches a search found and the user chose. A page
// open in the program is changed in its editor, as one step to undo; any other file is
// written whole, atomically, in its own encoding and line breaks. Nothing is changed in a
// file or a page that is no longer what the search read.
namespace SiteReplace {

struct Chosen
{
    const SiteSearch::FileResult *file = nullptr;   // as the search found it
    std::vector<DocumentSearch::Match> ranges;      // the matches chosen, in order
};

struct Failure
{
    QString path;
    QString reason;   // in Italian
};

// What became of one file.
struct Outcome
{
    int matches = 0;    // replaced
    QString failed;     // why nothing was, in Italian; empty when it was changed
    static Outcome failure(const QString &why) { return {0, why}; }
};

struct Summary
{
    int files = 0;      // changed
    int matches = 0;    // replaced
    std::vector<Failure> failed;
    QStringList changed;   // the files changed, in the order they were
    int notDone = 0;    // files left as they were because the replacing was called off
    void add(const QString &path, const Outcome &outcome);
    // What was done, in Italian: how many matches in how many files, then each file that
    // failed and why, and how many were left when the replacing was called off.
    QString text(const QString &folder = QString()) const;
};

// The chosen ranges of file replaced in its page open in the program, as one step to undo;
// on the user interface thread.
Outcome replaceInPage(const DocumentSearch &search, const QString &replacement, const SiteSearch::FileResult &file,
                      const std::vector<DocumentSearch::Match> &ranges, OpenPages &pages);
// The same in the file itself, written whole and atomically; on any thread, each with its own
// search.
Outcome replaceInFile(const DocumentSearch &search, const QString &replacement, const SiteSearch::FileResult &file,
                      const std::vector<DocumentSearch::Match> &ranges);

// Every chosen file in turn, the open pages in their editors, the others written; on the user
// interface thread. query: the search that found the matches; replacement: what takes their place, as the
// find bar's "Sostituisci tutto" reads it (with \0 to \9, \n, \t for a regular expression).
Summary apply(const SiteSearch::Query &query, const QString &replacement, std::span<const Chosen> chosen,
              OpenPages *pages);

} // namespace SiteReplace

Q_DECLARE_METATYPE(SiteReplace::Summary)
