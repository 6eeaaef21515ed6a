#pragma once

#include <QString>
#include <QStringList>

enum class ListKind { Ordered, Unordered };

// What the list editor turns into markup.
struct ListOptions
{
    ListKind kind = ListKind::Ordered;
    QStringList items;   // in order, empty items included
};

// The list block: the start tag on a line of its own, one indented LI line per item with the
// text copied verbatim (nothing escaped), the end tag on a line of its own; every line ends in
// CR LF, the last one included.
QString listMarkup(const ListOptions &options);
