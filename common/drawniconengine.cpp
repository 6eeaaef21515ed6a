/*
 * Serves an icon from at most two square pixmaps, each made by a callback when first needed.
 * Painting and pixmap requests both go through drawnFor(), which picks the size, fills the cache
 * and returns an ordinary pixmap icon that does the scaling.
 */
#include "drawniconengine.h"

#include "iconpalette.h"

#include <QPainter>

QIcon DrawnIconEngine::icon(int side, PixmapAt pixmapAt)
{
    return QIcon(new DrawnIconEngine(side, std::move(pixmapAt)));
}

DrawnIconEngine::DrawnIconEngine(int side, PixmapAt pixmapAt)
    : side(side), pixmapAt(std::move(pixmapAt))
{
}

QIcon &DrawnIconEngine::drawnFor(const QSize &size)
{
    // Drawn for other colours of the desktop: drawn again for these.
    const QRgb ground = IconPalette::ground().rgb();
    // rgb() is opaque and drawnOn starts at 0, so the first request also passes here.
    if (ground != drawnOn) {
        drawn = QIcon();
        small = large = false;
        drawnOn = ground;
    }
    // With side 24, a request for 24 by 24 gets the small drawing, 25 by 24 the large one.
    const bool wantsLarge = qMax(size.width(), size.height()) > side;
    bool &has = wantsLarge ? large : small;
    if (!has) {
        drawn.addPixmap(pixmapAt(wantsLarge ? 2 * side : side));
        has = true;
    }
    return drawn;
}

void DrawnIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // rect is in logical pixels: at ratio 2, 24 of them ask for 48.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    drawnFor(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap DrawnIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return drawnFor(size).pixmap(size, mode, state);
}

QSize DrawnIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // Square, and never larger than the larger size drawn, as a pixmap icon answers.
    const int edge = qMin(qMin(size.width(), size.height()), 2 * side);
    return QSize(edge, edge);
}

QList<QSize> DrawnIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    return {QSize(side, side), QSize(2 * side, 2 * side)};
}

QIconEngine *DrawnIconEngine::clone() const
{
    return new DrawnIconEngine(*this);
}

QString DrawnIconEngine::key() const
{
    return QStringLiteral("DrawnIconEngine");
}
