#pragma once

#include <QObject>

class CommandSet;
class FileCommands;
class LivePreview;
class QAction;
class QSplitter;
class QWidget;
class Workspace;

// "Anteprima dal vivo" in the main window: the pane at the right of the documents, the
// checkable menu item that shows and hides it, and what the pane follows: the active
// document's typing, another tab, a new file name. When the pane cannot show pages, it closes
// and says why.
class LivePreviewCommand : public QObject
{
    Q_OBJECT
public:
    // Puts the pane, hidden, at the right of splitter; messages go over window.
    LivePreviewCommand(Workspace &workspace, QSplitter *splitter, QWidget *window);

    // The page's folder changes when files save a document under a new name.
    void follow(FileCommands &files);
    // "Anteprima dal vivo", a checkable item that says whether the pane is shown.
    void declareCommand(CommandSet &commands);

    void setOn(bool on);
    bool isOn() const;
    LivePreview *pane() const { return livePane; }

private:
    // The menu item was chosen.
    void itemTriggered();

    Workspace &workspace;
    QSplitter *splitter;
    QWidget *window;
    LivePreview *livePane;
    QAction *item = nullptr;
};
