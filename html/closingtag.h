#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The end tag that belongs after a start tag just finished by typing its ">".
class ClosingTag
{
public:
    // The start tag is looked for this far back at most.
    static constexpr qsizetype window = 4096;

    // before: the text up to and with the ">" just typed (only its last window bytes are
    // read). The end tag of the element it opens, its name written as in the start tag:
    // "<B>" gives "</B>", "<p class=x>" gives "</p>". Empty after an end tag, a void element
    // (BR, IMG, ...), a self-closed tag (<x/>), a comment, "<!...>", "<?...>", or a ">" that
    // ends no tag.
    static QByteArray after(QByteArrayView before);
};
