#include "navigationtoolbar.h"

#include "navigationicons.h"
#include "navigationtable.h"
#include "previewbrowser.h"

#include <QAction>
#include <QPushButton>

NavigationToolBar::NavigationToolBar(PreviewBrowser &browser, QWidget *parent)
    : QToolBar(tr("Navigazione"), parent),
      browser(browser)
{
    setObjectName(QStringLiteral("tbToolBar"));
    setMovable(false);
    setIconSize(QSize(NavigationIcons::iconSide, NavigationIcons::iconSide));
    for (const NavigationButton &row : navigationButtons) {
        const QString tooltip = tr(row.tooltip);
        QAction *action = addAction(NavigationIcons::icon(row.picture), tooltip);
        action->setObjectName(QString::fromLatin1(row.key));
        action->setToolTip(tooltip);
    }
    auto *resume = new QPushButton(tr("Ricomincia ad editare"), this);
    resume->setObjectName(QStringLiteral("Command2"));
    resume->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(resume);

    connect(this, &QToolBar::actionTriggered, this, &NavigationToolBar::buttonClick);
    connect(resume, &QPushButton::clicked, this, &NavigationToolBar::editingResumed);
}

void NavigationToolBar::buttonClick(QAction *button)
{
    if (const NavigationButton *row = findNavigationButton(button->objectName()))
        (browser.*row->operation)();
}
