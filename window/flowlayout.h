#pragma once

#include <QLayout>
#include <QList>

// A row of widgets that goes on in further rows when it is too narrow for all of them, each
// widget at its preferred width (never wider than the row). Its minimum width is that of its
// widest widget, so it never makes its window wider than one widget needs.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(int horizontalSpacing, int verticalSpacing);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in rect (or only measures, when place is false); the height used.
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> items;
    int horizontalSpacing;
    int verticalSpacing;
};
