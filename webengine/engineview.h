#pragma once

#include "webview.h"

#include <QWebEngineView>

#include <optional>

class PreviewPage;
class QLabel;

// The web engine's view behind WebView: a QWebEngineView showing PreviewPage pages, whose
// local pages go under LocalPageScheme's one-off addresses, below a note that says when the
// page's messages are no longer shown. They are shown again for the next page the program
// shows, though not when the live preview only shows a document's text anew. A page whose
// messages were stopped may still be running its scripts, which would hold the next page back
// in the same process: the next page gets a new page object, and with it a process of its own.
class EngineView : public QWebEngineView, public WebView
{
public:
    explicit EngineView(QWidget *parent);

    QWidget *widget() override { return frame; }
    void setReports(Reports reports) override;
    void showFile(const QString &path) override;
    void showText(const QByteArray &utf8, const QString &fileName) override;
    void showAddress(const QUrl &url) override;
    void back() override { QWebEngineView::back(); }
    void forward() override { QWebEngineView::forward(); }
    void stop() override { QWebEngineView::stop(); }
    void reload() override;
    QUrl url() const override;
    void plainText(std::function<void(const QString &)> receiver) const override;
    QPointF scrollPosition() const override;
    void scrollTo(QPointF position) override;

private:
    // The program shows a page next: another one, or the same document again; whether the page
    // object was replaced.
    bool nextPage(bool sameDocument);
    void usePage(PreviewPage *page);
    void setNote(const QString &note);

    QWidget *frame;      // the note above the view
    QLabel *pageNote;
    PreviewPage *previewPage = nullptr;
    Reports reports;
    std::optional<QString> textFile;   // the file of the text shown, while a text is shown
};
