#include "localframescheme.h"

#include <QFile>
#include <QMimeDatabase>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

void LocalFrameScheme::registerScheme()
{
    if (QWebEngineUrlScheme::schemeByName(name).name() == name)
        return;
    // Path syntax and no flags: every page of the scheme is an origin of its own, with no
    // access to local files and none to other addresses of the scheme.
    QWebEngineUrlScheme scheme(name);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void LocalFrameScheme::installOn(QWebEngineProfile *profile)
{
    if (!profile->urlSchemeHandler(name))
        profile->installUrlSchemeHandler(name, new LocalFrameScheme(profile));
}

QUrl LocalFrameScheme::frameUrl(const QUrl &fileUrl)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(name));
    url.setPath(fileUrl.path());
    url.setQuery(fileUrl.query());
    url.setFragment(fileUrl.fragment());
    return url;
}

bool LocalFrameScheme::isFrameUrl(const QUrl &url)
{
    return url.scheme() == QLatin1StringView(name);
}

void LocalFrameScheme::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QString path = job->requestUrl().path();
    auto *file = new QFile(path, job);
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    const QByteArray type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1();
    job->reply(type, file);
}
