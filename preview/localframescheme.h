#pragma once

#include <QByteArray>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

// Local frames of a previewed page are shown through an address scheme of their own, whose
// pages have an origin of their own: the page around them cannot read what they hold, and
// they cannot read what they show, while their pictures and style sheets still load.
class LocalFrameScheme : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    static constexpr char name[] = "quillora-frame";

    // Makes the scheme known to the web engine; before any page exists.
    static void registerScheme();
    // Serves the scheme to the pages of profile, once.
    static void installOn(QWebEngineProfile *profile);
    // The address under which a local file is shown as a frame.
    static QUrl frameUrl(const QUrl &fileUrl);
    static bool isFrameUrl(const QUrl &url);

    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob *job) override;
};
