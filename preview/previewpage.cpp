/*
 * Sets up a web page for local files, with FileAccessGuard intercepting its requests, and words
 * the messages for when it cannot be shown. createView() asks engineProblem() before it makes the
 * view, then puts a PreviewPage into it. If the page's process ends later, the engine's signal
 * goes through terminationReason() and leaves as pageProcessEnded().
 */
#include "previewpage.h"

#include <QWebEngineView>

#include "fileaccessguard.h"
#include "localpagescheme.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QWebEngineSettings>

PreviewPage::PreviewPage(QObject *parent)
    : QWebEnginePage(parent),
      guard(new FileAccessGuard(this))
{
    // Local pages are shown under their own scheme (see LocalPageScheme), which may show local
    // and remote content; a page with a file address, which should never be, gets neither.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    setUrlRequestInterceptor(guard);
    // Pages made without a profile share the default one, so this runs again for the next page;
    // installOn() leaves an existing handler in place.
    LocalPageScheme::installOn(profile());
    connect(this, &QWebEnginePage::renderProcessTerminated, this,
            [this](RenderProcessTerminationStatus status, int exitCode) {
                Q_EMIT pageProcessEnded(terminationReason(status, exitCode));
            });
}

QWebEngineView *PreviewPage::createView(QWidget *parent, QString &problem)
{
    if (const auto why = engineProblem()) {
        problem = *why;
        return nullptr;
    }
    auto *view = new QWebEngineView(parent);
    // The view is the page's parent, so the page is deleted with it; setPage() alone would not
    // take ownership.
    view->setPage(new PreviewPage(view));
    return view;
}

std::optional<QString> PreviewPage::engineProblem()
{
    // Where the web engine looks for its helper program, in its order.
    const QString helper = QStringLiteral("QtWebEngineProcess");
    const QString named = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    // When the variable is set, its path is the sole candidate: a wrong value is reported even if
    // a helper lies in one of the usual folders.
    const QStringList candidates =
        named.isEmpty() ? QStringList{QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + u'/' + helper,
                                      QCoreApplication::applicationDirPath() + u'/' + helper}
                        : QStringList{named};
    for (const QString &path : candidates) {
        const QFileInfo info(path);
        if (info.isFile() && info.isExecutable())
            return std::nullopt;
    }
    return QStringLiteral("il programma %1 del motore web non è installato (%2).").arg(helper, candidates.first());
}

QString PreviewPage::unavailableMessage(const QString &reason)
{
    return u"Anteprima non disponibile:\n" + reason;
}

QString PreviewPage::terminationReason(RenderProcessTerminationStatus status, int exitCode)
{
    switch (status) {
    case NormalTerminationStatus:
        return QStringLiteral("il processo che mostra la pagina si è chiuso.");
    case AbnormalTerminationStatus:
        return QStringLiteral("il processo che mostra la pagina è terminato con errore (codice %1).").arg(exitCode);
    case CrashedTerminationStatus:
        return QStringLiteral("il processo che mostra la pagina si è arrestato in modo anomalo.");
    case KilledTerminationStatus:
        return QStringLiteral("il processo che mostra la pagina è stato interrotto dal sistema.");
    }
    // Catches a status outside the four above, so the user still gets a sentence.
    return QStringLiteral("il processo che mostra la pagina è terminato.");
}
