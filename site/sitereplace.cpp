/*
 * Puts replacements into pages and files that a search has been through, refusing those that no
 * longer read as they did then. A text is first held against the search's fingerprint, then
 * searched again in full to work out the replacements, and pick keeps the chosen matches. The
 * result goes to the editor in one call, or is spliced, encoded and written to the file. Every
 * check comes before that last step, so a refused text is left as it was. apply chooses between
 * the two ways for each file and gathers the outcomes in a Summary.
 */
#include "sitereplace.h"

#include "documentfile.h"
#include "fileerrors.h"
#include "openpages.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace SiteReplace {

namespace {

// The texts of this file are translated in the context "SiteReplace".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(SiteReplace)
};

QString changedSinceSearch()
{
    return Texts::tr("è cambiato dopo la ricerca: non è stato toccato. Cercare di nuovo.");
}

// A replacement only where the search went to the end of the text: the matches before where
// the engine gave up are not all there are.
QString notSearchedToTheEnd(const QString &why)
{
    return Texts::tr("%1: il file non è stato toccato.").arg(why);
}

QString encodingName(TextCodec::Encoding encoding)
{
    switch (encoding) {
    case TextCodec::Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case TextCodec::Encoding::Utf8WithBom:
        return Texts::tr("UTF-8 con BOM");
    case TextCodec::Encoding::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case TextCodec::Encoding::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    case TextCodec::Encoding::Windows1252:
        break;
    }
    return QStringLiteral("Windows-1252");
}

// The chosen matches among those found again in the same text, with their replacements.
struct Picked
{
    std::vector<DocumentSearch::Match> ranges;
    std::vector<QByteArray> replacements;
};

// Walks both lists once, side by side, so both must be in order of start. With matches found at 0,
// 10 and 20 and only the one at 10 chosen, the first is passed over, the second is taken and the
// walk ends. A chosen match that is not found again is left out, and so is not counted as
// replaced.
Picked pick(const DocumentSearch::Found &found, const std::vector<DocumentSearch::Match> &chosen)
{
    Picked picked;
    size_t c = 0;
    for (size_t i = 0; i < found.matches.size() && c < chosen.size(); ++i) {
        // A chosen match that starts before this one cannot equal any later one either.
        while (c < chosen.size() && chosen[c].start < found.matches[i].start)
            ++c;
        if (c < chosen.size() && chosen[c] == found.matches[i]) {
            picked.ranges.push_back(found.matches[i]);
            picked.replacements.push_back(found.replacements[i]);
            ++c;
        }
    }
    return picked;
}

// The ranges must be in order and must not overlap, or a slice would get a negative length.
// Replacing 3 to 6 of "abcabc" with "xy" appends "abc", "xy" and an empty rest.
QByteArray spliced(QByteArrayView text, const Picked &picked)
{
    QByteArray out;
    qsizetype grows = 0;
    for (size_t i = 0; i < picked.ranges.size(); ++i)
        grows += picked.replacements[i].size() - (picked.ranges[i].end - picked.ranges[i].start);
    // grows is negative when the text shrinks (-1 for "abc" to "xy"); the old size is then
    // reserved.
    out.reserve(text.size() + std::max<qsizetype>(grows, 0));
    qsizetype from = 0;
    for (size_t i = 0; i < picked.ranges.size(); ++i) {
        out.append(text.sliced(from, picked.ranges[i].start - from));
        out.append(picked.replacements[i]);
        from = picked.ranges[i].end;
    }
    out.append(text.sliced(from));
    return out;
}

} // namespace

Outcome replaceInPage(const DocumentSearch &search, const QString &replacement, const SiteSearch::FileResult &file,
                      const std::vector<DocumentSearch::Match> &ranges, OpenPages &pages)
{
    if (!search.isValid())
        return Outcome::failure(search.errorMessage());
    if (!file.gaveUp.isEmpty())
        return Outcome::failure(notSearchedToTheEnd(file.gaveUp));
    // This view is valid only until the page's text changes, so pages.replace must stay the last
    // step.
    const QByteArrayView text = pages.text(file.path);
    // The ranges are byte offsets into the text that was searched; an equal hash is what lets them
    // be used on this one.
    if (SiteSearch::hashOf(text) != file.fingerprint.textHash)
        return Outcome::failure(
            Texts::tr("la pagina aperta è cambiata dopo la ricerca: non è stata toccata. Cercare di nuovo."));
    // The whole text is searched again because a replacement can depend on what its match captured
    // (\0 to \9). New line breaks take the page's own style.
    const DocumentSearch::Found found =
        search.findAll(text, &replacement, TextCodec::lineBreakBytes(pages.lineBreak(file.path)));
    if (!found.error.isEmpty())
        return Outcome::failure(notSearchedToTheEnd(found.error));
    const Picked picked = pick(found, ranges);
    // None of the chosen matches was found again, so this is reported as a failure rather than as
    // a success with no replacements.
    if (picked.ranges.empty())
        return Outcome::failure(changedSinceSearch());
    pages.replace(file.path, picked.ranges, picked.replacements);
    return {int(picked.ranges.size()), {}};
}

Outcome replaceInFile(const DocumentSearch &search, const QString &replacement, const SiteSearch::FileResult &file,
                      const std::vector<DocumentSearch::Match> &ranges)
{
    if (!search.isValid())
        return Outcome::failure(search.errorMessage());
    if (!file.gaveUp.isEmpty())
        return Outcome::failure(notSearchedToTheEnd(file.gaveUp));
    // Whatever has taken the file's place since the search is not waited on: a named pipe would
    // hold the writing thread until a writer came.
    RegularFile in(file.path);
    if (!in.isOpen())
        return Outcome::failure(in.reason());
    struct stat status {};
    if (::stat(QFile::encodeName(file.path).constData(), &status) != 0)
        return Outcome::failure(changedSinceSearch());
    // Whole milliseconds, to compare with the fingerprint: 5 s and 250900000 ns give 5250.
    const qint64 modified = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    // A page searched in its editor and closed since may have been saved or not: only its text
    // tells.
    if (!file.openPage && (in.size() != file.fingerprint.size || modified != file.fingerprint.modified))
        return Outcome::failure(changedSinceSearch());
    // Read only now, so that a file whose size or time differs is refused without being read.
    const std::optional<QByteArray> read = in.readAll();
    if (!read)
        return Outcome::failure(in.reason());
    const QByteArray &bytes = *read;
    // Catches a change that kept both size and time. It is passed over for a page searched in its
    // editor, where the text hash below decides.
    if (!file.openPage && SiteSearch::hashOf(bytes) != file.fingerprint.bytesHash)
        return Outcome::failure(changedSinceSearch());
    const TextCodec::Decoded decoded = TextCodec::decode(bytes);
    // The ranges count bytes of the decoded UTF-8, not of the file: an "é" is one byte in
    // Windows-1252 and two here.
    if (SiteSearch::hashOf(decoded.utf8) != file.fingerprint.textHash)
        return Outcome::failure(changedSinceSearch());
    const DocumentSearch::Found found =
        search.findAll(decoded.utf8, &replacement, TextCodec::lineBreakBytes(decoded.lineBreak));
    if (!found.error.isEmpty())
        return Outcome::failure(notSearchedToTheEnd(found.error));
    const Picked picked = pick(found, ranges);
    if (picked.ranges.empty())
        return Outcome::failure(changedSinceSearch());
    // encode gives nothing when the file's encoding lacks a character, such as "→" in
    // Windows-1252. The whole file is then refused.
    const std::optional<QByteArray> encoded = TextCodec::encode(spliced(decoded.utf8, picked), decoded.encoding);
    if (!encoded)
        return Outcome::failure(Texts::tr("il testo sostituito ha caratteri che la codifica del file (%1) non può scrivere: "
                                          "il file non è stato toccato.").arg(encodingName(decoded.encoding)));
    // A value here is the reason of a failure; no value means that the file was written.
    if (const std::optional<QString> reason = DocumentFile::write(file.path, *encoded))
        return Outcome::failure(*reason);
    return {int(picked.ranges.size()), {}};
}

// Only a non-empty reason marks a failure, so every failed outcome must carry one.
void Summary::add(const QString &path, const Outcome &outcome)
{
    if (!outcome.failed.isEmpty()) {
        failed.push_back({path, outcome.failed});
        return;
    }
    ++files;
    matches += outcome.matches;
    changed.push_back(path);
}

Summary apply(const SiteSearch::Query &query, const QString &replacement, std::span<const Chosen> chosen,
              OpenPages *pages)
{
    Summary summary;
    // One search serves every file, as they are all done on this thread. A pattern that is not
    // valid is not caught here: each chosen file then fails with the search's message.
    const DocumentSearch search(query.pattern, query.options);
    for (const Chosen &one : chosen) {
        if (!one.file || one.ranges.empty())
            continue;
        const SiteSearch::FileResult &file = *one.file;
        // What counts is whether the page is open now, not whether it was during the search: one
        // opened since is changed in its editor, one closed since in its file.
        summary.add(file.path, pages && pages->isOpen(file.path)
                                   ? replaceInPage(search, replacement, file, one.ranges, *pages)
                                   : replaceInFile(search, replacement, file, one.ranges));
    }
    return summary;
}

QString Summary::text(const QString &folder) const
{
    QString said;
    // A single match needs no test of files: each changed file has at least one match, so it must
    // be one file.
    if (matches == 0)
        said = Texts::tr("Nessuna occorrenza sostituita.");
    else if (matches == 1)
        said = Texts::tr("Un’occorrenza sostituita in un file.");
    else if (files == 1)
        said = Texts::tr("%1 occorrenze sostituite in un file.").arg(matches);
    else
        said = Texts::tr("%1 occorrenze sostituite in %2 file.").arg(matches).arg(files);
    if (!failed.empty()) {
        said += u'\n';
        said += failed.size() == 1 ? Texts::tr("Un file non è stato cambiato:")
                                   : Texts::tr("%1 file non sono stati cambiati:").arg(failed.size());
        const QDir base(folder);
        for (const Failure &failure : failed) {
            // With a folder given, names are relative to it: "/sito/a/b.htm" under "/sito" is
            // shown as "a/b.htm".
            const QString name = folder.isEmpty() ? failure.path : base.relativeFilePath(failure.path);
            said += u'\n' + QDir::toNativeSeparators(name) + u": " + failure.reason;
        }
    }
    if (notDone > 0)
        said += u'\n' + (notDone == 1 ? Texts::tr("Sostituzione interrotta: un file non è stato toccato.")
                                       : Texts::tr("Sostituzione interrotta: %1 file non sono stati toccati.").arg(notDone));
    return said;
}

} // namespace SiteReplace
