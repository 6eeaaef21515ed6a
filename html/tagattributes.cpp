/*
 * Reads the attributes of a start tag one at a time, as offsets into the text, and decodes the
 * character references in their values. A TagAttributes walks forward from the end of the tag's
 * name, each call to next leaving its position where the following one resumes; find runs such a
 * walk until a name matches. Decoding is a separate step on the bytes of a value, and hands each
 * "&" to readReference, which either consumes a reference or leaves the text alone.
 */
#include "tagattributes.h"

#include "namedreferences.h"

namespace {

// The lead byte tells how many bytes follow, and each of those carries six bits: U+00E9 becomes C3
// A9, U+20AC becomes E2 82 AC.
void appendUtf8(QByteArray &out, char32_t c)
{
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        c = 0xFFFD;   // what a browser puts in place of a character that cannot be
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

bool isAlphanumeric(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The reference that starts at the "&" at at: its length, and its characters appended to out;
// 0 when none starts there.
qsizetype readReference(QByteArrayView value, qsizetype at, QByteArray &out)
{
    qsizetype i = at + 1;
    if (i < value.size() && value[i] == '#') {
        ++i;
        const bool hex = i < value.size() && (value[i] == 'x' || value[i] == 'X');
        if (hex)
            ++i;
        const qsizetype digits = i;
        char32_t c = 0;
        for (; i < value.size(); ++i) {
            const int d = hex ? hexDigit(value[i]) : (value[i] >= '0' && value[i] <= '9' ? value[i] - '0' : -1);
            if (d < 0)
                break;
            // Once past the last code point the value stays put, so a long run of digits cannot
            // wrap around to a valid character; appendUtf8 then writes U+FFFD for it.
            c = c > 0x10FFFF ? c : c * (hex ? 16 : 10) + char32_t(d);
        }
        // "&#" or "&#x" without a digit is plain text.
        if (i == digits)
            return 0;
        // The ";" is optional after a number, and counts in the length when present.
        if (i < value.size() && value[i] == ';')
            ++i;
        appendUtf8(out, c);
        return i - at;
    }
    while (i < value.size() && isAlphanumeric(value[i]))
        ++i;
    if (i == at + 1)
        return 0;
    // With its ";" a reference is the whole name; without it, a browser still reads the
    // longest known name (in attribute values only when no letter, digit or "=" follows,
    // so that "?a=1&copy=2" keeps its text).
    if (i < value.size() && value[i] == ';') {
        // The length covers both "&" and ";": 4 for "&lt;".
        if (const NamedReference *reference = NamedReferences::find(value.sliced(at + 1, i - at - 1))) {
            out.append(reference->characters);
            return i + 1 - at;
        }
        return 0;
    }
    if (i < value.size() && value[i] == '=')
        return 0;
    // The whole run of letters and digits is looked up, not a shorter beginning of it: "&copy2"
    // asks for "copy2" and stays text.
    if (const NamedReference *reference = NamedReferences::find(value.sliced(at + 1, i - at - 1))) {
        // Only the few references known without ";" (amp, lt, gt, quot...) are read so.
        static constexpr QByteArrayView legacy[] = {"amp", "lt", "gt", "quot", "nbsp", "copy", "reg"};
        for (QByteArrayView name : legacy) {
            if (name == value.sliced(at + 1, i - at - 1)) {
                out.append(reference->characters);
                return i - at;
            }
        }
    }
    return 0;
}

} // namespace

// A finished tag ends just past its ">", which is left out here so that it never becomes part of a
// name or value.
TagAttributes::TagAttributes(QByteArrayView text, const TagScanner::Tag &tag)
    : text(text), at(tag.nameEnd), end(tag.finished ? tag.end - 1 : tag.end)
{
}

bool TagAttributes::next(Attribute &attribute)
{
    while (at < end && (TagScanner::isSpace(text[at]) || text[at] == '/'))
        ++at;
    if (at >= end)
        return false;
    // Clears what the previous attribute left, so one without a value does not show the old one.
    attribute = Attribute{};
    attribute.nameStart = at;
    // A name runs to a space, "/", ">" or "="; a "=" that starts it is part of it.
    ++at;
    while (at < end && !TagScanner::isSpace(text[at]) && text[at] != '/' && text[at] != '=')
        ++at;
    attribute.nameEnd = at;
    // Spaces may stand around "=", so the search for it runs ahead on its own. In <a href = "x">
    // the name is bytes 3 to 7 and the value 11 to 12, ends excluded.
    qsizetype look = at;
    while (look < end && TagScanner::isSpace(text[look]))
        ++look;
    if (look >= end || text[look] != '=') {
        // No value: what was found is the start of the next attribute, or the end.
        at = look;
        return true;
    }
    ++look;
    while (look < end && TagScanner::isSpace(text[look]))
        ++look;
    at = look;
    if (at < end && (text[at] == '"' || text[at] == '\'')) {
        attribute.quote = text[at];
        attribute.valueStart = ++at;
        while (at < end && text[at] != attribute.quote)
            ++at;
        attribute.valueEnd = at;
        // Without its closing quote the value runs to the end of the tag, and closed stays false.
        attribute.closed = at < end;
        if (at < end)
            ++at;
        return true;
    }
    attribute.valueStart = at;
    // Only a space ends an unquoted value, so the "/" in href=a/b belongs to it.
    while (at < end && !TagScanner::isSpace(text[at]))
        ++at;
    attribute.valueEnd = at;
    return true;
}

// The first attribute of that name wins when it is repeated. On false, attribute holds the last
// one read, if there was one.
bool TagAttributes::find(QByteArrayView text, const TagScanner::Tag &tag, QByteArrayView lowerName,
                         Attribute &attribute)
{
    TagAttributes attributes(text, tag);
    while (attributes.next(attribute))
        if (attribute.isNamed(text, lowerName))
            return true;
    return false;
}

QByteArray TagAttributes::decodeReferences(QByteArrayView value)
{
    QByteArray out;
    qsizetype from = 0;
    for (qsizetype amp = value.indexOf('&'); amp >= 0; amp = value.indexOf('&', amp + 1)) {
        QByteArray characters;
        const qsizetype length = readReference(value, amp, characters);
        // The "&" stays as text: from has not moved, so the next copy includes it.
        if (length == 0)
            continue;
        if (out.isEmpty())
            out.reserve(value.size());
        out.append(value.sliced(from, amp - from));
        out.append(characters);
        from = amp + length;
        // The search resumes just after the reference, and decoded characters are not read again:
        // "&amp;lt;" gives "&lt;", not "<".
        amp = from - 1;
    }
    // Nothing was decoded, since a reference read at any place would have moved from past 0.
    if (from == 0)
        return value.toByteArray();
    out.append(value.sliced(from));
    return out;
}
