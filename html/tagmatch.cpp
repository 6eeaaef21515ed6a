/*
 * Finds the partner of a tag, bracket or quote in a piece of HTML. around() takes the tags from
 * TagScanner in text order, pairs them with a stack of open elements, and only then picks the pair
 * for the position. partnerOf() reads the characters directly and counts nesting, or hands a quote
 * to quotePartner(). Positions are byte offsets into the text given.
 */
#include "tagmatch.h"

#include "htmlelements.h"
#include "tagscanner.h"

#include <cstring>
#include <vector>

std::optional<TagMatch::Pair> TagMatch::around(QByteArrayView text, qsizetype position)
{
    const std::vector<TagScanner::Tag> tags = TagScanner::tags(text);
    std::vector<Pair> pairs;
    // Points into tags, which must therefore not grow or change while this stack is in use.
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
            const QByteArrayView openName = (*it)->name(text);
            if (openName.size() == name.size() && openName.compare(name, Qt::CaseInsensitive) == 0) {
                pairs.push_back({(*it)->start, (*it)->end, tag.start, tag.end});
                // next(it).base() stands on the matched element itself, so it goes along with
                // those opened after it. In "<b><i></b>" the end tag drops both and leaves one
                // pair, 0 to 3 and 6 to 10.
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
        // Both ends of the content count: in "<b>x</b>" positions 3 and 4 match. Of nested pairs
        // the one that opens last is the innermost.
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

namespace {

qsizetype quotePartner(QByteArrayView text, qsizetype at)
{
    const qsizetype open = text.lastIndexOf('<', at);
    if (open < 0)
        return -1;
    // The quotes of a tag pair up from its start; the one at at is an opening or a closing one.
    char quote = 0;
    qsizetype opened = -1;
    for (qsizetype i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) {
                if (i == at)
                    return opened;
                if (opened == at)
                    return i;
                quote = 0;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
            opened = i;
        } else if (c == '>' || c == '<') {
            break;
        }
        if (i > at && !quote)
            break;
    }
    return -1;
}

} // namespace

qsizetype TagMatch::partnerOf(QByteArrayView text, qsizetype at)
{
    if (at < 0 || at >= text.size())
        return -1;
    const char c = text[at];
    if (c == '"' || c == '\'')
        return quotePartner(text, at);
    constexpr char opening[] = "([{<";
    constexpr char closing[] = ")]}>";
    const char *o = std::strchr(opening, c);
    const char *k = std::strchr(closing, c);
    // strchr also finds the null that ends each string, so a null byte in the text has to be
    // turned away here.
    if (!c || (!o && !k))
        return -1;
    const char self = c;
    const char other = o ? closing[o - opening] : opening[k - closing];
    const qsizetype step = o ? 1 : -1;
    // The bracket at at makes the depth 1; in "(a(b)c)" it is 2 at offset 2, 1 at 4 and 0 at 6,
    // the partner. Other kinds of bracket are not counted.
    int depth = 0;
    for (qsizetype i = at; i >= 0 && i < text.size(); i += step) {
        if (text[i] == self)
            ++depth;
        else if (text[i] == other && --depth == 0)
            return i;
    }
    return -1;
}
