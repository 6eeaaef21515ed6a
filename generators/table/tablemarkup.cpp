/*
 * Turns the table wizard's choices into HTML text in one pass: the opening tag with its optional
 * attributes, then the rows and their cells. Each attribute helper returns either a whole
 * attribute with its leading space or an empty string, so buildTableMarkup can append the results
 * without testing any choice itself.
 */
#include "tablemarkup.h"

namespace {

const TableColour *findColour(const QString &name)
{
    for (const TableColour &colour : tableColours) {
        if (name == QLatin1String(colour.name) || name == QCoreApplication::translate("TableWizard", colour.name))
            return &colour;
    }
    return nullptr;
}

bool isNumberChoice(const QString &text)
{
    for (const char *choice : tableNumberChoices) {
        if (text == QLatin1String(choice))
            return true;
    }
    return false;
}

QString colourAttribute(const char *attribute, const QString &name)
{
    if (const TableColour *colour = findColour(name))
        return u' ' + QLatin1String(attribute) + u"=\"" + QLatin1String(colour->hex) + u'"';
    return QString();
}

QString numberAttribute(const char *attribute, const QString &text)
{
    // The text goes out unquoted, which holds because only a listed digit gets this far: "3" for
    // BORDER gives " BORDER=3", while "03" or "Default" gives nothing.
    if (isNumberChoice(text))
        return u' ' + QLatin1String(attribute) + u'=' + text;
    return QString();
}

} // namespace

QString buildTableMarkup(const TableOptions &options)
{
    QString markup = QStringLiteral("<TABLE");
    markup += colourAttribute("BGCOLOR", options.background);
    markup += colourAttribute("COLOR", options.borderColour);
    markup += numberAttribute("BORDER", options.borderWidth);
    markup += numberAttribute("CELLSPACING", options.cellSpacing);
    markup += numberAttribute("CELLPADDING", options.cellPadding);
    markup += u">\r\n";
    for (const QStringList &row : options.rows) {
        markup += u"<TR>\r\n";
        for (const QString &cell : row)
            markup += u"    <TD>" + cell + u"</TD>\r\n";
        // Deliberately no line break: the next row, or "</TABLE>", follows on the same line.
        markup += u"</TR>";
    }
    markup += u"</TABLE>";
    return markup;
}
