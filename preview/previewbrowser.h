#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>

class QVBoxLayout;
class WebView;

// WebBrowser1: the browser view of the preview, showing PreviewPage pages. The web view, and with it the web engine's
// helper processes, comes into being only at the first page shown, so an editing session that
// never previews pays nothing for it. The navigation operations never report anything: with
// nothing to go back to, nothing to stop or no page at all, they simply do nothing.
class PreviewBrowser : public QWidget
{
    Q_OBJECT
public:
    // The public search page the search operation opens.
    static constexpr QLatin1StringView searchPage{"https://duckduckgo.com/"};

    explicit PreviewBrowser(QWidget *parent = nullptr);

    // Shows the local file as it is on disk; it becomes the page home() returns to. A file
    // that does not exist gets the browser's own error page. When the web engine cannot start,
    // says unavailable() instead.
    void navigate(const QString &filePath);

    void back();
    void forward();
    void stop();
    void refresh();
    void home();     // the page of the last navigate()
    void search();   // the public search page

    // Where Tab goes from the page, when it leaves the page's own links and fields: widget, while
    // it can take the keyboard; else the window's order.
    void setAfterPage(QWidget *widget);

    // The address of the page shown (a local page's file address); empty before the first
    // navigate().
    QUrl url() const;
    // Hands the text of the page shown to receiver, once the page has produced it; an empty
    // text at once when no page was ever shown.
    void pageText(std::function<void(const QString &)> receiver) const;

Q_SIGNALS:
    // A page finished loading: ok is false for an error page or a stopped load.
    void loadFinished(bool ok);
    // No page can be shown: the web engine cannot start, or the process drawing the page
    // ended. reason says why, in Italian.
    void unavailable(const QString &reason);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    WebView *ensureView();

    QVBoxLayout *layout;
    WebView *view = nullptr;   // a child widget, once made
    QString homeFile;   // the file of the last navigate()
    QWidget *afterPage = nullptr;
};
