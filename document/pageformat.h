#pragma once

#include "textcodec.h"

#include <QtGlobal>

// The encodings and line breaks a page can be given, in the order they are offered: the id of
// the command that chooses each, its caption in the menus and its short name in the status bar.
struct EncodingChoice
{
    TextCodec::Encoding encoding;
    const char *id;
    const char *caption;
    const char *shortName;
};

inline constexpr EncodingChoice encodingChoices[] = {
    {TextCodec::Encoding::Utf8, "encutf8", QT_TRANSLATE_NOOP("Commands", "UTF-8"),
     QT_TRANSLATE_NOOP("PageFormat", "UTF-8")},
    {TextCodec::Encoding::Utf8WithBom, "encutf8bom", QT_TRANSLATE_NOOP("Commands", "UTF-8 con BOM"),
     QT_TRANSLATE_NOOP("PageFormat", "UTF-8 con BOM")},
    {TextCodec::Encoding::Windows1252, "enc1252", QT_TRANSLATE_NOOP("Commands", "Windows-1252 (Europa occidentale)"),
     QT_TRANSLATE_NOOP("PageFormat", "Windows-1252")},
    {TextCodec::Encoding::Utf16LE, "encutf16le", QT_TRANSLATE_NOOP("Commands", "UTF-16 LE"),
     QT_TRANSLATE_NOOP("PageFormat", "UTF-16 LE")},
    {TextCodec::Encoding::Utf16BE, "encutf16be", QT_TRANSLATE_NOOP("Commands", "UTF-16 BE"),
     QT_TRANSLATE_NOOP("PageFormat", "UTF-16 BE")},
};

struct LineBreakChoice
{
    TextCodec::LineBreak lineBreak;
    const char *id;        // null: shown, never offered
    const char *caption;
    const char *shortName;
};

inline constexpr LineBreakChoice lineBreakChoices[] = {
    {TextCodec::LineBreak::Lf, "eollf", QT_TRANSLATE_NOOP("Commands", "Fine riga LF (Linux, macOS)"),
     QT_TRANSLATE_NOOP("PageFormat", "LF")},
    {TextCodec::LineBreak::CrLf, "eolcrlf", QT_TRANSLATE_NOOP("Commands", "Fine riga CR LF (Windows)"),
     QT_TRANSLATE_NOOP("PageFormat", "CR LF")},
    // Read and kept as it is, but not offered for a page.
    {TextCodec::LineBreak::Cr, nullptr, nullptr, QT_TRANSLATE_NOOP("PageFormat", "CR")},
};

inline const EncodingChoice &choiceOf(TextCodec::Encoding encoding)
{
    for (const EncodingChoice &choice : encodingChoices)
        if (choice.encoding == encoding)
            return choice;
    return encodingChoices[0];
}

inline const LineBreakChoice &choiceOf(TextCodec::LineBreak lineBreak)
{
    for (const LineBreakChoice &choice : lineBreakChoices)
        if (choice.lineBreak == lineBreak)
            return choice;
    return lineBreakChoices[0];
}
