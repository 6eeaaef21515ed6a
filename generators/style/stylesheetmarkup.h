#pragma once

#include <QString>

#include <array>
#include <string_view>

// The colours the style sheet editor offers, in the order of its lists, with the six
// hexadecimal digits written for each. This table is the style sheet editor's own.
struct StyleColour
{
    std::string_view name;
    std::string_view value;
};

inline constexpr std::array<StyleColour, 11> styleColours{{
    {"Bianco", "FFFFFF"},
    {"Nero", "000000"},
    {"Ciano", "00FFFF"},
    {"Verde", "00FF00"},
    {"Rosso", "FF0000"},
    {"Giallo", "FFFF00"},
    {"Blu", "0000FF"},
    {"Viola", "FF00FF"},
    {"Marrone", "B0E0E6"},
    {"Arancione", "FF8040"},
    {"Grigio", "C0C0C0"},
}};

inline constexpr std::array<std::string_view, 8> styleFontSizes{"2", "4", "6", "8", "10", "12", "14", "16"};
inline constexpr std::array<std::string_view, 8> styleSpacings{"1", "2", "3", "4", "5", "6", "7", "8"};

// The value written for a colour name, matched exactly (case counts); empty for any other
// text, the empty text included.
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
    QString textColour = QStringLiteral("Nero");
    QString background = QStringLiteral("Bianco");
};

// The style block: a STYLE element holding one rule for the page's BODY, inside a comment.
// Colours of the table are written as "#" and their six digits, names outside it write no
// value; a spacing that is a bare number gets the unit "pt"; every other typed text is copied
// unchanged. Lines end in CR LF, and there is none after the closing tag.
QString styleSheetMarkup(const StyleSheetOptions &options);
