#pragma once

#include <QString>
#include <QWebEnginePage>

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

Q_SIGNALS:
    // The process that draws the page ended; nothing more will show until a new page is loaded.
    void pageProcessEnded(const QString &reason);

protected:
    void javaScriptAlert(const QUrl &securityOrigin, const QString &text) override;
    bool javaScriptConfirm(const QUrl &securityOrigin, const QString &text) override;
    bool javaScriptPrompt(const QUrl &securityOrigin, const QString &text, const QString &value,
                          QString *result) override;

private:
    FileAccessGuard *guard;
    PageDialogs *pageDialogs;
};
