#pragma once

#include <QObject>

class BrowserPathsDialog;
class CommandSet;
class Document;
class ExternalPreview;
class FileCommands;
class FilePane;
class FindBar;
class NavigationToolBar;
class PreviewBrowser;
class QMainWindow;
class Workspace;

// The previews of the active document: "Anteprima", the embedded browser over the documents
// (the preview mode, in which only its navigation toolbar and "Ricomincia ad editare" are in
// reach), and "Anteprima nel browser esterno", its current text in one of the configured
// browsers or the desktop's own. In the preview mode the page has the keyboard: the documents
// under it take neither keys nor the focus, Tab goes between the page and "Ricomincia ad
// editare", and Esc goes back to editing as that button does, the keyboard back in the document.
class PreviewCommands : public QObject
{
    Q_OBJECT
public:
    // The preview mode reaches every part of window: these are the parts it changes. covered
    // is what the browser lies over: the documents and the panes beside and under them.
    PreviewCommands(QMainWindow &window, Workspace &workspace, FileCommands &files, FilePane &pane,
                    PreviewBrowser &browser, QWidget &covered, NavigationToolBar &navigation, FindBar &findBar,
                    const BrowserPathsDialog &browserPaths);

    // "Anteprima", and the submenu of the external browsers.
    void declareCommands(CommandSet &commands);

    // The page's file in the embedded browser, after saving a new document if the user agrees.
    void preview(Document &page);
    // "Ricomincia ad editare".
    void resumeEditing();
    bool isPreviewing() const;
    // The page's current text in the Internet Explorer or the Netscape Navigator path's browser.
    void previewExternally(Document &page, bool explorer);

Q_SIGNALS:
    // The preview mode began or ended.
    void modeChanged();

private:
    void setPreviewMode(bool on);
    // The preview cannot show its page: says why and goes back to editing.
    void previewUnavailable(const QString &reason);

    QMainWindow &window;
    Workspace &workspace;
    FileCommands &files;
    FilePane &pane;
    PreviewBrowser &browser;
    QWidget &covered;
    NavigationToolBar &navigation;
    FindBar &findBar;
    const BrowserPathsDialog &browserPaths;
    ExternalPreview *external;
};
