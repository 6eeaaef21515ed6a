#pragma once

#include <QString>

#include <cstdint>

// The colour palette below the document editors as data: sixteen swatches left to right, each
// with the colour it shows and the text it inserts. Four of them insert a colour near to, not
// equal to, the one they show: the texts are what the palette writes, the fills only a guide.

struct ColourSwatchRow
{
    const char *name;        // the swatch's object name
    std::uint8_t red, green, blue;   // the colour shown
    const char *text;        // the text inserted
    const char *colourName;  // the name of that colour, as a screen reader says it: Italian, translated
                             // in the context "ColourPalette"
};

inline constexpr ColourSwatchRow paletteSwatches[] = {
    {"Picture1", 0xFF, 0xFF, 0xFF, "#FFFFFF", QT_TRANSLATE_NOOP("ColourPalette", "Bianco")},
    {"Picture2", 0x00, 0x00, 0x00, "#000000", QT_TRANSLATE_NOOP("ColourPalette", "Nero")},
    {"Picture3", 0xFF, 0x00, 0x00, "#FF0000", QT_TRANSLATE_NOOP("ColourPalette", "Rosso")},
    {"Picture4", 0x00, 0x00, 0xFF, "#0000FF", QT_TRANSLATE_NOOP("ColourPalette", "Blu")},
    {"Picture5", 0xFF, 0xFF, 0x00, "#FFFF00", QT_TRANSLATE_NOOP("ColourPalette", "Giallo")},
    {"Picture6", 0x00, 0xFF, 0x00, "#00FF00", QT_TRANSLATE_NOOP("ColourPalette", "Verde")},
    {"Picture7", 0x00, 0xFF, 0xFF, "#00FFFF", QT_TRANSLATE_NOOP("ColourPalette", "Ciano")},
    {"Picture8", 0xC0, 0xC0, 0xC0, "#C0C0C0", QT_TRANSLATE_NOOP("ColourPalette", "Argento")},
    {"Picture9", 0xFF, 0x00, 0xFF, "#FF00FF", QT_TRANSLATE_NOOP("ColourPalette", "Magenta")},
    {"Picture10", 0x40, 0x00, 0x00, "#800000", QT_TRANSLATE_NOOP("ColourPalette", "Bordeaux")},
    {"Picture11", 0x00, 0x00, 0x80, "#000080", QT_TRANSLATE_NOOP("ColourPalette", "Blu marino")},
    {"Picture12", 0xFF, 0xC0, 0xFF, "#DEBAE2", QT_TRANSLATE_NOOP("ColourPalette", "Lilla")},
    {"Picture13", 0xC0, 0xC0, 0xFF, "#AFACF4", QT_TRANSLATE_NOOP("ColourPalette", "Lavanda")},
    {"Picture14", 0xFF, 0x80, 0x00, "#FF8000", QT_TRANSLATE_NOOP("ColourPalette", "Arancione")},
    {"Picture15", 0x80, 0x80, 0x80, "#808080", QT_TRANSLATE_NOOP("ColourPalette", "Grigio")},
    {"Picture16", 0x00, 0x40, 0x00, "#004040", QT_TRANSLATE_NOOP("ColourPalette", "Verde petrolio")},
};

// "#" and six upper-case hexadecimal digits: red, green, blue, two each.
inline QString htmlColourText(int red, int green, int blue)
{
    const auto hex2 = [](int component) {
        return QStringLiteral("%1").arg(component & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
    };
    return u'#' + hex2(red) + hex2(green) + hex2(blue);
}
