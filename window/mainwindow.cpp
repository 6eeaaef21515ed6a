// Form1 composes every part of the program: the workspace, the menus built from their tables,
// the toolbars, the palette, the file pane, the previews and the settings dialogs. Its length is
// the table of menu commands, which names the class behind every item, and the preview mode,
// which reaches every part of the window; the commands themselves live in their own classes.

#include "mainwindow.h"

#include "aboutdialog.h"
#include "artwork.h"
#include "browserpathsdialog.h"
#include "colourpalette.h"
#include "deferredinsertion.h"
#include "documenteditor.h"
#include "externalpreview.h"
#include "filecommands.h"
#include "filepane.h"
#include "findbar.h"
#include "generatordialogs.h"
#include "helppage.h"
#include "livepreviewcommand.h"
#include "journalkeeper.h"
#include "mainbar.h"
#include "menutables.h"
#include "messages.h"
#include "navigationtoolbar.h"
#include "htmlcheckpane.h"
#include "imagesnippet.h"
#include "optionsdialog.h"
#include "writingaidsdialog.h"
#include "outsidefiles.h"
#include "webenginemodule.h"
#include "panesplitter.h"
#include "previewbrowser.h"
#include "printcommands.h"
#include "recoveryoffer.h"
#include "programinfo.h"
#include "recentfilesmenu.h"
#include "settingsfile.h"
#include "snippet.h"
#include "tagtoolbar.h"
#include "textcommands.h"
#include "workspace.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QSessionManager>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <functional>
#include <vector>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Quillora::mainCaption);
    setWindowIcon(Artwork::programIcon());
    resize(792, 553);

    const SnippetTargetLookup activeEditor = [this] { return workspace_->activeEditor(); };
    auto *central = new QWidget(this);
    workspace_ = new Workspace(central);
    // An editor made later, for a slot used for the first time, gets the helpers chosen by then.
    connect(workspace_, &Workspace::editorMade, this,
            [this](DocumentEditor *editor) { giveWritingAids(editor, aidsInEditors); });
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
    workspace_->setParent(editing);
    editingLayout->addWidget(workspace_, 1);
    textCommands = new TextCommands(*workspace_, editing, *this);
    editingLayout->addWidget(textCommands->findBar());
    // The findings of the HTML check go in a list under the editors.
    checkPane = new HtmlCheckPane(editing);
    editingLayout->addWidget(checkPane);
    documentsAndLive->addWidget(editing);
    live = new LivePreviewCommand(*workspace_, documentsAndLive, this);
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
    journals = new JournalKeeper(*workspace_, *this);
    // While journals cannot be kept, a strip above the documents says so, and stays until they
    // can again. It never takes the keyboard: typing goes on into the document.
    auto *journalWarning = new QLabel(editing);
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
    editingLayout->insertWidget(0, journalWarning);
    const auto showJournalProblem = [journalWarning](const QString &problem) {
        journalWarning->setText(problem);
        journalWarning->setVisible(!problem.isEmpty());
    };
    showJournalProblem(journals->problem());
    connect(journals, &JournalKeeper::problemChanged, journalWarning, showJournalProblem);
    deferred = new DeferredInsertion(activeEditor, this);
    generators = new GeneratorDialogs(
        [this]() -> SnippetTarget * { return workspace_->codice(workspace_->selectedTab()); }, *this);
    Form2 = new BrowserPathsDialog(this);
    Form4 = new OptionsDialog(Form2, this);
    aidsDialog = new WritingAidsDialog(this);
    Form4->setWritingAidsDialog(aidsDialog);

    externalPreview = new ExternalPreview(this);
    printCommands = new PrintCommands(*this);
    tbToolBar = new NavigationToolBar(*WebBrowser1, this);
    tbToolBar->hide();

    buildMenus();
    buildRecentFilesMenu();
    auto *toolbar1 = new MainToolBar(this);
    addToolBar(Qt::TopToolBarArea, toolbar1);
    addToolBar(Qt::TopToolBarArea, tbToolBar);
    buildTagToolbars(activeEditor);
    load();

    connect(files, &FileCommands::savedAs, this, [this](const QString &path) {
        setWindowTitle(Quillora::versionCaption + u"  " + path);
    });
    connect(Form4, &OptionsDialog::fontChosen, this, &MainWindow::applyFontToSelectedTab);
    connect(aidsDialog, &WritingAidsDialog::aidsChosen, this, &MainWindow::applyWritingAids);
    connect(filePane, &FilePane::htmlFileChosen, files, &FileCommands::openPath);
    connect(tbToolBar, &NavigationToolBar::editingResumed, this, &MainWindow::resumeEditing);
    // Queued: the message waits until the web engine has finished reporting.
    connect(WebBrowser1, &PreviewBrowser::unavailable, this, &MainWindow::previewUnavailable,
            Qt::QueuedConnection);
    // Each key of the first toolbar names the menu item whose command it runs.
    connect(toolbar1, &MainToolBar::commandRequested, this, [this](const QString &key) {
        if (QAction *item = menuBar()->findChild<QAction *>(key))
            item->trigger();
    });
    connect(workspace_, &Workspace::switchingTab, externalPreview, &ExternalPreview::removeTemporaryFile);
    connect(filePane, &FilePane::unusableNameChosen, this, [this](const QString &shownPath) {
        // Opened, it could only be saved under another name: the shown one is not its own.
        Messages::error(this, Messages::fileProblem(
                                  QStringLiteral("Impossibile aprire il file"), shownPath,
                                  QStringLiteral("Il nome del file non è scritto in UTF-8: rinominarlo per aprirlo.")));
    });
    connect(filePane, &FilePane::imageChosen, this, [this](const QString &fileName) {
        insertSnippet(u"<IMG SRC=\"" + fileName + u"\">", 0, false);
    });
    connect(qApp, &QGuiApplication::commitDataRequest, this, &MainWindow::commitData);
    // Typing right after start-up goes into the first document.
    workspace_->activeEditor()->giveFocus();

    // The status bar shows only to say that the document on screen has lines shown cut.
    statusBar()->setObjectName(QStringLiteral("displayBreaksNote"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->hide();
    connect(workspace_, &Workspace::tabSwitched, this, &MainWindow::showDisplayBreaksNote);
    // The findings speak of the document that was on screen.
    connect(workspace_, &Workspace::tabSwitched, checkPane, &HtmlCheckPane::close);
    workspace_->forEveryEditor(this, [this](DocumentEditor *editor) {
        connect(editor, &DocumentEditor::displayBreaksChanged, this, &MainWindow::showDisplayBreaksNote);
    });
    live->follow(*files);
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

MainWindow::~MainWindow() = default;

void MainWindow::offerRecovery()
{
    RecoveryOffer::offer(*workspace_, *files, this);
}

void MainWindow::load()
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
    applyFont(workspace_->activeEditor(), Form4->storedFontName(),
              *SettingsFiles::parseFontSize(Form4->storedFontSize()));
}

void MainWindow::buildMenus()
{
    const std::vector<std::pair<const char *, std::function<void()>>> commands = {
        {"new", [this] { files->newDocument(); }},
        {"open", [this] { files->open(); }},
        {"save", [this] { files->save(); }},
        {"saveas", [this] { files->saveAs(); }},
        {"close", [this] { files->closeDocument(workspace_->activeDoc()); }},
        {"browse", [this] { preview(); }},
        {"livepreview", [this] { live->itemTriggered(); }},
        {"explorer", [this] { previewExternally(true); }},
        {"navigator", [this] { previewExternally(false); }},
        {"print", [this] { print(); }},
        {"printpreview", [this] {
             printCommands->showPreview(*workspace_->activeEditor(), workspace_->caption(workspace_->activeDoc()));
         }},
        {"pdf", [this] {
             printCommands->exportPdf(*workspace_->activeEditor(), workspace_->caption(workspace_->activeDoc()));
         }},
        {"exit", [this] { exitProgram(); }},
        {"undo", [this] { textCommands->undo(); }},
        {"redo", [this] { textCommands->redo(); }},
        {"find", [this] { textCommands->findBar()->showFind(); }},
        {"findnext", [this] { textCommands->findBar()->findNext(); }},
        {"findprevious", [this] { textCommands->findBar()->findPrevious(); }},
        {"replace", [this] { textCommands->findBar()->showReplace(); }},
        {"gotoline", [this] { textCommands->goToLine(); }},
        {"selall", [this] { textCommands->selectAll(); }},
        {"cut", [this] { textCommands->cut(); }},
        {"copy", [this] { textCommands->copy(); }},
        {"paste", [this] { textCommands->paste(); }},
        {"option", [this] { Form4->showOptions(); }},
        {"twizard", [this] { generators->showTableWizard(); }},
        {"fwizard", [this] { generators->showFrameWizard(); }},
        {"eliste", [this] { generators->showListEditor(); }},
        {"ecomm", [this] { generators->showCommentEditor(); }},
        {"js", [this] { generators->showJavaScriptEditor(); }},
        {"vb", [this] { generators->showVBScriptEditor(); }},
        {"css", [this] { generators->showStyleSheetEditor(); }},
        {"checkhtml", [this] { checkPane->check(workspace_->activeEditor()); }},
        {"imagefile", [this] { insertImageFromFile(); }},
        {"help", [this] { help(); }},
        {"about", [this] { AboutDialog::showAbout(Form2->explorerPath(), this); }},
    };
    const std::function<std::function<void()>(const char *)> commandFor =
        [&](const char *name) -> std::function<void()> {
        for (const auto &[key, command] : commands)
            if (qstrcmp(key, name) == 0)
                return command;
        for (const InsertCommand &row : insertCommands)
            if (!row.item.isSeparator() && qstrcmp(row.item.name, name) == 0)
                return [this, &row] { deferred->run(row); };
        return {};
    };

    std::vector<QKeyCombination> shortcuts;
    for (const MenuSpec &spec : menuBarMenus) {
        QMenu *menu = menuBar()->addMenu(QString::fromLatin1(spec.caption));
        menu->setObjectName(QString::fromLatin1(spec.name));
        addMenuItems(menu, spec.items, commandFor, shortcuts);
    }
    workspace_->reserveShortcuts(shortcuts);
    textCommands->followUndoState(menuBar()->findChild<QAction *>(QStringLiteral("undo")),
                                  menuBar()->findChild<QAction *>(QStringLiteral("redo")));
    live->setItem(menuBar()->findChild<QAction *>(QStringLiteral("livepreview")));
}

void MainWindow::buildRecentFilesMenu()
{
    QAction *item = menuBar()->findChild<QAction *>(QStringLiteral("recent"));
    recentFiles = new RecentFilesMenu(item->text(), *this);
    recentFiles->setObjectName(QStringLiteral("recentFiles"));
    item->setMenu(recentFiles);
    item->setEnabled(true);
    connect(files, &FileCommands::fileUsed, recentFiles, &RecentFilesMenu::remember);
    connect(recentFiles, &RecentFilesMenu::fileChosen, files, &FileCommands::openPath);
}

void MainWindow::addMenuItems(QMenu *menu, std::span<const MenuCommand> items,
                              const std::function<std::function<void()>(const char *)> &commandFor,
                              std::vector<QKeyCombination> &shortcuts)
{
    for (const MenuCommand &item : items) {
        if (item.isSeparator()) {
            menu->addSeparator();
            continue;
        }
        if (!item.submenu.empty()) {
            QMenu *submenu = menu->addMenu(QString::fromUtf8(item.caption));
            submenu->setObjectName(QString::fromLatin1(item.name));
            addMenuItems(submenu, item.submenu, commandFor, shortcuts);
            continue;
        }
        QAction *action = menu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        if (item.hasShortcut()) {
            action->setShortcut(item.shortcut);
            shortcuts.push_back(item.shortcut);
        }
        if (item.hasAlternateShortcut()) {
            action->setShortcuts({item.shortcut, item.alternateShortcut});
            shortcuts.push_back(item.alternateShortcut);
        }
        if (const auto command = commandFor(item.name))
            connect(action, &QAction::triggered, this, command);
        else if (qstrcmp(item.name, "keystrokes") != 0)
            action->setEnabled(false);   // not available in this version yet
    }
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

void MainWindow::insertImageFromFile()
{
    const QString document = workspace_->activeEditor()->fileName();
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Immagine da file"),
        document.isEmpty() ? QString() : QFileInfo(document).absolutePath(), ImageSnippet::fileFilter());
    if (path.isEmpty())
        return;
    if (const auto tag = ImageSnippet::forFile(path, document))
        insertSnippet(*tag, 0, true);
    else
        Messages::warning(this, u"Il file " + QDir::toNativeSeparators(path)
                                    + u" non è un’immagine che si possa leggere.");
}

void MainWindow::applyWritingAids(const WritingAids &aids)
{
    aidsInEditors = aids;
    for (DocumentEditor *editor : workspace_->madeEditors())
        giveWritingAids(editor, aids);
}

void MainWindow::giveWritingAids(DocumentEditor *editor, const WritingAids &aids)
{
    editor->setAutoClose(aids.autoClose);
    editor->setCompletion(aids.completion);
    editor->setTagMatching(aids.tagMatching);
    editor->setSpellCheck(aids.spellCheck);
}

void MainWindow::applyFontToSelectedTab(const QString &name, double pointSize)
{
    applyFont(workspace_->codice(workspace_->selectedTab()), name, pointSize);
}

void MainWindow::applyFont(DocumentEditor *editor, const QString &name, double pointSize)
{
    // The editor shows all its text in its one font: caret and selection stay as they are.
    editor->setFontName(name);
    editor->setFontSize(pointSize);
}

void MainWindow::preview()
{
    const int a = workspace_->activeDoc();
    if (workspace_->caption(a) == Workspace::newDocumentCaption) {
        if (Messages::question(this, QStringLiteral("devi prima salvare il documento"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning)
            != QMessageBox::Yes)
            return;
        if (!files->saveNewDocument(a))
            return;
    }
    setPreviewMode(true);
    // The browser reads the file: what was last saved, not the edits since.
    WebBrowser1->navigate(workspace_->codice(a)->fileName());
}

void MainWindow::resumeEditing()
{
    setPreviewMode(false);
}

bool MainWindow::isPreviewing() const
{
    return WebBrowser1->isVisible();
}

void MainWindow::setPreviewMode(bool on)
{
    for (QToolBar *toolbar : findChildren<QToolBar *>(Qt::FindDirectChildrenOnly))
        toolbar->setVisible(toolbar == tbToolBar ? on : !on);
    workspace_->tabStrip()->setVisible(!on);
    filePane->setControlsEnabled(!on);
    WebBrowser1->setVisible(on);
    if (on) {
        WebBrowser1->raise();
        textCommands->findBar()->hide();
    }
    // The menus and every command in them are out of reach, shortcuts included.
    for (QAction *menu : menuBar()->actions())
        menu->setEnabled(!on);
    showDisplayBreaksNote();
}

void MainWindow::previewUnavailable(const QString &reason)
{
    // A page process that ends while nobody looks at the preview is no news.
    if (!isPreviewing())
        return;
    setPreviewMode(false);
    Messages::error(this, WebEngineModule::unavailableMessage(reason));
}

void MainWindow::setLivePreview(bool on)
{
    live->setOn(on);
}

LivePreview *MainWindow::livePreview() const
{
    return live->pane();
}

void MainWindow::previewExternally(bool explorer)
{
    const QString program = explorer ? Form2->explorerPath() : Form2->navigatorPath();
    const DocumentEditor *editor = workspace_->activeEditor();
    const QByteArray text = editor->utf8().toByteArray();
    // A text its own encoding cannot hold is shown as UTF-8, marked so for the browser.
    const QByteArray bytes = TextCodec::encode(text, editor->encoding())
                                 .value_or(*TextCodec::encode(text, TextCodec::Encoding::Utf8WithBom));
    // With no path set, the desktop's own browser shows it.
    if (program.isEmpty())
        externalPreview->previewWithDesktopBrowser(bytes);
    else
        externalPreview->preview(program, bytes);
}

void MainWindow::print()
{
    printCommands->print(*workspace_->activeEditor(), workspace_->caption(workspace_->activeDoc()));
}

void MainWindow::help()
{
    HelpPage::show(Form2->explorerPath(), this);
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

void MainWindow::exitProgram()
{
    if (files->saveWalk())
        endProgram();
}

void MainWindow::endProgram()
{
    ending = true;
    // Not quit(): that would close the windows again and ask a second time.
    endOfProgram();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (ending || files->saveWalk()) {
        event->accept();
        if (!ending)
            endProgram();
    } else {
        event->ignore();
    }
}

void MainWindow::commitData(QSessionManager &manager)
{
    // Logging out closes the window like the user would, with the same questions.
    if (!workspace_->anyChanged()) {
        manager.release();
    } else if (!manager.allowsInteraction()) {
        manager.cancel();   // no way to ask: keep the session, and the documents, open
        return;
    } else if (!files->saveWalk()) {
        manager.cancel();
        return;
    } else {
        manager.release();
    }
    endProgram();
}
