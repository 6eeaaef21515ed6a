#include "localpagescheme.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

void LocalPageScheme::registerScheme()
{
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

// Every address made, by its host. The web engine asks for pages and requests on the user
// interface's thread only.
struct Shown
{
    QString file;
    LocalPageScheme::Kind kind = LocalPageScheme::Kind::Page;
    bool used = true;
};

QHash<QString, Shown> &shownHosts()
{
    static QHash<QString, Shown> hosts;
    return hosts;
}

QUrl newAddress(const QUrl &fileUrl, LocalPageScheme::Kind kind, bool used)
{
    QUrl url = fileUrl;
    url.setScheme(QString::fromLatin1(LocalPageScheme::name));
    QString host;
    do
        host = u'p' + QString::number(QRandomGenerator::global()->generate64(), 36);
    while (shownHosts().contains(host));
    url.setHost(host);
    shownHosts().insert(host, {fileUrl.toLocalFile(), kind, used});
    return url;
}

// What a frame shows for a file that cannot be read.
constexpr char missingFramePage[] = "<!DOCTYPE html><meta charset=\"utf-8\"><title></title>";

} // namespace

QUrl LocalPageScheme::baseUrl(const QUrl &fileUrl)
{
    return newAddress(fileUrl, Kind::Page, true);
}

QUrl LocalPageScheme::pageUrl(const QUrl &fileUrl, Kind kind)
{
    return newAddress(fileUrl, kind, false);
}

bool LocalPageScheme::claim(const QUrl &url)
{
    if (!isPageUrl(url))
        return false;
    const auto shown = shownHosts().find(url.host());
    if (shown == shownHosts().end() || shown->used)
        return false;
    shown->used = true;
    return true;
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

QString LocalPageScheme::pageFile(const QUrl &address)
{
    return isPageUrl(address) ? shownHosts().value(address.host()).file : QString();
}

void LocalPageScheme::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    const QString path = url.path();
    auto *file = new QFile(path, job);
    if (!QFileInfo(path).isFile() || !file->open(QIODevice::ReadOnly)) {
        if (shownHosts().value(url.host()).kind == Kind::Frame) {
            auto *empty = new QBuffer(job);
            empty->setData(missingFramePage);
            job->reply("text/html", empty);
        } else {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        }
        return;
    }
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    job->reply(type.toLatin1(), file);
}
