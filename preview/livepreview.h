#pragma once

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <functional>

class QFileSystemWatcher;
class QLabel;
class QTimer;
class WebView;

// "Anteprima dal vivo": a pane that shows the active document's current text, saved or not,
// with the document's folder as the base of its pictures and style sheets. It refreshes a
// moment after typing stops, and keeps its place in the page when it shows the same document
// again. A text too large to refresh at every pause is shown from its saved file instead, again
// at every save, and the pane says so. The web engine starts only when the pane first shows a
// page; its pages are PreviewPage pages, whose scripts cannot read the user's files.
class LivePreview : public QWidget
{
    Q_OBJECT
public:
    // Above this many bytes of text the pane shows the saved file.
    static constexpr qsizetype liveLimit = 1024 * 1024;
    // How long typing must pause before the pane follows it, in milliseconds.
    static constexpr int pause = 300;

    struct Source
    {
        int document = 0;    // which document: the place in the page is kept for the same one
        QByteArray utf8;     // its current text
        QString fileName;    // its file; empty for a document never saved
    };

    // source gives the document to show whenever the pane refreshes.
    explicit LivePreview(std::function<Source()> source, QWidget *parent = nullptr);

    // The text changed: the pane follows once typing pauses.
    void textEdited();
    // Shows the document source() gives now (another tab, a new file name).
    void refresh();

    // The note above the page; empty while the text is shown live.
    QString note() const;

    // The note for a text too large to follow live: for a document with a file, or without.
    static QString savedFileNote();
    static QString unsavedNote();

Q_SIGNALS:
    // A page finished loading in the pane.
    void refreshed();
    // The pane cannot show pages: the web engine cannot start, or the page process ended.
    void unavailable(const QString &reason);

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum class Shown { Nothing, Text, SavedFile };
    void display(bool again);
    WebView *ensureView();
    void showSavedFile(const QString &path);
    void setNote(const QString &text);

    std::function<Source()> source;
    QTimer *pauseTimer;
    QLabel *noteLabel;
    QFileSystemWatcher *watcher;
    WebView *view = nullptr;   // a child widget, once made
    Shown shown = Shown::Nothing;
    int shownDocument = 0;
    QString shownFile;
    bool restoreScroll = false;
    QPointF scroll;
};
