/*
 * Drives the options dialog and the browser paths dialog of a real main window and checks what
 * reaches the widgets, the editors and the settings files. A test that needs an open dialog first
 * queues handlers in a ModalAnswers, then triggers the action; the handlers run in the order in
 * which the modal windows open, and the trigger returns once the dialogs are closed. Only then are
 * the queue, the files and the window compared with what is expected. The tests share one settings
 * folder, so it is emptied before each window is built. The restart tests destroy that window and
 * build a second one over the same folder.
 */
#include "browserpathsdialog.h"
#include "documenteditor.h"
#include "mainwindow.h"
#include "optionsdialog.h"
#include "settingsfile.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAction>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

using TestSupport::ModalAnswers;
using TestSupport::readBytes;

// QObject has to stay the first base class: moc requires it when a class with Q_OBJECT inherits
// from more than one.
class SettingsDialogsTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Qt Test runs init and cleanup around each test function and also around each row of a
    // data-driven one, so no row sees the files of the row before.
    void init();
    void cleanup();

    void annullaRestoresTheStoredValues();
    void okWritesBothFilesAndAppliesToTheSelectedTab();
    void sizeNotANumberIsRefused();
    // The _data function is paired with its test by name; renaming one without the other would
    // leave the test without its rows.
    void fullDiskKeepsTheOldValues_data();
    void fullDiskKeepsTheOldValues();
    void fontChoiceSurvivesARestart();
    void okLeavesTheCaretAndTheText_data();
    void okLeavesTheCaretAndTheText();
    void fontListHoldsEveryScreenFont();
    void browserPathsRoundTrip();
    void browserOkWithEmptyBoxes();
    void browserEscapeKeepsTheStoredPaths();

private:
    // findChild gives null for an unknown name and the callers use the result directly, so the
    // name must match an object name inside the dialog.
    static QComboBox *combo(QWidget *dialog, const char *name)
    {
        return dialog->findChild<QComboBox *>(QString::fromLatin1(name));
    }
    // A failed check normally returns from this helper alone: the test is marked as failed, but
    // the calling handler goes on. The click returns only after any modal window it opens has been
    // closed, so a handler can check the outcome on its next line.
    static void click(QWidget *dialog, const char *name)
    {
        auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        button->click();
    }
    // Picks the entry from the combo's list with the keyboard, as a choice from the list.
    static void pick(QComboBox *box, const QString &entry)
    {
        // The entry needs a neighbour above it, because the Down key has to land on it: with the
        // entry at index 5 the box is set to 4 and the key moves it to 5. Index 0 and the -1 of a
        // missing entry are both refused. The last step is a key because setCurrentIndex alone
        // does not emit activated, the signal for a choice made by the user.
        const int index = box->findText(entry);
        QVERIFY(index > 0);
        box->setCurrentIndex(index - 1);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), entry);
    }
    // Returns only when the options dialog is closed again, so the handlers must be queued before
    // this call and the results can be checked right after it.
    void openOptions() { window->findChild<QAction *>(QStringLiteral("option"))->trigger(); }

    // Owns the temporary configuration folder, which is deleted with the test object; it has to
    // outlive the windows of all the tests.
    std::unique_ptr<QTemporaryDir> config;
};

void SettingsDialogsTest::initTestCase()
{
    // Runs once, before the first init, so that the folder emptied there is already the temporary
    // one.
    config = TestSupport::isolateConfiguration();
}

void SettingsDialogsTest::init()
{
    // Must come before openWindow: a window reads the stored settings when it is built, and files
    // left by the previous test would replace the defaults, such as font size 8, that the tests
    // start from.
    QDir(SettingsFiles::folder()).removeRecursively();
    openWindow();
}

void SettingsDialogsTest::cleanup()
{
    closeWindow();
}

void SettingsDialogsTest::annullaRestoresTheStoredValues()
{
    ModalAnswers answers;
    QString sampleText;
    // First opening: the preview is hidden until a choice is made from a list. The font name is
    // then changed as typed text, and the preview text is noted after that change so that the
    // second opening can be compared with it.
    answers.then([&](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("Form4"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Opzioni"));
        QCOMPARE(combo(w, "Combo1")->currentText(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(combo(w, "Combo2")->currentText(), QStringLiteral("8"));
        auto *sample = w->findChild<QLabel *>(QStringLiteral("Label3"));
        QVERIFY(sample->isHidden());
        pick(combo(w, "Combo2"), QStringLiteral("16"));
        QVERIFY(sample->isVisible());
        QCOMPARE(sample->text(), QStringLiteral("Anteprima di MS Sans Serif di grandezza 16"));
        QCOMPARE(sample->font().pointSizeF(), 16.0);
        combo(w, "Combo1")->setEditText(QStringLiteral("DejaVu Serif"));
        sampleText = sample->text();
        click(w, "Command3");   // Annulla
    });
    // Second opening of the same dialog object: the two boxes are back to the stored values, while
    // the preview is not reset.
    answers.then([&](QWidget *w) {
        QCOMPARE(combo(w, "Combo1")->currentText(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(combo(w, "Combo2")->currentText(), QStringLiteral("8"));
        auto *sample = w->findChild<QLabel *>(QStringLiteral("Label3"));
        QVERIFY(sample->isVisible());                 // the sample keeps its last choice
        QCOMPARE(sample->text(), sampleText);
        click(w, "Command3");
    });
    // One call for each queued handler; the first must have closed its dialog before the second
    // can open it again.
    openOptions();
    openOptions();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    // init emptied the folder and both openings ended with Annulla, so a file here would mean that
    // cancelling had saved something.
    QVERIFY(!QFile::exists(SettingsFiles::path(SettingsFiles::fontNameFile)));
    QCOMPARE(window->workspace()->codice(1)->fontSize(), 8.0);
}

void SettingsDialogsTest::okWritesBothFilesAndAppliesToTheSelectedTab()
{
    QAction *newAction = window->findChild<QAction *>(QStringLiteral("new"));
    newAction->trigger();
    newAction->trigger();
    QTabBar *tabs = window->workspace()->tabStrip();
    // Tab positions count from 0 and codice from 1: after two new documents beside the initial
    // one, position 2 is codice(3).
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    DocumentEditor *third = window->workspace()->codice(3);
    third->setText(QStringLiteral("<HTML>\r\n</HTML>"));
    // In "<HTML>" offset 2 is the T, so a length of 3 selects "TML", the text expected again after
    // the font has changed.
    third->setSelStart(2);
    third->setSelLength(3);
    // Read before the dialog opens, so the later comparison shows that the second document is
    // untouched without assuming which font a new document gets.
    const QString secondFont = window->workspace()->codice(2)->fontName();

    ModalAnswers answers;
    answers.then([](QWidget *w) {
        combo(w, "Combo1")->setEditText(QStringLiteral("DejaVu Sans Mono"));
        combo(w, "Combo2")->setEditText(QStringLiteral("14"));
        click(w, "Command1");   // OK
    });
    answers.then([](QWidget *w) { click(w, "Command1"); });   // OK again, nothing changed
    openOptions();
    QCOMPARE(third->fontName(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(third->fontSize(), 14.0);
    // The caret and the selection stay where they were: a key typed next replaces only them.
    QCOMPARE(third->selStart(), 2);
    QCOMPARE(third->selLength(), 3);
    QCOMPARE(third->selText(), QStringLiteral("TML"));
    QCOMPARE(window->workspace()->codice(1)->fontName(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(window->workspace()->codice(2)->fontName(), secondFont);
    QCOMPARE(window->optionsDialog()->storedFontName(), QStringLiteral("DejaVu Sans Mono"));

    // With both files gone, the second OK has to write them again although the values in the boxes
    // equal those in use; skipping an unchanged save would leave the files missing.
    QFile::remove(SettingsFiles::path(SettingsFiles::fontNameFile));
    QFile::remove(SettingsFiles::path(SettingsFiles::fontSizeFile));
    openOptions();
    QVERIFY(answers.allUsed());
    QCOMPARE(readBytes(SettingsFiles::path(SettingsFiles::fontNameFile)), QByteArray("DejaVu Sans Mono"));
    QCOMPARE(readBytes(SettingsFiles::path(SettingsFiles::fontSizeFile)), QByteArray("14"));
}

void SettingsDialogsTest::sizeNotANumberIsRefused()
{
    ModalAnswers answers;
    answers.then([&answers](QWidget *w) {
        combo(w, "Combo2")->setEditText(QStringLiteral("enorme"));
        // Queued before the click because the message box opens, and waits for its answer, while
        // the click is still running.
        answers.press(QMessageBox::Ok);
        click(w, "Command1");
        QVERIFY(w->isVisible());   // the options dialog stays open for a correction
        click(w, "Command3");
    });
    openOptions();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{"La dimensione del font deve essere un numero positivo di punti, per esempio 8."});
    // The refusal comes before any saving: no size file appears, and the dialog's stored size and
    // the editor both keep 8.
    QVERIFY(!QFile::exists(SettingsFiles::path(SettingsFiles::fontSizeFile)));
    QCOMPARE(window->optionsDialog()->storedFontSize(), QStringLiteral("8"));
    QCOMPARE(window->workspace()->codice(1)->fontSize(), 8.0);
}

void SettingsDialogsTest::fullDiskKeepsTheOldValues_data()
{
    QTest::addColumn<int>("room");   // bytes a file may take before writes fail
    QTest::addColumn<QString>("failing");
    // The size is written before the name. With 0 bytes of room the size already fails, so the
    // message names the size file. With 3 bytes "14" fits, but "DejaVu Sans Mono" needs 16, so the
    // message names the name file; the old size "12" takes 2 bytes and can still be put back under
    // the same limit.
    QTest::newRow("no room") << 0 << QString(SettingsFiles::fontSizeFile);
    // The size is written, then put back when the name does not fit.
    QTest::newRow("room for the size only") << 3 << QString(SettingsFiles::fontNameFile);
}

void SettingsDialogsTest::fullDiskKeepsTheOldValues()
{
    QFETCH(int, room);
    QFETCH(QString, failing);
    ModalAnswers answers;
    // A first save without a limit stores "DejaVu Serif" and "12", the old values that the failed
    // save must leave in place.
    answers.then([](QWidget *w) {
        combo(w, "Combo1")->setEditText(QStringLiteral("DejaVu Serif"));
        combo(w, "Combo2")->setEditText(QStringLiteral("12"));
        click(w, "Command1");
    });
    openOptions();
    DocumentEditor *editor = window->workspace()->codice(1);
    QCOMPARE(editor->fontName(), QStringLiteral("DejaVu Serif"));

    // Noted in the handler and checked at the end: a check failing inside the handler would return
    // before the click on Annulla and leave the dialog open.
    bool stayedOpen = false;
    answers.then([&](QWidget *w) {
        combo(w, "Combo1")->setEditText(QStringLiteral("DejaVu Sans Mono"));
        combo(w, "Combo2")->setEditText(QStringLiteral("14"));
        {
            // The limit lasts only for this block, which covers the OK and its message box; later
            // writes are no longer held back.
            TestSupport::WriteLimit full(room);
            QVERIFY(full.isActive());
            click(w, "Command1");
        }
        stayedOpen = w->isVisible();
        click(w, "Command3");   // Annulla
    });
    // Queued between the two option handlers because the message box opens during the second
    // opening, before the third one. In another order the answers would meet the wrong windows.
    answers.press(QMessageBox::Ok);
    answers.then([](QWidget *w) {
        QCOMPARE(combo(w, "Combo1")->currentText(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(combo(w, "Combo2")->currentText(), QStringLiteral("12"));
        click(w, "Command3");
    });
    openOptions();
    openOptions();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages, QStringList{"Impossibile salvare le impostazioni:\n"
                                           + SettingsFiles::folder() + u'/' + failing
                                           + "\n\nIl file supera la dimensione massima consentita dal sistema."});
    QVERIFY(stayedOpen);   // the choice is still there to retry or give up
    // Files, stored values and editor are checked separately, since a save that fails halfway
    // could leave one of them ahead of the others.
    QCOMPARE(readBytes(SettingsFiles::path(SettingsFiles::fontNameFile)), QByteArray("DejaVu Serif"));
    QCOMPARE(readBytes(SettingsFiles::path(SettingsFiles::fontSizeFile)), QByteArray("12"));
    QCOMPARE(window->optionsDialog()->storedFontName(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(window->optionsDialog()->storedFontSize(), QStringLiteral("12"));
    QCOMPARE(editor->fontName(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(editor->fontSize(), 12.0);
}

void SettingsDialogsTest::okLeavesTheCaretAndTheText_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    // The text is 20 characters long with "\r\n" counted as two, so 20 is the very end. Offset 7
    // lies between the m and the a of "prima", and start 3 with length 9 covers "prima</P>", up to
    // the line break.
    QTest::newRow("caret at the start") << 0 << 0;
    QTest::newRow("caret inside") << 7 << 0;
    QTest::newRow("selection") << 3 << 9;
    QTest::newRow("caret at the end") << 20 << 0;
}

void SettingsDialogsTest::okLeavesTheCaretAndTheText()
{
    QFETCH(int, start);
    QFETCH(int, length);
    const QString text = QStringLiteral("<P>prima</P>\r\n<P>poi");
    DocumentEditor *editor = window->workspace()->codice(1);
    editor->setText(text);
    editor->setSelStart(start);
    editor->setSelLength(length);
    ModalAnswers answers;
    // Only the size changes, from 8 to 11; that is enough to restyle the editor, which is when the
    // caret or the selection could be lost.
    answers.then([](QWidget *w) {
        combo(w, "Combo2")->setEditText(QStringLiteral("11"));
        click(w, "Command1");
    });
    openOptions();
    QVERIFY(answers.allUsed());
    QCOMPARE(editor->fontSize(), 11.0);
    QCOMPARE(editor->selStart(), start);
    QCOMPARE(editor->selLength(), length);
    // A key typed after OK goes where the caret was, and the rest of the text stays.
    QTest::keyClick(editor->focusProxy(), Qt::Key_X);
    // A length of 0 makes replace a plain insertion: the caret at 7 gives "<P>primxa</P>" on the
    // first line. The selection row loses its nine characters and gives "<P>x", the line break and
    // "<P>poi".
    QCOMPARE(editor->text(), QString(text).replace(start, length, u'x'));
}

void SettingsDialogsTest::fontChoiceSurvivesARestart()
{
    ModalAnswers answers;
    answers.then([](QWidget *w) {
        combo(w, "Combo1")->setEditText(QStringLiteral("DejaVu Serif"));
        combo(w, "Combo2")->setEditText(QStringLiteral("12"));
        click(w, "Command1");
    });
    openOptions();
    QVERIFY(answers.allUsed());
    // The first window is gone before the second is built, so the values have to come from what
    // the OK stored.
    window.reset();
    MainWindow restarted;
    QCOMPARE(restarted.optionsDialog()->storedFontName(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(restarted.optionsDialog()->storedFontSize(), QStringLiteral("12"));
    QCOMPARE(restarted.workspace()->codice(1)->fontName(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(restarted.workspace()->codice(1)->fontSize(), 12.0);
}

void SettingsDialogsTest::fontListHoldsEveryScreenFont()
{
    // The dialog is not opened here, so its font list must already be filled once the window
    // exists.
    QComboBox *fonts = window->optionsDialog()->findChild<QComboBox *>(QStringLiteral("Combo1"));
    QStringList listed;
    for (int i = 0; i < fonts->count(); ++i)
        listed << fonts->itemText(i);
    const QStringList families = QFontDatabase::families();
    // Without this check an empty font database and an empty list would agree and the test would
    // prove nothing.
    QVERIFY(!families.isEmpty());
    // Sets compare the names regardless of order; the order is checked separately below.
    QCOMPARE(QSet<QString>(listed.begin(), listed.end()), QSet<QString>(families.begin(), families.end()));
    QStringList sorted = listed;
    // Ignores case, so "arial" comes before "Courier"; a plain comparison would put the capital
    // first.
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(listed, sorted);
}

void SettingsDialogsTest::browserPathsRoundTrip()
{
    QTemporaryDir programs;
    const QString explorer = programs.filePath(QStringLiteral("explorer"));
    TestSupport::writeBytes(explorer, "#!/bin/sh\n");
    // The spaces and the argument must survive as typed: the box holds a command line, not just
    // the path of a file.
    const QString typed = QStringLiteral("/opt/My Browser/navigator -x");
    ModalAnswers answers;
    // Handlers are queued in opening order, not closing order: options, browser paths, the search
    // for Explorer, the search for Navigator. The click on Command2 returns only when the browser
    // paths dialog has closed, and the other handlers have run by then.
    answers.then([](QWidget *options) {
        click(options, "Command2");   // Percorso dei Browser, over the options dialog
        QVERIFY(options->isVisible());
        click(options, "Command3");
    });
    answers.then([&](QWidget *form2) {
        QCOMPARE(form2->objectName(), QStringLiteral("Form2"));
        QCOMPARE(form2->windowTitle(), QStringLiteral("Browser esterno"));
        // Filled in before either search, so it shows both that picking a file for the other box
        // leaves this one alone and that a cancelled search keeps its text.
        form2->findChild<QLineEdit *>(QStringLiteral("Text2"))->setText(typed);
        click(form2, "Command1");   // Cerca for Internet Explorer: a file is picked
        QCOMPARE(form2->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), explorer);
        click(form2, "Command2");   // Cerca for Netscape Navigator: cancelled
        QCOMPARE(form2->findChild<QLineEdit *>(QStringLiteral("Text2"))->text(), typed);
        QCOMPARE(form2->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(), explorer);
        click(form2, "Command3");   // OK
        QVERIFY(!form2->isVisible());
    });
    answers.then([&](QWidget *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("Cerca Explorer"));
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QVERIFY(dialog);
        dialog->selectFile(explorer);
        // QFileDialog makes accept() protected, so the call goes through QDialog, where it is
        // public; being virtual, it still runs the file dialog's own version.
        static_cast<QDialog *>(dialog)->accept();
    });
    answers.then([](QWidget *w) {
        QCOMPARE(w->windowTitle(), QStringLiteral("Cerca Navigator"));
        static_cast<QDialog *>(w)->reject();
    });
    openOptions();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(readBytes(SettingsFiles::path(SettingsFiles::explorerFile)), explorer.toUtf8());
    QCOMPARE(readBytes(SettingsFiles::path(SettingsFiles::navigatorFile)), typed.toUtf8());

    // The second window must read both paths back from the files just checked.
    window.reset();
    MainWindow restarted;
    QCOMPARE(restarted.browserPathsDialog()->explorerPath(), explorer);
    QCOMPARE(restarted.browserPathsDialog()->navigatorPath(), typed);
}

void SettingsDialogsTest::browserOkWithEmptyBoxes()
{
    ModalAnswers answers;
    answers.then([](QWidget *options) {
        click(options, "Command2");
        click(options, "Command3");
    });
    answers.then([](QWidget *form2) { click(form2, "Command3"); });
    openOptions();
    QVERIFY(answers.allUsed());
    // Existence is checked apart from the content, so that an empty file is told from a missing
    // one: OK with empty boxes saves the empty values.
    QVERIFY(QFile::exists(SettingsFiles::path(SettingsFiles::explorerFile)));
    QVERIFY(QFile::exists(SettingsFiles::path(SettingsFiles::navigatorFile)));
    QCOMPARE(readBytes(SettingsFiles::path(SettingsFiles::explorerFile)), QByteArray());
    QCOMPARE(readBytes(SettingsFiles::path(SettingsFiles::navigatorFile)), QByteArray());
    window.reset();
    MainWindow restarted;
    QCOMPARE(restarted.browserPathsDialog()->explorerPath(), QString());
}

// Esc closes "Browser esterno" as it closes every dialog: what was typed is dropped, the paths
// in use stay as they were, and no settings file is written.
void SettingsDialogsTest::browserEscapeKeepsTheStoredPaths()
{
    // Sets the path in use without writing a file, which the last two checks rely on.
    window->browserPathsDialog()->setExplorerPath(QStringLiteral("/usr/bin/primo"));
    QString afterEscape;
    bool closedByEscape = false;
    ModalAnswers answers;
    answers.then([](QWidget *options) {
        click(options, "Command2");
        click(options, "Command3");
    });
    answers.then([&](QWidget *form2) {
        auto *explorer = form2->findChild<QLineEdit *>(QStringLiteral("Text1"));
        // With the old path selected, the typed text replaces it instead of being added to it.
        explorer->selectAll();
        QTest::keyClicks(explorer, QStringLiteral("/opt/altro"));
        QTest::keyClick(explorer, Qt::Key_Escape);
        closedByEscape = !form2->isVisible();
        afterEscape = explorer->text();
        // If Esc did not close the dialog, it is closed here so that openOptions can return and
        // the checks below report the failure.
        if (form2->isVisible())
            click(form2, "Command3");
    });
    openOptions();
    QVERIFY(answers.allUsed());
    QVERIFY(closedByEscape);
    // The box itself is put back too, so a later opening would not show the dropped text.
    QCOMPARE(afterEscape, QStringLiteral("/usr/bin/primo"));
    QCOMPARE(window->browserPathsDialog()->explorerPath(), QStringLiteral("/usr/bin/primo"));
    QVERIFY(!QFile::exists(SettingsFiles::path(SettingsFiles::explorerFile)));
    QVERIFY(!QFile::exists(SettingsFiles::path(SettingsFiles::navigatorFile)));
}

// The class is declared in a .cpp file, so the moc output has to be included after it; without
// that its Q_OBJECT functions would not be defined.
QTEST_MAIN(SettingsDialogsTest)
#include "tst_settingsdialogs.moc"
