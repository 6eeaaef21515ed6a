/*
 * Draws the navigation pictures as vector shapes with QPainter. icon() hands DrawnIconEngine a
 * callable that leads back to pixmap(), which gets a painter from IconPalette::render() and picks
 * the drawing function for the picture. The drawing functions use fixed coordinates around (12,
 * 12), whatever side is asked for, and set their own pens and brushes.
 */
#include "navigationicons.h"

#include "drawniconengine.h"
#include "iconpalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace NavigationIcons {

namespace {

using IconPalette::grid;

const QColor outline(0x1f, 0x3b, 0x5c);
const QColor arrowTop(0x6f, 0xb3, 0xf2);
const QColor arrowBottom(0x1f, 0x6f, 0xc4);

// top and bottom are heights in drawing coordinates and should match the shape's extent; beyond
// them the end colours simply continue.
QLinearGradient verticalFill(qreal top, qreal bottom, const QColor &from, const QColor &to)
{
    QLinearGradient fill(0, top, 0, bottom);
    fill.setColorAt(0, from);
    fill.setColorAt(1, to);
    return fill;
}

// A broad arrow pointing right; Back draws it mirrored.
void drawArrow(QPainter &p)
{
    const QPolygonF arrow{QPointF(2.5, 9), QPointF(12, 9), QPointF(12, 3.5), QPointF(21.5, 12),
                          QPointF(12, 20.5), QPointF(12, 15), QPointF(2.5, 15)};
    p.setPen(QPen(outline, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(verticalFill(3.5, 20.5, arrowTop, arrowBottom));
    p.drawPolygon(arrow);
}

void drawStop(QPainter &p)
{
    QRadialGradient disc(QPointF(9, 8), 14);
    disc.setColorAt(0, QColor(0xf8, 0x7a, 0x6e));
    disc.setColorAt(1, QColor(0xc6, 0x28, 0x28));
    p.setPen(QPen(QColor(0x7f, 0x16, 0x16), 1.2));
    p.setBrush(disc);
    p.drawEllipse(QPointF(12, 12), 9.8, 9.8);
    p.setPen(QPen(Qt::white, 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(16, 16));
    p.drawLine(QPointF(16, 8), QPointF(8, 16));
}

void drawRefresh(QPainter &p)
{
    const QColor green(0x2e, 0x8b, 0x3e);
    const QRectF circle(4.5, 4.5, 15, 15);
    // Three quarters of a circle and a bit, open at the top right where the head sits.
    p.setBrush(Qt::NoBrush);
    // The same arc is stroked twice, 4.2 wide in dark green and then 2.2 in light green, which
    // leaves a dark rim of 1.0 on either side.
    p.setPen(QPen(QColor(0x1b, 0x5e, 0x20), 4.2, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock: this
    // arc starts at 70 and sweeps 290 to 360, leaving the gap from 0 to 70.
    p.drawArc(circle, 70 * 16, 290 * 16);
    p.setPen(QPen(QColor(0x5c, 0xc0, 0x6a), 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(circle, 70 * 16, 290 * 16);
    // The head, at the arc's end (angle 70 degrees), pointing along the turn.
    const QPolygonF head{QPointF(10.5, 0.8), QPointF(17.5, 4.2), QPointF(11.2, 9.4)};
    p.setPen(QPen(QColor(0x1b, 0x5e, 0x20), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(green);
    p.drawPolygon(head);
}

void drawHome(QPainter &p)
{
    // Walls, then the roof over them, the chimney behind it and a door.
    p.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(0xa1, 0x47, 0x2e));
    // Painted before the roof, so that the roof's slope crosses in front of the chimney.
    p.drawRect(QRectF(15.5, 3.5, 3, 6));
    p.setBrush(verticalFill(10, 21, QColor(0xff, 0xf4, 0xd6), QColor(0xf0, 0xd6, 0x9a)));
    p.drawRect(QRectF(5, 11, 14, 10));
    const QPolygonF roof{QPointF(1.5, 12.5), QPointF(12, 2.5), QPointF(22.5, 12.5),
                         QPointF(20.2, 12.5), QPointF(12, 5), QPointF(3.8, 12.5)};
    p.setPen(QPen(QColor(0x7f, 0x1d, 0x12), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(QColor(0xd8, 0x43, 0x2b));
    p.drawPolygon(roof);
    p.setPen(QPen(outline, 1.0));
    p.setBrush(QColor(0x6d, 0x4c, 0x41));
    p.drawRect(QRectF(10, 14.5, 4, 6.5));
}

void drawSearch(QPainter &p)
{
    // The handle first, so the lens rim covers its end.
    p.setPen(QPen(QColor(0x4e, 0x34, 0x2e), 3.6, Qt::SolidLine, Qt::RoundCap));
    // The rim, of radius 7 round (10, 10), meets the diagonal near 14.95, so a handle starting at
    // 15 joins it without a gap.
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    QRadialGradient glass(QPointF(7.5, 7.5), 9);
    glass.setColorAt(0, QColor(0xff, 0xff, 0xff));
    glass.setColorAt(1, QColor(0xb3, 0xdb, 0xf7));
    p.setPen(QPen(QColor(0x45, 0x5a, 0x64), 2.2));
    p.setBrush(glass);
    p.drawEllipse(QPointF(10, 10), 7, 7);
    // A glint on the glass.
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(5.5, 5.5, 9, 9), 100 * 16, 70 * 16);
}

} // namespace

QPixmap pixmap(Picture picture, int side)
{
    return IconPalette::render(side, [picture](QPainter &p) {
        // A picture without a case here paints nothing, so a new Picture value needs its own.
        switch (picture) {
        case Picture::Back:
            // The later transform acts on points first: x becomes -x, then grid - x, so the tip at
            // 21.5 lands at grid - 21.5. In the other order the arrow would fall at negative x,
            // outside the picture.
            p.translate(grid, 0);
            p.scale(-1, 1);
            drawArrow(p);
            break;
        case Picture::Forward:
            drawArrow(p);
            break;
        case Picture::Stop:
            drawStop(p);
            break;
        case Picture::Refresh:
            drawRefresh(p);
            break;
        case Picture::Home:
            drawHome(p);
            break;
        case Picture::Search:
            drawSearch(p);
            break;
        }
    });
}

QIcon icon(Picture picture)
{
    return DrawnIconEngine::icon(iconSide, [picture](int side) { return pixmap(picture, side); });
}

} // namespace NavigationIcons
