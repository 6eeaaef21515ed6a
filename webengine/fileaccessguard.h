#pragma once

#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

// Keeps a previewed page's scripts from the user's files. A local page or frame is shown
// through LocalPageScheme, where it is an origin of its own; every request for a local file,
// or for a page of that scheme, that would let a script read it (fetch and XMLHttpRequest,
// objects, workers, prefetches and the like) is refused. What a page shows from disk (its
// pictures, style sheets, fonts, media and frames) still loads. Scripts run the page's own
// code, so they load only from the page's site (siteHolds()); a style sheet from outside the
// site must be a style sheet file, so that its load tells nothing of other files. A refused
// request fails as a missing file does, whether or not the file is there. The web engine's own
// checks stay on; this is a second line behind them that does not depend on them.
class FileAccessGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // Whether a request of this kind for url, made by a page of the origin initiator, is
    // refused.
    static bool refuses(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type, const QUrl &initiator);

    // Whether the file at path belongs to the site of the page in pageFile: the page's folder
    // and the folders below it, hidden files and folders (names starting with a dot) excepted,
    // as they are on disk, so that neither ".." nor a symbolic link leads out of it. A file
    // that is not there belongs to no site.
    static bool siteHolds(const QString &pageFile, const QString &path);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};
