#pragma once

#include <QByteArrayView>

#include <vector>

// The tags of a piece of HTML, read from left to right. Comments, declarations (<!...>),
// processing instructions (<?...?>) and the content of SCRIPT and STYLE blocks hold no tags.
// A piece may begin or end in the middle of the page: what lies outside it is not known.
class TagScanner
{
public:
    struct Tag
    {
        qsizetype start = 0;     // of "<"
        qsizetype end = 0;       // after ">", or the end of the text for an unfinished tag
        qsizetype nameStart = 0;
        qsizetype nameEnd = 0;
        bool closing = false;       // </x>
        bool selfClosing = false;   // <x/>
        bool finished = true;       // false: the text ended before its ">"
        char openQuote = 0;         // of an unfinished tag: the quote of a value left open
        QByteArrayView name(QByteArrayView text) const
        {
            return text.sliced(nameStart, nameEnd - nameStart);
        }
    };

    static bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isNameChar(char c)
    {
        return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == ':' || c == '_';
    }
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

    // The tag that begins with the "<" at start, its attribute values' quotes respected, or
    // nothing when no tag begins there (a lone "<", a comment, "<!...>", "<?...>").
    static bool readTag(QByteArrayView text, qsizetype start, Tag &tag);
    // Every tag of the text, in order.
    static std::vector<Tag> tags(QByteArrayView text);
    // Where what begins at position start ends: after "-->" of a comment, ">" of "<!...>" or
    // "<?...>"; -1 when no such thing begins there.
    static qsizetype skipMarkup(QByteArrayView text, qsizetype start);
    // Where the text a tag opens ends when it holds no tags (after <SCRIPT> and <STYLE>): at
    // the "<" of the end tag, or at the end of text; -1 for any other tag.
    static qsizetype rawTextEnd(QByteArrayView text, const Tag &tag);
};
