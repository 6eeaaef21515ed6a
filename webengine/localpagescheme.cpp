/*
 * Gives local files addresses with a random host, so that each page is its own origin, and serves
 * those pages from disk. pageUrl() records the host in a set shared by the whole process and
 * claim() takes it out, so an address is accepted once; baseUrl() records nothing, so claim()
 * turns its addresses down.
 */
#include "localpagescheme.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QSet>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

void LocalPageScheme::registerScheme()
{
    // An unknown scheme comes back with an empty name, so equal names mean that it is already
    // registered.
    if (QWebEngineUrlScheme::schemeByName(name).name() == name)
        return;
    // A host per page makes each page its own origin; local access lets it show files.
    QWebEngineUrlScheme scheme(name);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

void LocalPageScheme::installOn(QWebEngineProfile *profile)
{
    if (!profile->urlSchemeHandler(name))
        profile->installUrlSchemeHandler(name, new LocalPageScheme(profile));
}

namespace {

QSet<QString> &unclaimedHosts()
{
    static QSet<QString> hosts;
    return hosts;
}

} // namespace

QUrl LocalPageScheme::baseUrl(const QUrl &fileUrl)
{
    QUrl url = fileUrl;
    url.setScheme(QString::fromLatin1(name));
    // Base 36 gives only digits and lower-case letters, which a host name keeps unchanged; the
    // leading p stops an all-digit number from being read as an IPv4 address.
    url.setHost(u'p' + QString::number(QRandomGenerator::global()->generate64(), 36));
    return url;
}

QUrl LocalPageScheme::pageUrl(const QUrl &fileUrl)
{
    const QUrl url = baseUrl(fileUrl);
    unclaimedHosts().insert(url.host());
    return url;
}

bool LocalPageScheme::claim(const QUrl &url)
{
    // remove() tests and uses up the host in one step, so a second claim of the same address
    // returns false.
    return isPageUrl(url) && unclaimedHosts().remove(url.host());
}

QUrl LocalPageScheme::fileUrl(const QUrl &pageUrl)
{
    QUrl url = pageUrl;
    url.setScheme(QStringLiteral("file"));
    url.setHost(QString());
    return url;
}

bool LocalPageScheme::isPageUrl(const QUrl &url)
{
    return url.scheme() == QLatin1StringView(name);
}

void LocalPageScheme::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QString path = job->requestUrl().path();
    // The job owns the file, which must stay open after this method returns, while the engine
    // reads the reply.
    auto *file = new QFile(path, job);
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    job->reply(type.toLatin1(), file);
}
