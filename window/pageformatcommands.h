#pragma once

#include <QObject>

class CommandSet;
class Document;
class FileCommands;
class QActionGroup;
class QMenu;
class QWidget;
class Workspace;

// "Formato", at the end of "Modifica": the encoding the page shown is written in (UTF-8, UTF-8
// with BOM, Windows-1252, UTF-16 LE or BE) and its line breaks (LF or CR LF), each item ticked
// as the page has it; and "Riapri con codifica…", which reads its file again in an encoding
// chosen in a dialog. The same items make the menus of the status bar's fields.
class PageFormatCommands : public QObject
{
    Q_OBJECT
public:
    PageFormatCommands(Workspace &workspace, FileCommands &files, QWidget &window);

    void declareCommands(CommandSet &commands);

    // The menus the status bar's encoding and line-break fields open; made by declareCommands.
    QMenu *encodingMenu() const { return encodings; }
    QMenu *lineBreakMenu() const { return lineBreaks; }

    void reopenWithEncoding(Document &page);

private:
    // The ticks as the page shown has its form.
    void showForm();
    void watch(Document &page);

    Workspace &workspace;
    FileCommands &files;
    QWidget &window;
    QActionGroup *encodingItems;
    QActionGroup *lineBreakItems;
    QMenu *encodings = nullptr;
    QMenu *lineBreaks = nullptr;
};
