/*
 * Lays items out from left to right and begins a new row when the next one no longer fits. A
 * single pass, arrange, both measures and places: heightForWidth runs it without moving anything
 * and setGeometry runs it with placing on, so the height promised and the height used come from
 * the same arithmetic. Items that report themselves empty, as those of hidden widgets do, are
 * skipped in every size computation and leave no gap.
 */
#include "flowlayout.h"

#include <QWidget>

#include <algorithm>
#include <vector>

FlowLayout::FlowLayout(int horizontalSpacing, int verticalSpacing)
    : horizontalSpacing(horizontalSpacing), verticalSpacing(verticalSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt gives nullptr once the list is empty, which ends the loop. The layout owns the items,
    // not the widgets they wrap.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    items.append(item);
}

int FlowLayout::count() const
{
    return int(items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    // QList::value gives a null pointer for an index out of range, which is how QLayout's callers
    // find the end.
    return items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items.size())
        return nullptr;
    return items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // A height of 0 does no harm: arrange reads only the position and width of the rectangle.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : items) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::sizeHint() const
{
    // All in one row.
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // Spacing goes between items only, so the first one adds none.
        width += (width > 0 ? horizontalSpacing : 0) + hint.width();
        height = std::max(height, hint.height());
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(), height + margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    struct Placed
    {
        QLayoutItem *item;
        QRect geometry;
    };
    std::vector<Placed> row;
    int y = area.y();
    int rowHeight = 0;
    // Each row's items are centred on the row's height, as a row of a grid would have them.
    const auto endRow = [&] {
        if (place) {
            for (const Placed &placed : row)
                placed.item->setGeometry(placed.geometry.translated(0, (rowHeight - placed.geometry.height()) / 2));
        }
        row.clear();
    };
    int x = area.x();
    for (QLayoutItem *item : items) {
        if (item->isEmpty())
            continue;
        // std::clamp needs a lower bound no greater than the upper, so the upper is raised to the
        // minimum width: in a row 50 wide, an item with a minimum of 80 gets 80.
        const int width = std::clamp(item->sizeHint().width(), item->minimumSize().width(),
                                     std::max(area.width(), item->minimumSize().width()));
        const int height = item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
        // The first test keeps a row's first item from wrapping and leaving an empty row behind.
        // With a width of 100 and a spacing of 5, items of 60 and 40 take two rows, since the
        // second would end at 65 + 40 = 105.
        if (x > area.x() && x + width > area.x() + area.width()) {
            endRow();
            x = area.x();
            y += rowHeight + verticalSpacing;
            rowHeight = 0;
        }
        row.push_back({item, QRect(x, y, width, height)});
        x += width + horizontalSpacing;
        rowHeight = std::max(rowHeight, height);
    }
    endRow();
    const QMargins margins = contentsMargins();
    // y already includes the top margin through area, so only the bottom one is added; with no
    // items the result is the two margins.
    return y + rowHeight - rect.y() + margins.bottom();
}
