/*
 * Passes the preview's operations on to a web view made on demand. navigate() and search() get it
 * through ensureView(), which makes it or emits unavailable(); the other operations act only on a
 * view that already exists. What the view reports comes back out as this widget's signals.
 */
#include "previewbrowser.h"

#include "webenginemodule.h"
#include "webview.h"

#include <QFileInfo>
#include <QVBoxLayout>

PreviewBrowser::PreviewBrowser(QWidget *parent)
    : QWidget(parent),
      layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("WebBrowser1"));
    layout->setContentsMargins(0, 0, 0, 0);
}

WebView *PreviewBrowser::ensureView()
{
    // A failed attempt leaves view null, so the next navigate() or search() tries again, and emits
    // unavailable() again if that fails too.
    if (!view) {
        QString problem;
        view = WebEngineModule::createView(this, problem);
        if (!view) {
            Q_EMIT unavailable(problem);
            return nullptr;
        }
        layout->addWidget(view->widget());
        // Whoever gives the browser the keyboard gives it to the page.
        setFocusProxy(view->widget());
        view->setReports({[this](bool ok) { Q_EMIT loadFinished(ok); },
                          [this](const QString &reason) { Q_EMIT unavailable(reason); }});
    }
    return view;
}

void PreviewBrowser::navigate(const QString &filePath)
{
    // Absolute now: home() shows the same file whatever the current folder is by then.
    homeFile = QFileInfo(filePath).absoluteFilePath();
    // homeFile is set even when no view comes: if a later search() makes one, home() has a file to
    // show.
    if (WebView *shown = ensureView())
        shown->showFile(homeFile);
}

void PreviewBrowser::back()
{
    if (view)
        view->back();
}

void PreviewBrowser::forward()
{
    if (view)
        view->forward();
}

void PreviewBrowser::stop()
{
    if (view)
        view->stop();
}

void PreviewBrowser::refresh()
{
    if (view)
        view->reload();
}

void PreviewBrowser::home()
{
    // After a search() with no navigate() before it there is a view but no file to return to.
    if (view && !homeFile.isEmpty())
        view->showFile(homeFile);
}

void PreviewBrowser::search()
{
    if (WebView *shown = ensureView())
        shown->showAddress(QUrl(QString(searchPage)));
}

void PreviewBrowser::setAfterPage(QWidget *widget)
{
    afterPage = widget;
}

bool PreviewBrowser::focusNextPrevChild(bool next)
{
    if (next && afterPage && afterPage->isVisible() && afterPage->isEnabled()) {
        afterPage->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

QUrl PreviewBrowser::url() const
{
    if (!view)
        return QUrl();
    return view->url();
}

void PreviewBrowser::pageText(std::function<void(const QString &)> receiver) const
{
    // Without a view receiver runs before this returns; otherwise it may run later, so what it
    // captures must live until then.
    if (!view) {
        receiver(QString());
        return;
    }
    view->plainText(std::move(receiver));
}
