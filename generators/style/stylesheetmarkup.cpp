/*
 * Turns the style editor's choices into the text of a STYLE block. styleSheetMarkup() joins the
 * clauses in a fixed order, taking colour values from the table and copying typed texts as they
 * are.
 */
#include "stylesheetmarkup.h"

#include <QLatin1StringView>

namespace {
QLatin1StringView latin1(std::string_view text)
{
    return QLatin1StringView(text.data(), qsizetype(text.size()));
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
        if (name == latin1(colour.name))
            return latin1(colour.value);
    }
    return {};
}

QString styleSheetMarkup(const StyleSheetOptions &options)
{
    QString rule = u"    { font-size: " + options.size + u"pt; font-family: " + options.font
                   + u"; font-weight: ";
    rule += options.weight == FontWeight::Bold ? u"bold;" : u"normal;";
    if (options.italic)
        rule += u" font-style: italic;";
    rule += alignmentClause(options.alignment);
    // This clause carries no closing semicolon, because the "; color" that follows supplies it:
    // spacing "1" reads " text-indent: 1; color: ".
    if (!options.spacing.isEmpty())
        rule += u" text-indent: " + options.spacing;
    rule += u"; color: " + styleColourValue(options.textColour) + u"; background: "
            + styleColourValue(options.background) + u" }";
    return u"<STYLE TYPE=TEXT/CSS>\r\n<!--\r\n" + rule + u"\r\n-->\r\n</STYLE>";
}
