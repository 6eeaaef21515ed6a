// The pictures of the tag toolbars' forty-six keys, one small drawing routine each on the
// shared icon grid. They are kept in one file because they are one set, drawn alike; the
// file is long only because there are many of them.

#include "toolbaricons.h"

#include "drawniconengine.h"
#include "iconpalette.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>

namespace ToolbarIcons {

namespace {

using IconPalette::accent;
using IconPalette::fillTriangle;
using IconPalette::frameGrey;
using IconPalette::grid;
using IconPalette::ink;
using IconPalette::onGround;
using IconPalette::paper;

// One palette of a badge. The fill runs from top to bottom as a vertical gradient, border strokes
// the edge, and text colours the label and whatever is drawn beside it, such as angle brackets or
// a menu arrow.
struct BadgeColours
{
    QColor top, bottom, border, text;
};

// The border colour here also frames the background picture and the colour spread, and the text
// colour also serves the marquee label, so a change shows on more than the tag badges.
const BadgeColours tagColours{QColor(0xf7, 0xfa, 0xff), QColor(0xd6, 0xe4, 0xf7),
                              QColor(0x2f, 0x5a, 0x94), QColor(0x15, 0x37, 0x66)};
const BadgeColours attributeColours{QColor(0xff, 0xfa, 0xe8), QColor(0xff, 0xe7, 0xa6),
                                    QColor(0xa8, 0x7b, 0x12), QColor(0x5e, 0x40, 0x00)};
const BadgeColours scriptColours{QColor(0xf1, 0xfa, 0xf0), QColor(0xcd, 0xeb, 0xc9),
                                 QColor(0x2e, 0x7d, 0x32), QColor(0x17, 0x52, 0x1b)};

// Spans 1.5 to 22.5 both ways, centred on (12, 12). A 1.2 wide outline adds 0.6 outside it and so
// reaches from 0.9 to 23.1.
const QRectF badgeRect(1.5, 1.5, 21, 21);

// Leaves the painter with the border pen and the gradient brush, so callers set their own before
// they draw lines or shapes on the badge.
void drawBadge(QPainter &p, const BadgeColours &colours)
{
    // Both ends share x = 0, which makes the gradient purely vertical, and they are tied to
    // badgeRect so that the end colours fall exactly on its edges.
    QLinearGradient fill(0, badgeRect.top(), 0, badgeRect.bottom());
    fill.setColorAt(0, colours.top);
    fill.setColorAt(1, colours.bottom);
    p.setPen(QPen(colours.border, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(badgeRect, 3.5, 3.5);
}

// The largest font of the kind that fits text into width units, starting from the size that
// suits the label's length.
QFont labelFont(const QString &text, LabelFont kind, qreal width)
{
    QFont font;
    switch (kind) {
    case LabelFont::Italic:
        font.setFamily(QStringLiteral("DejaVu Serif"));
        font.setItalic(true);
        break;
    case LabelFont::Mono:
        font.setFamily(QStringLiteral("DejaVu Sans Mono"));
        font.setStyleHint(QFont::Monospace);
        break;
    case LabelFont::Sans:
    case LabelFont::Underlined:
        font.setFamily(QStringLiteral("DejaVu Sans"));
        // Three or more characters would soon force a small size, so the sans label is narrowed
        // first and can stay taller.
        if (text.size() >= 3)
            font.setStretch(QFont::Condensed);
        break;
    }
    font.setBold(true);
    font.setUnderline(kind == LabelFont::Underlined);
    // One character starts at 15, or less where the area is narrow: a width of 19 gives min(15,
    // 20) = 15, a width of 10 gives 11. Two characters start at 12 and longer labels at 10.
    int size = text.size() <= 1 ? std::min(15, int(width + 1)) : text.size() == 2 ? 12 : 10;
    // A label starting at 10 is measured at 10, 9, 8 and 7. If none fits, size ends at 6, which is
    // accepted without measuring, so a very long label can still be wider than the area.
    for (; size > 6; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            break;
    }
    // Needed when nothing fitted: the font was last set to 7 while size has gone down to 6. After
    // a break it sets the same value again.
    font.setPixelSize(size);
    return font;
}

// Only the width of the area limits the font. The height serves to centre the text, so an area
// must be tall enough for the size that labelFont picks.
void drawLabel(QPainter &p, const QRectF &area, const char *label, LabelFont kind, const QColor &colour)
{
    const QString text = QString::fromUtf8(label);
    p.setFont(labelFont(text, kind, area.width()));
    p.setPen(colour);
    p.drawText(area, Qt::AlignCenter, text);
}

// White letters with a dark rim, readable on any background.
void drawOutlinedLabel(QPainter &p, const char *label)
{
    const QString text = QString::fromUtf8(label);
    const QFont font = labelFont(text, LabelFont::Sans, 18);
    const QFontMetricsF metrics(font);
    QPainterPath path;
    // addText takes the left end of the baseline, not a box, so the centring is done by hand:
    // across by the advance width, down by the height of the capitals. With capitals 8 high, the
    // baseline lies 4 below the middle of the grid.
    const qreal x = (grid - metrics.horizontalAdvance(text)) / 2;
    const qreal y = (grid + metrics.capHeight()) / 2;
    path.addText(QPointF(x, y), font, text);
    p.setBrush(Qt::NoBrush);
    // The stroke straddles the outline of the letters, 1.2 on each side. It has to come before the
    // white fill, which then covers the inner half and leaves 1.2 of dark rim outside.
    p.setPen(QPen(QColor(0x10, 0x20, 0x30), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawPath(path);
}

// Has two layouts: a label enclosed in angle brackets gets drawn brackets with the name between
// them, any other is written whole across the badge.
void drawTagLabel(QPainter &p, const ButtonIcon &icon, const BadgeColours &colours)
{
    drawBadge(p, colours);
    const QString text = QString::fromUtf8(icon.label);
    // At least three characters are required so that a name is left between the brackets: "<>" is
    // written as plain text, while "<b>" goes on to the second layout.
    if (text.size() < 3 || !text.startsWith(u'<') || !text.endsWith(u'>')) {
        drawLabel(p, badgeRect.adjusted(1, 0, -1, 0), icon.label, icon.font, colours.text);
        return;
    }
    // A whole tag: thin angle brackets leave room for a large tag name between them.
    p.setPen(QPen(colours.text, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{QPointF(6, 7.5), QPointF(3.2, 12), QPointF(6, 16.5)});
    p.drawPolyline(QPolygonF{QPointF(18, 7.5), QPointF(20.8, 12), QPointF(18, 16.5)});
    // Drops the first and last character, so "<b>" gives mid(1, 1) = "b". The array owns the bytes
    // that constData points to and must live until drawLabel returns.
    const QByteArray name = text.mid(1, text.size() - 2).toUtf8();
    // The box from 7 to 17 lies between the open ends of the brackets at 6 and 18. Its width of 10
    // makes a single letter start at size 11.
    drawLabel(p, QRectF(7, 1.5, 10, 21), name.constData(), icon.font, colours.text);
}

// The label's box stops at 18.5 instead of the badge's lower edge, which lifts the text and leaves
// the lower right corner for the arrow.
void drawScriptLabel(QPainter &p, const ButtonIcon &icon)
{
    drawBadge(p, scriptColours);
    drawLabel(p, QRectF(2.5, 1.5, 19, 17), icon.label, icon.font, scriptColours.text);
    // The arrow says the button opens a menu.
    fillTriangle(p, QPointF(15, 18), QPointF(21, 18), QPointF(18, 21), scriptColours.text);
}

// Every position is a fraction of the area, so the same scene fills the square badge and the wider
// picture frame.
void drawLandscape(QPainter &p, const QRectF &area)
{
    // The restore at the end brings back the caller's clip, pen and brush. If the clip stayed, the
    // outer half of a frame stroked along the area's edge would be cut off.
    p.save();
    p.setClipRect(area);
    QLinearGradient sky(0, area.top(), 0, area.bottom());
    sky.setColorAt(0, QColor(0x7c, 0xbc, 0xef));
    sky.setColorAt(1, QColor(0xd9, 0xef, 0xfc));
    p.fillRect(area, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf5, 0xb8, 0x2e));
    // Both radii come from the width, so the sun stays round in an area that is not square. In a
    // 16 by 12 area each is 2.08.
    p.drawEllipse(QPointF(area.right() - area.width() * 0.27, area.top() + area.height() * 0.3),
                  area.width() * 0.13, area.width() * 0.13);
    // The outline climbs from the lower left to a high peak at 35% of the width, dips at 60%,
    // rises to a lower peak at 75% and falls to the right edge.
    QPainterPath hills;
    hills.moveTo(area.left(), area.bottom());
    hills.lineTo(area.left(), area.bottom() - area.height() * 0.25);
    hills.lineTo(area.left() + area.width() * 0.35, area.top() + area.height() * 0.35);
    hills.lineTo(area.left() + area.width() * 0.6, area.bottom() - area.height() * 0.35);
    hills.lineTo(area.left() + area.width() * 0.75, area.bottom() - area.height() * 0.5);
    hills.lineTo(area.right(), area.bottom() - area.height() * 0.15);
    hills.lineTo(area.right(), area.bottom());
    hills.closeSubpath();
    p.setBrush(QColor(0x3f, 0x8f, 0x3a));
    p.drawPath(hills);
    p.restore();
}

void drawBackgroundPicture(QPainter &p, const ButtonIcon &icon)
{
    drawLandscape(p, badgeRect);
    // The frame follows the landscape because the scene fills the same rectangle and would cover
    // the inner half of the stroke.
    p.setPen(QPen(tagColours.border, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(badgeRect);
    drawOutlinedLabel(p, icon.label);
}

void drawBackgroundColour(QPainter &p, const ButtonIcon &icon)
{
    // The gradient runs from corner to corner, so the five colours lie as diagonal bands.
    QLinearGradient spread(badgeRect.topLeft(), badgeRect.bottomRight());
    spread.setColorAt(0.0, QColor(0xe5, 0x39, 0x35));
    spread.setColorAt(0.3, QColor(0xfd, 0xd8, 0x35));
    spread.setColorAt(0.55, QColor(0x43, 0xa0, 0x47));
    spread.setColorAt(0.8, QColor(0x1e, 0x88, 0xe5));
    spread.setColorAt(1.0, QColor(0x8e, 0x24, 0xaa));
    p.setPen(QPen(tagColours.border, 1.2));
    p.setBrush(spread);
    p.drawRect(badgeRect);
    drawOutlinedLabel(p, icon.label);
}

void drawSound(QPainter &p)
{
    const QColor note = IconPalette::onGround(QColor(0x6a, 0x1b, 0x9a));
    p.setPen(Qt::NoPen);
    p.setBrush(note);
    // Each head is an ellipse round the origin, moved and tilted into place. Without save and
    // restore, the second head would add its shift and turn to those of the first.
    for (const QPointF head : {QPointF(6.5, 18.5), QPointF(17, 16.5)}) {
        p.save();
        p.translate(head);
        p.rotate(-25);
        p.drawEllipse(QPointF(0, 0), 3.6, 2.6);
        p.restore();
    }
    p.setPen(QPen(note, 1.6, Qt::SolidLine, Qt::FlatCap));
    // Each stem starts 3 right of its head's centre and 1 above it, (6.5, 18.5) giving (9.5,
    // 17.5), so moving a head means moving its stem too.
    p.drawLine(QPointF(9.5, 17.5), QPointF(9.5, 5));
    p.drawLine(QPointF(20, 15.5), QPointF(20, 3));
    // The beam covers the stems' outer edges: they are 1.6 wide, so the left one begins at 9.5 -
    // 0.8 = 8.7 and the right one ends at 20.8. The brush is still the note's colour from above.
    QPainterPath beam;
    beam.moveTo(8.7, 4.2);
    beam.lineTo(20.8, 2.2);
    beam.lineTo(20.8, 6.2);
    beam.lineTo(8.7, 8.2);
    beam.closeSubpath();
    p.setPen(Qt::NoPen);
    p.drawPath(beam);
}

void drawPicture(QPainter &p)
{
    const QRectF frame(2, 4, 20, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRect(frame);
    // The inset of 2 leaves a white margin between the scene and the frame line.
    drawLandscape(p, frame.adjusted(2, 2, -2, -2));
    p.setPen(QPen(ink, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
}

// from is the right end of the shaft and to is the tip, so from must be the larger. The shaft
// stops 1 short of the tip because its round cap adds 0.8: with to = 5 it ends at 6 and the cap
// reaches 5.2, inside the head.
void drawArrowLeft(QPainter &p, qreal y, qreal from, qreal to, const QColor &colour)
{
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(from, y), QPointF(to + 1, y));
    fillTriangle(p, QPointF(to, y), QPointF(to + 4, y - 3), QPointF(to + 4, y + 3), colour);
}

void drawMarquee(QPainter &p, const ButtonIcon &icon)
{
    drawBadge(p, tagColours);
    // With y = 7 the head spans 4 to 10, in the upper part of the badge, and the label is centred
    // in the part below.
    drawArrowLeft(p, 7, 19, 5, QColor(0xc6, 0x28, 0x28));
    drawLabel(p, QRectF(2.5, 9, 19, 13), icon.label, LabelFont::Sans, tagColours.text);
}

enum class Alignment { Left, Center, Right };

void drawAlignment(QPainter &p, Alignment alignment)
{
    p.setPen(QPen(onGround(ink), 2.2, Qt::SolidLine, Qt::FlatCap));
    // Long and short lines alternate. The long ones fill the whole measure from 3 to 21, so the
    // short ones alone show the alignment: 11 long, they start at 3 when left and at 10 when
    // right.
    const qreal lengths[] = {18, 11, 18, 11, 18};
    for (int i = 0; i < 5; ++i) {
        // Gives 3.5, 7.75, 12, 16.25 and 20.5, evenly spaced about 12.
        const qreal y = 3.5 + i * 4.25;
        const qreal length = lengths[i];
        qreal left = 3;
        if (alignment == Alignment::Center)
            left = (grid - length) / 2;
        else if (alignment == Alignment::Right)
            left = 21 - length;
        p.drawLine(QPointF(left, y), QPointF(left + length, y));
    }
}

// Shared by both list icons. The heights 5, 12 and 19 must match those of the numbers and bullets
// beside the lines.
void drawListLines(QPainter &p)
{
    p.setPen(QPen(onGround(ink), 2.2, Qt::SolidLine, Qt::FlatCap));
    for (const qreal y : {5.0, 12.0, 19.0})
        p.drawLine(QPointF(10, y), QPointF(22, y));
}

void drawNumberedList(QPainter &p)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(8);
    p.setFont(font);
    p.setPen(onGround(accent));
    const char *numbers[] = {"1", "2", "3"};
    // Each box is 7 high and starts at 1.5 + 7i, so its middle falls at 5, 12 and 19, level with
    // the list lines.
    for (int i = 0; i < 3; ++i)
        p.drawText(QRectF(0.5, 1.5 + i * 7, 8, 7), Qt::AlignCenter, QString::fromLatin1(numbers[i]));
    drawListLines(p);
}

void drawBulletList(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(onGround(accent));
    for (const qreal y : {5.0, 12.0, 19.0})
        p.drawEllipse(QPointF(4.5, y), 2.2, 2.2);
    drawListLines(p);
}

void drawTextColour(QPainter &p, const ButtonIcon &icon)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(17);
    p.setFont(font);
    p.setPen(onGround(ink));
    // The box starts 1 above the grid and ends at 18, just where the colour bar begins, so the
    // letter is centred in the space over the bar.
    p.drawText(QRectF(0, -1, grid, 19), Qt::AlignCenter, QString::fromUtf8(icon.label));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawRect(QRectF(3, 18, 18, 4));
}

// Draws lines only and leaves the inside alone, so the caller paints the table's ground first. One
// row or one column gives no inner line in that direction.
void drawGrid(QPainter &p, const QRectF &table, int rows, int columns)
{
    p.setPen(QPen(ink, 1.2));
    p.setBrush(Qt::NoBrush);
    for (int r = 1; r < rows; ++r) {
        // The height is multiplied before the division, which keeps the sum in floating point; r /
        // rows on its own would be an integer 0. For 16 high from 4 and three rows, the lines fall
        // at about 9.33 and 14.67.
        const qreal y = table.top() + table.height() * r / rows;
        p.drawLine(QPointF(table.left(), y), QPointF(table.right(), y));
    }
    for (int c = 1; c < columns; ++c) {
        const qreal x = table.left() + table.width() * c / columns;
        p.drawLine(QPointF(x, table.top()), QPointF(x, table.bottom()));
    }
    // The heavier outline comes last, over the ends of the inner lines.
    p.setPen(QPen(ink, 1.6));
    p.drawRect(table);
}

const QRectF tableRect(2, 4, 20, 16);

void drawTable(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRect(tableRect);
    p.setBrush(accent);
    // The header band is a third of the height, so it ends on the first line of the three-row grid
    // drawn over it.
    p.drawRect(QRectF(tableRect.left(), tableRect.top(), tableRect.width(), tableRect.height() / 3));
    drawGrid(p, tableRect, 3, 3);
}

void drawTableColour(QPainter &p)
{
    QLinearGradient fill(tableRect.topLeft(), tableRect.bottomRight());
    fill.setColorAt(0, QColor(0xff, 0xd5, 0x4f));
    fill.setColorAt(1, QColor(0xff, 0x8a, 0x3d));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(tableRect);
    drawGrid(p, tableRect, 3, 3);
}

// A window split into a narrow left column and a wide right column, the right one in two rows.
void drawFrames(QPainter &p, bool markOne)
{
    // The fills come first and the outline and dividers last, so the lines stay whole over the
    // edges of the coloured panes. With markOne the lower right pane, 9 to 22 by 12 to 21, is
    // highlighted.
    const QRectF window(2, 3, 20, 18);
    const qreal divider = 9;
    const qreal middle = 12;
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRect(window);
    p.setBrush(QColor(0xd6, 0xe4, 0xf7));
    p.drawRect(QRectF(window.left(), window.top(), divider - window.left(), window.height()));
    if (markOne) {
        p.setBrush(QColor(0xff, 0xb3, 0x00));
        p.drawRect(QRectF(divider, middle, window.right() - divider, window.bottom() - middle));
        // The page that the frame shows.
        p.setPen(QPen(ink, 1.1));
        for (const qreal y : {15.0, 18.0})
            p.drawLine(QPointF(divider + 2.5, y), QPointF(window.right() - 2.5, y));
    }
    p.setPen(QPen(ink, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(window);
    p.drawLine(QPointF(divider, window.top()), QPointF(divider, window.bottom()));
    p.drawLine(QPointF(divider, middle), QPointF(window.right(), middle));
}

// Leaves a grey pen and the paper brush set, so callers choose their own colours for what goes
// inside.
void drawField(QPainter &p, const QRectF &field)
{
    p.setPen(QPen(frameGrey, 1.2));
    p.setBrush(paper);
    p.drawRect(field);
}

void drawTextField(QPainter &p)
{
    const QRectF field(1.5, 6.5, 21, 11);
    drawField(p, field);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(3, 6.5, 12, 11), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ab"));
    p.setPen(QPen(accent, 1.4));
    // The text caret, just right of the letters' box, which ends at 15.
    p.drawLine(QPointF(16, 8.5), QPointF(16, 15.5));
}

void drawListBox(QPainter &p)
{
    const QRectF box(1.5, 2.5, 21, 19);
    drawField(p, box);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // The selected row. It goes down before its text line at y = 12, which is drawn in the paper
    // colour to stand out on it.
    p.drawRect(QRectF(2.5, 9, 14, 6));
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(4, 6), QPointF(14, 6));
    p.drawLine(QPointF(4, 18), QPointF(12, 18));
    p.setPen(QPen(paper, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(4, 12), QPointF(13, 12));
    // Scroll bar with its thumb.
    p.setPen(QPen(frameGrey, 1));
    p.setBrush(QColor(0xe3, 0xe7, 0xeb));
    // Ends at 17.5 + 5 = 22.5, flush with the box's right edge.
    p.drawRect(QRectF(17.5, 2.5, 5, 19));
    p.setBrush(frameGrey);
    p.drawRect(QRectF(18.5, 5, 3, 7));
}

void drawRadioButton(QPainter &p)
{
    p.setPen(QPen(frameGrey, 1.4));
    p.setBrush(paper);
    p.drawEllipse(QPointF(12, 12), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(QPointF(12, 12), 4, 4);
}

void drawFormButton(QPainter &p)
{
    const QRectF button(1.5, 4.5, 21, 15);
    QLinearGradient fill(0, button.top(), 0, button.bottom());
    fill.setColorAt(0, QColor(0xfa, 0xfa, 0xfa));
    fill.setColorAt(1, QColor(0xc8, 0xcf, 0xd6));
    p.setPen(QPen(frameGrey, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(button, 3, 3);
}

void drawResetButton(QPainter &p)
{
    drawFormButton(p);
    const QColor arrow(0xc6, 0x28, 0x28);
    const QRectF circle(7, 7, 10, 10);
    p.setPen(QPen(arrow, 1.8, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. From 100
    // degrees, a span of 280 ends at 380, that is 20, which leaves a gap of 80 degrees at the
    // upper right for the arrow head.
    p.drawArc(circle, 100 * 16, 280 * 16);
    // The head at the upper end of the arc, pointing back round.
    fillTriangle(p, QPointF(10.5, 4.6), QPointF(14.2, 7.2), QPointF(10.2, 9.6), arrow);
}

void drawSubmitButton(QPainter &p)
{
    drawFormButton(p);
    const QColor arrow(0x2e, 0x7d, 0x32);
    p.setPen(QPen(arrow, 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(5.5, 12), QPointF(14, 12));
    // The head's base at 13 overlaps the shaft's end at 14, so no seam shows between them.
    fillTriangle(p, QPointF(19, 12), QPointF(13, 7.5), QPointF(13, 16.5), arrow);
}

void drawForm(QPainter &p)
{
    p.setPen(QPen(ink, 1.3, Qt::DashLine));
    p.setBrush(QColor(0xf4, 0xf7, 0xfb));
    p.drawRect(QRectF(1.5, 1.5, 21, 21));
    drawField(p, QRectF(5, 5.5, 14, 5));
    p.setPen(QPen(frameGrey, 1.2));
    p.setBrush(QColor(0xc8, 0xcf, 0xd6));
    p.drawRoundedRect(QRectF(5, 13.5, 9, 5), 1.5, 1.5);
}

void drawComboBox(QPainter &p)
{
    const QRectF field(1.5, 6.5, 21, 11);
    drawField(p, field);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(4, 12), QPointF(11, 12));
    p.setPen(QPen(frameGrey, 1.2));
    p.setBrush(QColor(0xd5, 0xdb, 0xe1));
    // Covers the right end of the field and ends at 22.5, on the same edge.
    p.drawRect(QRectF(14, 6.5, 8.5, 11));
    fillTriangle(p, QPointF(15.5, 10), QPointF(21, 10), QPointF(18.25, 14.5), ink);
}

void drawTextArea(QPainter &p)
{
    drawField(p, QRectF(1.5, 2.5, 21, 19));
    p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::FlatCap));
    // The last line is the shortest and stops at 12, well clear of the grip in the lower right
    // corner.
    const qreal ends[] = {19, 16, 19, 12};
    for (int i = 0; i < 4; ++i) {
        const qreal y = 6 + i * 3.6;
        p.drawLine(QPointF(4, y), QPointF(ends[i], y));
    }
    // The grip that resizes the box.
    p.setPen(QPen(frameGrey, 1.1));
    p.drawLine(QPointF(21.5, 16.5), QPointF(16.5, 21.5));
    p.drawLine(QPointF(21.5, 19), QPointF(19, 21.5));
}

void drawCheckBox(QPainter &p)
{
    drawField(p, QRectF(3.5, 3.5, 17, 17));
    QPainterPath tick;
    tick.moveTo(6.5, 12);
    tick.lineTo(10.5, 16.5);
    tick.lineTo(18, 7);
    p.setPen(QPen(accent, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

// There is no default branch, so a shape without a case draws nothing. A new IconShape needs a
// case here.
void draw(QPainter &p, const ButtonIcon &icon)
{
    switch (icon.shape) {
    case IconShape::TagLabel: return drawTagLabel(p, icon, tagColours);
    case IconShape::AttributeLabel: return drawTagLabel(p, icon, attributeColours);
    case IconShape::ScriptLabel: return drawScriptLabel(p, icon);
    case IconShape::BackgroundPicture: return drawBackgroundPicture(p, icon);
    case IconShape::BackgroundColour: return drawBackgroundColour(p, icon);
    case IconShape::Sound: return drawSound(p);
    case IconShape::Picture: return drawPicture(p);
    case IconShape::Marquee: return drawMarquee(p, icon);
    case IconShape::AlignCenter: return drawAlignment(p, Alignment::Center);
    case IconShape::AlignLeft: return drawAlignment(p, Alignment::Left);
    case IconShape::AlignRight: return drawAlignment(p, Alignment::Right);
    case IconShape::NumberedList: return drawNumberedList(p);
    case IconShape::BulletList: return drawBulletList(p);
    case IconShape::TextColour: return drawTextColour(p, icon);
    case IconShape::Table: return drawTable(p);
    case IconShape::TableColour: return drawTableColour(p);
    case IconShape::Frameset: return drawFrames(p, false);
    case IconShape::FrameSource: return drawFrames(p, true);
    case IconShape::TextField: return drawTextField(p);
    case IconShape::ListBox: return drawListBox(p);
    case IconShape::RadioButton: return drawRadioButton(p);
    case IconShape::ResetButton: return drawResetButton(p);
    case IconShape::SubmitButton: return drawSubmitButton(p);
    case IconShape::Form: return drawForm(p);
    case IconShape::ComboBox: return drawComboBox(p);
    case IconShape::TextArea: return drawTextArea(p);
    case IconShape::CheckBox: return drawCheckBox(p);
    }
}

} // namespace

// Draws the icon afresh for the side asked for, so lines and letters are not scaled up from a
// smaller picture.
QPixmap pixmap(const ButtonIcon &icon, int side)
{
    return IconPalette::render(side, [&](QPainter &p) { draw(p, icon); });
}

QIcon icon(const ButtonIcon &icon)
{
    // The callback holds its own copy of the ButtonIcon, so it does not depend on the caller's
    // object if a size is drawn after this returns.
    return DrawnIconEngine::icon(iconSide, [icon](int side) { return pixmap(icon, side); });
}

} // namespace ToolbarIcons
