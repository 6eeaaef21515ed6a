#include "previewbrowser.h"

#include "localpagescheme.h"
#include "previewpage.h"

#include <QFileInfo>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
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
        QString problem;
        view = PreviewPage::createView(this, problem);
        if (!view) {
            Q_EMIT unavailable(problem);
            return nullptr;
        }
        layout->addWidget(view);
        connect(view, &QWebEngineView::loadFinished, this, &PreviewBrowser::loadFinished);
        connect(static_cast<PreviewPage *>(view->page()), &PreviewPage::pageProcessEnded, this,
                &PreviewBrowser::unavailable);
    }
    return view;
}

void PreviewBrowser::navigate(const QString &filePath)
{
    homePage = QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath());
    if (QWebEngineView *shown = ensureView())
        shown->load(LocalPageScheme::pageUrl(homePage));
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
        view->load(LocalPageScheme::pageUrl(homePage));
}

void PreviewBrowser::search()
{
    if (QWebEngineView *shown = ensureView())
        shown->load(QUrl(QString(searchPage)));
}

QUrl PreviewBrowser::url() const
{
    if (!view)
        return QUrl();
    // A local page is shown under its own scheme; it is still that file.
    const QUrl shown = view->url();
    return LocalPageScheme::isPageUrl(shown) ? LocalPageScheme::fileUrl(shown) : shown;
}

void PreviewBrowser::pageText(std::function<void(const QString &)> receiver) const
{
    if (!view) {
        receiver(QString());
        return;
    }
    view->page()->toPlainText(std::move(receiver));
}
