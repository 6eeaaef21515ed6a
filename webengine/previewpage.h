#pragma once

#include <QString>
#include <QWebEnginePage>

#include <functional>

class FileAccessGuard;
class PageDialogs;
class QWidget;

// A page of the preview: pages come from anyone, so its scripts may show what the page links
// but not read the user's other files (see FileAccessGuard), and the messages they open are
// the program's own boxes, which a page cannot open without end (see PageDialogs). When the
// web engine's process for the page ends, the page says so with a reason for the user instead
// of going blank.
class PreviewPage : public QWebEnginePage
{
    Q_OBJECT
public:
    // The page's boxes go over view.
    explicit PreviewPage(QWidget *view);

    // Why the page's process ended, in Italian, for a message to the user.
    static QString terminationReason(RenderProcessTerminationStatus status, int exitCode);

    PageDialogs *dialogs() const { return pageDialogs; }

    // Asked for each link the user follows in the page, with its address (a local page's by
    // its file address): when it answers true, the page does not follow it.
    void setLinkFilter(std::function<bool(const QUrl &)> filter) { linkFilter = std::move(filter); }

Q_SIGNALS:
    // The process that draws the page ended; nothing more will show until a new page is loaded.
    void pageProcessEnded(const QString &reason);

protected:
    void javaScriptAlert(const QUrl &securityOrigin, const QString &text) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &text) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &text, const QString &value,
                          QString *result) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    FileAccessGuard *guard;
    PageDialogs *pageDialogs;
    std::function<bool(const QUrl &)> linkFilter;
};
