#include "textcommands.h"

#include "documenteditor.h"
#include "findbar.h"
#include "gotolinedialog.h"
#include "workspace.h"

#include <QAction>

TextCommands::TextCommands(Workspace &workspace, QWidget *barParent, QWidget &window)
    : QObject(&window), workspace(workspace), window(window),
      bar(new FindBar([&workspace] { return workspace.activeEditor(); }, barParent))
{
    connect(&workspace, &Workspace::tabSwitched, this, [this] {
        updateUndoActions();
        bar->documentChanged();
    });
    for (int slot = 1; slot <= Workspace::slotCount; ++slot) {
        DocumentEditor *editor = workspace.codice(slot);
        connect(editor, &DocumentEditor::undoStateChanged, this, [this, editor] {
            if (editor == this->workspace.activeEditor()) {
                updateUndoActions();
                bar->documentChanged();
            }
        });
    }
}

void TextCommands::followUndoState(QAction *undo, QAction *redo)
{
    undoAction = undo;
    redoAction = redo;
    updateUndoActions();
}

void TextCommands::updateUndoActions()
{
    const DocumentEditor *editor = workspace.activeEditor();
    if (undoAction)
        undoAction->setEnabled(editor->canUndo());
    if (redoAction)
        redoAction->setEnabled(editor->canRedo());
}

void TextCommands::undo()
{
    workspace.activeEditor()->undo();
}

void TextCommands::redo()
{
    workspace.activeEditor()->redo();
}

void TextCommands::goToLine()
{
    DocumentEditor *editor = workspace.activeEditor();
    GoToLineDialog dialog(editor->caretLine(), editor->lineCount(), &window);
    if (dialog.exec() == QDialog::Accepted)
        editor->goToLine(dialog.line());
    editor->giveFocus();
}
