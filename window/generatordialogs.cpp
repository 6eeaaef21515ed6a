/*
 * Declares the commands that open the generator dialogs and runs each dialog modally with exec.
 * All but the list editor go through one template, which builds a dialog at its first use and
 * stores it in a member for the next. Every dialog gets the same editor lookup and has the main
 * window as its parent.
 */
#include "generatordialogs.h"

#include "commandset.h"
#include "commenteditordialog.h"
#include "framewizard.h"
#include "listeditor.h"
#include "scripteditordialog.h"
#include "stylesheeteditor.h"
#include "tablewizard.h"

GeneratorDialogs::GeneratorDialogs(SnippetTargetLookup selectedTabEditor, QWidget &window)
    : QObject(&window), selectedTabEditor(std::move(selectedTabEditor)), window(window)
{
}

// Dialog is deduced from the type of the member passed in, so the member alone decides which class
// is built. The slot is a reference, so the new pointer outlasts the call. A class used here must
// not delete itself on closing, because the slot would go on pointing at it.
template <typename Dialog> Dialog *GeneratorDialogs::dialog(Dialog *&slot)
{
    if (!slot)
        slot = new Dialog(selectedTabEditor, &window);
    return slot;
}

void GeneratorDialogs::declareCommands(CommandSet &commands)
{
    // QT_TRANSLATE_NOOP only marks a caption for the translation tools and passes it on
    // untranslated; the translation has to be looked up later, under the same "Commands" context.
    commands.declare("twizard")
        .caption(QT_TRANSLATE_NOOP("Commands", "Table Wizard"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F1)
        .runs(this, &GeneratorDialogs::showTableWizard);
    commands.declare("fwizard")
        .caption(QT_TRANSLATE_NOOP("Commands", "Frame Wizard"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F2)
        .runs(this, &GeneratorDialogs::showFrameWizard);
    commands.declare("eliste")
        .caption(QT_TRANSLATE_NOOP("Commands", "Editor di liste"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F3)
        .runs(this, &GeneratorDialogs::showListEditor);
    commands.declare("ecomm")
        .caption(QT_TRANSLATE_NOOP("Commands", "Editor di commenti"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F4)
        .runs(this, &GeneratorDialogs::showCommentEditor);
    commands.declare("js")
        .caption(QT_TRANSLATE_NOOP("Commands", "Javascript"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F5)
        .runs(this, &GeneratorDialogs::showJavaScriptEditor);
    commands.declare("vb")
        .caption(QT_TRANSLATE_NOOP("Commands", "VB Script"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F6)
        .runs(this, &GeneratorDialogs::showVBScriptEditor);
    commands.declare("css")
        .caption(QT_TRANSLATE_NOOP("Commands", "Editor di fogli di stile (CSS)"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F7)
        .runs(this, &GeneratorDialogs::showStyleSheetEditor);
}

void GeneratorDialogs::showTableWizard() { dialog(Form9)->exec(); }
void GeneratorDialogs::showFrameWizard() { dialog(Form11)->exec(); }
void GeneratorDialogs::showCommentEditor() { dialog(Form6)->exec(); }
void GeneratorDialogs::showJavaScriptEditor() { dialog(Form7)->exec(); }
void GeneratorDialogs::showVBScriptEditor() { dialog(Form8)->exec(); }
void GeneratorDialogs::showStyleSheetEditor() { dialog(Form5)->exec(); }

void GeneratorDialogs::showListEditor()
{
    // Deletes itself when it closes, so the next opening starts empty.
    auto *Form3 = new ListEditor(selectedTabEditor, &window);
    // exec returns only after the dialog has closed, so Form3 must not be used after this call.
    Form3->exec();
}
