#pragma once

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

// The drawing grid and the colours shared by the program's toolbar icons, so that the
// toolbars look of one piece.
namespace IconPalette {

// Every icon is drawn on a grid of this many units a side, scaled to the pixmap.
inline constexpr qreal grid = 24;

inline const QColor ink(0x2c, 0x3e, 0x50);
inline const QColor accent(0x2f, 0x6f, 0xc0);
inline const QColor paper(0xff, 0xff, 0xff);
inline const QColor frameGrey(0x5d, 0x6d, 0x7e);

// A triangle filled with colour, without an outline: arrow heads and menu arrows.
inline void fillTriangle(QPainter &p, QPointF a, QPointF b, QPointF c, const QColor &colour)
{
    QPainterPath triangle;
    triangle.moveTo(a);
    triangle.lineTo(b);
    triangle.lineTo(c);
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(triangle);
}

// A transparent square of side pixels, drawn by draw on the grid.
template <typename Draw> QPixmap render(int side, Draw &&draw)
{
    QPixmap result(side, side);
    result.fill(Qt::transparent);
    QPainter p(&result);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(side / grid, side / grid);
    draw(p);
    return result;
}

} // namespace IconPalette
