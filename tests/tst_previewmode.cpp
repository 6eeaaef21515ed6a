/*
 * Tests the two ways of previewing a document. The "browse" action swaps the editing controls for
 * a page inside the window, loaded from the document's saved file; "explorer" and "navigator" hand
 * a temporary copy of the current text to an outside browser. Each test starts from a fresh window
 * whose document 1 is untitled, and files it opens become document 2. Answers to modal dialogs are
 * queued before the action that raises them. checkEditingStates() then tells which mode the window
 * is in, and waitForShownText() reads what the page really shows.
 */
#include "browserpathsdialog.h"
#include "document.h"
#include "documenteditor.h"
#include "fakedesktop.h"
#include "filecommands.h"
#include "mainwindow.h"
#include "previewbrowser.h"
#include "missingwebengine.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "urlrecorder.h"
#include "workspace.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <csignal>

using TestSupport::ModalAnswers;
using TestSupport::readBytes;
using TestSupport::writeBytes;

class PreviewModeTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void previewShowsTheFileAndEditingComesBack();
    void newDocumentAnsweredNo();
    void newDocumentSaveCancelled();
    void newDocumentSaved();
    void paletteStillInserts();
    void menuShortcutsAreOutOfReach();
    void externalPreviewWithoutPathUsesTheDesktopBrowser_data();
    void externalPreviewWithoutPathUsesTheDesktopBrowser();
    void externalPreviewShowsTheCurrentText();
    void noteOnCutLinesGivesWayToThePreview();
    void pageProcessKilledGoesBackToEditing();
    void engineMissingSaysSo();

private:
    // The text comes back through the parameter because the QTest macros leave a failing function
    // with a plain return, which needs a void one. By default that return ends only the helper:
    // the failure is recorded, but the calling test runs on.
    void waitForShownText(QString &text);
    void checkEditingStates(bool previewing);
    // Finds the button by object name even while it is hidden, which the checks of the editing
    // state depend on. It is looked up at each call because every test has a new window.
    QPushButton *resumeButton() const
    {
        return window->findChild<QToolBar *>(QStringLiteral("tbToolBar"))->findChild<QPushButton *>(QStringLiteral("Command2"));
    }

    // Held as long as the test object, since a QTemporaryDir removes its directory when destroyed,
    // unless told otherwise.
    std::unique_ptr<QTemporaryDir> config;
};

void PreviewModeTest::initTestCase()
{
    // Runs once, ahead of the first init(), so every window is opened after the configuration has
    // been set apart.
    config = TestSupport::isolateConfiguration();
}

void PreviewModeTest::init()
{
    // QTest calls this before each test function and again before each data row, so no document or
    // mode carries over from one to the next.
    openWindow();
}

void PreviewModeTest::cleanup()
{
    closeWindow();   // the web view goes before the application
}

// Asks the page for its text over and over until a non-empty answer comes. An empty answer counts
// as "not loaded yet", so this can't be used on a page that has no text.
void PreviewModeTest::waitForShownText(QString &text)
{
    bool answered = false;
    // Clears the flag before each request, as pageText() answers later through the callback. The
    // condition below asks, lets the event loop run for 200 ms so the answer can arrive, then
    // looks at the flag; its outer parentheses keep the commas inside one macro argument.
    const auto ask = [&] {
        answered = false;
        window->previewBrowser()->pageText([&](const QString &t) { text = t; answered = true; });
    };
    // The page loads in the web engine's own time.
    QTRY_VERIFY_WITH_TIMEOUT((ask(), QTest::qWait(200), answered && !text.isEmpty()), 30000);
}

// Checks that the two modes exclude each other: what belongs to editing shows exactly when the
// preview's toolbar, button and page don't.
void PreviewModeTest::checkEditingStates(bool previewing)
{
    for (const char *name : {"Toolbar1", "Toolbar2", "Toolbar3", "Toolbar4"})
        QCOMPARE(window->findChild<QToolBar *>(QString::fromLatin1(name))->isVisible(), !previewing);
    QCOMPARE(window->findChild<QToolBar *>(QStringLiteral("tbToolBar"))->isVisible(), previewing);
    QCOMPARE(resumeButton()->isVisible(), previewing);
    QCOMPARE(workspace()->tabStrip()->isVisible(), !previewing);
    QCOMPARE(window->previewBrowser()->isVisible(), previewing);
    // The file controls stay in view in both modes and are only disabled during the preview, so
    // visibility and enabling are checked apart.
    for (const char *name : {"Drive1", "Dir1", "File1", "File2"}) {
        QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(name));
        QVERIFY(control->isVisible());
        QCOMPARE(control->isEnabled(), !previewing);
    }
    for (QAction *menu : window->menuBar()->actions())
        QCOMPARE(menu->isEnabled(), !previewing);
}

void PreviewModeTest::previewShowsTheFileAndEditingComesBack()
{
    const QString path = openAndSelect(QStringLiteral("pagina.htm"), "<HTML><BODY><P>Salvato sul disco</P></BODY></HTML>\r\n");
    DocumentEditor *editor = workspace()->codice(2);
    // 12 is the length of "<HTML><BODY>", so the heading goes in just before "<P>". It stays
    // unsaved, which lets the checks below tell the file's text from the editor's.
    editor->setSelStart(12);
    editor->setSelText(QStringLiteral("<H1>Non salvato</H1>"));
    checkEditingStates(false);
    trigger("browse");
    checkEditingStates(true);
    // The page is loaded from the document's own path, not from a copy as the external preview
    // does.
    QTRY_COMPARE(window->previewBrowser()->url(), QUrl::fromLocalFile(path));
    QString shown;
    waitForShownText(shown);
    QVERIFY2(shown.contains(QStringLiteral("Salvato sul disco")), qPrintable(shown));
    QVERIFY(!shown.contains(QStringLiteral("Non salvato")));

    QTest::mouseClick(resumeButton(), Qt::LeftButton);
    checkEditingStates(false);
    QCOMPARE(workspace()->activeDoc(), 2);
    QVERIFY(editor->isVisible());
    QVERIFY(editor->text().contains(QStringLiteral("Non salvato")));
    QVERIFY(workspace()->document(2).isChanged());
    // Neither entering nor leaving the preview may write the unsaved heading to disk.
    QCOMPARE(readBytes(path), QByteArray("<HTML><BODY><P>Salvato sul disco</P></BODY></HTML>\r\n"));
    // The toolbars are back in their order, Toolbar1 at the top.
    int previousTop = -1;
    // Each top must be strictly below the one before, so two toolbars sharing a row would fail
    // too. Starting from -1 lets Toolbar1 sit at 0.
    for (const char *name : {"Toolbar1", "Toolbar2", "Toolbar3", "Toolbar4"}) {
        const int top = window->findChild<QToolBar *>(QString::fromLatin1(name))->geometry().top();
        QVERIFY(top > previousTop);
        previousTop = top;
    }
}

// An untitled document has no file to load, so the preview asks to save it first; "No" must leave
// the window in editing with the document still untitled.
void PreviewModeTest::newDocumentAnsweredNo()
{
    workspace()->codice(1)->setText(QStringLiteral("<P>nuovo</P>"));
    ModalAnswers answers;
    // Looks at the box before closing it, since its icon and buttons can't be checked afterwards.
    // The click on "No" is what lets the modal call return.
    answers.then([](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        box->button(QMessageBox::No)->click();
    });
    trigger("browse");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{"devi prima salvare il documento"});
    QCOMPARE(answers.titles, QStringList{"Quillora"});
    QCOMPARE(answers.unexpected, QStringList());
    checkEditingStates(false);
    QCOMPARE(workspace()->caption(1), QStringLiteral("Nuovo documento"));
}

void PreviewModeTest::newDocumentSaveCancelled()
{
    workspace()->codice(1)->setText(QStringLiteral("<P>nuovo</P>"));
    ModalAnswers answers;
    // Two dialogs in a row: "Yes" to the question, then the file dialog is cancelled. Giving up
    // there must count as giving up the preview.
    answers.press(QMessageBox::Yes).cancel();
    trigger("browse");
    QVERIFY(answers.allUsed());
    checkEditingStates(false);
    QCOMPARE(workspace()->caption(1), QStringLiteral("Nuovo documento"));
    QVERIFY(workspace()->document(1).isChanged());
    // The test's directory is still empty, so cancelling wrote no file.
    QCOMPARE(QDir(files->path()).entryList(QDir::Files), QStringList());
}

void PreviewModeTest::newDocumentSaved()
{
    // The space in the name has to survive the way from the file dialog to the page's address.
    const QString path = files->filePath(QStringLiteral("nuova pagina.htm"));
    workspace()->codice(1)->setText(QStringLiteral("<P>appena scritto</P>"));
    ModalAnswers answers;
    answers.press(QMessageBox::Yes).chooseFile(path);
    trigger("browse");
    QVERIFY(answers.allUsed());
    QCOMPARE(readBytes(path), QByteArray("<P>appena scritto</P>"));
    QCOMPARE(workspace()->caption(1), path);
    QCOMPARE(workspace()->codice(1)->fileName(), path);
    QVERIFY(!workspace()->document(1).isChanged());
    checkEditingStates(true);
    QString shown;
    waitForShownText(shown);
    QVERIFY(shown.contains(QStringLiteral("appena scritto")));
    resumeButton()->click();
    trigger("browse");   // no question this time
    QCOMPARE(answers.unexpected, QStringList());
    checkEditingStates(true);
}

void PreviewModeTest::paletteStillInserts()
{
    openAndSelect(QStringLiteral("c.htm"), "<P>x</P>");
    DocumentEditor *editor = workspace()->codice(2);
    // Position 2 is between "<P" and ">", so the colour lands inside the tag: "<P>x</P>" becomes
    // "<P#0000FF>x</P>". The swatch writes at the document's caret even while the preview covers
    // the editing tools.
    editor->setSelStart(2);
    trigger("browse");
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("Picture4")), Qt::LeftButton);
    QCOMPARE(editor->text(), QStringLiteral("<P#0000FF>x</P>"));
    QVERIFY(window->isPreviewing());
}

void PreviewModeTest::menuShortcutsAreOutOfReach()
{
    openAndSelect(QStringLiteral("d.htm"), "<P>y</P>");
    trigger("browse");
    // Qt matches window shortcuts only in the active window. Without this wait the keys could go
    // unheeded for that reason alone, and the test would pass without proving anything.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier);
    // The count would give away a shortcut that opened or closed a document, the text one that
    // edited it.
    QCOMPARE(workspace()->docCount(), 2);
    QCOMPARE(workspace()->codice(2)->text(), QStringLiteral("<P>y</P>"));
}

void PreviewModeTest::externalPreviewWithoutPathUsesTheDesktopBrowser_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("otherPath");   // the other browser's path, which plays no part
    QTest::addColumn<bool>("webBrowser");        // whether the desktop has one, beside its HTML editor
    QTest::newRow("explorer") << QByteArray("explorer") << QByteArray("navigator") << true;
    QTest::newRow("navigator") << QByteArray("navigator") << QByteArray("explorer") << true;
    QTest::newRow("explorer, no web browser") << QByteArray("explorer") << QByteArray("navigator") << false;
}

void PreviewModeTest::externalPreviewWithoutPathUsesTheDesktopBrowser()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, otherPath);
    QFETCH(bool, webBrowser);
    // Set as the other browser's path but never created. For the command "explorer" it goes to the
    // navigator, so a fallback from one browser to the other would not reach the desktop's
    // browser.
    const QString unused = files->filePath(QStringLiteral("non usato.sh"));
    if (otherPath == "explorer")
        window->browserPathsDialog()->setExplorerPath(unused);
    else
        window->browserPathsDialog()->setNavigatorPath(unused);
    const QString path = openAndSelect(QStringLiteral("h.htm"), "<P>salvato</P>");
    workspace()->codice(2)->setSelStart(0);
    workspace()->codice(2)->setSelText(QStringLiteral("<H1>corrente</H1>"));

    // The desktop opens HTML files in an editor; its web browser, if any, is another program.
    FakeDesktop desktop;
    // The editor is the program associated with HTML files, so opening the copy by file type would
    // start it; the runs recorded for it must stay empty in every row.
    desktop.addApplication(QStringLiteral("editor.desktop"), QStringLiteral("Development;TextEditor;"), QStringLiteral("%F"));
    desktop.associate(QStringLiteral("text/html"), QStringLiteral("editor.desktop;"));
    if (webBrowser) {
        // In a desktop entry %U passes URLs where %F passes file paths, which is why the recorded
        // argument is parsed as a URL further down.
        desktop.addApplication(QStringLiteral("browser.desktop"), QStringLiteral("Network;WebBrowser;"), QStringLiteral("%U"));
        desktop.setWebBrowser(QStringLiteral("browser.desktop"));
    }
    UrlRecorder handler;   // the desktop's handler of files, which would be the editor
    ModalAnswers answers;
    if (!webBrowser)
        answers.press(QMessageBox::Ok);
    // Copies may already lie in the shared temporary directory, so the listing is compared with
    // this one instead of being expected empty.
    const QStringList before = QDir::temp().entryList({QStringLiteral("quillora-anteprima-*")});
    trigger(command.constData());
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());   // no paths dialog
    QCOMPARE(handler.opened, QList<QUrl>());
    if (!webBrowser) {
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.constFirst().contains(QStringLiteral("browser web predefinito")),
                 qPrintable(answers.messages.constFirst()));
        QVERIFY(answers.messages.constFirst().contains(QStringLiteral("\"Browser esterno\"")));
        QCOMPARE(QDir::temp().entryList({QStringLiteral("quillora-anteprima-*")}), before);   // no copy left
        QCOMPARE(desktop.runs(QStringLiteral("editor.desktop")), QList<QStringList>());
        return;
    }
    // The browser is a process of its own, so its run is recorded some time after trigger()
    // returns.
    QTRY_COMPARE(desktop.runs(QStringLiteral("browser.desktop")).size(), 1);
    const QStringList arguments = desktop.runs(QStringLiteral("browser.desktop")).constFirst();
    QCOMPARE(arguments.size(), 1);
    const QUrl url(arguments.constFirst());
    QVERIFY2(url.isLocalFile(), qPrintable(arguments.constFirst()));
    const QString copy = url.toLocalFile();
    QVERIFY2(copy.startsWith(QDir::tempPath()) && copy.endsWith(QStringLiteral(".htm")), qPrintable(copy));
    // The copy holds the editor's text with the unsaved heading, while the document's file keeps
    // the old bytes.
    QCOMPARE(readBytes(copy), QByteArray("<H1>corrente</H1><P>salvato</P>"));
    QCOMPARE(readBytes(path), QByteArray("<P>salvato</P>"));
    QCOMPARE(desktop.runs(QStringLiteral("editor.desktop")), QList<QStringList>());
    QTabBar *tabs = workspace()->tabStrip();
    // Tabs count from 0 and documents from 1: tab 0 is document 1, so with document 2 current this
    // click is a real switch.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QVERIFY(!QFile::exists(copy));   // removed at the next tab switch, as the browser's copy is
}

void PreviewModeTest::externalPreviewShowsTheCurrentText()
{
    // The byte E8 is an accented letter in Latin-1 but not valid UTF-8 here, so a copy written in
    // another encoding would differ from the bytes expected below.
    const QString path = openAndSelect(QStringLiteral("e.htm"), "caff\xE8\r\n");
    workspace()->codice(2)->setSelStart(0);
    workspace()->codice(2)->setSelText(QStringLiteral("<P>"));
    const QString record = files->filePath(QStringLiteral("argomenti.txt"));
    const QString copy = files->filePath(QStringLiteral("copia.htm"));
    const QString browser = files->filePath(QStringLiteral("browser.sh"));
    writeBytes(browser, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '%1'; done\ncp \"$1\" '%2'\n")
                            .arg(record, copy).toUtf8());
    QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    window->browserPathsDialog()->setNavigatorPath(browser);
    trigger("navigator");
    // The script copies last, so once this file exists the list of arguments is complete. Its
    // content may still be on the way, hence the second wait when the bytes are compared.
    QTRY_VERIFY(QFile::exists(copy));
    const QList<QByteArray> arguments = readBytes(record).trimmed().split('\n');
    QCOMPARE(arguments.size(), 1);
    const QString temporary = QString::fromLocal8Bit(arguments.constFirst());
    QVERIFY(temporary.startsWith(QDir::tempPath()));
    QTRY_COMPARE(readBytes(copy), QByteArray("<P>caff\xE8\r\n"));   // in the file's own encoding
    QCOMPARE(readBytes(path), QByteArray("caff\xE8\r\n"));          // the document's file untouched
    QVERIFY(workspace()->document(2).isChanged());
    // The copy must outlast the launch, since a browser may read it at any moment after starting.
    QVERIFY(QFile::exists(temporary));
    QTabBar *tabs = workspace()->tabStrip();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QVERIFY(!QFile::exists(temporary));   // removed at the next tab switch
}

void PreviewModeTest::noteOnCutLinesGivesWayToThePreview()
{
    // Builds a page without a single line break: 19 bytes of opening tags and 4347 rows of 23
    // bytes make exactly 100000, where the loop stops. A line this long brings up the note.
    QByteArray page = "<HTML><BODY><TABLE>";
    while (page.size() < 100000)
        page += "<TR><TD>cella</TD></TR>";
    openAndSelect(QStringLiteral("minimizzata.htm"), page + "</TABLE></BODY></HTML>");
    auto *note = window->findChild<QStatusBar *>(QStringLiteral("displayBreaksNote"));
    // Makes sure the note is there to begin with; otherwise finding it hidden in the preview would
    // mean nothing.
    QVERIFY(note->isVisible());
    trigger("browse");
    checkEditingStates(true);
    QVERIFY(!note->isVisible());
    QTest::mouseClick(resumeButton(), Qt::LeftButton);
    checkEditingStates(false);
    QVERIFY(note->isVisible());
}

void PreviewModeTest::pageProcessKilledGoesBackToEditing()
{
    openAndSelect(QStringLiteral("f.htm"), "<P>salvato</P>");
    DocumentEditor *editor = workspace()->codice(2);
    editor->setSelStart(0);
    editor->setSelText(QStringLiteral("<H1>non salvato</H1>"));
    const QString text = editor->text();
    trigger("browse");
    QString shown;
    // Waiting for the text also ensures that a page process is running, so there is a process id
    // to ask for.
    waitForShownText(shown);
    QWebEnginePage *page = window->previewBrowser()->findChild<QWebEngineView *>()->page();
    const qint64 pid = page->renderProcessPid();
    // Must hold before the kill: kill() with 0 signals the caller's whole process group, which
    // includes this test.
    QVERIFY(pid > 0);

    ModalAnswers answers;
    // Queued before the kill because the message comes up by itself, once the engine reports the
    // lost process to the event loop.
    answers.press(QMessageBox::Ok);
    QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(answers.allUsed(), 20000);
    QCOMPARE(answers.titles, QStringList{"Quillora"});
    QVERIFY2(answers.messages.first().startsWith(QStringLiteral("Anteprima non disponibile")),
             qPrintable(answers.messages.first()));
    QVERIFY2(answers.messages.first().contains(QStringLiteral("interrotto")), qPrintable(answers.messages.first()));
    // Nobody clicked the button: the window has to leave the preview by itself, with the unsaved
    // text as it was.
    checkEditingStates(false);
    QCOMPARE(editor->text(), text);
    QVERIFY(workspace()->document(2).isChanged());
    QVERIFY(editor->isVisible());
    // The editor must still take changes, not merely show its old text.
    editor->setSelStart(0);
    editor->setSelText(QStringLiteral("ancora "));
    QVERIFY(editor->text().startsWith(QStringLiteral("ancora <H1>")));

    // The preview starts a new page process the next time.
    trigger("browse");
    checkEditingStates(true);
    shown.clear();
    waitForShownText(shown);
    QVERIFY2(shown.contains(QStringLiteral("salvato")), qPrintable(shown));
    QCOMPARE(answers.unexpected, QStringList());
}

void PreviewModeTest::engineMissingSaysSo()
{
    // Kept alive to the end of the test, so the engine is still missing when the preview is tried.
    // The message has to name its path, so that the user learns what is absent.
    const MissingWebEngine engine(files->path());
    const QString &missing = engine.path;
    openAndSelect(QStringLiteral("g.htm"), "<P>g</P>");
    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    trigger("browse");
    QTRY_VERIFY(answers.allUsed());
    QVERIFY2(answers.messages.first().startsWith(QStringLiteral("Anteprima non disponibile")),
             qPrintable(answers.messages.first()));
    QVERIFY2(answers.messages.first().contains(missing), qPrintable(answers.messages.first()));
    checkEditingStates(false);
    QVERIFY(!window->findChild<QWebEngineView *>());   // the engine was never started
    QCOMPARE(workspace()->codice(2)->text(), QStringLiteral("<P>g</P>"));
}

// Supplies main() with the QApplication that the windows need. The .moc include after it is
// required because a class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(PreviewModeTest)
#include "tst_previewmode.moc"
