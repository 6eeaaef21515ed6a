#pragma once

#include <QObject>

class FindBar;
class QAction;
class QWidget;
class Workspace;

// The "&Modifica" commands on the active document's text and history: "Annulla" and
// "Ripeti", there to choose only while the active editor has something to undo or redo; the
// find bar; "Vai alla riga".
class TextCommands : public QObject
{
    Q_OBJECT
public:
    // The find bar is made in barParent, for the window to lay it out under the documents.
    TextCommands(Workspace &workspace, QWidget *barParent, QWidget &window);

    FindBar *findBar() const { return bar; }
    // The menu items that follow the active editor, from now on.
    void followUndoState(QAction *undo, QAction *redo);

    void undo();
    void redo();
    void goToLine();

private:
    void updateUndoActions();

    Workspace &workspace;
    QWidget &window;
    FindBar *bar;
    QAction *undoAction = nullptr;
    QAction *redoAction = nullptr;
};
