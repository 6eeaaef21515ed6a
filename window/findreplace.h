#pragma once

#include "documentsearch.h"

#include <QString>

#include <vector>

class DocumentEditor;

// Find and replace on a document editor: which match comes next or before the selection,
// where it stands among all of them, and replacing one or all. The matches of a query are
// kept until the text or the query changes, so that going from match to match in a large
// document costs no new search.
class FindReplace
{
public:
    struct Query
    {
        QString pattern;
        QString replacement;
        DocumentSearch::Options options;
    };
    struct Result
    {
        bool found = false;      // a match is selected
        bool wrapped = false;    // it was found past the end (or the start) of the text
        int current = 0;         // the selected match's place among all, from 1; 0 if none
        int total = 0;           // the matches in the text
        int replaced = -1;       // how many were replaced, by "replace all"
        // In Italian: an expression that does not compile, or one the engine gave up on in
        // this text (nothing is then selected or replaced).
        QString error;
    };

    // Selects the first match after the selection, going on from the start at the end.
    Result findNext(DocumentEditor &editor, const Query &query);
    // Selects the last match before the selection, going on from the end at the start.
    Result findPrevious(DocumentEditor &editor, const Query &query);
    // Replaces the selection if it is a match, then selects the next match.
    Result replace(DocumentEditor &editor, const Query &query);
    // Replaces every match, as one step to undo.
    Result replaceAll(DocumentEditor &editor, const Query &query);
    // The matches, and the selected one's place if the selection is one.
    Result count(DocumentEditor &editor, const Query &query);

    // The result as the find bar shows it, in Italian: "3 di 12", "Nessuna corrispondenza"...
    static QString describe(const Result &result);

private:
    using Match = DocumentSearch::Match;
    const std::vector<Match> &matches(DocumentEditor &editor, const Query &query, QString &error);
    Result select(DocumentEditor &editor, const std::vector<Match> &all, size_t index, bool wrapped);

    // The matches of the last query, for this editor at this revision of its text.
    const DocumentEditor *cachedEditor = nullptr;
    quint64 cachedRevision = 0;
    QString cachedPattern;
    DocumentSearch::Options cachedOptions;
    std::vector<Match> cachedMatches;
    QString cachedError;   // the search gave up: no match is of use
};
