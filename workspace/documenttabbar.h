#pragma once

#include <QTabBar>

// The tab strip of the documents. A tab's text is its page's caption, the whole path, which
// its tooltip and its accessible name are too; when the tabs are many and narrow, a tab shows
// its caption with the folder part shortened from the left, so that the file name stays
// whole, and a tab is never made narrower than that. Past that the scroll buttons reach the
// tabs that do not fit.
class DocumentTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit DocumentTabBar(QWidget *parent = nullptr);

    // caption as it fits in width pixels of fontMetrics: whole, or the folder part elided from
    // the left and the file name whole (itself elided only when even it alone does not fit).
    static QString shortened(const QString &caption, const QFontMetrics &metrics, int width);

protected:
    QSize minimumTabSizeHint(int index) const override;
    void initStyleOption(QStyleOptionTab *option, int tabIndex) const override;
};
