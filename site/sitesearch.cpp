/*
 * Searches one text at a time and turns the byte ranges found into matches with a line number and
 * a short piece of the line to show. searchFile takes the text from an open page or from the disk,
 * where it turns away what is not a regular file, is too large or is binary, and hands it to
 * matchesIn. There the lines are counted on from one match to the next, while show cuts the piece
 * to display. No state outlives a call.
 */
#include "sitesearch.h"

#include "fileerrors.h"

#include <QCoreApplication>
#include <QFile>
#include <QHashFunctions>

#include <algorithm>
#include <cstring>

#include <sys/stat.h>

namespace SiteSearch {

namespace {

// How much of a long line is shown before its match.
constexpr qsizetype shownBefore = 80;

bool isContinuation(char c)
{
    return (uchar(c) & 0xC0) == 0x80;
}

// The UTF-16 length of UTF-8 bytes, without decoding them.
qsizetype utf16Length(QByteArrayView utf8)
{
    qsizetype length = 0;
    for (const char c : utf8) {
        const uchar b = uchar(c);
        // Every byte but a continuation byte begins a character, and a lead byte from 0xF0 up
        // begins one that takes a surrogate pair. So "è", two bytes, adds 1, and an emoji of four
        // bytes adds 2.
        if ((b & 0xC0) != 0x80)
            length += b >= 0xF0 ? 2 : 1;
    }
    return length;
}

bool isLineBreakAt(QByteArrayView text, qsizetype at)
{
    // The CR of a CR LF is not a break by itself: the LF after it is, so the pair counts once. A
    // CR at the very end of the text does count.
    return text[at] == '\n' || (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n'));
}

// Where the line that holds at starts, knowing that no line break ends before from.
qsizetype lineStartBefore(QByteArrayView text, qsizetype from, qsizetype at)
{
    for (qsizetype p = at; p-- > from;)
        if (isLineBreakAt(text, p))
            return p + 1;
    return from;
}

// The line a match starts on, as it is shown: kept once per line while its matches follow.
struct ShownLine
{
    qsizetype lineStart = -1;
    qsizetype from = 0;      // the first byte shown
    qsizetype to = 0;        // after the last
    qsizetype trimmed = 0;   // characters of leading blanks taken away
    QString text;
};

void show(QByteArrayView text, qsizetype lineStart, const DocumentSearch::Match &match, ShownLine &line, Match &out)
{
    // Matches on one line share the piece already cut, as long as they start inside it; one
    // further along a long line gets a piece of its own.
    const bool sameWindow = line.lineStart == lineStart && match.start >= line.from && match.start < line.to;
    if (!sameWindow) {
        qsizetype from = lineStart;
        if (match.start - from > shownBefore) {
            // A match 200 bytes into its line is shown from byte 120; if that falls inside a
            // character, the start moves forward to the next one.
            from = match.start - shownBefore;
            while (from < match.start && isContinuation(text[from]))
                ++from;
        }
        const qsizetype limit = std::min(text.size(), from + shownLineBytes);
        qsizetype to = match.start;
        while (to < limit && text[to] != '\n' && text[to] != '\r')
            ++to;
        // Stopped by the limit and not by the line's end, the piece gives back the bytes of a
        // character it would split.
        if (to == limit && to < text.size())
            while (to > match.start && isContinuation(text[to]))
                --to;
        line.lineStart = lineStart;
        line.from = from;
        line.to = to;
        line.text = QString::fromUtf8(text.sliced(from, to - from));
        line.text.replace(u'\t', u' ');
        line.trimmed = 0;
        while (line.trimmed < line.text.size() && line.text[line.trimmed] == u' ')
            ++line.trimmed;
        const qsizetype startChars = utf16Length(text.sliced(from, match.start - from));
        // Blanks are taken away only up to the match, so a match that itself starts with blanks
        // keeps them and shownStart cannot go negative.
        line.trimmed = std::min(line.trimmed, startChars);
        line.text.remove(0, line.trimmed);
        while (!line.text.isEmpty() && line.text.back().isSpace())
            line.text.chop(1);
    }
    out.lineText = line.text;
    out.shownStart = utf16Length(text.sliced(line.from, match.start - line.from)) - line.trimmed;
    // The match may run past the piece, over a line break or the limit, and chopping trailing
    // blanks may have shortened the piece further, so the length is cut to what is left.
    const qsizetype shownEnd = std::min(match.end, line.to);
    out.shownLength = std::clamp<qsizetype>(utf16Length(text.sliced(match.start, std::max<qsizetype>(shownEnd - match.start, 0))),
                                            0, std::max<qsizetype>(out.lineText.size() - out.shownStart, 0));
}

// The texts of this file are translated in the context "SiteSearch".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(SiteSearch)
};

} // namespace

size_t hashOf(QByteArrayView bytes)
{
    return qHashBits(bytes.data(), size_t(bytes.size()), 0);
}

qsizetype lineBreaksIn(QByteArrayView text, qsizetype from, qsizetype to)
{
    if (to <= from)
        return 0;
    const char *data = text.data();
    if (!std::memchr(data + from, '\r', size_t(to - from)))
        return std::count(data + from, data + to, '\n');
    qsizetype breaks = 0;
    for (qsizetype i = from; i < to; ++i)
        breaks += isLineBreakAt(text, i);
    return breaks;
}

std::vector<Match> matchesIn(QByteArrayView text, const DocumentSearch &search, size_t limit, QString *gaveUp)
{
    std::vector<Match> found;
    DocumentSearch::Found all = search.findAll(text);
    if (gaveUp)
        *gaveUp = std::move(all.error);
    const std::vector<DocumentSearch::Match> &matches = all.matches;
    found.reserve(std::min(matches.size(), limit));
    int line = 1;
    qsizetype counted = 0;
    qsizetype lineStart = 0;
    ShownLine shown;
    for (const DocumentSearch::Match &match : matches) {
        if (found.size() >= limit)
            break;
        // Breaks are counted only from the previous match on, so many matches do not mean counting
        // the same text many times.
        const qsizetype breaks = lineBreaksIn(text, counted, match.start);
        if (breaks > 0) {
            line += int(breaks);
            lineStart = lineStartBefore(text, counted, match.start);
        }
        counted = match.start;
        Match out;
        out.line = line;
        out.start = match.start;
        out.end = match.end;
        show(text, lineStart, match, shown, out);
        found.push_back(std::move(out));
    }
    return found;
}

FileResult searchFile(const QString &path, const DocumentSearch &search, const QByteArray *openText, size_t limit)
{
    FileResult result;
    result.path = path;
    if (openText) {
        result.openPage = true;
        result.matches = matchesIn(*openText, search, limit, &result.gaveUp);
        if (!result.matches.empty() || !result.gaveUp.isEmpty())
            result.fingerprint.textHash = hashOf(*openText);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.skipped = Skip::Unreadable;
        result.reason = FileErrors::whyUnreadable(path, file.errorString());
        return result;
    }
    struct stat status {};
    // Asked of the open handle, so that type and size belong to the file about to be read, even if
    // the path is given to another file meanwhile.
    if (::fstat(file.handle(), &status) != 0 || !S_ISREG(status.st_mode)) {
        result.skipped = Skip::Unreadable;
        result.reason = FileErrors::whyUnreadable(path, file.errorString());
        return result;
    }
    if (status.st_size > largestFile) {
        result.skipped = Skip::TooLarge;
        result.reason = Texts::tr("è più grande di %1 MB").arg(largestFile >> 20);
        return result;
    }
    // The read is bounded by the size just checked plus one byte, so a file growing meanwhile
    // cannot bring in more than that.
    const QByteArray bytes = file.read(status.st_size + 1);
    if (file.error() != QFileDevice::NoError) {
        result.skipped = Skip::Unreadable;
        result.reason = FileErrors::whyUnreadable(path, file.errorString());
        return result;
    }
    const TextCodec::Decoded decoded = TextCodec::decode(bytes);
    if (TextCodec::looksBinary(decoded)) {
        result.skipped = Skip::Binary;
        result.reason = Texts::tr("non è un file di testo");
        return result;
    }
    result.encoding = decoded.encoding;
    result.matches = matchesIn(decoded.utf8, search, limit, &result.gaveUp);
    if (!result.matches.empty() || !result.gaveUp.isEmpty()) {
        result.fingerprint.size = status.st_size;
        result.fingerprint.modified = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
        result.fingerprint.bytesHash = hashOf(bytes);
        // When decoding gave back the very buffer that was read, the text is the bytes, and the
        // hash just taken serves for both.
        result.fingerprint.textHash = decoded.utf8.constData() == bytes.constData()
            ? result.fingerprint.bytesHash : hashOf(decoded.utf8);
    }
    return result;
}

} // namespace SiteSearch
