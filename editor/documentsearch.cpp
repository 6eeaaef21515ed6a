#include "documentsearch.h"

#include <QChar>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Start-of-pattern settings: a line ends at CR, LF or CR LF, for ^, $ and the dot alike, so that
// documents with any line breaks behave the same; and no match is empty, which finds at each
// place what a search that skips empty matches would, one match at a time.
constexpr QLatin1StringView patternSettings{"(*ANYCRLF)(*NOTEMPTY)"};

bool isWordCharacter(char32_t c)
{
    return c == U'_' || QChar::isLetterOrNumber(c);
}

// The character that ends just before at, or starts at at; 0 at either end of the text.
char32_t characterBefore(QByteArrayView text, qsizetype at)
{
    qsizetype start = at;
    // Steps back over continuation bytes (10xxxxxx) to the byte that starts the character, at most
    // four bytes. Before the end of "é", C3 A9, it passes A9 and stops at C3.
    while (start > 0 && at - start < 4) {
        --start;
        if ((uchar(text[start]) & 0xC0) != 0x80)
            break;
    }
    if (start == at)
        return 0;
    const QString decoded = QString::fromUtf8(text.sliced(start, at - start));
    return decoded.isEmpty() ? 0 : decoded.toUcs4().value(0);
}

char32_t characterAt(QByteArrayView text, qsizetype at)
{
    if (at >= text.size())
        return 0;
    const uchar lead = uchar(text[at]);
    // The lead byte gives the length of the sequence; the min below keeps a sequence cut short
    // from reading past the end.
    const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const QString decoded = QString::fromUtf8(text.sliced(at, std::min(length, text.size() - at)));
    return decoded.isEmpty() ? 0 : decoded.toUcs4().value(0);
}

// The 0 returned at either end of the text is no word character, so the ends count as word
// boundaries: "cat" is whole in "cat," but not in "cats".
bool isWholeWord(QByteArrayView text, qsizetype start, qsizetype end)
{
    return !isWordCharacter(characterBefore(text, start)) && !isWordCharacter(characterAt(text, end));
}

// Horspool's search with ASCII letters folded to lower case; every other byte matches itself.
class FoldedSearcher
{
public:
    explicit FoldedSearcher(QByteArrayView needle) : needle(needle.toByteArray().toLower())
    {
        // Inside the constructor plain needle is the parameter, still in its own case;
        // this->needle is the lowered copy that the table must be built from.
        const qsizetype m = this->needle.size();
        // Each entry is how far the window moves when that byte is under its end. For "word" w
        // gives 3, o 2, r 1 and the rest 4. The last byte is left out of the loop, since its
        // distance of 0 would stop the search from advancing.
        skip.fill(m);
        for (qsizetype i = 0; i + 1 < m; ++i)
            skip[uchar(this->needle[i])] = m - 1 - i;
        // The fold is applied to the text byte before the table is read.
    }

    // Returns the offset of the first match at or after from, or -1. The needle must not be empty,
    // since its last byte is read at once; findBytes runs only with a pattern that has bytes.
    qsizetype find(QByteArrayView text, qsizetype from) const
    {
        const qsizetype m = needle.size();
        const qsizetype n = text.size();
        const char *t = text.data();
        const char *p = needle.constData();
        const uchar lastFolded = uchar(p[m - 1]);
        qsizetype at = from;
        while (at + m <= n) {
            const uchar last = fold(uchar(t[at + m - 1]));
            if (last == lastFolded) {
                // The last byte already matches, so the comparison runs backwards from the one
                // before it. A needle of one byte starts at -1 and matches straight away.
                qsizetype i = m - 2;
                while (i >= 0 && fold(uchar(t[at + i])) == uchar(p[i]))
                    --i;
                if (i < 0)
                    return at;
            }
            // Used after a failed comparison too. Looking for "word" in "sword", the first window
            // ends at r and moves by 1, onto the match.
            at += skip[last];
        }
        return -1;
    }

private:
    static uchar fold(uchar c) { return c >= 'A' && c <= 'Z' ? uchar(c + 32) : c; }

    QByteArray needle;
    std::array<qsizetype, 256> skip{};
};

// A replacement for a regular expression, cut into literal text and group numbers.
struct ReplacementPart
{
    QString literal;
    // -1 marks literal text; from 0 up, the group's capture is used and literal is ignored.
    int group = -1;
};

std::vector<ReplacementPart> parseReplacement(const QString &replacement, QByteArrayView lineBreak)
{
    // Starts with one empty part, so that back() is valid from the first character.
    std::vector<ReplacementPart> parts(1);
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        // A backslash at the very end has nothing to escape and stays as it is.
        if (c != u'\\' || i + 1 == replacement.size()) {
            parts.back().literal += c;
            continue;
        }
        const QChar next = replacement[++i];
        // One digit only is taken: \12 is group 1 followed by the text "2".
        if (next.isDigit() && next.digitValue() >= 0 && next.digitValue() <= 9) {
            parts.push_back({QString(), next.digitValue()});
            // An empty literal follows each group to take the text after it, which would be lost
            // in the group's own part. "a\1b" becomes "a", group 1, "b".
            parts.push_back({});
        } else if (next == u'n') {
            parts.back().literal += QString::fromUtf8(lineBreak);
        } else if (next == u't') {
            parts.back().literal += u'\t';
        } else {
            parts.back().literal += next;   // \\ and any other escaped character stand for it
        }
    }
    return parts;
}

// The number of UTF-8 bytes of text from u16 up to target.
qsizetype utf8Length(QStringView text, qsizetype from, qsizetype to)
{
    qsizetype bytes = 0;
    const char16_t *data = text.utf16();
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = data[i];
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < to && QChar::isLowSurrogate(data[i + 1])) {
            // A surrogate pair is one character of four bytes, so its second half is skipped.
            // "aé€😀" counts 1 + 2 + 3 + 4 = 10.
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

} // namespace

DocumentSearch::DocumentSearch(const QString &pattern, Options options)
    : pattern_(pattern), options_(options)
{
    if (pattern.isEmpty())
        return;
    const bool asciiOnly = std::all_of(pattern.begin(), pattern.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!options.regularExpression && (options.caseSensitive || asciiOnly)) {
        bytePattern_ = pattern.toUtf8();
        return;
    }
    QString source = options.regularExpression ? pattern : QRegularExpression::escape(pattern);
    if (options.wholeWord)
        source = u"(?<![\\p{L}\\p{N}_])(?:" + source + u")(?![\\p{L}\\p{N}_])";
    QRegularExpression::PatternOptions flags =
        QRegularExpression::UseUnicodePropertiesOption | QRegularExpression::MultilineOption;
    if (!options.caseSensitive)
        flags |= QRegularExpression::CaseInsensitiveOption;
    expression_ = QRegularExpression(QString(patternSettings) + source, flags);
    if (!expression_.isValid()) {
        error_ = QCoreApplication::translate("DocumentSearch", "Espressione regolare non valida: %1 (carattere %2)")
                     .arg(expression_.errorString())
                     .arg(std::max<qsizetype>(expression_.patternErrorOffset() - patternSettings.size(), 0) + 1);
    }
}

DocumentSearch::Found DocumentSearch::findAll(QByteArrayView text, const QString *replacement,
                                              QByteArrayView lineBreak) const
{
    Found found;
    if (!isValid())
        return found;
    if (usesBytes()) {
        // On this route the replacement is inserted as typed, backslashes included. A null pointer
        // means none was asked for, while an empty string deletes the matches.
        const QByteArray bytes = replacement ? replacement->toUtf8() : QByteArray();
        findBytes(text, found, replacement ? &bytes : nullptr);
    } else {
        findExpression(text, found, replacement, lineBreak);
    }
    return found;
}

void DocumentSearch::findBytes(QByteArrayView text, Found &found, const QByteArray *replacement) const
{
    const qsizetype m = bytePattern_.size();
    const FoldedSearcher folded(bytePattern_);
    qsizetype at = 0;
    while (at + m <= text.size()) {
        qsizetype start = -1;
        if (options_.caseSensitive) {
            const void *hit = memmem(text.data() + at, size_t(text.size() - at), bytePattern_.constData(), size_t(m));
            start = hit ? static_cast<const char *>(hit) - text.data() : -1;
        } else {
            start = folded.find(text, at);
        }
        if (start < 0)
            break;
        if (options_.wholeWord && !isWholeWord(text, start, start + m)) {
            // The next match may start inside this one, as "aa" does twice in "aaa".
            at = start + 1;
            continue;
        }
        found.matches.push_back({start, start + m});
        if (replacement)
            found.replacements.push_back(*replacement);
        // Going on after the match keeps matches apart: "aa" in "aaaa" is found at 0 and 2, not at
        // 1.
        at = start + m;
    }
}

void DocumentSearch::findExpression(QByteArrayView text, Found &found, const QString *replacement,
                                    QByteArrayView lineBreak) const
{
    const QString subject = QString::fromUtf8(text);
    const std::vector<ReplacementPart> parts =
        replacement ? parseReplacement(*replacement, lineBreak) : std::vector<ReplacementPart>();
    // Offsets are taken to bytes in order, each from where the one before it ended.
    qsizetype u16 = 0;
    qsizetype byte = 0;
    // The subject is checked as UTF-16 once, by the first match; checking it at every match
    // would read the whole text again each time.
    QRegularExpression::MatchOptions checks = QRegularExpression::NoMatchOption;
    for (;;) {
        const QRegularExpressionMatch match = expression_.match(subject, u16, QRegularExpression::NormalMatch, checks);
        checks = QRegularExpression::DontCheckSubjectStringMatchOption;
        if (!match.isValid()) {
            // The engine gave up (its limit of steps, or of memory): what is found is not all.
            found.error = QCoreApplication::translate(
                "DocumentSearch", "L’espressione regolare è troppo complessa per questo testo: ricerca interrotta");
            return;
        }
        if (!match.hasMatch())
            return;
        byte += utf8Length(subject, u16, match.capturedStart());
        const qsizetype start = byte;
        byte += utf8Length(subject, match.capturedStart(), match.capturedEnd());
        u16 = match.capturedEnd();
        found.matches.push_back({start, byte});
        if (replacement) {
            QString replaced;
            for (const ReplacementPart &part : parts)
                replaced += part.group >= 0 ? match.captured(part.group) : part.literal;
            found.replacements.push_back(replaced.toUtf8());
        }
    }
}
