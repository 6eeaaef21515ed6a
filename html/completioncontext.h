#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// What may be completed at a place in HTML text: an element name after "<", an attribute
// of the element after a space in its start tag, a character reference after "&".
struct CompletionContext
{
    enum class Kind { None, Element, Attribute, Reference };

    // The text before the place is read this far back at most.
    static constexpr qsizetype window = 4096;

    Kind kind = Kind::None;
    qsizetype wordLength = 0;   // the bytes of the name typed so far, just before the place
    QByteArray prefix;          // those bytes
    QByteArray element;         // for Attribute: the element whose start tag it is

    // before: the text up to the place (only its last window bytes are read).
    static CompletionContext at(QByteArrayView before);

    // The names that complete the prefix, sorted. Element and attribute names come in upper
    // case, as the program's own snippets are written, unless the prefix is in lower case.
    // A reference comes as its name, without "&" and ";".
    QStringList candidates() const;
};
