#pragma once

#include "snippettarget.h"
#include "writingaids.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <QKeyCombination>

#include <functional>
#include <span>
#include <vector>

class BrowserPathsDialog;
class DocumentEditor;
class ExternalPreview;
class NavigationToolBar;
class PreviewBrowser;
class DeferredInsertion;
class FileCommands;
class FilePane;
class LivePreview;
class LivePreviewCommand;
class JournalKeeper;
class GeneratorDialogs;
class HtmlCheckPane;
class OptionsDialog;
class WritingAidsDialog;
class OutsideFiles;
class PrintCommands;
class QAction;
class QMenu;
class QSessionManager;
class TextCommands;
class RecentFilesMenu;
class Workspace;
struct MenuCommand;

// Form1: composes the document workspace, the menus and the settings dialogs. Constructing it
// runs the load step: slot 1 prepared, the settings files read into the dialogs that own them,
// and the configured font given to the first editor.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Workspace *workspace() const { return workspace_; }
    FilePane *pane() const { return filePane; }
    FileCommands *fileCommands() const { return files; }
    OptionsDialog *optionsDialog() const { return Form4; }
    HtmlCheckPane *htmlCheckPane() const { return checkPane; }
    WritingAidsDialog *writingAidsDialog() const { return aidsDialog; }
    BrowserPathsDialog *browserPathsDialog() const { return Form2; }
    JournalKeeper *journalKeeper() const { return journals; }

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
    void setEndOfProgram(std::function<void()> end) { endOfProgram = std::move(end); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void load();
    // Shows or hides the note on lines shown cut, for the document on screen.
    void showDisplayBreaksNote();
    void buildMenus();
    void buildRecentFilesMenu();
    void addMenuItems(QMenu *menu, std::span<const MenuCommand> items,
                      const std::function<std::function<void()>(const char *)> &commandFor,
                      std::vector<QKeyCombination> &shortcuts);
    void setPreviewMode(bool on);
    // The preview cannot show its page: says why and goes back to editing.
    void previewUnavailable(const QString &reason);
    void print();
    void help();
    void previewExternally(bool explorer);
    void buildTagToolbars(const SnippetTargetLookup &activeEditor);
    void commitData(QSessionManager &manager);
    void applyFontToSelectedTab(const QString &name, double pointSize);
    // "Immagine da file…": an IMG tag for an image chosen in a file dialog.
    void insertImageFromFile();
    // The helpers while writing HTML, switched on or off in every editor.
    void applyWritingAids(const WritingAids &aids);
    static void giveWritingAids(DocumentEditor *editor, const WritingAids &aids);
    static void applyFont(DocumentEditor *editor, const QString &name, double pointSize);
    void endProgram();

    Workspace *workspace_;
    FileCommands *files;
    JournalKeeper *journals;
    FilePane *filePane;
    TextCommands *textCommands;
    GeneratorDialogs *generators;
    DeferredInsertion *deferred;
    BrowserPathsDialog *Form2;
    OptionsDialog *Form4;
    WritingAidsDialog *aidsDialog;
    HtmlCheckPane *checkPane;
    PreviewBrowser *WebBrowser1;
    NavigationToolBar *tbToolBar;
    ExternalPreview *externalPreview;
    RecentFilesMenu *recentFiles = nullptr;
    OutsideFiles *outsideFiles;
    LivePreviewCommand *live;
    PrintCommands *printCommands;
    WritingAids aidsInEditors;
    bool ending = false;
    std::function<void()> endOfProgram = [] { QCoreApplication::exit(0); };
};
