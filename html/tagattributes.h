#pragma once

#include "tagscanner.h"

#include <QByteArray>
#include <QByteArrayView>

// The attributes of a start tag, read as a browser reads them: a name, then "=" and a value in
// double quotes, in single quotes or unquoted, or a name alone. Nothing is allocated: the
// reader walks the tag's bytes and hands out offsets into the text.
class TagAttributes
{
public:
    struct Attribute
    {
        qsizetype nameStart = 0;
        qsizetype nameEnd = 0;
        qsizetype valueStart = -1;   // the value without its quotes; -1 for a name alone
        qsizetype valueEnd = -1;
        char quote = 0;              // '"', '\'' or 0 for an unquoted value
        bool closed = true;          // false: the tag ended before the value's closing quote

        QByteArrayView name(QByteArrayView text) const { return text.sliced(nameStart, nameEnd - nameStart); }
        QByteArrayView value(QByteArrayView text) const
        {
            return valueStart < 0 ? QByteArrayView() : text.sliced(valueStart, valueEnd - valueStart);
        }
        bool hasValue() const { return valueStart >= 0; }
        bool isNamed(QByteArrayView text, QByteArrayView lowerName) const
        {
            return nameEnd - nameStart == lowerName.size()
                && name(text).compare(lowerName, Qt::CaseInsensitive) == 0;
        }
    };

    // The attributes of tag, a start tag read from text by TagScanner.
    TagAttributes(QByteArrayView text, const TagScanner::Tag &tag);

    // The next attribute; false when there is none left.
    bool next(Attribute &attribute);

    // The first attribute of that name (lower case, compared in any case) of the tag.
    static bool find(QByteArrayView text, const TagScanner::Tag &tag, QByteArrayView lowerName,
                     Attribute &attribute);

    // An attribute value with its character references (&amp;, &#38;, &#x26;, &eacute;...)
    // turned into their characters, as UTF-8. A "&" that starts no known reference stays.
    static QByteArray decodeReferences(QByteArrayView value);

private:
    QByteArrayView text;
    qsizetype at;
    qsizetype end;   // where the attributes end: at the ">" or the end of an unfinished tag
};
