/*
 * Draws the main toolbar's pictures with QPainter. icon hands DrawnIconEngine a function that
 * makes a pixmap for a given side; pixmap has IconPalette::render supply the painter, and draw
 * picks the function for the icon. The drawing functions never learn the side: they use one fixed
 * set of coordinates for every size. Later shapes cover earlier ones, so the order of the steps is
 * the stacking order.
 */
#include "mainbaricons.h"

#include "drawniconengine.h"
#include "iconpalette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace MainBarIcons {

namespace {

using IconPalette::accent;
using IconPalette::frameGrey;
using IconPalette::grid;
using IconPalette::ink;
using IconPalette::paper;
const QColor accentDark(0x1f, 0x4f, 0x8f);
const QColor paleBlue(0xd6, 0xe4, 0xf7);
const QColor lightGrey(0xe3, 0xe7, 0xeb);
const QColor amberDark(0xa8, 0x7b, 0x12);
const QColor green(0x2e, 0x7d, 0x32);
const QColor red(0xc6, 0x28, 0x28);

// Leaves its own pen set on the painter, so a caller that draws an outline afterwards must set its
// pen again. The flat caps make each line end exactly at left and right.
void drawTextLines(QPainter &p, qreal left, qreal right, std::initializer_list<qreal> ys)
{
    p.setPen(QPen(ink, 1.2, Qt::SolidLine, Qt::FlatCap));
    for (const qreal y : ys)
        p.drawLine(QPointF(left, y), QPointF(right, y));
}

void drawNewPage(QPainter &p)
{
    QPainterPath page;
    // The outline skips the top right corner, going straight from (14.5, 1.5) to (19.5, 6.5); the
    // fold drawn later is the triangle below that cut.
    page.moveTo(4.5, 1.5);
    page.lineTo(14.5, 1.5);
    page.lineTo(19.5, 6.5);
    page.lineTo(19.5, 22.5);
    page.lineTo(4.5, 22.5);
    page.closeSubpath();
    p.setPen(QPen(ink, 1.3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(paper);
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(14.5, 1.5);
    fold.lineTo(14.5, 6.5);
    fold.lineTo(19.5, 6.5);
    fold.closeSubpath();
    p.setBrush(paleBlue);
    p.drawPath(fold);
    // The green plus says the page is a new one.
    p.setPen(QPen(paper, 1.2));
    p.setBrush(green);
    // The badge reaches from 12 to 22 across and 12.5 to 22.5 down, over the page's lower right
    // corner; its paper-coloured rim sets it off from the page's dark edge.
    p.drawEllipse(QPointF(17, 17.5), 5, 5);
    p.setPen(QPen(paper, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(17, 14.5), QPointF(17, 20.5));
    p.drawLine(QPointF(14, 17.5), QPointF(20, 17.5));
}

void drawOpenFolder(QPainter &p)
{
    QPainterPath back;
    back.moveTo(1.5, 4.5);
    back.lineTo(8, 4.5);
    back.lineTo(10, 6.5);
    back.lineTo(19.5, 6.5);
    back.lineTo(19.5, 20);
    back.lineTo(1.5, 20);
    back.closeSubpath();
    p.setPen(QPen(amberDark, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(QColor(0xe0, 0xa8, 0x2e));
    p.drawPath(back);
    // A sheet sticking out of the opened folder.
    p.setPen(QPen(frameGrey, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(5, 8, 12, 8));
    // Gradient points are in the same coordinates as the shapes, so this one runs from just above
    // the front's top edge, at 10.5, to its bottom at 20.
    QLinearGradient fill(0, 10, 0, 20);
    fill.setColorAt(0, QColor(0xff, 0xe0, 0x8a));
    fill.setColorAt(1, QColor(0xf5, 0xb8, 0x2e));
    // The bottom edge matches the back's, from 1.5 to 19.5, while the top is shifted 3.5 to the
    // right; that slant makes the folder look open.
    QPolygonF front{QPointF(5, 10.5), QPointF(23, 10.5), QPointF(19.5, 20), QPointF(1.5, 20)};
    p.setPen(QPen(amberDark, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(front);
}

void drawSave(QPainter &p)
{
    const QRectF disk(2.5, 2.5, 19, 19);
    QPainterPath body;
    // The path runs clockwise. The top right corner is cut off straight by 3 units; the other
    // three are rounded by curves whose control point is the square corner itself.
    body.moveTo(disk.left() + 1.5, disk.top());
    body.lineTo(disk.right() - 3, disk.top());
    body.lineTo(disk.right(), disk.top() + 3);
    body.lineTo(disk.right(), disk.bottom() - 1.5);
    body.quadTo(disk.right(), disk.bottom(), disk.right() - 1.5, disk.bottom());
    body.lineTo(disk.left() + 1.5, disk.bottom());
    body.quadTo(disk.left(), disk.bottom(), disk.left(), disk.bottom() - 1.5);
    body.lineTo(disk.left(), disk.top() + 1.5);
    body.quadTo(disk.left(), disk.top(), disk.left() + 1.5, disk.top());
    QLinearGradient fill(0, disk.top(), 0, disk.bottom());
    fill.setColorAt(0, QColor(0x4a, 0x86, 0xd4));
    fill.setColorAt(1, accent);
    p.setPen(QPen(accentDark, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(body);
    // Metal shutter with its window.
    p.setPen(QPen(frameGrey, 0.9));
    p.setBrush(lightGrey);
    p.drawRect(QRectF(7, 2.5, 10, 6.5));
    p.setPen(Qt::NoPen);
    p.setBrush(frameGrey);
    p.drawRect(QRectF(13, 3.8, 2.4, 4));
    // Paper label.
    p.setPen(QPen(accentDark, 0.9));
    p.setBrush(paper);
    // The label starts at 12.5 and is 9 high, so it ends at 21.5, flush with the bottom of the
    // disk.
    p.drawRect(QRectF(5.5, 12.5, 13, 9));
    drawTextLines(p, 7.5, 16.5, {15.5, 18.5});
}

void drawPrinter(QPainter &p)
{
    // The sheet going in at the back.
    p.setPen(QPen(frameGrey, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(6.5, 2, 11, 8));
    QLinearGradient fill(0, 8, 0, 18);
    fill.setColorAt(0, QColor(0xee, 0xf1, 0xf4));
    fill.setColorAt(1, QColor(0xb5, 0xbe, 0xc7));
    p.setPen(QPen(ink, 1.2));
    p.setBrush(fill);
    // Drawn after the back sheet, which reaches down to 10, so the body hides the part below 8.5
    // and the sheet seems to go in.
    p.drawRoundedRect(QRectF(1.5, 8.5, 21, 9.5), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(green);
    p.drawEllipse(QPointF(18.5, 11.5), 1.3, 1.3);
    // The printed page coming out at the front, with lines of source text.
    p.setPen(QPen(frameGrey, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(6, 14, 12, 8.5));
    drawTextLines(p, 8, 16, {17, 20});
}

void drawPreview(QPainter &p)
{
    QPainterPath eye;
    eye.moveTo(1.5, 12);
    // A quadratic curve gets only halfway to its control point: this one peaks at 6.75, not 1.5,
    // and the lower one at 17.25. The iris, from 7 to 17, just fits between them.
    eye.quadTo(12, 1.5, 22.5, 12);
    eye.quadTo(12, 22.5, 1.5, 12);
    p.setPen(QPen(ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(paper);
    p.drawPath(eye);
    QRadialGradient iris(QPointF(12, 12), 5);
    iris.setColorAt(0, QColor(0x5b, 0x9b, 0xe8));
    iris.setColorAt(1, accentDark);
    p.setPen(Qt::NoPen);
    p.setBrush(iris);
    p.drawEllipse(QPointF(12, 12), 5, 5);
    p.setBrush(ink);
    p.drawEllipse(QPointF(12, 12), 2.2, 2.2);
    p.setBrush(paper);
    p.drawEllipse(QPointF(13.6, 10.4), 1.1, 1.1);
}

void drawScissors(QPainter &p)
{
    // All strokes, straight on the toolbar.
    using IconPalette::onGround;
    p.setPen(QPen(onGround(frameGrey), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 2), QPointF(15.4, 15.2));
    p.drawLine(QPointF(15, 2), QPointF(8.6, 15.2));
    p.setPen(QPen(onGround(red), 2.2));
    // Without a brush the two handles stay open rings.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7.2, 18.3), 3.4, 3.4);
    p.drawEllipse(QPointF(16.8, 18.3), 3.4, 3.4);
    p.setPen(Qt::NoPen);
    p.setBrush(onGround(ink));
    // The pivot sits where the blades cross: both reach x = 12 at a height of about 8.2.
    p.drawEllipse(QPointF(12, 8.2), 1.2, 1.2);
}

void drawCopy(QPainter &p)
{
    p.setPen(QPen(ink, 1.2));
    p.setBrush(paleBlue);
    p.drawRect(QRectF(2.5, 1.5, 12, 15));
    drawTextLines(p, 4.5, 12.5, {5, 8});
    // drawTextLines has changed the pen, so the outline's pen is set again for the front sheet.
    p.setPen(QPen(ink, 1.2));
    p.setBrush(paper);
    p.drawRect(QRectF(9.5, 7.5, 12, 15));
    drawTextLines(p, 11.5, 19.5, {11.5, 14.5, 17.5});
}

void drawClipboard(QPainter &p)
{
    QLinearGradient board(0, 3, 0, 23);
    board.setColorAt(0, QColor(0xd9, 0xa4, 0x5b));
    board.setColorAt(1, QColor(0xb0, 0x7a, 0x35));
    p.setPen(QPen(QColor(0x7a, 0x50, 0x1c), 1.2));
    p.setBrush(board);
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 19), 2, 2);
    p.setPen(QPen(frameGrey, 1));
    p.setBrush(paper);
    p.drawRect(QRectF(6, 7, 12, 13.5));
    drawTextLines(p, 8, 16, {11, 14, 17});
    p.setPen(QPen(ink, 1));
    p.setBrush(lightGrey);
    // The clip comes last because it overlaps the board's top edge at 3.5.
    p.drawRoundedRect(QRectF(8, 1.5, 8, 4.5), 1.2, 1.2);
}

void drawRoundBadge(QPainter &p, const QColor &light, const QColor &dark, const QString &glyph,
                    const QString &family)
{
    // The light centre lies up and to the left of the disc's own centre at (12, 12), which makes
    // the badge look lit from that side. Beyond a radius of 13 the colour stays plain dark, as it
    // does at the far lower right edge.
    QRadialGradient fill(QPointF(9, 8), 13);
    fill.setColorAt(0, light);
    fill.setColorAt(1, dark);
    p.setPen(QPen(dark.darker(130), 1.2));
    p.setBrush(fill);
    p.drawEllipse(QPointF(12, 12), 10.2, 10.2);
    QFont font(family);
    font.setBold(true);
    // A pixel size is counted in the painter's own units, so the glyph keeps its proportion to the
    // disc; a point size would depend on the device's resolution.
    font.setPixelSize(15);
    p.setFont(font);
    p.setPen(paper);
    p.drawText(QRectF(0, 0, grid, grid), Qt::AlignCenter, glyph);
}

void draw(QPainter &p, MainIcon icon)
{
    // There is no default case, so a compiler that checks switches over enums can report a new
    // icon that has no drawing here.
    switch (icon) {
    case MainIcon::NewPage: return drawNewPage(p);
    case MainIcon::OpenFolder: return drawOpenFolder(p);
    case MainIcon::Save: return drawSave(p);
    case MainIcon::Printer: return drawPrinter(p);
    case MainIcon::Preview: return drawPreview(p);
    case MainIcon::Scissors: return drawScissors(p);
    case MainIcon::Copy: return drawCopy(p);
    case MainIcon::Clipboard: return drawClipboard(p);
    case MainIcon::Help:
        return drawRoundBadge(p, QColor(0x6f, 0xa8, 0xec), accentDark, QStringLiteral("?"),
                              QStringLiteral("DejaVu Sans"));
    case MainIcon::About:
        return drawRoundBadge(p, QColor(0x5f, 0xb8, 0x9f), QColor(0x1b, 0x6b, 0x5a), QStringLiteral("i"),
                              QStringLiteral("DejaVu Serif"));
    }
}

} // namespace

QPixmap pixmap(MainIcon icon, int side)
{
    return IconPalette::render(side, [&](QPainter &p) { draw(p, icon); });
}

QIcon icon(MainIcon icon)
{
    // The icon is captured by value because the function is handed to the engine to make pixmaps
    // by side, and a reference to the parameter would dangle once this call returns.
    return DrawnIconEngine::icon(iconSide, [icon](int side) { return pixmap(icon, side); });
}

} // namespace MainBarIcons
