/*
 * Finds, counts and replaces by working on a list of matches sorted by position, given as byte
 * ranges in the editor's UTF-8 text. Finding and counting take the list from a cache in matches
 * and place the editor's selection in it by binary search; the selection is the only record of
 * where the user is. Replacing searches again, because the cache holds no replacement texts. Each
 * operation returns a Result, which describe turns into the text to show.
 */
#include "findreplace.h"

#include "documenteditor.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Part of the cache key: an option missing from this comparison could change without a new search
// being made.
bool sameOptions(const DocumentSearch::Options &a, const DocumentSearch::Options &b)
{
    return a.caseSensitive == b.caseSensitive && a.wholeWord == b.wholeWord
        && a.regularExpression == b.regularExpression;
}

using Match = DocumentSearch::Match;

// The first match that starts at or after at.
std::vector<Match>::const_iterator firstFrom(const std::vector<Match> &all, qsizetype at)
{
    // Binary search, so the matches must be in order of their start. With starts 2, 8 and 14, at 8
    // gives the second and at 9 the third.
    return std::lower_bound(all.begin(), all.end(), at, [](const Match &m, qsizetype from) { return m.start < from; });
}

// The match that is the selection, or the end.
std::vector<Match>::const_iterator selectedMatch(const std::vector<Match> &all, std::pair<qsizetype, qsizetype> selection)
{
    const auto at = firstFrom(all, selection.first);
    // Both ends must agree: for a match 8–11, a selection of 8–10 is not that match.
    return at != all.end() && at->start == selection.first && at->end == selection.second ? at : all.end();
}

} // namespace

// The returned reference is to the cache itself and holds only until a later call searches again.
// The replacement text is left out of the key, as it does not affect the matches.
const std::vector<FindReplace::Match> &FindReplace::matches(DocumentEditor &editor, const Query &query,
                                                            QString &error)
{
    const DocumentSearch search(query.pattern, query.options);
    if (cachedEditor != &editor || cachedRevision != editor.revision() || cachedPattern != query.pattern
        || !sameOptions(cachedOptions, query.options)) {
        DocumentSearch::Found found = search.findAll(editor.utf8());
        cachedError = found.error;
        // The matches before where a search gave up are not all there are: going from one to
        // the next would skip the rest, and the count would be wrong.
        cachedMatches = cachedError.isEmpty() ? std::move(found.matches) : std::vector<Match>();
        cachedEditor = &editor;
        cachedRevision = editor.revision();
        cachedPattern = query.pattern;
        cachedOptions = query.options;
    }
    // The search object is built even when the cache is used, so that an expression that does not
    // compile reports its own message each time.
    error = search.isValid() ? cachedError : search.errorMessage();
    return cachedMatches;
}

FindReplace::Result FindReplace::select(DocumentEditor &editor, const std::vector<Match> &all, size_t index,
                                        bool wrapped)
{
    editor.selectBytes(all[index].start, all[index].end);
    Result result;
    result.found = true;
    result.wrapped = wrapped;
    result.current = int(index) + 1;
    result.total = int(all.size());
    return result;
}

FindReplace::Result FindReplace::findNext(DocumentEditor &editor, const Query &query)
{
    Result result;
    const std::vector<Match> &all = matches(editor, query, result.error);
    if (all.empty())
        return result;
    // Counting from the selection's end steps past the match just selected. With matches 2–5, 8–11
    // and 14–17 and 8–11 selected, the search from 11 gives 14–17, shown as 3 of 3; from 17
    // nothing is left and it wraps to the first.
    const auto next = firstFrom(all, editor.selectionBytes().second);
    return next == all.end() ? select(editor, all, 0, true) : select(editor, all, size_t(next - all.begin()), false);
}

FindReplace::Result FindReplace::findPrevious(DocumentEditor &editor, const Query &query)
{
    Result result;
    const std::vector<Match> &all = matches(editor, query, result.error);
    if (all.empty())
        return result;
    // The match before the first one at or after the selection's start. With matches 2–5, 8–11 and
    // 14–17 and 8–11 selected, that is 2–5. If no match follows, the step back from the end gives
    // the last one; if none precedes, it wraps to the last.
    const auto next = firstFrom(all, editor.selectionBytes().first);
    return next == all.begin() ? select(editor, all, all.size() - 1, true)
                               : select(editor, all, size_t(next - all.begin()) - 1, false);
}

FindReplace::Result FindReplace::replace(DocumentEditor &editor, const Query &query)
{
    Result result;
    const std::vector<Match> &all = matches(editor, query, result.error);
    const auto selected = selectedMatch(all, editor.selectionBytes());
    // A selection that is no match is left untouched, so the first press only moves to a match and
    // the next one replaces it.
    if (selected != all.end()) {
        // The replacement is worked out where the match is, as a regular expression sees it there.
        const DocumentSearch search(query.pattern, query.options);
        const DocumentSearch::Found found = search.findAll(editor.utf8(), &query.replacement, TextCodec::lineBreakBytes(editor.lineBreak()));
        const auto at = std::find(found.matches.begin(), found.matches.end(), *selected);
        if (at != found.matches.end()) {
            // replacements runs parallel to matches, so the same index serves both.
            const QByteArray &replacement = found.replacements[size_t(at - found.matches.begin())];
            editor.replaceBytes(std::span(&*at, 1), std::span(&replacement, 1));
        }
    }
    // The edit has made the cached list and the iterator into it stale, so nothing from above is
    // used after this point. replaced stays -1, and the message shows the place of the next match.
    return findNext(editor, query);
}

FindReplace::Result FindReplace::replaceAll(DocumentEditor &editor, const Query &query)
{
    Result result;
    const DocumentSearch search(query.pattern, query.options);
    result.error = search.errorMessage();
    const DocumentSearch::Found found = search.findAll(editor.utf8(), &query.replacement, TextCodec::lineBreakBytes(editor.lineBreak()));
    if (!found.error.isEmpty()) {
        // Every match or none: the ones before where the search gave up are left too.
        result.error = QCoreApplication::translate("FindReplace", "%1, nessuna sostituzione").arg(found.error);
        return result;
    }
    // All ranges refer to the text as it was searched, so they go over in one call; replacing one
    // at a time would shift the later ones.
    editor.replaceBytes(found.matches, found.replacements);
    // Zero is a valid outcome here and differs from the default -1, which means that no
    // replace-all took place.
    result.replaced = int(found.matches.size());
    return result;
}

FindReplace::Result FindReplace::count(DocumentEditor &editor, const Query &query)
{
    Result result;
    const std::vector<Match> &all = matches(editor, query, result.error);
    result.total = int(all.size());
    // The selection is only read, so counting while the user types does not move it.
    const auto selected = selectedMatch(all, editor.selectionBytes());
    if (selected != all.end()) {
        result.found = true;
        result.current = int(selected - all.begin()) + 1;
    }
    return result;
}

QString FindReplace::describe(const Result &result)
{
    // The order of the tests matters: an error comes first because replaceAll can set it along
    // with a number of replacements, and replaced comes before total, which replaceAll leaves at
    // 0.
    if (!result.error.isEmpty())
        return result.error;
    if (result.replaced >= 0)
        return result.replaced == 1
                   ? QCoreApplication::translate("FindReplace", "1 sostituzione")
                   : QCoreApplication::translate("FindReplace", "%1 sostituzioni").arg(result.replaced);
    if (result.total == 0)
        return QCoreApplication::translate("FindReplace", "Nessuna corrispondenza");
    // Matches exist but none is selected, as after count with the cursor elsewhere, so only the
    // total is given.
    if (result.current == 0)
        return result.total == 1 ? QCoreApplication::translate("FindReplace", "1 corrispondenza")
                                 : QCoreApplication::translate("FindReplace", "%1 corrispondenze").arg(result.total);
    QString text = QCoreApplication::translate("FindReplace", "%1 di %2").arg(result.current).arg(result.total);
    if (result.wrapped)
        text += QCoreApplication::translate("FindReplace", " (ricominciato da capo)");
    return text;
}
