#pragma once

#include <QString>
#include <QWebEnginePage>

#include <optional>

class FileAccessGuard;
class QWebEngineView;
class QWidget;

// A page of the preview: pages come from anyone, so its scripts may show what the page links
// but not read the user's other files (see FileAccessGuard). When the web engine's process
// for the page ends, the page says so with a reason for the user instead of going blank.
class PreviewPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit PreviewPage(QObject *parent = nullptr);

    // Why no page can be shown on this machine, in Italian; nothing when one can. Asked before
    // the first page, since the web engine ends the program when its helper is missing.
    static std::optional<QString> engineProblem();

    // A web view that shows its pages through a preview page of its own; none, with problem
    // set, when the web engine cannot start here.
    static QWebEngineView *createView(QWidget *parent, QString &problem);

    // What the user is told when no page can be shown, for the reason given.
    static QString unavailableMessage(const QString &reason);

    // Why the page's process ended, in Italian, for a message to the user.
    static QString terminationReason(RenderProcessTerminationStatus status, int exitCode);

Q_SIGNALS:
    // The process that draws the page ended; nothing more will show until a new page is loaded.
    void pageProcessEnded(const QString &reason);

private:
    FileAccessGuard *guard;
};
