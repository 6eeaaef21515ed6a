#include "fileaccessguard.h"

#include "localpagescheme.h"

bool FileAccessGuard::refuses(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type)
{
    // A page of the scheme is only ever a page: a picture or script by that address would be
    // one its own page could read.
    if (LocalPageScheme::isPageUrl(url))
        return type != QWebEngineUrlRequestInfo::ResourceTypeMainFrame
            && type != QWebEngineUrlRequestInfo::ResourceTypeSubFrame;
    if (!url.isLocalFile())
        return false;
    // A list of what may load, so that a kind of request the engine adds later is refused.
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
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
    const QUrl url = info.requestUrl();
    const auto type = info.resourceType();
    if (type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame
        || type == QWebEngineUrlRequestInfo::ResourceTypeSubFrame) {
        // A local page, followed by a link or held in a frame, is shown as an origin of its
        // own, one nobody else has: not its opener's, nor one a script chose for two pages.
        if (url.isLocalFile())
            info.redirect(LocalPageScheme::pageUrl(url));
        else if (LocalPageScheme::isPageUrl(url) && !LocalPageScheme::claim(url))
            info.redirect(LocalPageScheme::pageUrl(LocalPageScheme::fileUrl(url)));
        return;
    }
    // What a page links by a relative address comes from the file itself, of another origin.
    if (LocalPageScheme::isPageUrl(url)) {
        if (refuses(LocalPageScheme::fileUrl(url), type))
            info.block(true);
        else
            info.redirect(LocalPageScheme::fileUrl(url));
        return;
    }
    if (refuses(url, type))
        info.block(true);
}
