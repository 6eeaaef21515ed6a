/*
 * Finds the CSS in style elements and splits it into spans to colour. spans() looks for one
 * opening tag after another and gives the text behind it to a Tokenizer, which appends to the
 * shared result and returns where the closing tag starts, so that the search goes on from there.
 * The scan is a single pass over bytes that keeps a brace depth and a flag for being past a
 * property's colon.
 */
#include "csshighlight.h"

#include <cctype>

namespace CssHighlight {

namespace {

// Only the text is lowered before comparing, so word must be given in lower case.
bool startsWithNoCase(QByteArrayView text, qsizetype at, QByteArrayView word)
{
    if (at + word.size() > text.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i])
            return false;
    return true;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Bytes from 0x80 up are parts of UTF-8 sequences and count as name characters, so a non-ASCII
// name stays whole.
bool isNameChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'
        || static_cast<unsigned char>(c) >= 0x80;
}

// Position of the next "<style" tag that is a whole tag name, or -1.
qsizetype findStyleOpen(QByteArrayView text, qsizetype from)
{
    for (qsizetype i = text.indexOf('<', from); i >= 0; i = text.indexOf('<', i + 1)) {
        if (startsWithNoCase(text, i + 1, "style")) {
            // The "<" and the five letters of the name make six; what follows must end the name,
            // so that "<styles" is passed over.
            const qsizetype after = i + 6;
            if (after >= text.size() || isSpace(text[after]) || text[after] == '>' || text[after] == '/')
                return i;
        }
    }
    return -1;
}

class Tokenizer
{
public:
    Tokenizer(QByteArrayView text, std::vector<Span> &out) : text(text), out(out) {}

    // Colours from begin (just after the <style ...> tag) to the closing tag; returns where
    // the closing tag starts, or the end of the text.
    qsizetype run(qsizetype begin)
    {
        int depth = 0;
        bool inValue = false;
        qsizetype pending = -1;   // start of a selector, property or value being collected
        Kind pendingKind = Kind::Selector;
        // Ends the piece being collected, without its trailing spaces: in "color: red }" the value
        // ends after the d. With nothing pending it does nothing, so each branch may call it
        // freely.
        const auto flush = [&](qsizetype end) {
            if (pending < 0)
                return;
            while (end > pending && isSpace(text[end - 1]))
                --end;
            if (end > pending)
                out.push_back({pending, end - pending, pendingKind});
            pending = -1;
        };
        qsizetype i = begin;
        while (i < text.size()) {
            const char c = text[i];
            // Tested before comments and strings, but those are consumed whole below, so a closing
            // tag inside one does not end the scan.
            if (c == '<' && startsWithNoCase(text, i + 1, "/style")) {
                flush(i);
                return i;
            }
            if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
                flush(i);
                const qsizetype close = text.indexOf("*/", i + 2);
                const qsizetype end = close < 0 ? text.size() : close + 2;
                out.push_back({i, end - i, Kind::Comment});
                i = end;
                continue;
            }
            if (c == '"' || c == '\'') {
                flush(i);
                qsizetype end = i + 1;
                while (end < text.size() && text[end] != c && text[end] != '\n') {
                    // A backslash takes the next character with it, so an escaped quote does not
                    // end the string; the bound below catches a step past the end of the text.
                    if (text[end] == '\\')
                        ++end;
                    ++end;
                }
                end = std::min(end + 1, text.size());
                out.push_back({i, end - i, Kind::String});
                i = end;
                continue;
            }
            if (c == '@' && !inValue) {
                flush(i);
                qsizetype end = i + 1;
                while (end < text.size() && isNameChar(text[end]))
                    ++end;
                out.push_back({i, end - i, Kind::AtRule});
                i = end;
                continue;
            }
            if (c == '{') {
                flush(i);
                ++depth;
                inValue = false;
            } else if (c == '}') {
                flush(i);
                // A stray closing brace leaves the depth at 0 rather than below it, so later
                // selectors are still known as such.
                depth = std::max(0, depth - 1);
                inValue = false;
            } else if (c == ';') {
                flush(i);
                inValue = false;
            } else if (c == ':' && depth > 0 && !inValue) {
                // Outside braces a colon stays in the selector, as in a:hover; inside, the first
                // one starts the value and later ones belong to it.
                flush(i);
                inValue = true;
            } else if (!isSpace(c) && pending < 0) {
                pending = i;
                pendingKind = depth == 0 ? Kind::Selector : inValue ? Kind::Value : Kind::Property;
            } else if (isSpace(c) && pending >= 0 && pendingKind == Kind::Property) {
                // A property ends at its first space, while selectors and values keep their inner
                // spaces, as in "1px solid".
                flush(i);
            }
            ++i;
        }
        flush(text.size());
        return text.size();
    }

private:
    QByteArrayView text;
    std::vector<Span> &out;
};

} // namespace

std::vector<Span> spans(QByteArrayView text)
{
    std::vector<Span> result;
    qsizetype at = 0;
    while (at < text.size()) {
        const qsizetype open = findStyleOpen(text, at);
        if (open < 0)
            break;
        const qsizetype tagEnd = text.indexOf('>', open);
        if (tagEnd < 0)
            break;
        at = Tokenizer(text, result).run(tagEnd + 1) + 1;
    }
    return result;
}

} // namespace CssHighlight
