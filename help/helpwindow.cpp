/*
 * Shows the help in a separate top-level window around a web view. showPage either raises the
 * window the parent already has or builds one in a fixed order: window, view, check of the page,
 * layout and reports, then loading. Buttons and shortcuts lead to the same back, forward and close
 * actions, and an application-wide event filter keeps those keys from the page. The view reports
 * back through two callbacks, one for links and one for the end of the page, and both put their
 * follow-up off to the event loop.
 */
#include "helpwindow.h"

#include "desktopbrowser.h"
#include "messages.h"
#include "navigationicons.h"
#include "webenginemodule.h"
#include "webview.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A key of the window, whatever has the focus in it.
QAction *windowKey(QWidget *window, const QList<QKeySequence> &keys)
{
    // The window owns the action. It must also be added to the window below, since a shortcut acts
    // only through a widget that its action belongs to.
    auto *action = new QAction(window);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

} // namespace

// Qt::Window makes this a top-level window although it is a child of parent, which is how showPage
// finds it again.
HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Guida di Quillora"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QRect screen = (parent ? parent->screen() : QWidget::screen())->availableGeometry();
    // At most nine tenths of the usable screen: on one of 1000 by 600 the window opens at 900 by
    // 540.
    resize(QSize(900, 700).boundedTo(screen.size() * 9 / 10));
}

// Called once for a window, before it is shown: it stores the view that the buttons, the shortcuts
// and the layout all use.
void HelpWindow::addView(WebView *shown)
{
    view = shown;
    const QKeySequence backKey(Qt::ALT | Qt::Key_Left);
    const QKeySequence forwardKey(Qt::ALT | Qt::Key_Right);
    const QKeySequence closeKey(Qt::Key_Escape);
    const auto button = [this](const QString &name, NavigationIcons::Picture picture, const QString &caption,
                               const QString &description, const QKeySequence &key) {
        auto *made = new QToolButton(this);
        made->setObjectName(name);
        made->setIcon(NavigationIcons::icon(picture));
        made->setIconSize(QSize(NavigationIcons::iconSide, NavigationIcons::iconSide));
        made->setText(caption);
        made->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        made->setAutoRaise(true);
        made->setAccessibleName(caption);
        made->setAccessibleDescription(description);
        made->setToolTip(description + QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + u')');
        return made;
    };
    QToolButton *back = button(QStringLiteral("helpBack"), NavigationIcons::Picture::Back, tr("Indietro"),
                               tr("Torna alla pagina precedente della guida"), backKey);
    QToolButton *forward = button(QStringLiteral("helpForward"), NavigationIcons::Picture::Forward, tr("Avanti"),
                                  tr("Va alla pagina successiva della guida"), forwardKey);
    auto *close = new QPushButton(tr("Chiudi"), this);
    close->setObjectName(QStringLiteral("helpClose"));
    close->setAccessibleName(tr("Chiudi la guida"));
    close->setToolTip(tr("Chiudi la guida") + QStringLiteral(" (") + closeKey.toString(QKeySequence::NativeText) + u')');
    close->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 4, 6, 4);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(buttons);
    column->addWidget(view->widget(), 1);
    // Tab goes from the page to the buttons in the order they stand.
    setTabOrder(view->widget(), back);
    setTabOrder(back, forward);
    setTabOrder(forward, close);

    connect(back, &QToolButton::clicked, this, [this] { view->back(); });
    connect(forward, &QToolButton::clicked, this, [this] { view->forward(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // The same three keys as the actions below; eventFilter compares against this list, so a key
    // added in one place is needed in the other.
    windowKeys = {backKey, forwardKey, closeKey};
    connect(windowKey(this, {backKey}), &QAction::triggered, this, [this] { view->back(); });
    connect(windowKey(this, {forwardKey}), &QAction::triggered, this, [this] { view->forward(); });
    connect(windowKey(this, {closeKey}), &QAction::triggered, this, &QWidget::close);
    // Installed on the application because key events go to whichever widget has the focus,
    // perhaps one inside the view, and not to this window. Qt drops the filter when the window is
    // destroyed.
    qApp->installEventFilter(this);

    // Set before showPage loads the page, so that nothing the load reports is missed.
    view->setReports({{}, [this](const QString &reason) { pageEnded(reason); },
                      [this](const QUrl &url) { return follow(url); }});
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The page takes the keys it is given before the window's shortcuts may, arrows with Alt
    // among them: the window's own keys are kept from it, so that they act whatever the page
    // does with them.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this) {
        // The modifiers are part of the comparison: Alt+Left is held back, while Left alone still
        // reaches the page. Returning true stops delivery without accepting the event, and an
        // override that is not accepted lets the shortcut fire.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (windowKeys.contains(QKeySequence(key->keyCombination())))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::showPage(const QString &pagePath, QWidget *parent)
{
    // Only direct children of this parent count. A window found here keeps the page it is on;
    // pagePath is not used.
    for (HelpWindow *shown : parent->findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!shown->isVisible())
            continue;   // closed, and going
        // A minimized window still counts as visible, so it gets this far and has to be restored
        // before it can be raised.
        shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
        shown->raise();
        shown->activateWindow();
        return;
    }
    auto *window = new HelpWindow(parent);
    QString problem;
    WebView *shown = WebEngineModule::createView(window, problem);
    if (!shown) {
        // The window was never shown, so no close event would destroy it; it is deleted directly,
        // here and below, before the user is told.
        delete window;
        Messages::error(parent, unavailableMessage(problem));
        return;
    }
    if (!QFileInfo(pagePath).isFile()) {
        delete window;
        Messages::error(parent, Messages::fileProblem(tr("Impossibile aprire la guida"), pagePath,
                                                      tr("Il file della guida non esiste.")));
        return;
    }
    window->addView(shown);
    shown->showFile(pagePath);
    window->show();
    window->activateWindow();
    shown->widget()->setFocus();   // the keys scroll the page at once
}

QString HelpWindow::unavailableMessage(const QString &reason)
{
    return tr("Guida non disponibile:\n%1\n\nPer leggere la guida con un browser, indicarne il percorso "
              "nella finestra \"Browser esterno\" (Modifica, Opzioni, \"Percorso dei Browser\").")
        .arg(reason);
}

// True means the link has been taken over here, false leaves it to the view. The opening waits for
// the event loop with this window as context, so it is dropped if the window is destroyed first.
bool HelpWindow::follow(const QUrl &url)
{
    if (url.scheme() != u"http" && url.scheme() != u"https")
        return false;   // the help's own pages, shown here
    // Once the web engine has its answer.
    QTimer::singleShot(0, this, [this, url] { DesktopBrowser::open(url, this); });
    return true;
}

void HelpWindow::pageEnded(const QString &reason)
{
    // Nothing more will show: the window goes, and the user is told why once it has.
    const QPointer<QWidget> owner = parentWidget();
    // The parent is read before this, since closing also schedules the window's destruction. That
    // destruction is deferred, so the view that made the report still exists when this returns.
    // The message hangs on the owner and not on this window, and is dropped if the owner goes
    // first.
    close();
    QTimer::singleShot(0, owner, [owner, reason] { Messages::error(owner, unavailableMessage(reason)); });
}
