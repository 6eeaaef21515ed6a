#pragma once

#include <QObject>

class CommandSet;
class FileCommands;
class QWidget;
class Workspace;

// "Nuovo da modello…" in the File menu: a dialog offers the program's own HTML5 page and the
// user's templates (the .htm and .html files of the folder PageTemplates::folder()); the page
// chosen opens as a new "Nuovo documento", which is shown, with its text not yet saved
// anywhere. A folder or a template that cannot be read is told, and nothing is opened.
class TemplateCommands : public QObject
{
    Q_OBJECT
public:
    TemplateCommands(Workspace &workspace, FileCommands &files, QWidget &window);

    void declareCommand(CommandSet &commands);

    void newFromTemplate();

private:
    Workspace &workspace;
    FileCommands &files;
    QWidget &window;
};
