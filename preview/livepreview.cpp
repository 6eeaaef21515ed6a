#include "livepreview.h"

#include "localpagescheme.h"
#include "previewpage.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineScript>
#include <QWebEngineView>

LivePreview::LivePreview(std::function<Source()> source, QWidget *parent)
    : QWidget(parent),
      source(std::move(source)),
      pauseTimer(new QTimer(this)),
      noteLabel(new QLabel(this)),
      watcher(new QFileSystemWatcher(this))
{
    setObjectName(QStringLiteral("livePreview"));
    noteLabel->setObjectName(QStringLiteral("livePreviewNote"));
    noteLabel->setWordWrap(true);
    noteLabel->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(noteLabel);

    pauseTimer->setSingleShot(true);
    pauseTimer->setInterval(pause);
    connect(pauseTimer, &QTimer::timeout, this, [this] { display(false); });
    // A save replaces the file (a new one takes its name), which ends the watch on it.
    connect(watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString &path) {
        if (shown == Shown::SavedFile && path == shownFile)
            showSavedFile(path);
    });
}

void LivePreview::textEdited()
{
    if (isVisible())
        pauseTimer->start();
}

void LivePreview::refresh()
{
    pauseTimer->stop();
    if (isVisible())
        display(true);
}

void LivePreview::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QTimer::singleShot(0, this, &LivePreview::refresh);
}

QString LivePreview::note() const
{
    return noteLabel->isHidden() ? QString() : noteLabel->text();
}

QString LivePreview::savedFileNote()
{
    return QStringLiteral("Pagina troppo grande per l'anteprima dal vivo: si vede il file salvato, "
                          "aggiornato a ogni salvataggio.");
}

QString LivePreview::unsavedNote()
{
    return QStringLiteral("Pagina troppo grande per l'anteprima dal vivo: salvarla per vederla.");
}

QWebEngineView *LivePreview::ensureView()
{
    if (!view) {
        QString problem;
        view = PreviewPage::createView(this, problem);
        if (!view) {
            Q_EMIT unavailable(problem);
            return nullptr;
        }
        auto *page = static_cast<PreviewPage *>(view->page());
        layout()->addWidget(view);
        connect(page, &PreviewPage::pageProcessEnded, this, [this](const QString &reason) {
            shown = Shown::Nothing;
            Q_EMIT unavailable(reason);
        });
        connect(view, &QWebEngineView::loadFinished, this, [this] {
            if (restoreScroll) {
                // In a world of its own, out of reach of the page's scripts.
                view->page()->runJavaScript(QStringLiteral("window.scrollTo(%1, %2)").arg(scroll.x()).arg(scroll.y()),
                                            QWebEngineScript::ApplicationWorld);
                restoreScroll = false;
            }
            Q_EMIT refreshed();
        });
    }
    return view;
}

void LivePreview::display(bool again)
{
    const Source document = source();
    const bool sameDocument = shown != Shown::Nothing && document.document == shownDocument;
    if (document.utf8.size() > liveLimit) {
        // Typing changes nothing on screen here: the file is shown again when it is saved.
        if (!again && sameDocument && shown == Shown::SavedFile && document.fileName == shownFile)
            return;
        QWebEngineView *target = ensureView();
        if (!target)
            return;
        shownDocument = document.document;
        if (document.fileName.isEmpty()) {
            setNote(unsavedNote());
            shown = Shown::Nothing;
            target->setHtml(QString());
            return;
        }
        setNote(savedFileNote());
        showSavedFile(document.fileName);
        return;
    }

    QWebEngineView *target = ensureView();
    if (!target)
        return;
    if (!watcher->files().isEmpty())
        watcher->removePaths(watcher->files());
    setNote(QString());
    restoreScroll = sameDocument;
    scroll = target->page()->scrollPosition();
    shown = Shown::Text;
    shownDocument = document.document;
    shownFile = document.fileName;
    // Relative addresses in the page lead into its folder, from a page of an origin of its own;
    // a document never saved has no folder.
    if (document.fileName.isEmpty()) {
        target->setHtml(QString::fromUtf8(document.utf8));
        return;
    }
    target->setHtml(QString::fromUtf8(document.utf8),
                    LocalPageScheme::baseUrl(QUrl::fromLocalFile(QFileInfo(document.fileName).absoluteFilePath())));
}

void LivePreview::showSavedFile(const QString &path)
{
    restoreScroll = shown == Shown::SavedFile && path == shownFile;
    scroll = view->page()->scrollPosition();
    shown = Shown::SavedFile;
    shownFile = path;
    // Watched anew each time: a save puts a new file in the old one's place.
    if (!watcher->files().isEmpty())
        watcher->removePaths(watcher->files());
    watcher->addPath(path);
    view->load(LocalPageScheme::pageUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())));
}

void LivePreview::setNote(const QString &text)
{
    noteLabel->setText(text);
    noteLabel->setVisible(!text.isEmpty());
}
