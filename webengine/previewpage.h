#pragma once

#include <QString>
#include <QWebEnginePage>

class FileAccessGuard;

// A page of the preview: pages come from anyone, so its scripts may show what the page links
// but not read the user's other files (see FileAccessGuard). When the web engine's process
// for the page ends, the page says so with a reason for the user instead of going blank.
class PreviewPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit PreviewPage(QObject *parent = nullptr);

    // Why the page's process ended, in Italian, for a message to the user.
    static QString terminationReason(RenderProcessTerminationStatus status, int exitCode);

Q_SIGNALS:
    // The process that draws the page ended; nothing more will show until a new page is loaded.
    void pageProcessEnded(const QString &reason);

private:
    FileAccessGuard *guard;
};
