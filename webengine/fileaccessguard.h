#pragma once

#include <QUrl>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

// Keeps a previewed page's scripts from the user's files. A local page or frame is shown
// through LocalPageScheme, where it is an origin of its own; every request for a local file,
// or for a page of that scheme, that would let a script read it (fetch and XMLHttpRequest,
// objects, workers, prefetches and the like) is refused. What a page shows from disk (its
// pictures, style sheets, scripts, fonts and media) still loads. The web engine's own checks
// stay on; this is a second line behind them that does not depend on them.
class FileAccessGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // Whether a request of this kind for url is refused.
    static bool refuses(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};
