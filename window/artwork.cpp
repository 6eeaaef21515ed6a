/*
 * Paints the program's icon and splash picture with QPainter at run time. Both lay the same quill
 * over a gradient, through drawQuill(), and the splash adds its texts at fractions of the given
 * size. Pixmaps and fonts need the QGuiApplication to exist before either function is called.
 */
#include "artwork.h"

#include <QCoreApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Artwork {

namespace {

// A quill pen across a square of the given side, its nib at the bottom left.
void drawQuill(QPainter &p, qreal side, const QColor &feather, const QColor &shaft)
{
    p.save();
    // From here coordinates and pen widths are hundredths of the side: at a side of 50 the shaft's
    // width of 3 comes out as 1.5 pixels. The restore() at the end gives the caller its own scale,
    // pen and brush back.
    p.scale(side / 100.0, side / 100.0);
    QPainterPath vane;
    // The outline climbs from near the nib to the tip at (90, 8) and returns along the other edge;
    // y grows downwards.
    vane.moveTo(18, 84);
    vane.cubicTo(30, 50, 55, 22, 90, 8);
    vane.cubicTo(84, 34, 62, 62, 26, 80);
    vane.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(feather);
    p.drawPath(vane);
    p.setPen(QPen(shaft, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 92), QPointF(84, 16));
    p.setPen(QPen(shaft, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 62), QPointF(52, 58));
    p.drawLine(QPointF(52, 48), QPointF(64, 44));
    p.restore();
}

QPixmap iconPixmap(int side)
{
    QPixmap pixmap(side, side);
    // A new pixmap holds undefined pixels; this fill keeps the corners outside the rounded square
    // clear.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, side);
    background.setColorAt(0, QColor(0x2a, 0x5d, 0x9f));
    background.setColorAt(1, QColor(0x14, 0x33, 0x5e));
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    p.drawRoundedRect(QRectF(0, 0, side, side), side * 0.18, side * 0.18);
    drawQuill(p, side, QColor(0xf4, 0xf1, 0xe6), QColor(0xe0, 0xa8, 0x3a));
    return pixmap;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    // Each size is drawn afresh instead of being scaled from one picture, and the corners keep
    // their proportion: the radius is 2.88 pixels at 16 and 23.04 at 128.
    for (const int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(iconPixmap(side));
    return icon;
}

QPixmap splashPicture(QSize size)
{
    QPixmap pixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, size.width(), size.height());
    background.setColorAt(0, QColor(0x1d, 0x4b, 0x8a));
    background.setColorAt(1, QColor(0x0c, 0x22, 0x44));
    p.fillRect(pixmap.rect(), background);

    const qreal quillSide = size.height() * 0.8;
    p.save();
    // For a height of 300 the quill's square has a side of 240, starts 30 below the top and ends
    // 15 short of the right edge.
    p.translate(size.width() - quillSide - size.height() * 0.05, size.height() * 0.1);
    drawQuill(p, quillSide, QColor(255, 255, 255, 60), QColor(0xe0, 0xa8, 0x3a, 160));
    p.restore();

    QFont title(QStringLiteral("DejaVu Serif"));
    // Whole-number division: a height of 300 gives a title of 75 pixels and a subtitle of 21. Qt
    // refuses a pixel size of 0, so the height must be at least 14 for both to take effect.
    title.setPixelSize(size.height() / 4);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(0xf4, 0xf1, 0xe6));
    const QRect textArea = pixmap.rect().adjusted(size.width() / 12, 0, 0, 0);
    p.drawText(textArea.adjusted(0, size.height() / 5, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Quillora"));

    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(size.height() / 14);
    p.setFont(subtitle);
    p.setPen(QColor(0xe0, 0xa8, 0x3a));
    p.drawText(textArea.adjusted(0, size.height() / 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QCoreApplication::translate("Artwork", "L'editor per l'HTML scritto a mano"));
    p.setPen(QColor(0xc8, 0xd4, 0xe8));
    p.drawText(textArea.adjusted(0, 0, 0, -size.height() / 10), Qt::AlignLeft | Qt::AlignBottom,
               QCoreApplication::translate("Artwork", "versione 1.00"));
    p.setPen(QColor(0xe0, 0xa8, 0x3a));
    p.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height; shrinking it by 1 keeps the right and bottom lines inside the picture.
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

} // namespace Artwork
