#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// The outline of a page: its headings H1 to H6 and the elements that can be linked to (an
// ID, or the NAME of an A), in the order of the page. A pure function of the text: it may be
// run on a thread of its own over a copy, after the user stops typing.
namespace Outline {

struct Entry
{
    enum class Kind { Heading, Anchor };
    Kind kind = Kind::Heading;
    int level = 0;             // 1 to 6 for a heading, 0 for an anchor
    QString text;              // a heading's text, its tags left out and blanks run together
    QByteArray element;        // the element's name, in capitals
    QString id;                // its ID (or an A's NAME), when it has one
    qsizetype position = 0;    // of its "<", in bytes of the text as the editor holds it (UTF-8)
    int line = 0;              // from 1

    friend bool operator==(const Entry &, const Entry &) = default;
};

// A heading's text is cut at this many characters.
inline constexpr qsizetype longestText = 120;

std::vector<Entry> of(QByteArrayView page);

} // namespace Outline
