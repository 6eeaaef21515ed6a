#include "fileaccessguard.h"

#include "localframescheme.h"

bool FileAccessGuard::refuses(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type)
{
    if (!url.isLocalFile() && !LocalFrameScheme::isFrameUrl(url))
        return false;
    // A list of what may load, so that a kind of request the engine adds later is refused.
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
        return false;
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
        return !LocalFrameScheme::isFrameUrl(url);   // local frames go through their own scheme
    default:
        return true;
    }
}

void FileAccessGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeSubFrame && url.isLocalFile())
        info.redirect(LocalFrameScheme::frameUrl(url));
    else if (refuses(url, info.resourceType()))
        info.block(true);
}
