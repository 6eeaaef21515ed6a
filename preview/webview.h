#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

// A view of the web engine as the previews use it. The engine itself lives in a module of its
// own (webengine/), loaded by WebEngineModule at the first page shown: linked into the program,
// it would load its libraries and set up OpenGL for every start, previews or not.
// The view is a widget owned by the parent it was made with; this object dies with it.
class WebView
{
public:
    struct Reports
    {
        std::function<void(bool ok)> loadFinished;            // false: error page or stopped
        std::function<void(const QString &reason)> pageEnded; // the page's process ended
        // The user followed a link of the page to url (a local page's by its file address):
        // true when the program takes the address elsewhere, and the view stays on its page.
        // Asked while the engine waits for the answer, so it must not wait nor open a window
        // itself: what it does with the address comes after it has answered.
        std::function<bool(const QUrl &url)> linkFollowed = {};
    };

    virtual ~WebView() = default;
    virtual QWidget *widget() = 0;
    virtual void setReports(Reports reports) = 0;

    // A local file as it is on disk, under a one-off address of its own.
    virtual void showFile(const QString &path) = 0;
    // A text; relative addresses in it lead into fileName's folder, if it has one.
    virtual void showText(const QByteArray &utf8, const QString &fileName) = 0;
    // A public address.
    virtual void showAddress(const QUrl &url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void stop() = 0;
    virtual void reload() = 0;

    // The address shown; a local page's is its file address.
    virtual QUrl url() const = 0;
    virtual void plainText(std::function<void(const QString &)> receiver) const = 0;
    virtual QPointF scrollPosition() const = 0;
    // Out of reach of the page's own scripts.
    virtual void scrollTo(QPointF position) = 0;
};
