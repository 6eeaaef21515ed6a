#include "documenttabbar.h"

#include <QStyle>
#include <QStyleOptionTab>

namespace {

constexpr QChar ellipsis = u'…';

// The start of the file name: after the last folder separator, or 0 when there is none.
qsizetype nameStart(const QString &caption)
{
    return caption.lastIndexOf(u'/') + 1;
}

// Width of a text as the tab strip measures its tabs' texts.
int textWidth(const QFontMetrics &metrics, const QString &text)
{
    return metrics.size(Qt::TextShowMnemonic, text).width();
}

} // namespace

DocumentTabBar::DocumentTabBar(QWidget *parent) : QTabBar(parent)
{
    // Drawn shortened here, by the folder: the tab strip's own eliding would cut the name too.
    setElideMode(Qt::ElideNone);
}

QString DocumentTabBar::shortened(const QString &caption, const QFontMetrics &metrics, int width)
{
    if (textWidth(metrics, caption) <= width)
        return caption;
    const qsizetype start = nameStart(caption);
    const QString name = caption.mid(start);
    if (start == 0)
        return metrics.elidedText(caption, Qt::ElideRight, width, Qt::TextShowMnemonic);
    const QString folder = caption.left(start);
    const int room = width - textWidth(metrics, name);
    QString shownFolder = metrics.elidedText(folder, Qt::ElideLeft, room, Qt::TextShowMnemonic);
    // With no room for a folder at all, the mark alone says there is one.
    if (shownFolder.isEmpty())
        shownFolder = QString(ellipsis) + u'/';
    return shownFolder + name;
}

QSize DocumentTabBar::minimumTabSizeHint(int index) const
{
    // As wide as the tab with its file name and the mark of the folder before it.
    QSize size = tabSizeHint(index);
    const QString caption = tabText(index);
    const qsizetype start = nameStart(caption);
    if (start == 0)
        return size;
    const QString least = QString(ellipsis) + u'/' + caption.mid(start);
    const int saved = textWidth(fontMetrics(), caption) - textWidth(fontMetrics(), least);
    if (saved > 0)
        size.rwidth() -= saved;
    return size;
}

void DocumentTabBar::initStyleOption(QStyleOptionTab *option, int tabIndex) const
{
    QTabBar::initStyleOption(option, tabIndex);
    const QRect textRect = style()->subElementRect(QStyle::SE_TabBarTabText, option, this);
    option->text = shortened(tabText(tabIndex), option->fontMetrics, textRect.width());
}
