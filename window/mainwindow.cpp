// Form1 composes every part of the program. Each part is a class of its own that declares its
// commands; the menus and the first toolbar are built from those declarations, and what is left
// here is where each part goes in the window and how the parts meet.

#include "mainwindow.h"

#include "artwork.h"
#include "browserpathsdialog.h"
#include "colourpalette.h"
#include "commandset.h"
#include "deferredinsertion.h"
#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "filepane.h"
#include "findbar.h"
#include "generatordialogs.h"
#include "helpcommands.h"
#include "htmlcheckpane.h"
#include "imageinsertion.h"
#include "journalkeeper.h"
#include "livepreviewcommand.h"
#include "mainbar.h"
#include "messages.h"
#include "navigationtoolbar.h"
#include "optionsdialog.h"
#include "outlinecommand.h"
#include "outsidefiles.h"
#include "panesplitter.h"
#include "previewbrowser.h"
#include "previewcommands.h"
#include "printcommands.h"
#include "programinfo.h"
#include "quitcommand.h"
#include "recentfilesmenu.h"
#include "recoveryoffer.h"
#include "settingscommands.h"
#include "sitecommands.h"
#include "snippet.h"
#include "tagtoolbar.h"
#include "textcommands.h"
#include "workspace.h"
#include "writingaidsdialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Quillora::mainCaption);
    setWindowIcon(Artwork::programIcon());
    resize(792, 553);
    // Made first, so that it goes last: the documents let go of their journals before it
    // removes its folder.
    journals = new JournalKeeper(this);
    commands_ = new CommandSet([this]() -> Document & { return workspace_->activeDocument(); }, this);

    const SnippetTargetLookup activeEditor = [this] { return workspace_->activeEditor(); };
    auto *central = new QWidget(this);
    workspace_ = new Workspace(journals, central);
    settings = new SettingsCommands(*workspace_, *this);
    auto *palette = new ColourPalette(activeEditor, central);
    filePane = new FilePane(central);
    // The file pane takes the left column, the documents the rest, the colour palette the row
    // below the documents.
    auto *documents = new QWidget(central);
    auto *grid = new QGridLayout(documents);
    grid->setContentsMargins(0, 0, 0, 0);
    // The find bar goes under the editors; the live preview, when on, takes their right.
    auto *documentsAndLive = new QSplitter(Qt::Horizontal, documents);
    auto *editing = new QWidget(documentsAndLive);
    auto *editingLayout = new QVBoxLayout(editing);
    editingLayout->setContentsMargins(0, 0, 0, 0);
    editingLayout->setSpacing(0);
    // The results of the work on a whole site go under the documents, in a strip of their own.
    auto *documentsAndSite = new QSplitter(Qt::Vertical, editing);
    workspace_->setParent(documentsAndSite);
    documentsAndSite->addWidget(workspace_);
    editingLayout->addWidget(documentsAndSite, 1);
    textCommands = new TextCommands(*workspace_, editing, *this);
    editingLayout->addWidget(textCommands->findBar());
    // The findings of the HTML check go in a list under the editors.
    checkPane = new HtmlCheckPane(editing);
    editingLayout->addWidget(checkPane);
    documentsAndLive->addWidget(editing);
    live = new LivePreviewCommand(*workspace_, documentsAndLive, this);
    // The outline of the page, when on, goes between the documents and the live preview.
    outline = new OutlineCommand(*workspace_, documentsAndLive, 1, this);
    grid->addWidget(documentsAndLive, 0, 0);
    // The embedded browser lies over the tab strip and the editors, above them.
    WebBrowser1 = new PreviewBrowser(central);
    grid->addWidget(WebBrowser1, 0, 0);
    WebBrowser1->hide();
    grid->addWidget(palette, 1, 0, Qt::AlignLeft);
    grid->setRowStretch(0, 1);
    auto *columns = new QHBoxLayout(central);
    columns->setContentsMargins(4, 4, 4, 4);
    columns->addWidget(new PaneSplitter(filePane, documents, central));
    setCentralWidget(central);

    files = new FileCommands(*workspace_, *this);
    outsideFiles = new OutsideFiles(*workspace_, *files, *this, [this] {
        if (isPreviewing())
            resumeEditing();
    });
    showJournalProblems(*editing);
    deferred = new DeferredInsertion(activeEditor, this);
    generators = new GeneratorDialogs(
        [this]() -> SnippetTarget * { return workspace_->codice(workspace_->selectedTab()); }, *this);
    printCommands = new PrintCommands(*this);
    tbToolBar = new NavigationToolBar(*WebBrowser1, this);
    tbToolBar->hide();
    previews = new PreviewCommands(*this, *workspace_, *files, *filePane, *WebBrowser1, *documentsAndLive, *tbToolBar,
                                   *textCommands->findBar(), *settings->browserPaths());
    recentFiles = new RecentFilesMenu(*this);
    recentFiles->setObjectName(QStringLiteral("recentFiles"));
    helpCommands = new HelpCommands(*settings->browserPaths(), *this);
    images = new ImageInsertion(*this);
    quit = new QuitCommand(*workspace_, *files, this);
    // While the preview lies over the documents, the results under them are out of reach.
    site = new SiteCommands(*workspace_, *files, *filePane, documentsAndSite, *this);

    buildCommands();
    addToolBar(Qt::TopToolBarArea, new MainToolBar(*commands_, this));
    addToolBar(Qt::TopToolBarArea, tbToolBar);
    buildTagToolbars(activeEditor);
    settings->load();

    connect(files, &FileCommands::savedAs, this, [this](const QString &path) {
        setWindowTitle(Quillora::versionCaption + u"  " + path);
    });
    connect(files, &FileCommands::fileUsed, recentFiles, &RecentFilesMenu::remember);
    connect(recentFiles, &RecentFilesMenu::fileChosen, files, &FileCommands::openPath);
    connect(filePane, &FilePane::htmlFileChosen, files, &FileCommands::openPath);
    connect(filePane, &FilePane::unusableNameChosen, this, [this](const QString &shownPath) {
        // Opened, it could only be saved under another name: the shown one is not its own.
        Messages::error(this, Messages::fileProblem(
                                  tr("Impossibile aprire il file"), shownPath,
                                  tr("Il nome del file non è scritto in UTF-8: rinominarlo per aprirlo.")));
    });
    connect(filePane, &FilePane::imageChosen, this, [this](const QString &fileName) {
        images->insertChosen(workspace_->activeDocument(), fileName);
    });
    // Typing right after start-up goes into the first document.
    workspace_->activeEditor()->giveFocus();

    // The status bar shows only to say that the document on screen has lines shown cut.
    statusBar()->setObjectName(QStringLiteral("displayBreaksNote"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->hide();
    connect(workspace_, &Workspace::tabSwitched, this, &MainWindow::showDisplayBreaksNote);
    connect(previews, &PreviewCommands::modeChanged, this, &MainWindow::showDisplayBreaksNote);
    // The findings speak of the document that was on screen.
    connect(workspace_, &Workspace::tabSwitched, checkPane, &HtmlCheckPane::close);
    workspace_->forEveryEditor(this, [this](DocumentEditor *editor) {
        connect(editor, &DocumentEditor::displayBreaksChanged, this, &MainWindow::showDisplayBreaksNote);
    });
    live->follow(*files);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildCommands()
{
    files->declareCommands(*commands_);
    recentFiles->declareCommand(*commands_);
    previews->declareCommands(*commands_);
    live->declareCommand(*commands_);
    printCommands->declareCommands(*commands_);
    quit->declareCommand(*commands_);
    textCommands->declareCommands(*commands_);
    settings->declareCommand(*commands_);
    generators->declareCommands(*commands_);
    checkPane->declareCommand(*commands_);
    site->declareCommands(*commands_);
    outline->declareCommand(*commands_);
    deferred->declareCommands(*commands_);
    images->declareCommand(*commands_);
    helpCommands->declareCommands(*commands_);
    commands_->buildMenuBar(*menuBar());
    const std::vector<QKeyCombination> keys = commands_->shortcuts();
    workspace_->reserveShortcuts(keys);
}

void MainWindow::showJournalProblems(QWidget &editing)
{
    // While journals cannot be kept, a strip above the documents says so, and stays until they
    // can again. It never takes the keyboard: typing goes on into the document.
    auto *journalWarning = new QLabel(&editing);
    journalWarning->setObjectName(QStringLiteral("journalWarning"));
    journalWarning->setTextFormat(Qt::PlainText);
    journalWarning->setWordWrap(true);
    journalWarning->setFocusPolicy(Qt::NoFocus);
    journalWarning->setFrameShape(QFrame::StyledPanel);
    journalWarning->setMargin(4);
    journalWarning->setAutoFillBackground(true);
    QPalette warningColours = journalWarning->palette();
    warningColours.setColor(QPalette::Window, QColor(0xff, 0xf0, 0xb3));
    warningColours.setColor(QPalette::WindowText, Qt::black);
    journalWarning->setPalette(warningColours);
    static_cast<QVBoxLayout *>(editing.layout())->insertWidget(0, journalWarning);
    const auto showJournalProblem = [journalWarning](const QString &problem) {
        journalWarning->setText(problem);
        journalWarning->setVisible(!problem.isEmpty());
    };
    showJournalProblem(journals->problem());
    connect(journals, &JournalKeeper::problemChanged, journalWarning, showJournalProblem);
}

void MainWindow::showDisplayBreaksNote()
{
    // The note speaks of the editor, which the preview covers.
    const bool cut = workspace_->activeEditor()->hasDisplayBreaks() && !WebBrowser1->isVisibleTo(this);
    if (cut)
        statusBar()->showMessage(DocumentEditor::displayBreaksNote());
    else
        statusBar()->clearMessage();
    statusBar()->setVisible(cut);
}

OptionsDialog *MainWindow::optionsDialog() const
{
    return settings->options();
}

WritingAidsDialog *MainWindow::writingAidsDialog() const
{
    return settings->writingAids();
}

BrowserPathsDialog *MainWindow::browserPathsDialog() const
{
    return settings->browserPaths();
}

void MainWindow::offerRecovery()
{
    RecoveryOffer::offer(
        [this](const JournalFormat::Replayed &replayed) {
            return files->openRecovered({replayed.text, replayed.document.encoding, replayed.document.lineBreak},
                                        replayed.document.path);
        },
        this);
}

void MainWindow::buildTagToolbars(const SnippetTargetLookup &activeEditor)
{
    for (const ToolbarTable *table : tagToolbars) {
        auto *toolbar = new TagToolBar(*table, activeEditor, this);
        addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, toolbar);
        // Shown inside the popup's own answer, so that the editor gets the focus afterwards.
        connect(toolbar, &TagToolBar::javaScriptEditorRequested, generators,
                &GeneratorDialogs::showJavaScriptEditor);
        connect(toolbar, &TagToolBar::vbScriptEditorRequested, generators,
                &GeneratorDialogs::showVBScriptEditor);
    }
}

void MainWindow::insertSnippet(const QString &text, int caretBack, bool focus)
{
    ::insertSnippet(workspace_->activeEditor(), text, caretBack, focus);
}

void MainWindow::setLivePreview(bool on)
{
    live->setOn(on);
}

LivePreview *MainWindow::livePreview() const
{
    return live->pane();
}

void MainWindow::openFromOutside(const QStringList &paths)
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    outsideFiles->openWhenFree(paths, [this] {
        // Afterwards: a message about a file may have taken the activation.
        raise();
        activateWindow();
    });
}

void MainWindow::preview()
{
    previews->preview(workspace_->activeDocument());
}

void MainWindow::resumeEditing()
{
    previews->resumeEditing();
}

bool MainWindow::isPreviewing() const
{
    return previews->isPreviewing();
}

void MainWindow::exitProgram()
{
    quit->exitProgram();
}

void MainWindow::setEndOfProgram(std::function<void()> end)
{
    quit->setEndOfProgram(std::move(end));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    quit->closeRequested(*event);
}
