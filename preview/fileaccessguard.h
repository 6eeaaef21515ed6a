#pragma once

#include <QUrl>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

// Refuses a previewed page every request for a local file that would let its scripts read
// the file: fetch and XMLHttpRequest, frames and objects (a script can read what a local frame
// holds), workers, prefetches and the like. What a page shows from disk (its pictures, style
// sheets, scripts, fonts and media) still loads. The web engine's own checks stay on; this is a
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
