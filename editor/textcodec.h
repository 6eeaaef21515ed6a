#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

// How a document file is stored: the editor always works on UTF-8, and a file keeps its own
// encoding and line breaks when it is written back.
namespace TextCodec {

enum class Encoding {
    Utf8,           // valid UTF-8 without a byte order mark
    Utf8WithBom,    // valid UTF-8 after a byte order mark
    Utf16LE,        // UTF-16 after its byte order mark, little endian
    Utf16BE,        // the same, big endian
    Windows1252,    // anything else; all 256 byte values round-trip
};

enum class LineBreak { CrLf, Lf, Cr };

struct Decoded
{
    QByteArray utf8;      // the text as the editor holds it
    Encoding encoding = Encoding::Utf8;
    LineBreak lineBreak = LineBreak::CrLf;   // the style new line breaks take
};

Decoded decode(const QByteArray &fileBytes);

// The file's bytes read in the encoding given, whatever they look like: its byte order mark
// left out if they start with it. Nothing when they are not text in that encoding (UTF-8 or
// UTF-16 that is not valid); Windows-1252 reads anything.
std::optional<Decoded> decodeAs(const QByteArray &fileBytes, Encoding encoding);

// A file with NUL bytes that is not UTF-16 is most likely not text at all.
bool looksBinary(const Decoded &decoded);

// The file bytes for the given text, or nothing when the text holds a character the encoding
// cannot write (only possible for Windows-1252). Byte order marks are written as read.
std::optional<QByteArray> encode(const QByteArray &utf8, Encoding encoding);

// The first character of a text that the encoding cannot write, and where it is: its byte
// offset in the text and its line, from 1 (CR LF, LF and CR each end a line). Nothing when the
// encoding writes them all.
struct Unencodable
{
    qsizetype offset = 0;
    char32_t character = 0;
    qsizetype line = 1;
};
std::optional<Unencodable> firstUnencodable(QByteArrayView utf8, Encoding encoding);

// The bytes of a line break in this style.
QByteArrayView lineBreakBytes(LineBreak lineBreak);

// The style of the first line break in the text; CR LF when there is none.
LineBreak detectLineBreak(QByteArrayView text);

QByteArray windows1252ToUtf8(QByteArrayView bytes);
std::optional<QByteArray> utf8ToWindows1252(QByteArrayView utf8);

} // namespace TextCodec
