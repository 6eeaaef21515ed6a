/*
 * Turns a list kind and its items into an HTML list block; with no items, only the two tag lines
 * remain.
 */
#include "listmarkup.h"

QString listMarkup(const ListOptions &options)
{
    const bool ordered = options.kind == ListKind::Ordered;
    QString block = ordered ? QStringLiteral("<OL>\r\n") : QStringLiteral("<UL>\r\n");
    for (const QString &item : options.items)
        block += u"    <LI>" + item + u"</LI>\r\n";
    block += ordered ? u"</OL>\r\n" : u"</UL>\r\n";
    return block;
}
