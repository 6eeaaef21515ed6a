/*
 * Joins Qt's web view to the WebView interface, so that callers can drive the preview through
 * WebView alone.
 */
#pragma once

#include "webview.h"

#include <QWebEngineView>

class PreviewPage;

// The web engine's view behind WebView: a QWebEngineView showing PreviewPage pages, whose
// local pages go under LocalPageScheme's one-off addresses.
class EngineView : public QWebEngineView, public WebView
{
public:
    explicit EngineView(QWidget *parent);

    QWidget *widget() override { return this; }
    void setReports(Reports reports) override;
    void showFile(const QString &path) override;
    void showText(const QByteArray &utf8, const QString &fileName) override;
    void showAddress(const QUrl &url) override;
    // The base class is named in this and the next three calls because a plain back() would call
    // this override again without end.
    void back() override { QWebEngineView::back(); }
    void forward() override { QWebEngineView::forward(); }
    void stop() override { QWebEngineView::stop(); }
    void reload() override { QWebEngineView::reload(); }
    QUrl url() const override;
    void plainText(std::function<void(const QString &)> receiver) const override;
    QPointF scrollPosition() const override;
    void scrollTo(QPointF position) override;

private:
    // Created with this view as its parent, which deletes it.
    PreviewPage *previewPage;
    Reports reports;
};
