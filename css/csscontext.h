#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// What may be completed at a place in an HTML page's CSS: inside a STYLE block or a STYLE
// attribute, the name of a property where one starts, or a value of the property whose value
// is being written. The same shape as CompletionContext, for the same completion list.
struct CssContext
{
    enum class Kind { None, Property, Value };
    enum class Where { Nowhere, StyleBlock, StyleAttribute };

    // The text before the place is read this far back at most: a STYLE block that starts
    // further back is not seen.
    static constexpr qsizetype window = 16384;

    Kind kind = Kind::None;
    Where where = Where::Nowhere;
    qsizetype wordLength = 0;   // the bytes of the word typed so far, just before the place
    QByteArray prefix;          // those bytes
    QByteArray property;        // for Value: the property, in small letters

    // before: the page up to the place (only its last window bytes are read).
    static CssContext at(QByteArrayView before);
    // The same inside CSS text alone: a style sheet, or (declarations) the declarations of a
    // STYLE attribute.
    static CssContext inCss(QByteArrayView css, bool declarations);

    // The names that complete the prefix, in small letters (a font name as it is written),
    // sorted: property names, or the values of the property with the colour names for a
    // property that takes a colour, and inherit, initial and unset.
    QStringList candidates() const;
};
