#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The HTML table the table wizard writes, built from its choices without any widget.

struct TableColour
{
    const char *name;   // Italian; the combos offer it translated in the context "TableWizard"
    const char *hex;    // six upper-case hexadecimal digits, no "#"
};

// The colours of the table wizard, in the order its combos list them.
inline constexpr std::array<TableColour, 11> tableColours{{
    {QT_TRANSLATE_NOOP("TableWizard", "Bianco"), "FFFFFF"},
    {QT_TRANSLATE_NOOP("TableWizard", "Nero"), "000000"},
    {QT_TRANSLATE_NOOP("TableWizard", "Ciano"), "00FFFF"},
    {QT_TRANSLATE_NOOP("TableWizard", "Verde"), "00FF00"},
    {QT_TRANSLATE_NOOP("TableWizard", "Rosso"), "FF0000"},
    {QT_TRANSLATE_NOOP("TableWizard", "Giallo"), "FFFF00"},
    {QT_TRANSLATE_NOOP("TableWizard", "Blu"), "0000FF"},
    {QT_TRANSLATE_NOOP("TableWizard", "Viola"), "FF00FF"},
    {QT_TRANSLATE_NOOP("TableWizard", "Marrone"), "B0E0E6"},
    {QT_TRANSLATE_NOOP("TableWizard", "Arancione"), "E37328"},
    {QT_TRANSLATE_NOOP("TableWizard", "Grigio"), "C0C0C0"},
}};

// The choices of the border width, cell spacing and cell padding combos.
inline constexpr std::array<const char *, 9> tableNumberChoices{"0", "1", "2", "3", "4",
                                                                "5", "6", "7", "8"};

// The wizard's choices as the user left them. The defaults are the wizard's initial state.
struct TableOptions
{
    // Texts as typed or picked. Only an exact colour name (the Italian one or its translation),
    // or exactly one of "0" to "8" for the numbers, gives an attribute; any other text gives
    // none.
    QString background = QCoreApplication::translate("TableWizard", "Trasparente");
    QString borderColour = QCoreApplication::translate("TableWizard", "Default");
    QString borderWidth = QCoreApplication::translate("TableWizard", "Default");
    QString cellSpacing = QCoreApplication::translate("TableWizard", "Default");
    QString cellPadding = QCoreApplication::translate("TableWizard", "Default");
    // Cell texts, row by row; each row's texts become that row's cells, copied verbatim.
    QList<QStringList> rows{QStringList{QString()}};
};

// "<TABLE" with its attributes (background, border colour, border width, spacing, padding),
// ">", a line break, then for each row "<TR>", a line break, one "    <TD>text</TD>" line per
// cell and "</TR>" with no line break after it, and finally "</TABLE>". Lines end in CR LF.
QString buildTableMarkup(const TableOptions &options);
