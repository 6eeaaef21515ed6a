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
            if (editor == this->workspace.activeEditor()) {
                updateUndoActions();
                bar->documentChanged();
            }
        });
    });
}

void TextCommands::declareCommands(CommandSet &commands)
{
    undoAction = commands.declare("undo")
                     .caption("Annulla")
                     .shortcut(Qt::CTRL | Qt::Key_Z)
                     .runsOnPage(this, &TextCommands::undo)
                     .action();
    redoAction = commands.declare("redo")
                     .caption("Ripeti")
                     .shortcut(Qt::CTRL | Qt::Key_Y)
                     .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)
                     .runsOnPage(this, &TextCommands::redo)
                     .action();
    commands.declare("selall")
        .caption("Seleziona tutto")
        .shortcut(Qt::CTRL | Qt::Key_F11)
        .runsOnPage(this, &TextCommands::selectAll);
    commands.declare("cut")
        .caption("Taglia")
        .shortcut(Qt::CTRL | Qt::Key_X)
        .button(MainIcon::Scissors, "Taglia")
        .runsOnPage(this, &TextCommands::cut);
    commands.declare("copy")
        .caption("Copia")
        .shortcut(Qt::CTRL | Qt::Key_C)
        .button(MainIcon::Copy, "Copia")
        .runsOnPage(this, &TextCommands::copy);
    commands.declare("paste")
        .caption("Incolla")
        .shortcut(Qt::CTRL | Qt::Key_L)
        .button(MainIcon::Clipboard, "Incolla")
        .runsOnPage(this, &TextCommands::paste);
    commands.declare("find").caption("Trova…").shortcut(Qt::CTRL | Qt::Key_F).runs(bar, &FindBar::showFind);
    commands.declare("findnext")
        .caption("Trova successivo")
        .shortcut(QKeyCombination(Qt::Key_F3))
        .runs(bar, &FindBar::findNext);
    commands.declare("findprevious")
        .caption("Trova precedente")
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_G)
        .runs(bar, &FindBar::findPrevious);
    commands.declare("replace")
        .caption("Sostituisci…")
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_H)
        .runs(bar, &FindBar::showReplace);
    commands.declare("gotoline")
        .caption("Vai alla riga…")
        .shortcut(Qt::CTRL | Qt::Key_G)
        .runsOnPage(this, &TextCommands::goToLine);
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

void TextCommands::selectAll(Document &page)
{
    DocumentEditor &editor = page.editor();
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
    copy(page);
    page.editor().setSelText(QString());
}

void TextCommands::paste(Document &page)
{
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
    if (dialog.exec() == QDialog::Accepted)
        editor.goToLine(dialog.line());
    editor.giveFocus();
}
