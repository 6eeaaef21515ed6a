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

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// The types of what pages link most, by the name's suffix.
struct WebType
{
    const char *suffix;
    const char *type;
};
constexpr WebType webTypes[] = {
    {"htm", "text/html"},        {"html", "text/html"},      {"xhtml", "application/xhtml+xml"},
    {"css", "text/css"},         {"js", "text/javascript"},  {"mjs", "text/javascript"},
    {"json", "application/json"}, {"txt", "text/plain"},      {"xml", "application/xml"},
    {"png", "image/png"},        {"gif", "image/gif"},       {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},      {"webp", "image/webp"},     {"svg", "image/svg+xml"},
    {"ico", "image/vnd.microsoft.icon"}, {"bmp", "image/bmp"},
};

} // namespace

QByteArray LocalPageScheme::contentType(const QString &path)
{
    const QMimeType known = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    if (known.isValid() && !known.isDefault())
        return known.name().toLatin1();
    // Without the desktop's database every page would come as bytes the view does not show.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const WebType &row : webTypes)
        if (suffix == QLatin1StringView(row.suffix))
            return row.type;
    return QByteArrayLiteral("application/octet-stream");
}

QIODevice *LocalPageScheme::openFile(const QString &path, QObject *owner)
{
    // Opened without waiting and checked once open: a named pipe put in the file's place after
    // any check made by name would otherwise hold up the whole window.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    auto *file = new QFile(owner);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        delete file;
        return nullptr;
    }
    return file;
}

void LocalPageScheme::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    const QString path = url.path();
    QIODevice *file = openFile(path, job);
    if (!file) {
        if (shownHosts().value(url.host()).kind == Kind::Frame) {
            auto *empty = new QBuffer(job);
            empty->setData(missingFramePage);
            job->reply("text/html", empty);
        } else {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        }
        return;
    }
    job->reply(contentType(path), file);
}
