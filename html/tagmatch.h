#pragma once

#include <QByteArrayView>

#include <optional>

// The start tag and the end tag of an element, found in a piece of HTML.
class TagMatch
{
public:
    // How far on each side of the caret the editor looks for the two tags: a page of any
    // size is searched in bounded time, and an element longer than this is not matched.
    static constexpr qsizetype window = 64 * 1024;

    struct Pair
    {
        qsizetype openStart = 0, openEnd = 0;     // "<x ...>"
        qsizetype closeStart = 0, closeEnd = 0;   // "</x>"
        bool operator==(const Pair &) const = default;
    };

    // The element under position in text: the one whose start or end tag position stands
    // inside, else the innermost one whose content holds position. Tags pair up by name in any
    // case, nested elements of the same name included; an end tag without a start tag, void
    // elements and self-closed tags pair with nothing, and comments, declarations, scripts and
    // style blocks hold no tags.
    static std::optional<Pair> around(QByteArrayView text, qsizetype position);

    // The bracket or quote that pairs with the one at at: ( ) [ ] { } < > nested within the
    // text, a quote with the other quote of the same attribute value in a tag. -1 when the
    // character at at is none of these or its partner is not in the text.
    static qsizetype partnerOf(QByteArrayView text, qsizetype at);
};
