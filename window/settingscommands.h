#pragma once

#include "writingaids.h"

#include <QObject>
#include <QString>

class BrowserPathsDialog;
class CommandSet;
class DocumentEditor;
class OptionsDialog;
class QWidget;
class Workspace;
class WritingAidsDialog;

// The settings of the main window: the options dialog (Form4) with the editor font, the
// browser paths dialog (Form2) and the helpers while writing HTML, each dialog holding its
// settings for the whole run. The font chosen goes to the editor of the selected tab, the
// helpers to every editor, those made later too.
class SettingsCommands : public QObject
{
    Q_OBJECT
public:
    // The dialogs are made over window, hidden.
    SettingsCommands(Workspace &workspace, QWidget &window);

    // "Opzioni".
    void declareCommand(CommandSet &commands);
    // The main window's load step: the settings files read into the dialogs that own them,
    // the helpers given to the editors, and the configured font to the active editor.
    void load();

    BrowserPathsDialog *browserPaths() const { return Form2; }
    OptionsDialog *options() const { return Form4; }
    WritingAidsDialog *writingAids() const { return aidsDialog; }

private:
    void applyFontToSelectedTab(const QString &name, double pointSize);
    // The helpers while writing HTML, switched on or off in every editor.
    void applyWritingAids(const WritingAids &aids);
    static void giveWritingAids(DocumentEditor *editor, const WritingAids &aids);
    static void applyFont(DocumentEditor *editor, const QString &name, double pointSize);

    Workspace &workspace;
    BrowserPathsDialog *Form2;
    OptionsDialog *Form4;
    WritingAidsDialog *aidsDialog;
    WritingAids aidsInEditors;
};
