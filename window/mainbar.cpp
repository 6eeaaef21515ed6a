/*
 * Builds the toolbar's buttons from a table and reports each click by the button's key. The
 * constructor stores the key in the action's data, and buttonClick() reads it back from there.
 */
#include "mainbar.h"

#include "mainbaricons.h"

#include <QAction>

MainToolBar::MainToolBar(QWidget *parent)
    : QToolBar(QStringLiteral("Documento e modifica"), parent)
{
    setObjectName(QStringLiteral("Toolbar1"));
    setIconSize(QSize(MainBarIcons::iconSide, MainBarIcons::iconSide));
    for (const MainBarButton &row : toolbar1Buttons) {
        if (row.isSeparator()) {
            addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(row.key);
        const QString tooltip = QString::fromUtf8(row.tooltip);
        QAction *action = addAction(MainBarIcons::icon(row.icon), tooltip);
        action->setObjectName(key);
        action->setData(key);
        action->setToolTip(tooltip);
    }
    connect(this, &QToolBar::actionTriggered, this, &MainToolBar::buttonClick);
}

void MainToolBar::buttonClick(QAction *button)
{
    const QString key = button->data().toString();
    // Searching the table filters out actions that do not come from it; separators are skipped
    // before their key is compared.
    for (const MainBarButton &row : toolbar1Buttons) {
        if (!row.isSeparator() && key == QLatin1String(row.key)) {
            Q_EMIT commandRequested(key);
            return;
        }
    }
}
