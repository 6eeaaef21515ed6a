#pragma once

#include <QObject>

class CommandSet;
class Document;
class FindBar;
class QAction;
class QWidget;
class Workspace;

// The "&Modifica" commands on the active document's text and history: select all, cut, copy
// and paste through the clipboard; "Annulla" and "Ripeti", there to choose only while the
// active editor has something to undo or redo; the find bar; "Vai alla riga".
class TextCommands : public QObject
{
    Q_OBJECT
public:
    // The find bar is made in barParent, for the window to lay it out under the documents.
    TextCommands(Workspace &workspace, QWidget *barParent, QWidget &window);

    FindBar *findBar() const { return bar; }
    // The "&Modifica" commands but "Opzioni"; "Annulla" and "Ripeti" follow the active editor
    // from then on.
    void declareCommands(CommandSet &commands);

    // Each on the page's text.
    void selectAll(Document &page);
    void cut(Document &page);
    void copy(Document &page);
    void paste(Document &page);
    void undo(Document &page);
    void redo(Document &page);
    void goToLine(Document &page);

private:
    void updateUndoActions();

    Workspace &workspace;
    QWidget &window;
    FindBar *bar;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
};
