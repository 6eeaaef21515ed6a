#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

// Local pages and frames are shown in the previews through an address scheme of their own,
// "quillora-page://<one-off name>/<the file's path>": every page shown is an origin of its own,
// apart from file addresses and from every other page. What a page links by a relative address
// is fetched from the file itself (FileAccessGuard sends it there), so it still shows, but as
// another origin's: the page's scripts cannot read the pictures, style sheets, scripts or frames
// it shows. This handler serves the pages themselves from disk.
class LocalPageScheme : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    static constexpr char name[] = "quillora-page";

    // A page of its own, or one shown in a frame (or object) of another page.
    enum class Kind { Page, Frame };

    // Makes the scheme known to the web engine; before any page exists.
    static void registerScheme();
    // Serves the scheme to the pages of profile, once.
    static void installOn(QWebEngineProfile *profile);

    // A new address, of an origin of its own, under which the local file of fileUrl is shown;
    // and the file address of such an address. A frame whose file cannot be read shows an empty
    // page, as an object does, so that the page around it cannot tell which files exist; a page
    // of its own shows the web engine's error page.
    static QUrl pageUrl(const QUrl &fileUrl, Kind kind = Kind::Page);
    // Whether url is an address pageUrl() made and no page has used yet; it is used from now
    // on. A page may only ever be loaded under such an address: two pages of one origin chosen
    // by a page's script could read each other.
    static bool claim(const QUrl &url);
    // An address of an origin of its own for a text shown with fileUrl as its address; it is
    // no address a page can be loaded under.
    static QUrl baseUrl(const QUrl &fileUrl);
    static QUrl fileUrl(const QUrl &pageUrl);
    static bool isPageUrl(const QUrl &url);
    // The local file shown under the origin of address, one pageUrl() or baseUrl() made; empty
    // for any other origin. The address's path does not count: a page's script may change it.
    static QString pageFile(const QUrl &address);
    // The type a local file is served as: the desktop's database by the file's name, with the
    // web's usual types for when that database is missing or does not know the name.
    static QByteArray contentType(const QString &path);
    // The file at path opened for reading, owned by owner, when it is a regular file (a link
    // followed); null otherwise. Opening never waits, whatever has taken the file's place.
    static QIODevice *openFile(const QString &path, QObject *owner);

    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *job) override;
};
