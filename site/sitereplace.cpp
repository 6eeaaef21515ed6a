#include "sitereplace.h"

#include "documentfile.h"
#include "fileerrors.h"
#include "openpages.h"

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

Picked pick(const DocumentSearch::Found &found, const std::vector<DocumentSearch::Match> &chosen)
{
    Picked picked;
    size_t c = 0;
    for (size_t i = 0; i < found.matches.size() && c < chosen.size(); ++i) {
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

QByteArray spliced(QByteArrayView text, const Picked &picked)
{
    QByteArray out;
    qsizetype grows = 0;
    for (size_t i = 0; i < picked.ranges.size(); ++i)
        grows += picked.replacements[i].size() - (picked.ranges[i].end - picked.ranges[i].start);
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

Summary apply(const SiteSearch::Query &query, const QString &replacement, std::span<const Chosen> chosen,
              OpenPages *pages)
{
    Summary summary;
    const DocumentSearch search(query.pattern, query.options);
    for (const Chosen &one : chosen) {
        if (!one.file || one.ranges.empty())
            continue;
        const SiteSearch::FileResult &file = *one.file;
        const auto fail = [&](const QString &reason) { summary.failed.push_back({file.path, reason}); };
        if (!search.isValid()) {
            fail(search.errorMessage());
            continue;
        }
        if (pages && pages->isOpen(file.path)) {
            const QByteArrayView text = pages->text(file.path);
            if (SiteSearch::hashOf(text) != file.fingerprint.textHash) {
                fail(Texts::tr("la pagina aperta è cambiata dopo la ricerca: non è stata toccata. Cercare di nuovo."));
                continue;
            }
            const DocumentSearch::Found found =
                search.findAll(text, &replacement, TextCodec::lineBreakBytes(pages->lineBreak(file.path)));
            const Picked picked = pick(found, one.ranges);
            if (picked.ranges.empty()) {
                fail(changedSinceSearch());
                continue;
            }
            pages->replace(file.path, picked.ranges, picked.replacements);
            ++summary.files;
            summary.matches += int(picked.ranges.size());
            continue;
        }
        QFile in(file.path);
        struct stat status {};
        if (!in.open(QIODevice::ReadOnly) || ::fstat(in.handle(), &status) != 0) {
            fail(FileErrors::whyUnreadable(file.path, in.errorString()));
            continue;
        }
        const qint64 modified = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
        // A page searched in its editor and closed since may have been saved or not: only
        // its text tells.
        if (!file.openPage && (status.st_size != file.fingerprint.size || modified != file.fingerprint.modified)) {
            fail(changedSinceSearch());
            continue;
        }
        const QByteArray bytes = in.read(status.st_size + 1);
        in.close();
        if (!file.openPage && SiteSearch::hashOf(bytes) != file.fingerprint.bytesHash) {
            fail(changedSinceSearch());
            continue;
        }
        const TextCodec::Decoded decoded = TextCodec::decode(bytes);
        if (SiteSearch::hashOf(decoded.utf8) != file.fingerprint.textHash) {
            fail(changedSinceSearch());
            continue;
        }
        const DocumentSearch::Found found =
            search.findAll(decoded.utf8, &replacement, TextCodec::lineBreakBytes(decoded.lineBreak));
        const Picked picked = pick(found, one.ranges);
        if (picked.ranges.empty()) {
            fail(changedSinceSearch());
            continue;
        }
        const std::optional<QByteArray> encoded = TextCodec::encode(spliced(decoded.utf8, picked), decoded.encoding);
        if (!encoded) {
            fail(Texts::tr("il testo sostituito ha caratteri che la codifica del file (%1) non può scrivere: "
                    "il file non è stato toccato.").arg(encodingName(decoded.encoding)));
            continue;
        }
        if (const std::optional<QString> reason = DocumentFile::write(file.path, *encoded)) {
            fail(*reason);
            continue;
        }
        ++summary.files;
        summary.matches += int(picked.ranges.size());
    }
    return summary;
}

QString Summary::text(const QString &folder) const
{
    QString said;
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
            const QString name = folder.isEmpty() ? failure.path : base.relativeFilePath(failure.path);
            said += u'\n' + QDir::toNativeSeparators(name) + u": " + failure.reason;
        }
    }
    return said;
}

} // namespace SiteReplace
