#include "stylesheetmarkup.h"

#include <QLatin1StringView>
#include <QRegularExpression>

namespace {
QLatin1StringView latin1(std::string_view text)
{
    return QLatin1StringView(text.data(), qsizetype(text.size()));
}

// "#" before the digits of a colour from the table; nothing for a name outside it.
QString colourClause(const QString &name)
{
    const QString value = styleColourValue(name);
    return value.isEmpty() ? value : u'#' + value;
}

// A browser ignores a length without its unit: a bare number is taken as points. Anything
// else (a unit typed, a percentage, a word) is written as it was typed.
QString spacingLength(const QString &spacing)
{
    static const QRegularExpression bareNumber(QStringLiteral("^(\\s*[+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))(\\s*)$"));
    const QRegularExpressionMatch number = bareNumber.match(spacing);
    return number.hasMatch() ? number.captured(1) + u"pt" + number.captured(2) : spacing;
}

QLatin1StringView alignmentClause(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Centre:
        return QLatin1StringView(" text-align: center;");
    case TextAlignment::Right:
        return QLatin1StringView(" text-align: right;");
    case TextAlignment::Left:
        break;
    }
    // Shared by Left and any value outside the enumeration, so the function returns a clause on
    // every path.
    return QLatin1StringView(" text-align: left;");
}
} // namespace

QString styleColourValue(const QString &name)
{
    for (const StyleColour &colour : styleColours) {
        if (name == latin1(colour.name)
            || name == QCoreApplication::translate("StyleSheetEditor", colour.name.data()))
            return latin1(colour.value);
    }
    return {};
}

QString styleSheetMarkup(const StyleSheetOptions &options)
{
    QString rule = u"    BODY { font-size: " + options.size + u"pt; font-family: " + options.font
                   + u"; font-weight: ";
    rule += options.weight == FontWeight::Bold ? u"bold;" : u"normal;";
    if (options.italic)
        rule += u" font-style: italic;";
    rule += alignmentClause(options.alignment);
    if (!options.spacing.isEmpty())
        rule += u" text-indent: " + spacingLength(options.spacing);
    rule += u"; color: " + colourClause(options.textColour) + u"; background: "
            + colourClause(options.background) + u" }";
    return u"<STYLE TYPE=TEXT/CSS>\r\n<!--\r\n" + rule + u"\r\n-->\r\n</STYLE>";
}
