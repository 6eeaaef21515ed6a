#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The HTML table the table wizard writes, built from its choices without any widget.

struct TableColour
{
    const char *name;   // as offered in the colour combos
    const char *hex;    // six upper-case hexadecimal digits, no "#"
};

// The colours of the table wizard, in the order its combos list them.
inline constexpr std::array<TableColour, 11> tableColours{{
    {"Bianco", "FFFFFF"},
    {"Nero", "000000"},
    {"Ciano", "00FFFF"},
    {"Verde", "00FF00"},
    {"Rosso", "FF0000"},
    {"Giallo", "FFFF00"},
    {"Blu", "0000FF"},
    {"Viola", "FF00FF"},
    {"Marrone", "B0E0E6"},
    {"Arancione", "E37328"},
    {"Grigio", "C0C0C0"},
}};

// The choices of the border width, cell spacing and cell padding combos.
inline constexpr std::array<const char *, 9> tableNumberChoices{"0", "1", "2", "3", "4",
                                                                "5", "6", "7", "8"};

// The wizard's choices as the user left them. The defaults are the wizard's initial state.
struct TableOptions
{
    // Texts as typed or picked. Only an exact colour name, or exactly one of "0" to "8" for
    // the numbers, gives an attribute; any other text gives none.
    QString background = QStringLiteral("Trasparente");
    QString borderColour = QStringLiteral("Default");
    QString borderWidth = QStringLiteral("Default");
    QString cellSpacing = QStringLiteral("Default");
    QString cellPadding = QStringLiteral("Default");
    // Cell texts, row by row; each row's texts become that row's cells, copied verbatim.
    QList<QStringList> rows{QStringList{QString()}};
};

// "<TABLE" with its attributes (background, border colour, border width, spacing, padding),
// ">", a line break, then for each row "<TR>", a line break, one "    <TD>text</TD>" line per
// cell and "</TR>" with no line break after it, and finally "</TABLE>". Lines end in CR LF.
QString buildTableMarkup(const TableOptions &options);
