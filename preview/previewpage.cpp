#include "previewpage.h"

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
    // A page shows as a browser would show it, with its pictures and style sheets from disk and
    // from the web; what its scripts may read of local files the guard decides.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    setUrlRequestInterceptor(guard);
    LocalPageScheme::installOn(profile());
    connect(this, &QWebEnginePage::renderProcessTerminated, this,
            [this](RenderProcessTerminationStatus status, int exitCode) {
                Q_EMIT pageProcessEnded(terminationReason(status, exitCode));
            });
}

std::optional<QString> PreviewPage::engineProblem()
{
    // Where the web engine looks for its helper program, in its order.
    const QString helper = QStringLiteral("QtWebEngineProcess");
    const QString named = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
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
    return QStringLiteral("il processo che mostra la pagina è terminato.");
}
