#pragma once

#include "snippettarget.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>

class BrowserPathsDialog;
class CommandSet;
class DeferredInsertion;
class FileCommands;
class FilePane;
class GeneratorDialogs;
class HelpCommands;
class HtmlCheckPane;
class ImageInsertion;
class JournalKeeper;
class LivePreview;
class LivePreviewCommand;
class NavigationToolBar;
class OptionsDialog;
class OutlineCommand;
class OutsideFiles;
class PreviewBrowser;
class PreviewCommands;
class PrintCommands;
class QuitCommand;
class RecentFilesMenu;
class SettingsCommands;
class SiteCommands;
class TextCommands;
class Workspace;
class WritingAidsDialog;

// Form1: composes the parts of the program, each a class of its own that does its job and
// declares its commands: the document workspace and its file commands, the text commands and
// find bar, the insertion commands, the generators, the previews, printing, help, the settings
// dialogs, the file pane, the recovery journals and the end of the program. The menus and the
// first toolbar are built from the commands declared. Constructing it runs the load step: slot
// 1 prepared, the settings files read into the dialogs that own them, and the configured font
// given to the first editor.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Workspace *workspace() const { return workspace_; }
    FilePane *pane() const { return filePane; }
    FileCommands *fileCommands() const { return files; }
    CommandSet *commands() const { return commands_; }
    OptionsDialog *optionsDialog() const;
    HtmlCheckPane *htmlCheckPane() const { return checkPane; }
    WritingAidsDialog *writingAidsDialog() const;
    BrowserPathsDialog *browserPathsDialog() const;
    JournalKeeper *journalKeeper() const { return journals; }
    // Finding, replacing and checking links in the files of a site; the outline of the page.
    SiteCommands *siteCommands() const { return site; }
    OutlineCommand *outlineCommand() const { return outline; }

    // After an abnormal end: offers the documents of the journals left behind.
    void offerRecovery();

    // The insertion primitive on the editor of the active slot.
    void insertSnippet(const QString &text, int caretBack, bool focus);

    // Files from the command line, a second start or a drop: opened as Open does, the last
    // one's tab selected and the window brought to the front. While a dialog is up they wait
    // for it to close.
    void openFromOutside(const QStringList &paths);

    // "Esci": the save walk, then the end of the program unless the user called it off.
    void exitProgram();

    // "Anteprima": the active document's file in the embedded browser, after saving a new
    // document if the user agrees.
    void preview();
    // "Ricomincia ad editare".
    void resumeEditing();
    bool isPreviewing() const;
    PreviewBrowser *previewBrowser() const { return WebBrowser1; }
    // "Anteprima dal vivo": the pane beside the documents, and whether it is shown.
    void setLivePreview(bool on);
    LivePreview *livePreview() const;

    // What ending the program does; by default it leaves the event loop at once, without
    // closing the windows again. Tests put something observable in its place.
    void setEndOfProgram(std::function<void()> end);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Shows or hides the note on lines shown cut, for the document on screen.
    void showDisplayBreaksNote();
    void showJournalProblems(QWidget &editing);
    void buildCommands();
    void buildTagToolbars(const SnippetTargetLookup &activeEditor);

    JournalKeeper *journals;
    CommandSet *commands_;
    Workspace *workspace_;
    FileCommands *files;
    FilePane *filePane;
    TextCommands *textCommands;
    GeneratorDialogs *generators;
    DeferredInsertion *deferred;
    SettingsCommands *settings;
    HtmlCheckPane *checkPane;
    PreviewBrowser *WebBrowser1;
    NavigationToolBar *tbToolBar;
    PreviewCommands *previews;
    RecentFilesMenu *recentFiles;
    OutsideFiles *outsideFiles;
    LivePreviewCommand *live;
    PrintCommands *printCommands;
    HelpCommands *helpCommands;
    ImageInsertion *images;
    QuitCommand *quit;
    SiteCommands *site;
    OutlineCommand *outline;
};
