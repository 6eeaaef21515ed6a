/*
 * Checks how the main window starts from its settings files and how it handles its fourteen
 * document slots: tab clicks, new pages, fonts, the limit and typing during a load. Each test
 * makes its own window, after writing whatever settings it needs, because the window reads them
 * while it is being built. Slots count from 1 and tabs from 0. In the font tests the order of
 * steps is what matters: a new page keeps its slot's own font until a tab click, which gives the
 * font to the last slot in use.
 */
#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "mainwindow.h"
#include "optionsdialog.h"
#include "browserpathsdialog.h"
#include "settingsfile.h"
#include "testsupport.h"
#include "workspace.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTemporaryDir>

using TestSupport::ModalAnswers;

// The windows are local variables of the tests, so each is destroyed when its test ends, even when
// a failed check returns early. Tests that click, type or look at visibility show the window first
// and wait until it is active.
class WorkspaceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void startWithoutSettingsFiles();
    void startWithSettingsFiles_data();
    void startWithSettingsFiles();
    void menuBarMatchesTheCommandTables();
    void tabSwitchOnASingleSlot();
    void tabSwitchHandsFontToTheLastSlot();
    void twoNewDocumentsBeforeATabClick();
    void fontOfAMiddleSlotIsLeftAlone();
    void newKeepsTheActiveSlot();
    void limitOfFourteen_data();
    void limitOfFourteen();
    void typingWhileLoadingIsUndoneInOneStep();

private:
    void writeSetting(QLatin1StringView file, const QByteArray &bytes);
    static void clickTab(MainWindow &window, int slot);
    // Owns the temporary configuration folder, which is deleted with it, and so has to outlast
    // every test.
    std::unique_ptr<QTemporaryDir> config;
};

void WorkspaceTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void WorkspaceTest::init()
{
    // Deletes the whole settings folder, so initTestCase must have pointed the configuration
    // elsewhere first. A folder that does not exist yet is no error.
    QDir(SettingsFiles::folder()).removeRecursively();
}

void WorkspaceTest::writeSetting(QLatin1StringView file, const QByteArray &bytes)
{
    // init has removed the folder, so it is made again before the file is written; mkpath accepts
    // one that is already there.
    QDir().mkpath(SettingsFiles::folder());
    TestSupport::writeBytes(SettingsFiles::path(file), bytes);
}

void WorkspaceTest::clickTab(MainWindow &window, int slot)
{
    QTabBar *tabs = window.workspace()->tabStrip();
    // Slot 3 is the tab with index 2. A real click is sent, not a change of the current index, so
    // that clicking the tab already selected can be tried as well.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(slot - 1).center());
}

void WorkspaceTest::startWithoutSettingsFiles()
{
    MainWindow window;
    Workspace *workspace = window.workspace();
    QCOMPARE(window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Quillora v1.00 by Dantrow"));
    QCOMPARE(workspace->docCount(), 1);
    QCOMPARE(workspace->activeDoc(), 1);
    QCOMPARE(workspace->tabStrip()->count(), 1);
    QCOMPARE(workspace->caption(1), QStringLiteral("Nuovo documento"));
    QCOMPARE(workspace->codice(1)->fontName(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(workspace->codice(1)->fontSize(), 8.0);
    QCOMPARE(workspace->codice(1)->text(), QString());
    QCOMPARE(window.optionsDialog()->storedFontName(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(window.optionsDialog()->storedFontSize(), QStringLiteral("8"));
    QCOMPARE(window.browserPathsDialog()->explorerPath(), QString());
    QCOMPARE(window.browserPathsDialog()->navigatorPath(), QString());
    // The window is not shown in this test, so isVisible would be false for every editor. isHidden
    // tells which ones were hidden on their own account.
    QVERIFY(!workspace->codice(1)->isHidden());
    for (int slot = 2; slot <= 14; ++slot) {
        QVERIFY(workspace->codice(slot)->isHidden());
        QCOMPARE(workspace->codice(slot)->objectName(), QStringLiteral("codice(%1)").arg(slot));
        // Unused slots start with another font; the tab switch tests below build on that
        // difference.
        QVERIFY(workspace->codice(slot)->fontName() != QStringLiteral("MS Sans Serif"));
    }
}

void WorkspaceTest::startWithSettingsFiles_data()
{
    QTest::addColumn<QByteArray>("fontName");
    QTest::addColumn<QByteArray>("fontSize");
    QTest::addColumn<QByteArray>("explorer");
    QTest::addColumn<QByteArray>("navigator");
    // The size is expected twice: as the text the options dialog keeps and as the number the
    // editor uses, 10.5 in both forms for the fractional row.
    QTest::addColumn<QString>("expectedSize");
    QTest::addColumn<double>("points");
    // An empty array stands for a missing file.
    QTest::newRow("all four") << QByteArray("DejaVu Serif") << QByteArray("12")
                              << QByteArray("/usr/bin/firefox") << QByteArray("/opt/netscape/bin nav")
                              << QStringLiteral("12") << 12.0;
    // With the font files missing, the defaults come in one by one: MS Sans Serif and size 8,
    // while the one path present is still read.
    QTest::newRow("navigator only") << QByteArray() << QByteArray() << QByteArray()
                                    << QByteArray("/opt/nav") << QStringLiteral("8") << 8.0;
    QTest::newRow("explorer only, fractional size") << QByteArray() << QByteArray("10.5")
                                                    << QByteArray("/usr/bin/ie") << QByteArray()
                                                    << QStringLiteral("10.5") << 10.5;
    // The size falls back to 8 by itself when its text is no number, and the font name from the
    // other file is kept.
    QTest::newRow("size not a number") << QByteArray("DejaVu Sans") << QByteArray("grande")
                                       << QByteArray() << QByteArray() << QStringLiteral("8") << 8.0;
    // Zero is a number but no usable size, so it gives 8 too. The line break after the font name
    // is cut off, leaving "DejaVu Sans".
    QTest::newRow("size zero, hand-edited line break") << QByteArray("DejaVu Sans\n") << QByteArray("0")
                                                       << QByteArray() << QByteArray()
                                                       << QStringLiteral("8") << 8.0;
}

void WorkspaceTest::startWithSettingsFiles()
{
    QFETCH(QByteArray, fontName);
    QFETCH(QByteArray, fontSize);
    QFETCH(QByteArray, explorer);
    QFETCH(QByteArray, navigator);
    QFETCH(QString, expectedSize);
    QFETCH(double, points);
    if (!fontName.isEmpty())
        writeSetting(SettingsFiles::fontNameFile, fontName);
    if (!fontSize.isEmpty())
        writeSetting(SettingsFiles::fontSizeFile, fontSize);
    if (!explorer.isEmpty())
        writeSetting(SettingsFiles::explorerFile, explorer);
    if (!navigator.isEmpty())
        writeSetting(SettingsFiles::navigatorFile, navigator);

    // Made after the files are written, as it reads them in its constructor.
    MainWindow window;
    const QString expectedFont = fontName.isEmpty() ? QStringLiteral("MS Sans Serif")
                                                    : QString::fromUtf8(fontName).trimmed();
    QCOMPARE(window.optionsDialog()->storedFontName(), expectedFont);
    QCOMPARE(window.optionsDialog()->storedFontSize(), expectedSize);
    QCOMPARE(window.workspace()->codice(1)->fontName(), expectedFont);
    QCOMPARE(window.workspace()->codice(1)->fontSize(), points);
    // For a row without the file this compares with an empty string, which QString holds equal to
    // a null one.
    QCOMPARE(window.browserPathsDialog()->explorerPath(), QString::fromUtf8(explorer));
    QCOMPARE(window.browserPathsDialog()->navigatorPath(), QString::fromUtf8(navigator));
}

void WorkspaceTest::menuBarMatchesTheCommandTables()
{
    MainWindow window;
    QStringList menus;
    for (QAction *action : window.menuBar()->actions())
        menus << action->text();
    QCOMPARE(menus, (QStringList{"&File", "&Modifica", "&Tools", "&Inserisci", "&?"}));
    auto *file = window.findChild<QMenu *>(QStringLiteral("file"));
    QVERIFY(file);
    QStringList items;
    // An item becomes its text, a bar and its key, so one without a key ends in the bar.
    // Separators become a dash, which brings the grouping and the order into the comparison.
    for (QAction *action : file->actions())
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text() + u'|' + action->shortcut().toString());
    QCOMPARE(items, (QStringList{"Nuovo documento HTML|Ctrl+N", "Nuovo da modello…|", "Apri documento HTML|Ctrl+A",
                                 "Documenti recenti|", "Riapri i documenti all'avvio|",
                                 "Salva|Ctrl+S", "Salva con nome|F12", "Chiudi documento|Ctrl+W",
                                 "Documento successivo|Ctrl+Tab", "Documento precedente|Ctrl+Shift+Tab",
                                 "Anteprima|F11", "Anteprima dal vivo|",
                                 "Anteprima nel browser esterno|", "-",
                                 "Stampa|Ctrl+P", "Anteprima di stampa|", "Esporta in PDF…|", "-",
                                 "Esci|Ctrl+E"}));
    QCOMPARE(window.findChild<QAction *>(QStringLiteral("option"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
}

// The one slot is here both the tab clicked and the last slot, so the switch must leave it on
// screen with its font unchanged.
void WorkspaceTest::tabSwitchOnASingleSlot()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Workspace *workspace = window.workspace();
    clickTab(window, 1);
    QCOMPARE(workspace->activeDoc(), 1);
    QVERIFY(workspace->codice(1)->isVisible());
    QCOMPARE(workspace->codice(1)->fontName(), QStringLiteral("MS Sans Serif"));
}

void WorkspaceTest::tabSwitchHandsFontToTheLastSlot()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Workspace *workspace = window.workspace();
    // A size other than the default 8, so that finding 9.5 in slot 2 later shows that it came from
    // slot 1 and not from the defaults.
    workspace->codice(1)->setFontSize(9.5);
    window.findChild<QAction *>(QStringLiteral("new"))->trigger();
    QCOMPARE(workspace->docCount(), 2);
    QVERIFY(workspace->codice(2)->fontName() != QStringLiteral("MS Sans Serif"));   // not yet
    clickTab(window, 1);   // any tab click hands the font on
    QCOMPARE(workspace->activeDoc(), 1);
    QCOMPARE(workspace->codice(2)->fontName(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(workspace->codice(2)->fontSize(), 9.5);
    clickTab(window, 2);
    QCOMPARE(workspace->activeDoc(), 2);
    QVERIFY(workspace->codice(2)->isVisible());
    // Goes through all fourteen slots, because the switch has to hide the editor left behind as
    // well as show the new one.
    for (int k = 1; k <= 14; ++k)
        QCOMPARE(workspace->codice(k)->isVisible(), k == 2);
}

void WorkspaceTest::twoNewDocumentsBeforeATabClick()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Workspace *workspace = window.workspace();
    // Read before anything is opened, to compare with at the end: the test does not need to know
    // which font an unused slot has.
    const QString initialFont = workspace->codice(2)->fontName();
    QAction *newAction = window.findChild<QAction *>(QStringLiteral("new"));
    newAction->trigger();
    newAction->trigger();
    // Three slots are in use at both clicks, so slot 3 is the last one each time. Slot 2 was not
    // the last at any click, and so it keeps the font it started with.
    clickTab(window, 3);
    clickTab(window, 2);
    QCOMPARE(workspace->codice(3)->fontName(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(workspace->codice(2)->fontName(), initialFont);
    QCOMPARE(workspace->activeDoc(), 2);
}

void WorkspaceTest::fontOfAMiddleSlotIsLeftAlone()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Workspace *workspace = window.workspace();
    QAction *newAction = window.findChild<QAction *>(QStringLiteral("new"));
    for (int i = 0; i < 4; ++i)
        newAction->trigger();
    // Set before the clicks, which go to this slot and then away from it. With five slots in use,
    // the font handed on goes to slot 5, and slot 3 must keep its own both on arrival and on
    // leaving.
    workspace->codice(3)->setFontName(QStringLiteral("DejaVu Serif"));
    workspace->codice(3)->setFontSize(14);
    clickTab(window, 3);
    clickTab(window, 4);
    QCOMPARE(workspace->codice(3)->fontName(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(workspace->codice(3)->fontSize(), 14.0);
    QCOMPARE(workspace->codice(5)->fontName(), QStringLiteral("MS Sans Serif"));
}

void WorkspaceTest::newKeepsTheActiveSlot()
{
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Workspace *workspace = window.workspace();
    QAction *newAction = window.findChild<QAction *>(QStringLiteral("new"));
    for (int i = 0; i < 4; ++i)
        newAction->trigger();
    clickTab(window, 3);
    // Puts the keyboard in the editor, so that finding it on the tab strip at the end shows that
    // the command moved it.
    workspace->codice(3)->setFocus();
    newAction->trigger();
    // One page from the start, four from the loop and this one make six. The new page gets a tab
    // but stays hidden, and slot 3 remains active.
    QCOMPARE(workspace->docCount(), 6);
    QCOMPARE(workspace->caption(6), QStringLiteral("Nuovo documento"));
    QCOMPARE(workspace->activeDoc(), 3);
    QCOMPARE(workspace->selectedTab(), 3);
    QVERIFY(workspace->codice(3)->isVisible());
    QVERIFY(workspace->codice(6)->isHidden());
    QVERIFY(workspace->tabStrip()->hasFocus());
}

void WorkspaceTest::typingWhileLoadingIsUndoneInOneStep()
{
    // What is typed while a long page loads comes into the whole text as one change: one
    // Annulla takes all of it back to the page as stored, which counts as unchanged again, and
    // one Ripeti brings all of it back; nothing typed is lost on the way.
    QTemporaryDir files;
    QByteArray page;
    // Grows just past 1 MiB, long enough to be still loading when the keys arrive. The number in
    // each row makes the lines differ, so text lost or put in the wrong place shows up in the
    // comparisons.
    for (int i = 0; page.size() < 1024 * 1024; ++i)
        page += "<TR><TD>riga " + QByteArray::number(i) + "</TD></TR>\r\n";
    const QString path = files.filePath(QStringLiteral("lunga.htm"));
    TestSupport::writeBytes(path, page);
    MainWindow window;
    window.setEndOfProgram([] {});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Workspace *workspace = window.workspace();
    QVERIFY(window.fileCommands()->openPath(path));
    clickTab(window, 2);
    DocumentEditor *editor = workspace->codice(2);
    // The keys are sent to the inner view, which takes the typing on the editor's behalf.
    QWidget *view = editor->focusProxy();
    QVERIFY(editor->isLoading());
    QTest::keyClicks(view, QStringLiteral("ab"));
    QTest::keyClick(view, Qt::Key_Return);
    // Still loading after the last of these keys, which proves that all three came in during the
    // load. The document must already count as changed by then.
    QVERIFY(editor->isLoading());
    QVERIFY(workspace->document(2).isChanged());
    QTRY_VERIFY(!editor->isLoading());
    // Typed after the load, so it is an undo step of its own. The caret is behind the line break
    // typed before, which puts the "c" between that and the page.
    QTest::keyClicks(view, QStringLiteral("c"));
    // Enabled is checked because triggering a disabled action does nothing, and a later comparison
    // would then fail without saying why.
    const auto trigger = [&](const char *name) {
        QAction *action = window.findChild<QAction *>(QLatin1String(name));
        QVERIFY(action && action->isEnabled());
        action->trigger();
    };
    const QByteArray typed = "ab\r\n" + page;
    trigger("undo");   // the key typed after the load
    QCOMPARE(editor->utf8().toByteArray(), typed);
    QVERIFY(workspace->document(2).isChanged());
    trigger("undo");   // all that was typed during it
    QCOMPARE(editor->utf8().toByteArray(), page);
    QVERIFY(!workspace->document(2).isChanged());
    // Nothing is left to undo, so the load itself is not a step: going further back cannot empty
    // the page.
    QVERIFY(!editor->canUndo());
    trigger("redo");
    QCOMPARE(editor->utf8().toByteArray(), typed);
    QVERIFY(workspace->document(2).isChanged());
    trigger("redo");
    QCOMPARE(editor->utf8().toByteArray(), "ab\r\nc" + page);
    // Writes the text as it now stands, with both redone steps in it, and that becomes the state
    // from which changes are counted.
    trigger("save");
    QCOMPARE(TestSupport::readBytes(path), "ab\r\nc" + page);
    QVERIFY(!workspace->document(2).isChanged());
}

void WorkspaceTest::limitOfFourteen_data()
{
    QTest::addColumn<QString>("command");
    // The rows are object names of commands. Both would need a free slot, so both must give the
    // same warning.
    QTest::newRow("new") << QStringLiteral("new");
    QTest::newRow("open") << QStringLiteral("open");
}

void WorkspaceTest::limitOfFourteen()
{
    QFETCH(QString, command);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Workspace *workspace = window.workspace();
    QAction *newAction = window.findChild<QAction *>(QStringLiteral("new"));
    // Twelve more than the page the window starts with makes thirteen. The fourteenth, made next,
    // must still be accepted without a message.
    for (int i = 0; i < 12; ++i)
        newAction->trigger();
    QCOMPARE(workspace->docCount(), 13);
    newAction->trigger();
    QCOMPARE(workspace->docCount(), 14);
    QCOMPARE(workspace->caption(14), QStringLiteral("Nuovo documento"));

    workspace->codice(1)->setFocus();
    QTRY_VERIFY(workspace->codice(1)->hasFocus());
    ModalAnswers answers;
    // Queued before the command is triggered, because the message box is modal and the trigger
    // returns when it has been closed.
    answers.then([](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        box->button(QMessageBox::Ok)->click();
    });
    window.findChild<QAction *>(command)->trigger();
    QVERIFY(answers.allUsed());
    // No other dialog came up: with the open command, the warning stands in place of a choice of
    // file and does not follow it.
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages, QStringList{"Troppi documenti già aperti, chiuderne qualcuno e riprovare"});
    QCOMPARE(answers.titles, QStringList{"Quillora"});
    // The refused command leaves the slots and the tabs as they were, at fourteen each.
    QCOMPARE(workspace->docCount(), 14);
    QCOMPARE(workspace->tabStrip()->count(), 14);
    // The window's focus stayed in the editor (the offscreen platform leaves no window active
    // after a message box, so ask the window rather than the application).
    QCOMPARE(window.focusWidget(), workspace->codice(1)->focusProxy());
}

QTEST_MAIN(WorkspaceTest)
#include "tst_workspace.moc"
