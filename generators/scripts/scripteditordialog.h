#pragma once

#include "scriptblocks.h"
#include "snippettarget.h"

#include <QDialog>
#include <QString>

#include <optional>

class QPlainTextEdit;

// A script editor: the user writes a script in a large box, "OK" inserts it wrapped in
// SCRIPT tags at the caret of the editor of the selected tab, "Salva" writes the script alone
// to a file of the user's choice. Hidden, never destroyed, when it closes, so the script stays
// until "Reset" empties the box.
class ScriptEditorDialog : public QDialog
{
    Q_OBJECT
public:
    // The script as it stands in the box, line breaks as CR LF.
    QString script() const;
    // What "OK" inserts: the script wrapped in its SCRIPT tags.
    QString block() const;

protected:
    ScriptEditorDialog(ScriptBlocks::ScriptLanguage language, SnippetTargetLookup selectedTabEditor,
                       QWidget *parent);

    void showEvent(QShowEvent *event) override;

private:
    void insertBlock();
    void saveScript();
    std::optional<QString> askSavePath();

    ScriptBlocks::ScriptLanguage language;
    SnippetTargetLookup selectedTabEditor;
    QPlainTextEdit *RichTextBox1;
    // The save dialog starts where the user left it last time.
    QString saveFileName;
    QString saveFilter;
};

// "Editor di Java Script" (Form7).
class JavaScriptEditorDialog final : public ScriptEditorDialog
{
    Q_OBJECT
public:
    explicit JavaScriptEditorDialog(SnippetTargetLookup selectedTabEditor, QWidget *parent = nullptr);
};

// "Editor di VBscript" (Form8).
class VBScriptEditorDialog final : public ScriptEditorDialog
{
    Q_OBJECT
public:
    explicit VBScriptEditorDialog(SnippetTargetLookup selectedTabEditor, QWidget *parent = nullptr);
};
