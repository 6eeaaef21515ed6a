/*
 * Carries the editing commands of the Edit kind, from undo to go to line, to the page they act on,
 * and owns the link between the find bar and the active editor. Page commands receive their
 * Document from the command set, while the find commands go straight to the bar, which asks for
 * the active editor through a callback. Undo and redo are enabled from the active editor's state,
 * refreshed at each tab switch and whenever that editor reports a change.
 */
#include "textcommands.h"

#include <QClipboard>
#include <QGuiApplication>

#include "commandset.h"
#include "document.h"
#include "documenteditor.h"
#include "findbar.h"
#include "gotolinedialog.h"
#include "workspace.h"

#include <QAction>

// The bar is given a function rather than an editor, so it follows the active page without being
// told of a new one.
TextCommands::TextCommands(Workspace &workspace, QWidget *barParent, QWidget &window)
    : QObject(&window), workspace(workspace), window(window),
      bar(new FindBar([&workspace] { return workspace.activeEditor(); }, barParent))
{
    // A tab switch changes the active editor without any change in its undo state, so no editor
    // signal would refresh the actions or the bar here.
    connect(&workspace, &Workspace::tabSwitched, this, [this] {
        updateUndoActions();
        bar->documentChanged();
    });
    workspace.forEveryEditor(this, [this](DocumentEditor *editor) {
        connect(editor, &DocumentEditor::undoStateChanged, this, [this, editor] {
            // A change in a page in the background must not touch the actions, which describe the
            // active one; its state is read when its tab is selected. The member is named through
            // this because plain workspace would mean the constructor's parameter, which the
            // lambda does not capture.
            if (editor == this->workspace.activeEditor()) {
                updateUndoActions();
                bar->documentChanged();
            }
        });
    });
}

void TextCommands::declareCommands(CommandSet &commands)
{
    // The actions of undo and redo are kept because updateUndoActions() has to enable and disable
    // them later.
    undoAction = commands.declare("undo")
                     .caption(QT_TRANSLATE_NOOP("Commands", "Annulla"))
                     .shortcut(Qt::CTRL | Qt::Key_Z)
                     .runsOnPage(this, &TextCommands::undo)
                     .action();
    redoAction = commands.declare("redo")
                     .caption(QT_TRANSLATE_NOOP("Commands", "Ripeti"))
                     .shortcut(Qt::CTRL | Qt::Key_Y)
                     .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)
                     .runsOnPage(this, &TextCommands::redo)
                     .action();
    commands.declare("selall")
        .caption(QT_TRANSLATE_NOOP("Commands", "Seleziona tutto"))
        .shortcut(Qt::CTRL | Qt::Key_F11)
        .runsOnPage(this, &TextCommands::selectAll);
    commands.declare("cut")
        .caption(QT_TRANSLATE_NOOP("Commands", "Taglia"))
        .shortcut(Qt::CTRL | Qt::Key_X)
        .button(MainIcon::Scissors, QT_TRANSLATE_NOOP("Commands", "Taglia"))
        .runsOnPage(this, &TextCommands::cut);
    commands.declare("copy")
        .caption(QT_TRANSLATE_NOOP("Commands", "Copia"))
        .shortcut(Qt::CTRL | Qt::Key_C)
        .button(MainIcon::Copy, QT_TRANSLATE_NOOP("Commands", "Copia"))
        .runsOnPage(this, &TextCommands::copy);
    commands.declare("paste")
        .caption(QT_TRANSLATE_NOOP("Commands", "Incolla"))
        .shortcut(Qt::CTRL | Qt::Key_L)
        .button(MainIcon::Clipboard, QT_TRANSLATE_NOOP("Commands", "Incolla"))
        .runsOnPage(this, &TextCommands::paste);
    commands.declare("find")
        .caption(QT_TRANSLATE_NOOP("Commands", "Trova…"))
        .shortcut(Qt::CTRL | Qt::Key_F)
        .runs(bar, &FindBar::showFind);
    commands.declare("findnext")
        .caption(QT_TRANSLATE_NOOP("Commands", "Trova successivo"))
        .shortcut(QKeyCombination(Qt::Key_F3))
        .runs(bar, &FindBar::findNext);
    commands.declare("findprevious")
        .caption(QT_TRANSLATE_NOOP("Commands", "Trova precedente"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_G)
        .runs(bar, &FindBar::findPrevious);
    commands.declare("replace")
        .caption(QT_TRANSLATE_NOOP("Commands", "Sostituisci…"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_H)
        .runs(bar, &FindBar::showReplace);
    commands.declare("gotoline")
        .caption(QT_TRANSLATE_NOOP("Commands", "Vai alla riga…"))
        .shortcut(Qt::CTRL | Qt::Key_G)
        .runsOnPage(this, &TextCommands::goToLine);
    // Sets the first state of the two actions, which have only now been made; without it they
    // would wait for a tab switch or an edit.
    updateUndoActions();
}

void TextCommands::updateUndoActions()
{
    const DocumentEditor *editor = workspace.activeEditor();
    // Both pointers are tested because the connections of the constructor exist before
    // declareCommands() has made the actions.
    if (undoAction)
        undoAction->setEnabled(editor->canUndo());
    if (redoAction)
        redoAction->setEnabled(editor->canRedo());
}

void TextCommands::selectAll(Document &page)
{
    DocumentEditor &editor = page.editor();
    // The start is set before the length, as in the other places that select text: the length
    // extends from it.
    editor.setSelStart(0);
    editor.setSelLength(DocumentEditor::selectAllLength);
}

void TextCommands::copy(Document &page)
{
    // With nothing selected the clipboard gets an empty text, as asked.
    QGuiApplication::clipboard()->setText(page.editor().selText());
}

void TextCommands::cut(Document &page)
{
    // The copy must come first, since the next line removes the selected text. With nothing
    // selected the clipboard is still overwritten, with an empty text, as in copy().
    copy(page);
    page.editor().setSelText(QString());
}

void TextCommands::paste(Document &page)
{
    // Only the plain text of the clipboard is taken, so formatting copied from another program
    // does not come along. Any selected text is replaced by it.
    page.editor().setSelText(QGuiApplication::clipboard()->text());
}

void TextCommands::undo(Document &page)
{
    page.editor().undo();
}

void TextCommands::redo(Document &page)
{
    page.editor().redo();
}

void TextCommands::goToLine(Document &page)
{
    DocumentEditor &editor = page.editor();
    GoToLineDialog dialog(editor.caretLine(), editor.lineCount(), &window);
    // Cancelling leaves the caret where it was; the focus returns to the editor in both cases, so
    // typing can go on.
    if (dialog.exec() == QDialog::Accepted)
        editor.goToLine(dialog.line());
    editor.giveFocus();
}
