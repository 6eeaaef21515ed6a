/*
 * Looks up a character reference by binary search over the table from all(), which must be in byte
 * order; "AMP" and "amp" are different names.
 */
#include "namedreferences.h"

#include <algorithm>

const NamedReference *NamedReferences::find(QByteArrayView name)
{
    const auto table = all();
    const auto it = std::lower_bound(table.begin(), table.end(), name,
                                     [](const NamedReference &r, QByteArrayView n) {
                                         return QByteArrayView(r.name) < n;
                                     });
    return it != table.end() && QByteArrayView(it->name) == name ? &*it : nullptr;
}
