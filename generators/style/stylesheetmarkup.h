#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <string_view>

// The colours the style sheet editor offers, in the order of its lists, with the six
// hexadecimal digits written for each. This table is the style sheet editor's own.
struct StyleColour
{
    std::string_view name;   // Italian; the lists offer it translated in the context "StyleSheetEditor"
    std::string_view value;
};

inline constexpr std::array<StyleColour, 11> styleColours{{
    {QT_TRANSLATE_NOOP("StyleSheetEditor", "Bianco"), "FFFFFF"},
    {QT_TRANSLATE_NOOP("StyleSheetEditor", "Nero"), "000000"},
    {QT_TRANSLATE_NOOP("StyleSheetEditor", "Ciano"), "00FFFF"},
    {QT_TRANSLATE_NOOP("StyleSheetEditor", "Verde"), "00FF00"},
    {QT_TRANSLATE_NOOP("StyleSheetEditor", "Rosso"), "FF0000"},
    {QT_TRANSLATE_NOOP("StyleSheetEditor", "Giallo"), "FFFF00"},
    {QT_TRANSLATE_NOOP("StyleSheetEditor", "Blu"), "0000FF"},
    {QT_TRANSLATE_NOOP("StyleSheetEditor", "Viola"), "FF00FF"},
    {QT_TRANSLATE_NOOP("StyleSheetEditor", "Marrone"), "B0E0E6"},
    {QT_TRANSLATE_NOOP("StyleSheetEditor", "Arancione"), "FF8040"},
    {QT_TRANSLATE_NOOP("StyleSheetEditor", "Grigio"), "C0C0C0"},
}};

inline constexpr std::array<std::string_view, 8> styleFontSizes{"2", "4", "6", "8", "10", "12", "14", "16"};
inline constexpr std::array<std::string_view, 8> styleSpacings{"1", "2", "3", "4", "5", "6", "7", "8"};

// The value written for a colour name, its Italian one or its translation, matched exactly
// (case counts); empty for any other text, the empty text included.
QString styleColourValue(const QString &name);

enum class FontWeight { Normal, Bold };
enum class TextAlignment { Centre, Left, Right };

// The choices of the style sheet editor, as typed or picked; the defaults are those of a
// fresh dialog.
struct StyleSheetOptions
{
    QString font = QStringLiteral("Arial");
    QString size = QStringLiteral("10");
    FontWeight weight = FontWeight::Normal;
    bool italic = false;
    TextAlignment alignment = TextAlignment::Left;
    QString spacing = QStringLiteral("1");   // empty: no text-indent clause
    QString textColour = QCoreApplication::translate("StyleSheetEditor", "Nero");
    QString background = QCoreApplication::translate("StyleSheetEditor", "Bianco");
};

// The style block: a STYLE element holding one rule for the page's BODY, inside a comment.
// Colours of the table are written as "#" and their six digits, names outside it write no
// value; a spacing that is a bare number gets the unit "pt"; every other typed text is copied
// unchanged. Lines end in CR LF, and there is none after the closing tag.
QString styleSheetMarkup(const StyleSheetOptions &options);
