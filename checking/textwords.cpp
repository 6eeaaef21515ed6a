/*
 * Walks the page's bytes once, gathering letters into a current run and jumping over markup.
 * Whatever is not part of a word closes the run, and so does a tag: "ca<b>sa</b>" gives "ca" and
 * "sa". Positions count bytes of the page, while the word holds decoded characters.
 */
#include "textwords.h"

#include "namedreferences.h"
#include "tagscanner.h"

namespace {

// The character at at, and how many bytes it takes; a reference stands for its characters.
struct Character
{
    QString text;
    qsizetype length = 1;
};

qsizetype utf8Length(uchar lead)
{
    // "è" is C3 A8, so its lead byte gives 2. A stray continuation byte counts as 1, which keeps
    // the walk moving.
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

Character characterAt(QByteArrayView html, qsizetype at)
{
    if (html[at] == '&') {
        const qsizetype semicolon = html.indexOf(';', at + 1);
        // An empty name, or a semicolon more than 34 bytes after the ampersand, makes the
        // ampersand stand for itself.
        if (semicolon > at + 1 && semicolon - at <= 34) {
            const QByteArrayView name = html.sliced(at + 1, semicolon - at - 1);
            if (name.startsWith('#')) {
                bool ok = false;
                // "&#xE8;" parses E8 as hexadecimal, 232, and takes 6 bytes. A lone "#" leaves
                // nothing to parse, so ok stays false.
                const uint code = name.size() > 1 && (name[1] == 'x' || name[1] == 'X')
                    ? name.sliced(2).toUInt(&ok, 16) : name.sliced(1).toUInt(&ok, 10);
                if (ok && code > 0 && code <= 0x10FFFF) {
                    const char32_t c = code;
                    return {QString::fromUcs4(&c, 1), semicolon - at + 1};
                }
            } else if (const NamedReference *reference = NamedReferences::find(name)) {
                return {QString::fromUtf8(reference->characters), semicolon - at + 1};
            }
        }
        return {QStringLiteral("&"), 1};
    }
    // Cut to the bytes left, so a character broken off at the end of the page is not read past it.
    const qsizetype length = std::min(utf8Length(uchar(html[at])), html.size() - at);
    return {QString::fromUtf8(html.sliced(at, length)), length};
}

bool isApostrophe(const QString &c)
{
    return c == u"'" || c == u"\u2019";
}

bool isLetter(const QString &c)
{
    // Marks count as letters, so an accent written as a separate combining character does not
    // split its word.
    return !c.isEmpty() && (c.at(0).isLetter() || c.at(0).isMark()) && c.size() <= 2;
}

bool isWordPart(const QString &c)
{
    return !c.isEmpty() && (c.at(0).isDigit() || c.at(0) == u'_');
}

} // namespace

std::vector<TextWord> TextWords::in(QByteArrayView html)
{
    std::vector<TextWord> words;
    TextWord current;
    bool spoilt = false;   // the run holds a digit: it is no word
    const auto finish = [&](qsizetype end) {
        if (!current.word.isEmpty() && !spoilt) {
            // An apostrophe at the end belongs to the text around the word.
            while (isApostrophe(current.word.right(1))) {
                current.word.chop(1);
                --end;
            }
            current.end = end;
            words.push_back(current);
        }
        current = TextWord{};
        spoilt = false;
    };
    qsizetype at = 0;
    while (at < html.size()) {
        if (html[at] == '<') {
            qsizetype next = TagScanner::skipMarkup(html, at);
            TagScanner::Tag tag;
            if (next < 0 && TagScanner::readTag(html, at, tag)) {
                const qsizetype raw = TagScanner::rawTextEnd(html, tag);
                next = raw >= 0 ? raw : tag.end;
            }
            // When neither skipMarkup nor readTag accepts the "<", it falls through as an ordinary
            // character and ends the word.
            if (next >= 0) {
                finish(at);
                at = next;
                continue;
            }
        }
        const Character c = characterAt(html, at);
        if (isLetter(c.text) || isWordPart(c.text)
            || (isApostrophe(c.text) && !current.word.isEmpty())) {
            if (current.word.isEmpty())
                current.start = at;
            current.word += c.text;
            // One digit spoils the whole run: "h2o" yields nothing, rather than "h" and "o".
            spoilt = spoilt || isWordPart(c.text);
        } else {
            finish(at);
        }
        at += c.length;
    }
    // A word touching the end of the page has nothing after it to close it.
    finish(at);
    return words;
}
