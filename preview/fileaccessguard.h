#pragma once

#include <QUrl>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

// Refuses a previewed page every request for a local file that would let its scripts read
// the file: fetch and XMLHttpRequest, objects, workers, prefetches and the like. What a page
// shows from disk (its pictures, style sheets, scripts, fonts and media) still loads, and its
// local frames go through LocalFrameScheme, where no script can read what they hold. The web engine's own checks stay on; this is a
// second line behind them that does not depend on them.
class FileAccessGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    // Whether a request of this kind for url is refused.
    static bool refuses(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};
