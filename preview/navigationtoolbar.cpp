/*
 * Builds one action for each row of navigationButtons, then the button that ends the preview. A
 * click finds its operation through the action's object name, looked up in the same table, and
 * runs it on the browser. Toolbar and browser hand the keyboard to each other: Tab leaves the page
 * for the button, and Shift+Tab returns.
 */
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
        // The untranslated key, since buttonClick() finds the row by it: "Back" leads to
        // PreviewBrowser::back() in whatever language the tooltip is.
        action->setObjectName(QString::fromLatin1(row.key));
        action->setToolTip(tooltip);
    }
    resume = new QPushButton(tr("Ricomincia ad editare"), this);
    resume->setObjectName(QStringLiteral("Command2"));
    resume->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Esc leaves the preview from wherever the keyboard is; Enter presses the button as Space does.
    const QKeySequence resumeKey(Qt::Key_Escape);
    resume->setShortcut(resumeKey);
    resume->setAutoDefault(true);
    resume->setToolTip(tr("Torna a modificare il documento") + QStringLiteral(" (")
                       + resumeKey.toString(QKeySequence::NativeText) + u')');
    addWidget(resume);
    browser.setAfterPage(resume);

    connect(this, &QToolBar::actionTriggered, this, &NavigationToolBar::buttonClick);
    connect(resume, &QPushButton::clicked, this, &NavigationToolBar::editingResumed);
}

void NavigationToolBar::buttonClick(QAction *button)
{
    // A name found in no row gives null, and the click does nothing.
    if (const NavigationButton *row = findNavigationButton(button->objectName()))
        (browser.*row->operation)();
}

bool NavigationToolBar::focusNextPrevChild(bool next)
{
    // Back from the button to the page it leads away from.
    if (!next && resume->hasFocus() && browser.isVisible()) {
        // Once a view exists, the browser's focus proxy passes this on to the page's widget.
        browser.setFocus(Qt::BacktabFocusReason);
        return true;
    }
    return QToolBar::focusNextPrevChild(next);
}
