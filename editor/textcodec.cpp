#include "textcodec.h"


#include <array>
#include <cstring>

namespace TextCodec {

namespace {

constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

// Windows-1252 0x80..0x9F. The five bytes the code page leaves undefined map to the C1
// control with the same number, so that every byte value survives a round trip.
constexpr std::array<char16_t, 32> high1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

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

std::optional<QByteArray> encode(const QByteArray &utf8, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return utf8;
    case Encoding::Utf8WithBom:
        return QByteArray(byteOrderMark).append(utf8);
    case Encoding::Windows1252:
        return utf8ToWindows1252(utf8);
    }
    return std::nullopt;
}

} // namespace TextCodec
