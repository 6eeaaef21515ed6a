#include "htmlcheck.h"

#include "htmlcheckmessages.h"
#include "htmlnesting.h"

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

// A number in a message, as its printf format (%u, %d, %04X...) writes it. The library does
// not always end the format where the conversion does: what follows the conversion letter is
// not part of it.
QString formatted(QByteArrayView format, qlonglong value)
{
    qsizetype at = format.startsWith('%') ? 1 : 0;
    const bool zeros = at < format.size() && format[at] == '0';
    int width = 0;
    for (; at < format.size() && format[at] >= '0' && format[at] <= '9'; ++at)
        width = std::min(width * 10 + (format[at] - '0'), 64);
    while (at < format.size() && (format[at] == 'l' || format[at] == 'h'))
        ++at;
    const char conversion = at < format.size() ? format[at] : 'd';
    const bool hexadecimal = conversion == 'x' || conversion == 'X';
    QString digits = QString::number(value, hexadecimal ? 16 : 10);
    if (conversion == 'X')
        digits = digits.toUpper();
    return digits.rightJustified(width, zeros ? u'0' : u' ');
}

// The message's arguments, each as its format would write it.
QStringList argumentsOf(TidyMessage message)
{
    QStringList arguments;
    TidyIterator it = tidyGetMessageArguments(message);
    while (it) {
        TidyMessageArgument argument = tidyGetNextMessageArgument(message, &it);
        const QByteArrayView format(tidyGetArgFormat(message, &argument));
        switch (tidyGetArgType(message, &argument)) {
        case tidyFormatType_STRING:
            arguments << QString::fromUtf8(tidyGetArgValueString(message, &argument));
            break;
        case tidyFormatType_INT:
            arguments << formatted(format, tidyGetArgValueInt(message, &argument));
            break;
        case tidyFormatType_UINT:
            arguments << formatted(format, tidyGetArgValueUInt(message, &argument));
            break;
        case tidyFormatType_DOUBLE:
            arguments << QString::number(tidyGetArgValueDouble(message, &argument));
            break;
        default:
            arguments << QString();
            break;
        }
    }
    return arguments;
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
    HtmlFinding finding;
    finding.line = tidyGetMessageLine(message);
    finding.column = tidyGetMessageColumn(message);
    finding.kind = level == TidyWarning ? HtmlFinding::Kind::Warning : HtmlFinding::Kind::Error;
    finding.code = tidyGetMessageKey(message);
    finding.arguments = argumentsOf(message);
    finding.libraryText = QString::fromUtf8(tidyGetMessageDefault(message));
    finding.message = HtmlCheckMessages::wording(finding);
    run->findings.push_back(std::move(finding));
    return no;
}

// A finding of the check's own, with its one argument.
HtmlFinding ownFinding(HtmlFinding::Kind kind, const char *code, int argument)
{
    HtmlFinding finding;
    finding.kind = kind;
    finding.code = code;
    finding.arguments = QStringList{QString::number(argument)};
    finding.message = HtmlCheckMessages::wording(finding);
    return finding;
}

// The parser goes down one call per element open, about a hundred bytes of stack each: this is
// a hundred times what the deepest page the check lets through needs. Only what is used of it
// is ever touched.
constexpr uint parserStackBytes = 64u * 1024 * 1024;

// finding, placed at the byte at: its line, column and character offset.
HtmlFinding placedAt(QByteArrayView page, qsizetype at, HtmlFinding finding)
{
    finding.line = 1;
    finding.column = 1;
    finding.offset = 0;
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
    // The library's words come in its English whatever the locale: they are the program's
    // last resort, and its arguments name what it found in English too ("plain text").
    static std::once_flag language;
    std::call_once(language, [] { tidySetLanguage("en"); });
    // The parser's time grows with the square of the depth, and its stack with the depth.
    const qsizetype tooDeep = HtmlNesting::firstDeeperThan(page, maxNesting);
    if (tooDeep >= 0)
        return {placedAt(page, tooDeep,
                         ownFinding(HtmlFinding::Kind::Error, HtmlCheckMessages::nestedTooDeepCode, maxNesting))};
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
        HtmlFinding more = ownFinding(HtmlFinding::Kind::Note, HtmlCheckMessages::moreFindingsCode, maxFindings);
        more.line = last.line;
        more.column = last.column;
        more.offset = last.offset;
        run.findings.push_back(std::move(more));
    }
    return std::move(run.findings);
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
        stream << qint32(finding.line) << qint32(finding.column) << qint32(finding.offset) << quint8(finding.kind)
               << finding.code << finding.arguments << finding.libraryText;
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
        quint8 kind = 0;
        HtmlFinding finding;
        stream >> line >> column >> offset >> kind >> finding.code >> finding.arguments >> finding.libraryText;
        if (kind > quint8(HtmlFinding::Kind::Error))
            return std::nullopt;
        finding.line = line;
        finding.column = column;
        finding.offset = offset;
        finding.kind = HtmlFinding::Kind(kind);
        finding.message = HtmlCheckMessages::wording(finding);
        findings.push_back(std::move(finding));
    }
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return std::nullopt;
    return findings;
}
