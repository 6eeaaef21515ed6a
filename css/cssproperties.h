#pragma once

#include <QByteArrayView>

#include <span>

// One CSS property the completion offers, with the keywords it takes.
struct CssProperty
{
    const char *name;                          // small letters
    std::span<const char *const> keywords;     // its own values
    std::span<const char *const> moreKeywords; // a set of values it shares with others
    bool takesColour;                          // colour names too
};

// The one table of CSS properties, their keyword values and the named colours, sorted by name.
class CssProperties
{
public:
    static std::span<const CssProperty> all();
    // The property of that name in any case, or null.
    static const CssProperty *find(QByteArrayView name);
    // The colours CSS knows by name, "transparent" and "currentcolor" among them.
    static std::span<const char *const> colourNames();
    // inherit, initial, unset: the values every property takes.
    static std::span<const char *const> globalKeywords();
};
