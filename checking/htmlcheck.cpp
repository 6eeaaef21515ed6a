#include "htmlcheck.h"

#include "htmlnesting.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <QThread>

#include <tidy/tidy.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

// What the parser reads from, and where its messages go.
struct Run
{
    QByteArrayView page;
    qsizetype next = 0;
    const std::atomic_bool *cancelled = nullptr;
    std::vector<HtmlFinding> findings;
    bool truncated = false;
};

// Reading stops when the check is cancelled: the parser then sees the end of the page and
// finishes at once.
int TIDY_CALL nextByte(void *data)
{
    auto *run = static_cast<Run *>(data);
    if (run->next >= run->page.size() || run->cancelled->load(std::memory_order_relaxed))
        return int(EndOfStream);
    return uchar(run->page[run->next++]);
}

void TIDY_CALL backByte(void *data, byte)
{
    auto *run = static_cast<Run *>(data);
    if (run->next > 0)
        --run->next;
}

Bool TIDY_CALL atEnd(void *data)
{
    auto *run = static_cast<Run *>(data);
    return run->next >= run->page.size() || run->cancelled->load(std::memory_order_relaxed) ? yes : no;
}

Bool TIDY_CALL collect(TidyMessage message)
{
    auto *run = static_cast<Run *>(tidyGetAppData(tidyGetMessageDoc(message)));
    const TidyReportLevel level = tidyGetMessageLevel(message);
    if (level != TidyWarning && level != TidyError && level != TidyBadDocument)
        return no;
    if (run->findings.size() >= size_t(HtmlCheck::maxFindings)) {
        run->truncated = true;
        return no;
    }
    const QString kind = level == TidyWarning ? QStringLiteral("Avviso: ") : QStringLiteral("Errore: ");
    run->findings.push_back({tidyGetMessageLine(message), tidyGetMessageColumn(message), 0,
                             kind + QString::fromUtf8(tidyGetMessage(message))});
    return no;
}

// The parser goes down one call per element open, about a hundred bytes of stack each: this is
// a hundred times what the deepest page the check lets through needs. Only what is used of it
// is ever touched.
constexpr uint parserStackBytes = 64u * 1024 * 1024;

// The finding at the byte at, with its line, column and character offset.
HtmlFinding findingAt(QByteArrayView page, qsizetype at, const QString &message)
{
    HtmlFinding finding{1, 1, 0, message};
    for (qsizetype i = 0; i < at; ++i) {
        const uchar c = uchar(page[i]);
        if (c >= 0xF0)
            finding.offset += 2;
        else if ((c & 0xC0) != 0x80)
            ++finding.offset;
        if (c == '\n' || (c == '\r' && (i + 1 >= page.size() || page[i + 1] != '\n'))) {
            ++finding.line;
            finding.column = 1;
        } else if ((c & 0xC0) != 0x80 && c != '\r') {
            ++finding.column;
        }
    }
    return finding;
}

// The character offsets of the findings' lines and columns, in one walk through the page.
void placeFindings(QByteArrayView page, std::vector<HtmlFinding> &findings)
{
    std::vector<HtmlFinding *> order;
    for (HtmlFinding &finding : findings)
        order.push_back(&finding);
    std::stable_sort(order.begin(), order.end(), [](const HtmlFinding *a, const HtmlFinding *b) {
        return a->line != b->line ? a->line < b->line : a->column < b->column;
    });
    int line = 1, column = 1, offset = 0;
    qsizetype at = 0;
    for (HtmlFinding *finding : order) {
        while (at < page.size() && (line < finding->line || (line == finding->line && column < finding->column))) {
            const uchar c = uchar(page[at]);
            // The parser ends a line at LF, at CR LF and at a lone CR.
            const bool lineEnd = c == '\n' || (c == '\r' && (at + 1 >= page.size() || page[at + 1] != '\n'));
            if (c >= 0xF0)
                offset += 2;   // a character outside the basic plane is two code units
            else if ((c & 0xC0) != 0x80)
                ++offset;
            if (lineEnd && line < finding->line) {
                ++line;
                column = 1;
            } else if ((c & 0xC0) != 0x80 && c != '\r') {
                ++column;
            }
            ++at;
        }
        finding->offset = offset;
    }
}

} // namespace

std::vector<HtmlFinding> HtmlCheck::run(QByteArrayView page, const std::atomic_bool &cancelled)
{
    static std::once_flag language;
    std::call_once(language, [] {
        if (hasItalianMessages())
            tidySetLanguage("it");
    });
    // The parser's time grows with the square of the depth, and its stack with the depth.
    const qsizetype tooDeep = HtmlNesting::firstDeeperThan(page, maxNesting);
    if (tooDeep >= 0) {
        return {findingAt(page, tooDeep,
                          QCoreApplication::translate("HtmlCheck", "Errore: Elementi annidati troppo in profondit\u00e0 "
                                                                   "(oltre %1 livelli): controllo non eseguito")
                              .arg(maxNesting))};
    }
    Run run;
    run.page = page;
    run.cancelled = &cancelled;
    const std::unique_ptr<QThread> parser(QThread::create([&run] {
        TidyDoc doc = tidyCreate();
        tidySetAppData(doc, &run);
        tidySetMessageCallback(doc, collect);
        tidySetCharEncoding(doc, "utf8");
        // A tab is one column, as the editor counts it.
        tidyOptSetInt(doc, TidyTabSize, 1);
        tidyOptSetBool(doc, TidyShowWarnings, yes);
        tidyOptSetInt(doc, TidyShowErrors, 1000000);
        tidyOptSetBool(doc, TidyQuiet, yes);
        TidyInputSource source;
        tidyInitSource(&source, &run, nextByte, backByte, atEnd);
        tidyParseSource(doc, &source);
        tidyRelease(doc);
    }));
    parser->setStackSize(parserStackBytes);
    parser->start();
    parser->wait();
    if (cancelled)
        return {};
    placeFindings(page, run.findings);
    // In the order of the page: the library reports some things only at the end.
    std::stable_sort(run.findings.begin(), run.findings.end(), [](const HtmlFinding &a, const HtmlFinding &b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    if (run.truncated) {
        const HtmlFinding &last = run.findings.back();
        run.findings.push_back({last.line, last.column, last.offset,
                                QStringLiteral("Altre segnalazioni non sono mostrate: se ne "
                                               "mostrano al massimo %1.").arg(maxFindings)});
    }
    return std::move(run.findings);
}

bool HtmlCheck::hasItalianMessages()
{
    static const bool italian = [] {
        TidyIterator it = getInstalledLanguageList();
        while (it)
            if (QByteArrayView(getNextInstalledLanguage(&it)).startsWith("it"))
                return true;
        return false;
    }();
    return italian;
}

namespace {

constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;

} // namespace

QByteArray HtmlCheck::toBytes(const std::vector<HtmlFinding> &findings)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    stream << quint32(findings.size());
    for (const HtmlFinding &finding : findings)
        stream << qint32(finding.line) << qint32(finding.column) << qint32(finding.offset) << finding.message;
    return bytes;
}

std::optional<std::vector<HtmlFinding>> HtmlCheck::fromBytes(const QByteArray &bytes)
{
    QDataStream stream(bytes);
    stream.setVersion(streamVersion);
    quint32 count = 0;
    stream >> count;
    std::vector<HtmlFinding> findings;
    // Never more than the cap and the one saying so: a wrong count reserves nothing huge.
    findings.reserve(std::min<quint32>(count, quint32(maxFindings) + 1));
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        qint32 line = 0, column = 0, offset = 0;
        QString message;
        stream >> line >> column >> offset >> message;
        findings.push_back({line, column, offset, message});
    }
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return std::nullopt;
    return findings;
}
