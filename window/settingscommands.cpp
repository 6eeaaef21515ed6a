#include "settingscommands.h"

#include "browserpathsdialog.h"
#include "commandset.h"
#include "documenteditor.h"
#include "optionsdialog.h"
#include "settingsfile.h"
#include "workspace.h"
#include "writingaidsdialog.h"

SettingsCommands::SettingsCommands(Workspace &workspace, QWidget &window)
    : QObject(&window), workspace(workspace), Form2(new BrowserPathsDialog(&window)),
      Form4(new OptionsDialog(Form2, &window)), aidsDialog(new WritingAidsDialog(&window))
{
    Form4->setWritingAidsDialog(aidsDialog);
    // An editor made later, for a slot used for the first time, gets the helpers chosen by then.
    connect(&workspace, &Workspace::editorMade, this,
            [this](DocumentEditor *editor) { giveWritingAids(editor, aidsInEditors); });
    connect(Form4, &OptionsDialog::fontChosen, this, &SettingsCommands::applyFontToSelectedTab);
    connect(aidsDialog, &WritingAidsDialog::aidsChosen, this, &SettingsCommands::applyWritingAids);
}

void SettingsCommands::declareCommand(CommandSet &commands)
{
    commands.declare("option")
        .caption(QT_TRANSLATE_NOOP("Commands", "Opzioni"))
        .shortcut(Qt::CTRL | Qt::Key_F5)
        .runs(Form4, &OptionsDialog::showOptions);
}

void SettingsCommands::load()
{
    // Slot 1 exists with its "Nuovo documento" tab from the workspace's construction, and the
    // file dialog's type list from the file commands'.
    const QString fontName =
        SettingsFiles::read(SettingsFiles::fontNameFile).value_or(SettingsFiles::defaultFontName);
    QString fontSize =
        SettingsFiles::read(SettingsFiles::fontSizeFile).value_or(SettingsFiles::defaultFontSize);
    if (!SettingsFiles::parseFontSize(fontSize))
        fontSize = SettingsFiles::defaultFontSize;
    Form4->setStoredFont(fontName, fontSize);
    if (const auto path = SettingsFiles::read(SettingsFiles::explorerFile))
        Form2->setExplorerPath(*path);
    if (const auto path = SettingsFiles::read(SettingsFiles::navigatorFile))
        Form2->setNavigatorPath(*path);

    aidsDialog->setStored(WritingAids::load());
    applyWritingAids(aidsDialog->stored());
    applyFont(workspace.activeEditor(), Form4->storedFontName(),
              *SettingsFiles::parseFontSize(Form4->storedFontSize()));
}

void SettingsCommands::applyWritingAids(const WritingAids &aids)
{
    aidsInEditors = aids;
    for (DocumentEditor *editor : workspace.madeEditors())
        giveWritingAids(editor, aids);
}

void SettingsCommands::giveWritingAids(DocumentEditor *editor, const WritingAids &aids)
{
    editor->setAutoClose(aids.autoClose);
    editor->setCompletion(aids.completion);
    editor->setTagMatching(aids.tagMatching);
    editor->setSpellCheck(aids.spellCheck);
    editor->setAutoIndent(aids.autoIndent);
}

void SettingsCommands::applyFontToSelectedTab(const QString &name, double pointSize)
{
    applyFont(workspace.codice(workspace.selectedTab()), name, pointSize);
}

void SettingsCommands::applyFont(DocumentEditor *editor, const QString &name, double pointSize)
{
    // The editor shows all its text in its one font: caret and selection stay as they are.
    editor->setFontName(name);
    editor->setFontSize(pointSize);
}
