#pragma once

#include "editoroptions.h"

#include <QObject>

class CommandSet;
class Document;
class DocumentEditor;
class EditorLayout;
class QAction;
class QLabel;
class QWidget;
class Workspace;

// How the editors show the text and move in it. The editors' layout choices (wrap, folding,
// the width of a tab and what indents) are read when the window is made and given to every
// editor, those made later too; "A capo automatico" and "Piegatura del codice" change them for
// all, stored for the next run. The zoom and the folds are those of the page on screen, and so
// are the jumps between an element's tags. While the page on screen is too large to wrap, a
// note says so.
class ViewCommands : public QObject
{
    Q_OBJECT
public:
    // The note is made in noteParent, for the window to lay it out; messages go over window.
    ViewCommands(Workspace &workspace, QWidget *noteParent, QWidget &window);

    // "Vai al tag corrispondente", "Seleziona l'elemento" and the items of "Visualizzazione".
    void declareCommands(CommandSet &commands);

    // The choices every editor follows, where the writing aids' dialog changes them too.
    EditorLayout *editorLayout() const { return layout; }
    QLabel *wrapNote() const { return note; }

    // Each on the page's editor.
    void jumpToMatchingTag(Document &page);
    void selectElement(Document &page);
    void toggleFold(Document &page);
    void unfoldAll(Document &page);
    void zoomIn(Document &page);
    void zoomOut(Document &page);
    void resetZoom(Document &page);

private:
    // The choice of a checkable item, stored and taken, or its tick put back.
    void choose(bool EditorOptions::*choice, QAction *item);
    void follow(const EditorOptions &options);
    void give(DocumentEditor *editor) const;
    void showWrapNote();

    Workspace &workspace;
    QWidget &window;
    EditorLayout *layout;
    QLabel *note;
    QAction *wrapItem = nullptr;
    QAction *foldingItem = nullptr;
    QAction *toggleFoldItem = nullptr;
    QAction *unfoldAllItem = nullptr;
};
