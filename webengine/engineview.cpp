/*
 * Drives a QWebEngineView on behalf of WebView. Local files are loaded under one-off page
 * addresses, texts are set directly with a base address, and other addresses go to the engine
 * unchanged. Events return through the callbacks in reports, and url() turns a page address back
 * into the file address that callers know.
 */
#include "engineview.h"

#include "localpagescheme.h"
#include "previewpage.h"

#include <QFileInfo>
#include <QWebEngineScript>

namespace {
// A relative path is resolved against the process's current directory at the time of the call.
QUrl absoluteFileUrl(const QString &path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}
} // namespace

EngineView::EngineView(QWidget *parent)
    : QWebEngineView(parent),
      previewPage(new PreviewPage(this))
{
    setPage(previewPage);
    // Both lambdas read reports when the signal fires, so setReports() may come later or replace
    // the callbacks; an unset one is skipped.
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (reports.loadFinished)
            reports.loadFinished(ok);
    });
    connect(previewPage, &PreviewPage::pageProcessEnded, this, [this](const QString &reason) {
        if (reports.pageEnded)
            reports.pageEnded(reason);
    });
}

void EngineView::setReports(Reports given)
{
    reports = std::move(given);
}

void EngineView::showFile(const QString &path)
{
    load(LocalPageScheme::pageUrl(absoluteFileUrl(path)));
}

void EngineView::showText(const QByteArray &utf8, const QString &fileName)
{
    // Relative addresses lead into the file's folder, from a page of an origin of its own; a
    // text with no file has no folder.
    setHtml(QString::fromUtf8(utf8),
            fileName.isEmpty() ? QUrl() : LocalPageScheme::baseUrl(absoluteFileUrl(fileName)));
}

void EngineView::showAddress(const QUrl &address)
{
    load(address);
}

QUrl EngineView::url() const
{
    const QUrl shown = QWebEngineView::url();
    return LocalPageScheme::isPageUrl(shown) ? LocalPageScheme::fileUrl(shown) : shown;
}

void EngineView::plainText(std::function<void(const QString &)> receiver) const
{
    previewPage->toPlainText(std::move(receiver));
}

QPointF EngineView::scrollPosition() const
{
    return previewPage->scrollPosition();
}

void EngineView::scrollTo(QPointF position)
{
    // The separate script world keeps a page's own redefinition of window.scrollTo out of this
    // call.
    previewPage->runJavaScript(QStringLiteral("window.scrollTo(%1, %2)").arg(position.x()).arg(position.y()),
                               QWebEngineScript::ApplicationWorld);
}
