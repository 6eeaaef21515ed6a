/*
 * Keeps the editors in step with the layout choices and runs the view commands on a page's editor.
 * A ticked item goes through choose to the EditorLayout, whose changed signal leads to follow:
 * that gives the options to the editors already made, sets the ticks and refreshes the note. An
 * editor made later gets its options from the callback registered in the constructor. The items
 * exist only after declareCommands, and until then follow leaves them out.
 */
#include "viewcommands.h"

#include "commandset.h"
#include "document.h"
#include "documenteditor.h"
#include "editorlayout.h"
#include "messages.h"
#include "workspace.h"

#include <QAction>
#include <QLabel>

ViewCommands::ViewCommands(Workspace &workspace, QWidget *noteParent, QWidget &window)
    : QObject(&window), workspace(workspace), window(window), layout(new EditorLayout(this)),
      note(new QLabel(DocumentEditor::wordWrapHeldBackNote(), noteParent))
{
    note->setObjectName(QStringLiteral("wordWrapNote"));
    // Plain text keeps Qt from reading markup into the note.
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setFocusPolicy(Qt::NoFocus);
    note->setFrameShape(QFrame::StyledPanel);
    note->setMargin(4);
    // Hidden explicitly, or it would appear together with its parent before showWrapNote has
    // judged the active editor.
    note->hide();
    // The options are given before the signal is connected, so those first settings do not touch
    // the note. Later changes count only for the active editor. In the inner callback,
    // this->workspace is the member, since the plain name is the constructor's parameter, which is
    // not captured.
    workspace.forEveryEditor(this, [this](DocumentEditor *editor) {
        give(editor);
        connect(editor, &DocumentEditor::wordWrapChanged, this, [this, editor] {
            if (editor == this->workspace.activeEditor())
                showWrapNote();
        });
    });
    // The note describes one editor, so it has to be judged again whenever another tab comes to
    // the front.
    connect(&workspace, &Workspace::tabSwitched, this, &ViewCommands::showWrapNote);
    connect(layout, &EditorLayout::changed, this, &ViewCommands::follow);
}

void ViewCommands::declareCommands(CommandSet &commands)
{
    commands.declare("matchingtag")
        .caption(QT_TRANSLATE_NOOP("Commands", "Vai al tag corrispondente"))
        .shortcut(Qt::CTRL | Qt::Key_J)
        .runsOnPage(this, &ViewCommands::jumpToMatchingTag);
    commands.declare("selectelement")
        .caption(QT_TRANSLATE_NOOP("Commands", "Seleziona l'elemento"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_J)
        .runsOnPage(this, &ViewCommands::selectElement);
    commands.declare("view").caption(QT_TRANSLATE_NOOP("Commands", "Visualizzazione")).opensLaidOutItems();

    // The declaration is held in a variable so that its action is stored in wrapItem, which the
    // callback reads when the command runs.
    CommandSet::Declaration wrap = commands.declare("wordwrap");
    wrapItem = wrap.action();
    wrap.caption(QT_TRANSLATE_NOOP("Commands", "A capo automatico"))
        .shortcut(QKeyCombination(Qt::Key_F10))
        .checkable()
        .runs([this] { choose(&EditorOptions::wordWrap, wrapItem); });
    CommandSet::Declaration folding = commands.declare("folding");
    foldingItem = folding.action();
    folding.caption(QT_TRANSLATE_NOOP("Commands", "Piegatura del codice"))
        .shortcut(QKeyCombination(Qt::Key_F9))
        .checkable()
        .runs([this] { choose(&EditorOptions::folding, foldingItem); });
    toggleFoldItem = commands.declare("togglefold")
                         .caption(QT_TRANSLATE_NOOP("Commands", "Piega/espandi"))
                         .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_P)
                         .runsOnPage(this, &ViewCommands::toggleFold)
                         .action();
    unfoldAllItem = commands.declare("unfoldall")
                        .caption(QT_TRANSLATE_NOOP("Commands", "Espandi tutto"))
                        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_E)
                        .runsOnPage(this, &ViewCommands::unfoldAll)
                        .action();

    // The editor takes these keys itself too (and Ctrl with the wheel); where an item has one,
    // the item takes it and the editor never sees it.
    commands.declare("zoomin")
        .caption(QT_TRANSLATE_NOOP("Commands", "Ingrandisci"))
        .shortcut(Qt::CTRL | Qt::Key_Plus)
        .shortcut(Qt::CTRL | Qt::Key_Equal)
        .runsOnPage(this, &ViewCommands::zoomIn);
    commands.declare("zoomout")
        .caption(QT_TRANSLATE_NOOP("Commands", "Rimpicciolisci"))
        .shortcut(Qt::CTRL | Qt::Key_Minus)
        .runsOnPage(this, &ViewCommands::zoomOut);
    commands.declare("zoomreset")
        .caption(QT_TRANSLATE_NOOP("Commands", "Grandezza normale"))
        .shortcut(Qt::CTRL | Qt::Key_0)
        .runsOnPage(this, &ViewCommands::resetZoom);
    // The changed signal reports later changes only, so the new items get their first ticks and
    // enabled state here. It must come after all four pointers are set, because follow tests
    // wrapItem alone.
    follow(layout->options());
}

// The item already shows the new tick when this runs. The member pointer names the one option it
// stands for, so both checkable items share this code.
void ViewCommands::choose(bool EditorOptions::*choice, QAction *item)
{
    // Starts from the full current set, so changing the wrap keeps the folding and tab choices.
    EditorOptions wanted = layout->options();
    wanted.*choice = item->isChecked();
    if (const auto error = layout->choose(wanted)) {
        // The layout is asked again for the value in force, and the tick goes back before the
        // message opens.
        item->setChecked(layout->options().*choice);
        Messages::error(&window, *error);
    }
}

// The editors are served by give, which reads the layout itself, while the ticks come from the
// argument. The two must therefore be the same options.
void ViewCommands::follow(const EditorOptions &options)
{
    for (DocumentEditor *editor : workspace.madeEditors())
        give(editor);
    if (wrapItem) {
        wrapItem->setChecked(options.wordWrap);
        foldingItem->setChecked(options.folding);
        // Nothing folds while folding is off.
        toggleFoldItem->setEnabled(options.folding);
        unfoldAllItem->setEnabled(options.folding);
    }
    showWrapNote();
}

void ViewCommands::give(DocumentEditor *editor) const
{
    const EditorOptions &options = layout->options();
    editor->setTabWidth(options.tabWidth);
    editor->setIndentWithTabs(options.indentWithTabs);
    editor->setWordWrap(options.wordWrap);
    editor->setFolding(options.folding);
}

void ViewCommands::showWrapNote()
{
    const DocumentEditor *editor = workspace.activeEditor();
    // Shown only when wrapping is asked for but not in force; with wrapping off, or on and
    // applied, it is hidden. There must be an active editor.
    note->setVisible(editor->wordWrap() && !editor->isWordWrapApplied());
}

void ViewCommands::jumpToMatchingTag(Document &page)
{
    page.editor().jumpToMatchingTag();
}

void ViewCommands::selectElement(Document &page)
{
    page.editor().selectElement();
}

void ViewCommands::toggleFold(Document &page)
{
    page.editor().toggleFold();
}

void ViewCommands::unfoldAll(Document &page)
{
    page.editor().unfoldAll();
}

// Zoom goes straight to this page's editor and not through EditorLayout, so the other pages keep
// theirs.
void ViewCommands::zoomIn(Document &page)
{
    page.editor().zoomIn();
}

void ViewCommands::zoomOut(Document &page)
{
    page.editor().zoomOut();
}

void ViewCommands::resetZoom(Document &page)
{
    page.editor().resetZoom();
}
