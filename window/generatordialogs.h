#pragma once

#include "snippettarget.h"

#include <QObject>

class CommandSet;
class CommentEditorDialog;
class FrameWizard;
class JavaScriptEditorDialog;
class StyleSheetEditor;
class TableWizard;
class VBScriptEditorDialog;
class QWidget;

// The generator dialogs of the main window. Each is made at its first opening and then only
// hidden, so it keeps its fields; the list editor alone is made afresh at every opening. All
// write into the editor of the tab selected when they write.
class GeneratorDialogs : public QObject
{
    Q_OBJECT
public:
    GeneratorDialogs(SnippetTargetLookup selectedTabEditor, QWidget &window);

    // The "&Tools" commands that open the dialogs.
    void declareCommands(CommandSet &commands);

    void showTableWizard();
    void showFrameWizard();
    void showListEditor();
    void showCommentEditor();
    void showJavaScriptEditor();
    void showVBScriptEditor();
    void showStyleSheetEditor();

private:
    template <typename Dialog> Dialog *dialog(Dialog *&slot);

    SnippetTargetLookup selectedTabEditor;
    QWidget &window;
    TableWizard *Form9 = nullptr;
    FrameWizard *Form11 = nullptr;
    CommentEditorDialog *Form6 = nullptr;
    JavaScriptEditorDialog *Form7 = nullptr;
    VBScriptEditorDialog *Form8 = nullptr;
    StyleSheetEditor *Form5 = nullptr;
};
