#include "printing.h"

#include <QFontMetricsF>
#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace Printing {

namespace {

QString expandTabs(const QString &line)
{
    if (!line.contains(u'\t'))
        return line;
    QString result;
    result.reserve(line.size() + tabColumns);
    for (const QChar c : line) {
        if (c == u'\t')
            result.append(QString(tabColumns - result.size() % tabColumns, u' '));
        else
            result.append(c);
    }
    return result;
}

// Widths of single characters, measured once each: long lines are measured piece by piece.
class ClusterWidths
{
public:
    explicit ClusterWidths(const QFontMetricsF &metrics) : metrics(metrics) {}

    qreal operator()(QStringView cluster)
    {
        if (cluster.size() != 1)
            return metrics.horizontalAdvance(cluster.toString());
        const char16_t c = cluster.front().unicode();
        auto found = single.constFind(c);
        if (found == single.constEnd())
            found = single.insert(c, metrics.horizontalAdvance(QChar(c)));
        return *found;
    }

private:
    const QFontMetricsF &metrics;
    QHash<char16_t, qreal> single;
};

void wrapLine(const QString &line, const QFontMetricsF &metrics, ClusterWidths &widthOf, qreal width,
              QStringList &rows)
{
    if (metrics.horizontalAdvance(line) <= width) {
        rows << line;
        return;
    }
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, line);
    qsizetype rowStart = 0;
    qsizetype afterLastSpace = -1;   // where the row may end at a word boundary
    qreal rowWidth = 0;
    qsizetype pos = 0;
    while (pos < line.size()) {
        qsizetype next = clusters.toNextBoundary();
        if (next <= pos)
            next = pos + 1;
        const qreal clusterWidth = widthOf(QStringView(line).mid(pos, next - pos));
        while (pos > rowStart && rowWidth + clusterWidth > width) {
            const qsizetype end = afterLastSpace > rowStart ? afterLastSpace : pos;
            rows << line.mid(rowStart, end - rowStart);
            rowStart = end;
            afterLastSpace = -1;
            rowWidth = metrics.horizontalAdvance(line.mid(rowStart, pos - rowStart));
        }
        rowWidth += clusterWidth;
        if (line.at(pos).isSpace())
            afterLastSpace = next;
        pos = next;
    }
    rows << line.mid(rowStart);
}

} // namespace

QStringList layoutRows(const QString &text, const QFontMetricsF &metrics, qreal width)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // A final line break ends the last line; it does not start an empty one.
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    QStringList rows;
    ClusterWidths widthOf(metrics);
    for (const QString &line : std::as_const(lines))
        wrapLine(expandTabs(line), metrics, widthOf, width, rows);
    return rows;
}

std::optional<QPrinterInfo> defaultPrinter()
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return std::nullopt;
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return std::nullopt;
    return printer;
}

bool printText(const QString &text, const QFont &font, QPrinter &printer)
{
    printer.setFullPage(false);
    printer.setPageMargins(QMarginsF(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres),
                           QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Measured on the printer itself: its resolution is not the screen's.
    const QFontMetricsF metrics(painter.font(), &printer);
    const QRectF area(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size());
    painter.setClipRect(area);

    const QStringList rows = layoutRows(text, metrics, area.width());
    const qreal lineHeight = metrics.lineSpacing();
    const qsizetype rowsPerPage = std::max<qsizetype>(1, qsizetype(area.height() / lineHeight));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const qsizetype onPage = i % rowsPerPage;
        if (i > 0 && onPage == 0 && !printer.newPage()) {
            painter.end();
            return false;
        }
        if (!rows.at(i).isEmpty())
            painter.drawText(QPointF(0, onPage * lineHeight + metrics.ascent()), rows.at(i));
    }
    // Ending the job here is what sends the pages out; the printer starts afresh next time.
    return painter.end();
}

} // namespace Printing
