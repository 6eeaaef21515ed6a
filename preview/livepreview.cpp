/*
 * Keeps a web view in step with the document that source() returns. Edits restart a single-shot
 * timer that ends in display(false), while refresh() and becoming visible lead to display(true).
 * display() picks the live text or, above liveLimit, the saved file, which the watcher reloads
 * when it changes. shown, shownDocument and shownFile record what is on screen and decide whether
 * the scroll position taken before a load is put back after it.
 */
#include "livepreview.h"

#include "webenginemodule.h"
#include "webview.h"

#include <QFileSystemWatcher>
#include <QLabel>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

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
    // To the millisecond: a coarse timer of 300 ms may come up to 15 ms late, a frame or so
    // more before the pane shows what was typed.
    pauseTimer->setTimerType(Qt::PreciseTimer);
    connect(pauseTimer, &QTimer::timeout, this, [this] { display(false); });
    // A save replaces the file (a new one takes its name), which ends the watch on it.
    connect(watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString &path) {
        // A change notice can arrive once the pane has moved on to live text or another file; it
        // is then ignored.
        if (shown == Shown::SavedFile && path == shownFile)
            showSavedFile(path);
    });
}

void LivePreview::textEdited()
{
    // Each edit restarts the wait: edits at 0, 200 and 400 ms give one refresh at about 700 ms. A
    // hidden pane can skip this, as showEvent refreshes it.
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
    // Runs from the event loop, after the show event is handled; refresh() checks visibility again
    // in case the pane was hidden meanwhile.
    QTimer::singleShot(0, this, &LivePreview::refresh);
}

QString LivePreview::note() const
{
    // isHidden() reads the label's own state, so a note is still reported while the whole pane is
    // hidden.
    return noteLabel->isHidden() ? QString() : noteLabel->text();
}

QString LivePreview::savedFileNote()
{
    return tr("Pagina troppo grande per l'anteprima dal vivo: si vede il file salvato, "
              "aggiornato a ogni salvataggio.");
}

QString LivePreview::unsavedNote()
{
    return tr("Pagina troppo grande per l'anteprima dal vivo: salvarla per vederla.");
}

WebView *LivePreview::ensureView()
{
    // After a failure view stays null, so the next display tries again.
    if (!view) {
        QString problem;
        view = WebEngineModule::createView(this, problem);
        if (!view) {
            Q_EMIT unavailable(problem);
            return nullptr;
        }
        layout()->addWidget(view->widget());
        view->setReports({[this](bool) {
                              if (restoreScroll) {
                                  view->scrollTo(scroll);
                                  restoreScroll = false;
                              }
                              Q_EMIT refreshed();
                          },
                          [this](const QString &reason) {
                              // Makes the next display treat the document as new: it neither skips
                              // the load nor restores the scroll.
                              shown = Shown::Nothing;
                              Q_EMIT unavailable(reason);
                          }});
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
        WebView *target = ensureView();
        if (!target)
            return;
        shownDocument = document.document;
        if (document.fileName.isEmpty()) {
            setNote(unsavedNote());
            shown = Shown::Nothing;
            target->showText(QByteArray(), QString());
            return;
        }
        setNote(savedFileNote());
        showSavedFile(document.fileName);
        return;
    }

    WebView *target = ensureView();
    if (!target)
        return;
    if (!watcher->files().isEmpty())
        watcher->removePaths(watcher->files());
    setNote(QString());
    restoreScroll = sameDocument;
    // Read before showText replaces the page it belongs to.
    scroll = target->scrollPosition();
    shown = Shown::Text;
    shownDocument = document.document;
    shownFile = document.fileName;
    target->showText(document.utf8, document.fileName);
}

void LivePreview::showSavedFile(const QString &path)
{
    // Compared before shown and shownFile are overwritten: reloading the same file keeps the
    // place, a first showing does not. The view exists here, since display() calls ensureView()
    // first and the watcher acts only while a saved file is shown.
    restoreScroll = shown == Shown::SavedFile && path == shownFile;
    scroll = view->scrollPosition();
    shown = Shown::SavedFile;
    shownFile = path;
    // Watched anew each time: a save puts a new file in the old one's place.
    if (!watcher->files().isEmpty())
        watcher->removePaths(watcher->files());
    watcher->addPath(path);
    view->showFile(path);
}

void LivePreview::setNote(const QString &text)
{
    noteLabel->setText(text);
    noteLabel->setVisible(!text.isEmpty());
}
