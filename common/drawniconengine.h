#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QPixmap>

#include <functional>

// An icon drawn in code, at the sizes it is shown at and only once it is shown: the toolbars
// hold some hundred of them, most on toolbars that are hidden or never reach the larger size.
// Each size is drawn once for the desktop's colours, again when they change; the disabled and
// selected looks come from Qt's own pixmap icon.
class DrawnIconEngine : public QIconEngine
{
public:
    using PixmapAt = std::function<QPixmap(int side)>;

    // An icon of side pixels a side, and twice that for high-density screens.
    static QIcon icon(int side, PixmapAt pixmapAt);

    DrawnIconEngine(int side, PixmapAt pixmapAt);
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    // The icon holding the drawn size that serves a request for size.
    QIcon &drawnFor(const QSize &size);

    int side;
    PixmapAt pixmapAt;
    QIcon drawn;
    bool small = false, large = false;   // which sizes drawn holds
    QRgb drawnOn = 0;                    // the ground they were drawn for
};
