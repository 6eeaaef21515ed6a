/*
 * Serves local files to the web engine under one-off addresses and slips a base element into HTML
 * on the way. registerScheme() comes first, then installOn() for the profile. After that pageUrl()
 * makes the address to load, the engine calls requestStarted() for it, and withBase() edits HTML
 * bytes before they are handed back.
 */
#include "localpagescheme.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

void LocalPageScheme::registerScheme()
{
    // An unknown name yields a scheme with an empty name, so a match means an earlier call
    // registered it.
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

QUrl LocalPageScheme::pageUrl(const QUrl &fileUrl)
{
    QUrl url = fileUrl;
    url.setScheme(QString::fromLatin1(name));
    // The leading letter keeps the host from being all digits, which would read as an IPv4
    // address. Two calls for one file give two hosts, so two origins.
    url.setHost(u'p' + QString::number(QRandomGenerator::global()->generate64(), 36));
    return url;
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

QByteArray LocalPageScheme::withBase(const QByteArray &html, const QUrl &folder)
{
    // The head is looked for near the start, in the page's own encoding.
    const bool utf16 = html.startsWith("\xFF\xFE") || html.startsWith("\xFE\xFF");
    const QStringConverter::Encoding encoding =
        html.startsWith("\xFE\xFF") ? QStringConverter::Utf16BE : QStringConverter::Utf16LE;
    const qsizetype bom = utf16 ? 2 : 0;
    const QByteArray start = html.mid(bom, 64 * 1024);
    const QString head = utf16 ? QStringDecoder(encoding).decode(start) : QString::fromLatin1(start);
    static const QRegularExpression ownBase(QStringLiteral("<base[\\s>]"), QRegularExpression::CaseInsensitiveOption);
    if (head.contains(ownBase))
        return html;

    // After the head tag, else the html tag, else the document type (before it would change
    // how the page is laid out), else at the start.
    qsizetype at = 0;
    // Tags are tried in order of preference, not of position: in "<html><head>" the head tag wins
    // and at becomes 12, not 6.
    for (const char *tag : {"<head(\\s[^>]*)?>", "<html(\\s[^>]*)?>", "<!doctype[^>]*>"}) {
        const QRegularExpressionMatch match =
            QRegularExpression(QString::fromLatin1(tag), QRegularExpression::CaseInsensitiveOption).match(head);
        if (match.hasMatch()) {
            at = match.capturedEnd();
            break;
        }
    }
    const QString element = u"<base href=\"" + QString::fromUtf8(folder.toEncoded()).toHtmlEscaped() + u"\">";
    if (utf16) {
        // at counts characters but the cut is made in bytes: 12 characters encode to 24 bytes, so
        // after the 2-byte mark the cut falls at byte 26.
        const QByteArray before = QStringEncoder(encoding).encode(head.left(at));
        return html.left(bom + before.size()) + QByteArray(QStringEncoder(encoding).encode(element))
             + html.mid(bom + before.size());
    }
    return html.left(at) + element.toLatin1() + html.mid(at);
}

void LocalPageScheme::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QString path = job->requestUrl().path();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    const QString type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    QByteArray bytes = file.readAll();
    // Without the closing slash the last folder would count as a file name: "a.png" against
    // "/x/site" leads to "/x/a.png".
    if (type == u"text/html")
        bytes = withBase(bytes, QUrl::fromLocalFile(QFileInfo(path).absolutePath() + u'/'));
    // The job owns the buffer, which must stay open while the engine reads it. The data goes in
    // first because an open QBuffer refuses setData().
    auto *reply = new QBuffer(job);
    reply->setData(bytes);
    reply->open(QIODevice::ReadOnly);
    job->reply(type.toLatin1(), reply);
}
