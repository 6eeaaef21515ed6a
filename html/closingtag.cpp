#include "closingtag.h"

#include "htmlelements.h"
#include "tagscanner.h"

QByteArray ClosingTag::after(QByteArrayView before)
{
    if (before.isEmpty() || before.back() != '>')
        return {};
    const QByteArrayView text = before.last(std::min(before.size(), window));
    // The last "<" before the ">" opens the tag, unless it stands inside a quoted value:
    // then an earlier one does, and reading the tag from it says where the tag ends.
    for (qsizetype at = text.lastIndexOf('<', text.size() - 1); at >= 0;
         at = at > 0 ? text.lastIndexOf('<', at - 1) : -1) {
        if (TagScanner::skipMarkup(text, at) >= 0)
            return {};
        TagScanner::Tag tag;
        if (!TagScanner::readTag(text, at, tag))
            return {};
        if (!tag.finished)
            continue;
        if (tag.end != text.size() || tag.closing || tag.selfClosing)
            return {};
        const QByteArrayView name = tag.name(text);
        if (HtmlElements::isVoid(name))
            return {};
        QByteArray closing = "</";
        closing.append(name).append('>');
        return closing;
    }
    return {};
}
