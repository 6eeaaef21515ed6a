#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <cmath>

// The drawing grid and the colours shared by the program's toolbar icons, so that the
// toolbars look of one piece.
namespace IconPalette {

// Every icon is drawn on a grid of this many units a side, scaled to the pixmap.
inline constexpr qreal grid = 24;

inline const QColor ink(0x2c, 0x3e, 0x50);
inline const QColor accent(0x2f, 0x6f, 0xc0);
inline const QColor paper(0xff, 0xff, 0xff);
inline const QColor frameGrey(0x5d, 0x6d, 0x7e);

// The ground the toolbars draw the icons on: the desktop's windows.
inline QColor ground()
{
    return QGuiApplication::palette().color(QPalette::Window);
}

// How far apart two colours stand to the eye, as WCAG measures it: 1 (the same) to 21.
inline double contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &c) {
        const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour for strokes drawn straight on the ground, with nothing of the icon's own behind
// them: on a dark desktop lightened, its hue kept, until it stands out there; on a light one
// as it is.
inline QColor onGround(const QColor &colour)
{
    const QColor behind = ground();
    if (behind.lightness() >= 128)
        return colour;
    QColor shown = colour.toHsl();
    for (int step = 0; step < 40 && contrast(shown, behind) < 4.5; ++step)
        shown.setHsl(shown.hslHue(), shown.hslSaturation(), std::min(shown.lightness() + 8, 255), shown.alpha());
    return shown.toRgb();
}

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
