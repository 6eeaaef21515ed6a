#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <QWidget>

class QEvent;
class QUrl;
class WebView;

// "Guida di Quillora": the help page in the program's own web engine, in a window of its own
// with Indietro, Avanti and Chiudi (also Alt+Left, Alt+Right and Esc). Links between the
// help's pages stay in it; links to the web (http, https) go to the desktop's web browser.
// There is one at a time: showing the help again raises it. Closing it destroys it, and with
// it the page and its process. The web engine is loaded only when it is first shown.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    // Shows the page at pagePath in the help window of parent, or raises the one already
    // shown. When the page is missing or the web engine cannot start, says so over parent and
    // shows nothing.
    static void showPage(const QString &pagePath, QWidget *parent);

    // What the user is told when the help cannot be shown, for the reason given.
    static QString unavailableMessage(const QString &reason);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit HelpWindow(QWidget *parent);
    void addView(WebView *shown);
    bool follow(const QUrl &url);
    void pageEnded(const QString &reason);

    WebView *view = nullptr;
    QList<QKeySequence> windowKeys;   // Indietro, Avanti and Chiudi
};
