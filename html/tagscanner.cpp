/*
 * Reads HTML bytes from left to right into a list of tags. tags() goes from one "<" to the next:
 * skipMarkup() steps over comments and declarations, readTag() reads a tag, and rawTextEnd() then
 * tells where to go on after the start of a script or style block. The helpers share no state,
 * only offsets into the same text.
 */
#include "tagscanner.h"

#include <algorithm>

namespace {

bool startsWithIgnoringCase(QByteArrayView text, qsizetype at, QByteArrayView word)
{
    return at + word.size() <= text.size()
        && text.sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

} // namespace

qsizetype TagScanner::rawTextEnd(QByteArrayView text, const Tag &tag)
{
    const QByteArrayView name = tag.name(text);
    // Asked of every tag: the length tells most apart before the letters are compared.
    if (tag.closing || tag.selfClosing || !tag.finished || (name.size() != 6 && name.size() != 5)
        || (name.compare("script", Qt::CaseInsensitive) != 0
            && name.compare("style", Qt::CaseInsensitive) != 0))
        return -1;
    const qsizetype from = tag.end;
    for (qsizetype at = text.indexOf('<', from); at >= 0; at = text.indexOf('<', at + 1)) {
        // The name must end there: "</scripts>" does not close a script. Text that stops right
        // after the name does count.
        if (at + 1 < text.size() && text[at + 1] == '/' && startsWithIgnoringCase(text, at + 2, name)
            && (at + 2 + name.size() >= text.size()
                || !TagScanner::isNameChar(text[at + 2 + name.size()])))
            return at;
    }
    return text.size();
}

qsizetype TagScanner::skipMarkup(QByteArrayView text, qsizetype start)
{
    if (start + 1 >= text.size() || text[start] != '<')
        return -1;
    // Tested before the other "<!" forms, because a comment may hold a ">" that does not end it.
    if (text.sliced(start).startsWith("<!--")) {
        const qsizetype close = text.indexOf("-->", start + 4);
        return close < 0 ? text.size() : close + 3;
    }
    if (text[start + 1] == '!' || text[start + 1] == '?') {
        const qsizetype close = text.indexOf('>', start + 2);
        return close < 0 ? text.size() : close + 1;
    }
    return -1;
}

bool TagScanner::readTag(QByteArrayView text, qsizetype start, Tag &tag)
{
    qsizetype at = start + 1;
    tag = Tag{};
    tag.start = start;
    if (at < text.size() && text[at] == '/') {
        tag.closing = true;
        ++at;
    }
    if (at >= text.size() || !isNameStart(text[at]))
        return false;
    tag.nameStart = at;
    while (at < text.size() && isNameChar(text[at]))
        ++at;
    tag.nameEnd = at;
    char quote = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            tag.end = at + 1;
            tag.selfClosing = !tag.closing && text[at - 1] == '/';
            return true;
        } else if (c == '<') {
            // A tag left unfinished before the next one.
            break;
        }
    }
    // Reached at the end of the text or at a "<" outside quotes. In the second case end stands on
    // that "<", so tags() reads the next tag from there.
    tag.end = at;
    tag.finished = false;
    tag.openQuote = quote;
    return true;
}

std::vector<TagScanner::Tag> TagScanner::tags(QByteArrayView text)
{
    std::vector<Tag> found;
    // Pages hold a tag every few dozen bytes: one allocation, not a dozen growing ones.
    found.reserve(std::size_t(std::min<qsizetype>(text.size() / 32, 8192)));
    qsizetype at = text.indexOf('<');
    while (at >= 0 && at < text.size()) {
        // Has to come before readTag(), which refuses a comment but would leave the scan to find
        // the tags inside it.
        const qsizetype skipped = skipMarkup(text, at);
        if (skipped >= 0) {
            at = text.indexOf('<', skipped);
            continue;
        }
        Tag tag;
        if (!readTag(text, at, tag)) {
            at = text.indexOf('<', at + 1);
            continue;
        }
        found.push_back(tag);
        const qsizetype raw = rawTextEnd(text, tag);
        // After a script or style start tag the scan resumes at the "<" of the end tag, so that
        // tag is listed too; without one the offset is the text's size and the loop ends.
        at = text.indexOf('<', raw >= 0 ? raw : tag.end);
    }
    return found;
}
