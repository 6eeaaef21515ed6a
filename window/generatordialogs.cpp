/*
 * Opens each generator dialog modally, handing it the lookup that finds its target editor. All but
 * the list editor go through one template that creates or reuses them.
 */
#include "generatordialogs.h"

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

template <typename Dialog> Dialog *GeneratorDialogs::dialog(Dialog *&slot)
{
    // The slot is a reference to the member pointer, so the new dialog is remembered there for
    // later openings.
    if (!slot)
        slot = new Dialog(selectedTabEditor, &window);
    return slot;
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
    // The pointer must not be used after this call.
    Form3->exec();
}
