#include "previewbrowser.h"

#include <QFileInfo>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

PreviewBrowser::PreviewBrowser(QWidget *parent)
    : QWidget(parent),
      layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("WebBrowser1"));
    layout->setContentsMargins(0, 0, 0, 0);
}

QWebEngineView *PreviewBrowser::ensureView()
{
    if (!view) {
        view = new QWebEngineView(this);
        // A page shows as a browser would show it, with its images and style sheets from the
        // web; the page is the user's own document.
        view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        layout->addWidget(view);
        connect(view, &QWebEngineView::loadFinished, this, &PreviewBrowser::loadFinished);
    }
    return view;
}

void PreviewBrowser::navigate(const QString &filePath)
{
    homePage = QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath());
    ensureView()->load(homePage);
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
    if (view && homePage.isValid())
        view->load(homePage);
}

void PreviewBrowser::search()
{
    ensureView()->load(QUrl(QString(searchPage)));
}

QUrl PreviewBrowser::url() const
{
    return view ? view->url() : QUrl();
}

void PreviewBrowser::pageText(std::function<void(const QString &)> receiver) const
{
    if (!view) {
        receiver(QString());
        return;
    }
    view->page()->toPlainText(std::move(receiver));
}
