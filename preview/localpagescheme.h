#pragma once

#include <QByteArray>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

// Local pages and frames are shown in the previews through an address scheme of their own,
// "quillora-page://<one-off name>/<the file's path>": every page shown is an origin of its own,
// apart from file addresses and from every other page. The handler gives each page a base in
// its folder, so everything it links still shows from disk, but as another origin's: its scripts
// cannot read the pictures, style sheets, scripts or frames it shows.
class LocalPageScheme : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    static constexpr char name[] = "quillora-page";

    // Makes the scheme known to the web engine; before any page exists.
    static void registerScheme();
    // Serves the scheme to the pages of profile, once.
    static void installOn(QWebEngineProfile *profile);

    // A new address, of an origin of its own, under which the local file (or folder) of
    // fileUrl is shown; and the file address of such an address.
    static QUrl pageUrl(const QUrl &fileUrl);
    static QUrl fileUrl(const QUrl &pageUrl);
    static bool isPageUrl(const QUrl &url);

    // html with a base element for folder (a file address) put first in its head, so that its
    // relative addresses lead there. A page that sets its own base is left as it is. The text
    // may be UTF-8, a single-byte encoding or UTF-16 with its byte order mark.
    static QByteArray withBase(const QByteArray &html, const QUrl &folder);

    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *job) override;
};
