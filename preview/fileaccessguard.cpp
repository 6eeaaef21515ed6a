#include "fileaccessguard.h"

bool FileAccessGuard::refuses(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type)
{
    if (!url.isLocalFile())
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
    default:
        return true;
    }
}

void FileAccessGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (refuses(info.requestUrl(), info.resourceType()))
        info.block(true);
}
