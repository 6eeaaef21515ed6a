#pragma once

#include <QByteArrayView>

#include <span>

// One element of HTML 4.01 or HTML 5.
struct HtmlElement
{
    const char *name;            // lower case
    bool hasEndTag;              // false: a void element, which is never closed
    std::span<const char *const> attributes;   // its own, beside the global ones
};

// The one table of HTML elements and their attributes, sorted by name.
class HtmlElements
{
public:
    static std::span<const HtmlElement> all();
    // The attributes every element takes (core, language and event attributes).
    static std::span<const char *const> globalAttributes();
    // The element of that name in any case, or null for a name HTML does not know.
    static const HtmlElement *find(QByteArrayView name);
    // Whether the name is that of a void element (BR, IMG, ...), in any case.
    static bool isVoid(QByteArrayView name);
};
