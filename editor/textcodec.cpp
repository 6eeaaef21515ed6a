/*
 * Turns the bytes of a document file into UTF-8 text and back again. Reading tries the strictest
 * forms first, UTF-16 after its mark and then UTF-8, and ends with Windows-1252, which accepts
 * every byte; a caller that knows the encoding can skip the guessing with decodeAs. The encoding
 * found travels with the text in Decoded and has to be handed to encode for the file to keep its
 * form. Line breaks in the text are never changed, only the first one is looked at. The functions
 * share no state beyond constant tables.
 */
#include "textcodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <cstring>

namespace TextCodec {

namespace {

// The marks contain no NUL, so they work as plain C strings. The sliced(3) and sliced(2) calls
// below depend on their lengths.
constexpr char byteOrderMark[] = "\xEF\xBB\xBF";
constexpr char utf16LEMark[] = "\xFF\xFE";
constexpr char utf16BEMark[] = "\xFE\xFF";

// Everything other than Utf16LE comes out as big endian, so callers pass one of the two UTF-16
// encodings only.
QStringConverter::Encoding utf16Converter(Encoding encoding)
{
    return encoding == Encoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

// The text after a UTF-16 byte order mark, or nothing when those bytes are not UTF-16 (an odd
// count, a lone surrogate), which would not come back the same when written.
std::optional<QByteArray> utf16ToUtf8(QByteArrayView units, Encoding encoding)
{
    if (units.size() % 2 != 0)
        return std::nullopt;
    // A second mark is part of the text.
    QStringDecoder decoder(utf16Converter(encoding), QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(units);
    if (decoder.hasError())
        return std::nullopt;
    // A proper pair is stepped over as one: D83D DE00 passes, while DE00 first, or D83D as the
    // last unit, rejects the whole text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return std::nullopt;
    }
    return text.toUtf8();
}

// Windows-1252 0x80..0x9F. The five bytes the code page leaves undefined map to the C1
// control with the same number, so that every byte value survives a round trip.
constexpr std::array<char16_t, 32> high1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Writes one to three bytes, so c must lie below 0x10000, which holds for all bytes and for the
// table above. For example 0x20AC gives E2 82 AC.
void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

// The inverse of the table: the index found, plus 0x80, is the byte. 0x20AC at index 0 gives 0x80,
// and 0x0153 at index 28 gives 0x9C. U+0080 is not in the table and has no byte, but U+0081 is, at
// its own number.
std::optional<char> windows1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    for (std::size_t i = 0; i < high1252.size(); ++i)
        if (high1252[i] == c)
            return char(0x80 + i);
    return std::nullopt;
}

} // namespace

QByteArrayView lineBreakBytes(LineBreak lineBreak)
{
    switch (lineBreak) {
    case LineBreak::CrLf:
        return "\r\n";
    case LineBreak::Cr:
        return "\r";
    case LineBreak::Lf:
        break;
    }
    return "\n";
}

// The search stops at the first break, so a text with mixed breaks takes the style of that one. A
// CR that ends the text counts as Cr.
LineBreak detectLineBreak(QByteArrayView text)
{
    const char *data = text.data();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] == '\n')
            return LineBreak::Lf;
        if (data[i] == '\r')
            return (i + 1 < size && data[i + 1] == '\n') ? LineBreak::CrLf : LineBreak::Cr;
    }
    return LineBreak::CrLf;
}

QByteArray windows1252ToUtf8(QByteArrayView bytes)
{
    QByteArray out;
    // Bytes from 0x80 up grow to two or three. The extra eighth is only a head start, as append
    // enlarges the buffer when it runs out.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out.append(ch);
        else if (b < 0xA0)
            appendUtf8(out, high1252[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

// All or nothing: one character without a byte gives up the whole conversion. Continuation bytes
// are masked, not checked, so the input is expected to be valid UTF-8.
std::optional<QByteArray> utf8ToWindows1252(QByteArrayView utf8)
{
    QByteArray out;
    out.reserve(utf8.size());
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *end = p + utf8.size();
    while (p < end) {
        if (*p < 0x80) {
            out.append(char(*p++));
            continue;
        }
        // Only two- and three-byte sequences can name a Windows-1252 character.
        char32_t c = 0;
        // C3 A9 becomes 0xC0 | 0x29 = 0xE9, written as the single byte E9. A four-byte sequence,
        // or one cut off by the end of the text, falls through to the last branch.
        if ((*p & 0xE0) == 0xC0 && end - p >= 2) {
            c = char32_t(*p & 0x1F) << 6 | (p[1] & 0x3F);
            p += 2;
        } else if ((*p & 0xF0) == 0xE0 && end - p >= 3) {
            c = char32_t(*p & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
            p += 3;
        } else {
            return std::nullopt;
        }
        const auto b = windows1252Byte(c);
        if (!b)
            return std::nullopt;
        out.append(*b);
    }
    return out;
}

Decoded decode(const QByteArray &fileBytes)
{
    Decoded result;
    const QByteArrayView bytes(fileBytes);
    // A marked file that fails as UTF-16 goes on to the tests below. FF and FE never occur in
    // valid UTF-8, so it ends as Windows-1252 with the mark kept as two characters of text, and is
    // written back unchanged.
    for (const Encoding utf16 : {Encoding::Utf16LE, Encoding::Utf16BE}) {
        if (!bytes.startsWith(utf16 == Encoding::Utf16LE ? utf16LEMark : utf16BEMark))
            continue;
        if (auto text = utf16ToUtf8(bytes.sliced(2), utf16)) {
            result.utf8 = std::move(*text);
            result.encoding = utf16;
            result.lineBreak = detectLineBreak(result.utf8);
            return result;
        }
    }
    // If what follows the mark is not valid, the next test fails too, and the three mark bytes
    // become Windows-1252 text instead of being lost.
    if (fileBytes.startsWith(byteOrderMark) && QByteArrayView(fileBytes).sliced(3).isValidUtf8()) {
        result.utf8 = fileBytes.sliced(3);
        result.encoding = Encoding::Utf8WithBom;
    } else if (QByteArrayView(fileBytes).isValidUtf8()) {
        result.utf8 = fileBytes;   // shares the buffer: no copy
        result.encoding = Encoding::Utf8;
    } else {
        result.utf8 = windows1252ToUtf8(fileBytes);
        result.encoding = Encoding::Windows1252;
    }
    result.lineBreak = detectLineBreak(result.utf8);
    return result;
}

std::optional<Decoded> decodeAs(const QByteArray &fileBytes, Encoding encoding)
{
    Decoded result;
    // The encoding asked for is kept even if the mark says otherwise: a marked file read as Utf8
    // is written without its mark, and UTF-16 read without a mark gains one.
    result.encoding = encoding;
    const QByteArrayView bytes(fileBytes);
    switch (encoding) {
    case Encoding::Utf8:
    case Encoding::Utf8WithBom: {
        const QByteArrayView text = bytes.startsWith(byteOrderMark) ? bytes.sliced(3) : bytes;
        if (!text.isValidUtf8())
            return std::nullopt;
        // Equal sizes mean that no mark was cut off, so the file's buffer can be shared instead of
        // copied.
        result.utf8 = text.size() == fileBytes.size() ? fileBytes : text.toByteArray();
        break;
    }
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        const char *mark = encoding == Encoding::Utf16LE ? utf16LEMark : utf16BEMark;
        auto text = utf16ToUtf8(bytes.startsWith(mark) ? bytes.sliced(2) : bytes, encoding);
        if (!text)
            return std::nullopt;
        result.utf8 = std::move(*text);
        break;
    }
    case Encoding::Windows1252:
        result.utf8 = windows1252ToUtf8(bytes);
        break;
    }
    result.lineBreak = detectLineBreak(result.utf8);
    return result;
}

std::optional<Unencodable> firstUnencodable(QByteArrayView utf8, Encoding encoding)
{
    // The UTF encodings write every character; Windows-1252 only its own.
    if (encoding != Encoding::Windows1252 || utf8ToWindows1252(utf8))
        return std::nullopt;
    // The full conversion above has failed by now, so this slower walk, which keeps count of
    // offset and line, runs only when there is something to report.
    Unencodable found;
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    const qsizetype size = utf8.size();
    for (qsizetype at = 0; at < size;) {
        const unsigned char lead = p[at];
        // The CR of a CR LF is passed over and its LF counted, so the pair adds one line.
        if (lead == '\n' || (lead == '\r' && (at + 1 >= size || p[at + 1] != '\n')))
            ++found.line;
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // A byte that cannot start a sequence gets length 1 and is reported as it stands.
        const qsizetype length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 1;
        char32_t c = length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : length == 4 ? lead & 0x07 : lead;
        for (qsizetype i = 1; i < length && at + i < size; ++i)
            c = c << 6 | (p[at + i] & 0x3F);
        if (length == 1 || length == 4 || at + length > size || !windows1252Byte(c)) {
            found.offset = at;
            found.character = c;
            return found;
        }
        at += length;
    }
    return std::nullopt;
}

std::optional<QByteArray> encode(const QByteArray &utf8, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return utf8;
    case Encoding::Utf8WithBom:
        return QByteArray(byteOrderMark).append(utf8);
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        // QString::fromUtf8 would drop a U+FEFF at the start of the text.
        QStringDecoder text(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        // Without the WriteBom flag the encoder writes no mark, so it is put in front by hand
        // below. A U+FEFF that belongs to the text then follows it as a second one, just as it was
        // read.
        QStringEncoder encoder(utf16Converter(encoding));
        const QByteArray units = encoder.encode(text.decode(utf8));
        return QByteArray(encoding == Encoding::Utf16LE ? utf16LEMark : utf16BEMark).append(units);
    }
    case Encoding::Windows1252:
        return utf8ToWindows1252(utf8);
    }
    return std::nullopt;
}

// The decoded text can stand in for the file here, since a NUL byte stays a NUL in UTF-8 and in
// Windows-1252. UTF-16 without its mark is caught as well: "A" stored as 41 00 passes for UTF-8
// that holds a NUL.
bool looksBinary(const Decoded &decoded)
{
    return decoded.encoding != Encoding::Utf16LE && decoded.encoding != Encoding::Utf16BE
           && decoded.utf8.contains('\0');
}

} // namespace TextCodec
