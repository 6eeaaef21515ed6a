#pragma once

#include "documentsearch.h"
#include "sitesearch.h"

#include <QString>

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

struct Summary
{
    int files = 0;      // changed
    int matches = 0;    // replaced
    std::vector<Failure> failed;
    // What was done, in Italian: how many matches in how many files, then each file that
    // failed and why.
    QString text(const QString &folder = QString()) const;
};

// query: the search that found the matches; replacement: what takes their place, as the
// find bar's "Sostituisci tutto" reads it (with \0 to \9, \n, \t for a regular expression).
Summary apply(const SiteSearch::Query &query, const QString &replacement, std::span<const Chosen> chosen,
              OpenPages *pages);

} // namespace SiteReplace
