#pragma once

#include <QByteArrayView>

#include <span>

// A named character reference: "&amp;" is {"amp", "&"}.
struct NamedReference
{
    const char *name;         // without "&" and ";"
    const char *characters;   // UTF-8, one or two characters
};

// The HTML 5 list of named character references, sorted by name (byte order).
class NamedReferences
{
public:
    static std::span<const NamedReference> all();
    // The reference of exactly that name (case counts), or null.
    static const NamedReference *find(QByteArrayView name);
};
