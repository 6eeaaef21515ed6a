#include "fileaccessguard.h"

#include "localpagescheme.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Whether path lies below folder, through no hidden file or folder; both as written.
bool below(const QString &folder, const QString &path)
{
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    if (!path.startsWith(prefix) || path.size() == prefix.size())
        return false;
    const QStringList steps = path.mid(prefix.size()).split(u'/');
    return std::none_of(steps.cbegin(), steps.cend(), [](const QString &step) { return step.startsWith(u'.'); });
}

// The path of a file address on this machine; empty for another machine's.
QString localPath(const QUrl &url)
{
    if (!url.host().isEmpty() && url.host() != u"localhost")
        return QString();
    return QDir::cleanPath(url.path());
}

} // namespace

bool FileAccessGuard::siteHolds(const QString &pageFile, const QString &path)
{
    if (pageFile.isEmpty() || path.isEmpty())
        return false;
    // First as written, so that what lies elsewhere is refused without looking at the disk;
    // then as it is on disk.
    const QString site = QDir::cleanPath(QFileInfo(pageFile).absolutePath());
    if (!below(site, QDir::cleanPath(path)))
        return false;
    const QFileInfo file(path);
    const QString realSite = QFileInfo(site).canonicalFilePath();
    const QString realFile = file.canonicalFilePath();
    return file.isFile() && !realSite.isEmpty() && !realFile.isEmpty() && below(realSite, realFile);
}

bool FileAccessGuard::refuses(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type, const QUrl &initiator)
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
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
        return false;
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
        return !siteHolds(LocalPageScheme::pageFile(initiator), localPath(url));
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet: {
        // Any file loads as a style sheet, and says so; one that is none is then not used.
        const QString path = localPath(url);
        return !path.endsWith(QLatin1StringView(".css"), Qt::CaseInsensitive)
            && !siteHolds(LocalPageScheme::pageFile(initiator), path);
    }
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
        const auto kind = type == QWebEngineUrlRequestInfo::ResourceTypeMainFrame ? LocalPageScheme::Kind::Page
                                                                                  : LocalPageScheme::Kind::Frame;
        if (url.isLocalFile())
            info.redirect(LocalPageScheme::pageUrl(url, kind));
        else if (LocalPageScheme::isPageUrl(url) && !LocalPageScheme::claim(url))
            info.redirect(LocalPageScheme::pageUrl(LocalPageScheme::fileUrl(url), kind));
        return;
    }
    // What a page links by a relative address comes from the file itself, of another origin.
    if (LocalPageScheme::isPageUrl(url)) {
        if (refuses(LocalPageScheme::fileUrl(url), type, info.initiator()))
            info.block(true);
        else
            info.redirect(LocalPageScheme::fileUrl(url));
        return;
    }
    if (refuses(url, type, info.initiator()))
        info.block(true);
}
