#include "tagmatch.h"

#include "htmlelements.h"
#include "tagscanner.h"

#include <vector>

std::optional<TagMatch::Pair> TagMatch::around(QByteArrayView text, qsizetype position)
{
    const std::vector<TagScanner::Tag> tags = TagScanner::tags(text);
    std::vector<Pair> pairs;
    std::vector<const TagScanner::Tag *> open;
    for (const TagScanner::Tag &tag : tags) {
        const QByteArrayView name = tag.name(text);
        if (!tag.closing) {
            if (tag.finished && !tag.selfClosing && !HtmlElements::isVoid(name))
                open.push_back(&tag);
            continue;
        }
        // An end tag closes the latest open element of its name, and with it those left open
        // inside it (a P or LI without its end tag).
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            if ((*it)->name(text).compare(name, Qt::CaseInsensitive) == 0) {
                pairs.push_back({(*it)->start, (*it)->end, tag.start, tag.end});
                open.erase(std::next(it).base(), open.end());
                break;
            }
        }
    }
    std::optional<Pair> inner;
    for (const Pair &pair : pairs) {
        const bool onTag = (position > pair.openStart && position < pair.openEnd)
            || (position > pair.closeStart && position < pair.closeEnd);
        if (onTag)
            return pair;
        if (position >= pair.openEnd && position <= pair.closeStart
            && (!inner || pair.openStart > inner->openStart))
            inner = pair;
    }
    // The caret inside a tag that pairs with nothing matches nothing.
    for (const TagScanner::Tag &tag : tags)
        if (position > tag.start && position < tag.end)
            return std::nullopt;
    return inner;
}
