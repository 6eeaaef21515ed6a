/*
 * Applies the editing commands to whichever editor is active when they are called, and keeps the
 * undo and redo items and the find bar in step with it. A tab switch and a change of undo state in
 * the active editor both trigger that refresh.
 */
#include "textcommands.h"

#include <QClipboard>
#include <QGuiApplication>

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
    workspace.forEveryEditor(this, [this](DocumentEditor *editor) {
        connect(editor, &DocumentEditor::undoStateChanged, this, [this, editor] {
            // A change in a background editor is ignored here; the switch to its tab brings the
            // items up to date. The member needs this-> because the constructor's parameter of the
            // same name hides it.
            if (editor == this->workspace.activeEditor()) {
                updateUndoActions();
                bar->documentChanged();
            }
        });
    });
}

void TextCommands::followUndoState(QAction *undo, QAction *redo)
{
    undoAction = undo;
    redoAction = redo;
    // Sets both items at once, without waiting for the next tab switch or edit.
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

void TextCommands::selectAll()
{
    DocumentEditor *editor = workspace.activeEditor();
    editor->setSelStart(0);
    editor->setSelLength(DocumentEditor::selectAllLength);
}

void TextCommands::copy()
{
    // With nothing selected the clipboard gets an empty text, as asked.
    QGuiApplication::clipboard()->setText(workspace.activeEditor()->selText());
}

void TextCommands::cut()
{
    // The copy must come first, since the next step removes the selected text.
    copy();
    workspace.activeEditor()->setSelText(QString());
}

void TextCommands::paste()
{
    workspace.activeEditor()->setSelText(QGuiApplication::clipboard()->text());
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
    // The editor gets the focus back whether the dialog was accepted or cancelled.
    editor->giveFocus();
}
