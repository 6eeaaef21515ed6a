/*
 * Shows files, document texts and web addresses in one web engine view, under a note line that
 * stays hidden while empty. Each of the three ways to show something calls nextPage() before it
 * loads, since that call decides whether the current page object can stay or must give way to a
 * new one. A replacement goes through usePage(), which wires the new page to the same reports and
 * note.
 */
#include "engineview.h"

#include "localpagescheme.h"
#include "pagedialogs.h"
#include "previewpage.h"

#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineScript>

namespace {
// A relative path is resolved against the working directory, since a file address needs a full
// path.
QUrl absoluteFileUrl(const QString &path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}
} // namespace

EngineView::EngineView(QWidget *parent)
    : QWebEngineView(static_cast<QWidget *>(nullptr)),
      frame(new QWidget(parent)),
      pageNote(new QLabel(frame))
{
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    pageNote->setObjectName(QStringLiteral("previewPageNote"));
    pageNote->setWordWrap(true);
    pageNote->setContentsMargins(6, 3, 6, 3);
    pageNote->hide();
    column->addWidget(pageNote);
    // The layout moves the view into frame, so from here on frame owns it and deleting frame
    // deletes the view.
    column->addWidget(this, 1);
    frame->setFocusProxy(this);
    usePage(new PreviewPage(this));
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (reports.loadFinished)
            reports.loadFinished(ok);
    });
}

void EngineView::usePage(PreviewPage *page)
{
    // Guarded, because setPage() may itself delete a page that is a child of the view.
    const QPointer<PreviewPage> old(previewPage);
    previewPage = page;
    connect(page, &PreviewPage::pageProcessEnded, this, [this](const QString &reason) {
        if (reports.pageEnded)
            reports.pageEnded(reason);
    });
    connect(page->dialogs(), &PageDialogs::noteChanged, this, &EngineView::setNote);
    page->setLinkFilter([this](const QUrl &url) { return reports.linkFollowed && reports.linkFollowed(url); });
    setPage(page);
    setNote(page->dialogs()->note());
    if (old) {
        // Its process ends with it, and says nothing of it.
        old->disconnect(this);
        // The dialogs object is a sender of its own; left connected, a late note from the old page
        // would overwrite the new one's.
        old->dialogs()->disconnect(this);
        old->deleteLater();
    }
}

void EngineView::setNote(const QString &note)
{
    pageNote->setText(note);
    pageNote->setVisible(!note.isEmpty());
}

bool EngineView::nextPage(bool sameDocument)
{
    if (!sameDocument)
        textFile.reset();
    PageDialogs *dialogs = previewPage->dialogs();
    if (!dialogs->isBlocked()) {
        if (!sameDocument)
            dialogs->reset();
        return false;
    }
    // Copied first, as usePage() retires the page whose dialogs hold it.
    const QString note = dialogs->note();
    usePage(new PreviewPage(this));
    if (sameDocument)
        previewPage->dialogs()->block(note);
    return true;
}

void EngineView::setReports(Reports given)
{
    reports = std::move(given);
}

void EngineView::showFile(const QString &path)
{
    nextPage(false);
    load(LocalPageScheme::pageUrl(absoluteFileUrl(path)));
}

void EngineView::showText(const QByteArray &utf8, const QString &fileName)
{
    // An unset textFile differs even from an empty name: after showFile(), a text without a file
    // counts as another document, and the same call again as the same one.
    nextPage(textFile == fileName);
    textFile = fileName;
    // Relative addresses lead into the file's folder, from a page of an origin of its own; a
    // text with no file has no folder.
    setHtml(QString::fromUtf8(utf8),
            fileName.isEmpty() ? QUrl() : LocalPageScheme::baseUrl(absoluteFileUrl(fileName)));
}

void EngineView::showAddress(const QUrl &address)
{
    nextPage(false);
    load(address);
}

void EngineView::reload()
{
    // Read before nextPage(), since a new page object has no address yet.
    const QUrl shown = QWebEngineView::url();
    if (nextPage(false))
        load(shown);
    else
        QWebEngineView::reload();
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
    // Run in a script world apart from the page's, so a page that redefines window.scrollTo does
    // not change what this calls.
    previewPage->runJavaScript(QStringLiteral("window.scrollTo(%1, %2)").arg(position.x()).arg(position.y()),
                               QWebEngineScript::ApplicationWorld);
}
