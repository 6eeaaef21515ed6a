/*
 * Opens the writing aids dialog from the options of a real MainWindow, changes its switches, and
 * checks that they reach the editors and the stored file. throughOptions() queues the answers to
 * the dialogs, then triggers the action that opens them, and the caller's function works on the
 * inner dialog. That function must also see to closing the options dialog behind it. Each case
 * first removes the stored file, so it begins from the defaults, and two of them build a second
 * window to see what a new start would load.
 */
#include "documenteditor.h"
#include "mainwindow.h"
#include "settingsfile.h"
#include "testsupport.h"
#include "workspace.h"
#include "writingaids.h"
#include "writingaidsdialog.h"

#include <QCheckBox>
#include <QPushButton>

// The switches of the helpers while writing HTML, reached from "Opzioni".
class WritingAidsOptionsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void switchesAreStoredAndApplied_data();
    void switchesAreStoredAndApplied();
    void annullaChangesNothing();
    void autoIndentSwitch();

private:
    // Keeps the isolated configuration folder in place until the test object goes.
    std::unique_ptr<QTemporaryDir> config;
};

namespace {

void click(QWidget *dialog, const char *name)
{
    auto *button = dialog->findChild<QPushButton *>(QString::fromLatin1(name));
    // On a missing button the macro records the failure and returns from this function only, and
    // the caller goes on.
    QVERIFY2(button, name);
    button->click();
}

// "Opzioni", then "Aiuti alla scrittura", where choose acts; then the options are closed.
void throughOptions(MainWindow &window, const std::function<void(QWidget *)> &choose)
{
    // The answers have to be queued before the trigger below, as the dialogs are answered while
    // they are open. The first presses the button in the options, the second handles the dialog it
    // opens.
    TestSupport::ModalAnswers answers;
    answers.then([](QWidget *w) { click(w, "aidsButton"); })
        .then([&](QWidget *w) {
            QCOMPARE(w->objectName(), QStringLiteral("writingAidsDialog"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Aiuti alla scrittura"));
            choose(w);
        });
    window.findChild<QAction *>(QStringLiteral("option"))->trigger();
    // Fails if one of the dialogs never came up, in which case the checks inside its answer would
    // not have run.
    QVERIFY(answers.allUsed());
}

} // namespace

void WritingAidsOptionsTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void WritingAidsOptionsTest::switchesAreStoredAndApplied_data()
{
    QTest::addColumn<bool>("autoClose");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void WritingAidsOptionsTest::switchesAreStoredAndApplied()
{
    QFETCH(bool, autoClose);
    QFile::remove(WritingAids::path());
    {
        // The inner scope destroys this window before the file is read, so what follows depends on
        // the stored values and not on a live dialog.
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        throughOptions(window, [&](QWidget *w) {
            auto *box = w->findChild<QCheckBox *>(QStringLiteral("autoClose"));
            QVERIFY(box);
            QVERIFY(!box->isChecked());   // off at first
            box->setChecked(autoClose);
            // A second switch is set along with the first, to see that each value is stored under
            // its own setting.
            w->findChild<QCheckBox *>(QStringLiteral("spellCheck"))->setChecked(false);
            click(w, "aidsOk");
            // The options dialog stays open behind: its own buttons close it.
            QTimer::singleShot(0, [] { click(QApplication::activeModalWidget(), "Command3"); });
        });
        // Every editor follows the choice, the ones not on screen too.
        for (int slot : {1, 5}) {
            DocumentEditor *editor = window.workspace()->codice(slot);
            editor->setText(QString());
            QTest::keyClicks(editor->focusProxy(), QStringLiteral("<B>"));
            QCOMPARE(editor->text(), autoClose ? QStringLiteral("<B></B>") : QStringLiteral("<B>"));
        }
        // The four specified settings files are left alone.
        QVERIFY(!QFile::exists(SettingsFiles::path(SettingsFiles::fontNameFile)));
    }
    QVERIFY(QFile::exists(WritingAids::path()));
    // Read back from disk. The two switches left untouched must come out on, as they are by
    // default.
    const WritingAids stored = WritingAids::load();
    QCOMPARE(stored.autoClose, autoClose);
    QVERIFY(!stored.spellCheck);
    QVERIFY(stored.completion && stored.tagMatching);
    // The next run starts with the stored choice.
    MainWindow next;
    // Built while the file exists, so it has to pick the choice up by itself. It is never shown,
    // and the keys go straight to the editor's focus widget.
    QCOMPARE(next.writingAidsDialog()->stored(), stored);
    DocumentEditor *editor = next.workspace()->codice(1);
    QTest::keyClicks(editor->focusProxy(), QStringLiteral("<I>"));
    QCOMPARE(editor->text(), autoClose ? QStringLiteral("<I></I>") : QStringLiteral("<I>"));
}

void WritingAidsOptionsTest::annullaChangesNothing()
{
    QFile::remove(WritingAids::path());
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    throughOptions(window, [](QWidget *w) {
        // The box is really changed before cancelling, so a dialog that applied or saved at each
        // click would be found out.
        w->findChild<QCheckBox *>(QStringLiteral("autoClose"))->setChecked(true);
        click(w, "aidsCancel");
        QTimer::singleShot(0, [] { click(QApplication::activeModalWidget(), "Command3"); });
    });
    QVERIFY(!QFile::exists(WritingAids::path()));
    QVERIFY(!window.writingAidsDialog()->stored().autoClose);
    DocumentEditor *editor = window.workspace()->codice(1);
    QTest::keyClicks(editor->focusProxy(), QStringLiteral("<B>"));
    QCOMPARE(editor->text(), QStringLiteral("<B>"));
}

void WritingAidsOptionsTest::autoIndentSwitch()
{
    QFile::remove(WritingAids::path());
    // Return is pressed at the end of "  <li>", 6 characters long. With the switch on, the new
    // line repeats the two leading spaces, and with it off it starts empty.
    const auto enterAfterIndentedLine = [](MainWindow &window, int slot) {
        DocumentEditor *editor = window.workspace()->codice(slot);
        editor->setText(QStringLiteral("  <li>"));
        editor->setSelStart(6);
        QTest::keyClick(editor->focusProxy(), Qt::Key_Return);
        return editor->text();
    };
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(enterAfterIndentedLine(window, 1), QStringLiteral("  <li>\r\n  "));
    throughOptions(window, [](QWidget *w) {
        auto *box = w->findChild<QCheckBox *>(QStringLiteral("autoIndent"));
        // The state is noted now and checked only at the end. A failing QVERIFY leaves the lambda
        // at once, and would leave both dialogs open with nobody to close them.
        const bool onAtFirst = box && box->isChecked();
        if (box)
            box->setChecked(false);
        // Without the box there is nothing to store, so the dialog is cancelled, and the case
        // still comes to its end and fails on the check below.
        click(w, box ? "aidsOk" : "aidsCancel");
        QTimer::singleShot(0, [] { click(QApplication::activeModalWidget(), "Command3"); });
        QVERIFY(box);
        QVERIFY(onAtFirst);
    });
    for (int slot : {1, 7})
        QCOMPARE(enterAfterIndentedLine(window, slot), QStringLiteral("  <li>\r\n"));
    QVERIFY(!WritingAids::load().autoIndent);
    MainWindow next;
    // Slot 2 was not used in the first window, so its behaviour can only come from the stored
    // switch.
    QCOMPARE(enterAfterIndentedLine(next, 2), QStringLiteral("  <li>\r\n"));
}

QTEST_MAIN(WritingAidsOptionsTest)
#include "tst_writingaidsoptions.moc"
