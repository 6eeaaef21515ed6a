/*
 * Works out what name is being typed at the end of a text and which known names complete it.
 * CompletionContext::at scans back from the end and sets the kind, the prefix and, for an
 * attribute, the element; candidates() then turns these into a sorted list without looking at the
 * text again. A kind of None yields an empty list.
 */
#include "completioncontext.h"

#include "htmlelements.h"
#include "namedreferences.h"
#include "tagscanner.h"

#include <algorithm>

namespace {

bool isReferenceChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Whether a name typed so far asks for lower case: it has a letter and no capital.
bool wantsLowerCase(QByteArrayView prefix)
{
    // "hr" gives true; "Hr", "" and "1" give false, and candidates() then offers elements and
    // attributes in capitals.
    bool letter = false;
    for (char c : prefix) {
        if (c >= 'A' && c <= 'Z')
            return false;
        letter = letter || (c >= 'a' && c <= 'z');
    }
    return letter;
}

// The start tag that the end of text stands in, outside its quoted values: the position of
// its "<", or -1.
qsizetype openStartTag(QByteArrayView text)
{
    const qsizetype open = text.lastIndexOf('<');
    if (open < 0)
        return -1;
    // A tag that is finished, or that ends inside an open quote, has no place for an attribute
    // name.
    TagScanner::Tag tag;
    if (TagScanner::skipMarkup(text, open) >= 0 || !TagScanner::readTag(text, open, tag)
        || tag.finished || tag.closing || tag.openQuote)
        return -1;
    return open;
}

} // namespace

CompletionContext CompletionContext::at(QByteArrayView before)
{
    const QByteArrayView text = before.last(std::min(before.size(), window));
    CompletionContext context;
    qsizetype start = text.size();
    while (start > 0 && isReferenceChar(text[start - 1]))
        --start;
    // References are tried first: "&am" stops at "&" with the prefix "am".
    if (start > 0 && text[start - 1] == '&') {
        context.kind = Kind::Reference;
    } else {
        // Starts over from the end, because tag names follow TagScanner's own character rule.
        start = text.size();
        while (start > 0 && TagScanner::isNameChar(text[start - 1]))
            --start;
        // An empty word passes, so right after "<" every element is offered.
        if (start < text.size() && !TagScanner::isNameStart(text[start]))
            return context;
        const char previous = start > 0 ? text[start - 1] : 0;
        if (previous == '<' || (previous == '/' && start > 1 && text[start - 2] == '<')) {
            context.kind = Kind::Element;
        } else if (TagScanner::isSpace(previous)) {
            // In "<a hr" the text before the word is "<a ", so the element is "a" and the prefix
            // "hr".
            const qsizetype open = openStartTag(text.first(start));
            if (open < 0)
                return context;
            TagScanner::Tag tag;
            TagScanner::readTag(text, open, tag);
            context.kind = Kind::Attribute;
            context.element = tag.name(text).toByteArray();
        } else {
            return context;
        }
    }
    context.prefix = text.sliced(start).toByteArray();
    context.wordLength = context.prefix.size();
    return context;
}

QStringList CompletionContext::candidates() const
{
    QStringList names;
    const bool lower = wantsLowerCase(prefix);
    const auto offer = [&](const char *name) {
        const QByteArrayView n(name);
        if (n.size() >= prefix.size()
            && n.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0)
            names << (lower ? QString::fromLatin1(name) : QString::fromLatin1(name).toUpper());
    };
    switch (kind) {
    case Kind::None:
        break;
    case Kind::Element:
        for (const HtmlElement &element : HtmlElements::all())
            offer(element.name);
        break;
    case Kind::Attribute:
        for (const char *name : HtmlElements::globalAttributes())
            offer(name);
        if (const HtmlElement *own = HtmlElements::find(element))
            for (const char *name : own->attributes)
                offer(name);
        names.removeDuplicates();
        break;
    case Kind::Reference:
        // Unlike tags, references are matched and offered in their own case, since &Eacute; and
        // &eacute; are different characters.
        for (const NamedReference &reference : NamedReferences::all())
            if (QByteArrayView(reference.name).startsWith(prefix))
                names << QString::fromLatin1(reference.name);
        break;
    }
    std::sort(names.begin(), names.end());
    return names;
}
