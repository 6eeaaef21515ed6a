/*
 * Ties a web engine page to the program: script messages go to PageDialogs, requests pass through
 * the FileAccessGuard, clicked links are offered to a filter, and the end of the render process
 * becomes a signal with a reason to show. The guard and the dialogs are children of the page and
 * go with it. The web engine calls the overrides, and those for messages return only once the box
 * has closed or been refused.
 */
#include "previewpage.h"

#include "fileaccessguard.h"
#include "localpagescheme.h"
#include "pagedialogs.h"

#include <QWebEngineSettings>
#include <QWidget>

PreviewPage::PreviewPage(QWidget *view)
    : QWebEnginePage(view),
      guard(new FileAccessGuard(this)),
      pageDialogs(new PageDialogs(view, this))
{
    // Local pages are shown under their own scheme (see LocalPageScheme), which may show local
    // and remote content; a page with a file address, which should never be, gets neither.
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    setUrlRequestInterceptor(guard);
    // The scheme goes on the profile, which several pages can share, so this call is repeated for
    // each page made on the same profile.
    LocalPageScheme::installOn(profile());
    connect(this, &QWebEnginePage::renderProcessTerminated, this,
            [this](RenderProcessTerminationStatus status, int exitCode) {
                Q_EMIT pageProcessEnded(terminationReason(status, exitCode));
            });
}

QString PreviewPage::terminationReason(RenderProcessTerminationStatus status, int exitCode)
{
    switch (status) {
    case NormalTerminationStatus:
        return tr("il processo che mostra la pagina si è chiuso.");
    case AbnormalTerminationStatus:
        return tr("il processo che mostra la pagina è terminato con errore (codice %1).").arg(exitCode);
    case CrashedTerminationStatus:
        return tr("il processo che mostra la pagina si è arrestato in modo anomalo.");
    case KilledTerminationStatus:
        return tr("il processo che mostra la pagina è stato interrotto dal sistema.");
    }
    return tr("il processo che mostra la pagina è terminato.");
}

void PreviewPage::javaScriptAlert(const QUrl &, const QString &text)
{
    pageDialogs->alert(text);
}

bool PreviewPage::javaScriptConfirm(const QUrl &, const QString &text)
{
    return pageDialogs->confirm(text);
}

bool PreviewPage::javaScriptPrompt(const QUrl &, const QString &text, const QString &value, QString *result)
{
    const std::optional<QString> answer = pageDialogs->prompt(text, value);
    // The optional is tested, not the string: an empty text confirmed with OK still counts as an
    // answer, while a cancelled box leaves the result untouched.
    if (answer && result)
        *result = *answer;
    return answer.has_value();
}

bool PreviewPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // Only a clicked link in the main frame reaches the filter; reloads, form submissions and
    // links inside frames go straight to the base class, as does everything while no filter is
    // set.
    if (type == NavigationTypeLinkClicked && isMainFrame && linkFilter
        && linkFilter(LocalPageScheme::isPageUrl(url) ? LocalPageScheme::fileUrl(url) : url))
        return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}
