// How the editors of the window show the text and move in it, chosen from the window: word
// wrap, folding, zoom, the jumps between an element's tags, and the width of a tab and what
// indents, stored for the next run and given to every editor, those made later too.

#include "document.h"
#include "documenteditor.h"
#include "editoroptions.h"
#include "mainwindow.h"
#include "settingsfile.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"
#include "writingaids.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

// QScintilla's header names its sections with the plain words signals and slots, so both stand for
// their Q_ forms while it is included. They are undefined again right after: from there on this
// file can write Q_SLOTS but not slots.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

#include <functional>
#include <map>

using Sci = QsciScintillaBase;
using TestSupport::ModalAnswers;

namespace {

// A page with a list over several lines (lines 2 to 6 of the component, from 0) and a
// comment over two.
const QString foldablePage = QStringLiteral("<html>\r\n"
                                            "<body>\r\n"
                                            "<ul>\r\n"
                                            "  <li>uno</li>\r\n"
                                            "  <li>due</li>\r\n"
                                            "</ul>\r\n"
                                            "<!-- una nota\r\n"
                                            "     su due righe -->\r\n"
                                            "</body>\r\n"
                                            "</html>\r\n");

// Asks Scintilla itself, not the wrapper, whether a line is on show; lines count from 0. A line
// inside a folded element gives 0. An editor with no Scintilla view inside counts as not showing
// the line.
bool lineShown(DocumentEditor *editor, int line)
{
    auto *view = editor->findChild<QsciScintilla *>();
    return view && view->SendScintilla(Sci::SCI_GETLINEVISIBLE, line) != 0;
}

} // namespace

// Every test begins with a window opened on a configuration without stored options, so the
// defaults hold: tabs 8 wide, tabs as indents, no wrap, no folding. A test that needs stored
// choices closes that window, saves them and opens another. QObject has to stay the first base, as
// moc requires.
class ViewCommandsTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void storedChoicesReachEveryEditor();
    void wrapFromTheMenu();
    void heldBackNoteForAVeryLargePage();
    void foldingFromTheMenu();
    void choiceThatCannotBeStored_data();
    void choiceThatCannotBeStored();
    void tabSettingsInTheWritingAids();
    void tabSettingsThatCannotBeStored();
    void tagJumps_data();
    void tagJumps();
    void zoomKeysZoomOnce_data();
    void zoomKeysZoomOnce();
    void zoomItemsShowTheirKeys();
    void everyShortcutIsOneCommands();
    void keysRestWhilePreviewing_data();
    void keysRestWhilePreviewing();

private:
    // Finds a command by its object name, wherever it hangs under the window. The callers use the
    // result unchecked, so the warning is what tells which name was wrong.
    QAction *item(const char *name) const
    {
        auto *found = window->findChild<QAction *>(QString::fromLatin1(name));
        if (!found)
            qWarning("no item %s", name);
        return found;
    }
    // Slots count from 1. A slot without a document may be asked for too, which is how the tests
    // look at editors that no page has used yet.
    DocumentEditor *editor(int slot) const { return workspace()->codice(slot); }
    // Gives the active editor the keyboard, as a click in it would.
    void focusActiveEditor() const
    {
        // Back from a dialog, the window is active again, as a window manager would have it.
        window->activateWindow();
        // A failure here returns from this helper alone: the test is marked as failed but goes on
        // with its next line.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        DocumentEditor *active = workspace()->activeEditor();
        active->giveFocus();
        // The keyboard belongs to the view inside the editor, its focus proxy, so that is where
        // the focus is awaited. press types into the focused widget and relies on this having
        // happened.
        QTRY_VERIFY(active->focusProxy()->hasFocus());
    }
    // A key typed where the keyboard is.
    static void press(QKeyCombination key)
    {
        // Needs a focused widget, so focusActiveEditor or a setFocus comes first. The window's
        // shortcuts see the key before the widget does, which lets the same call try a menu key or
        // plain typing.
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
    // The answers for "Opzioni", then "Aiuti alla scrittura", where choose acts and closes it;
    // then "Opzioni" is closed with Annulla.
    static void queueWritingAids(ModalAnswers &answers, const std::function<void(QDialog *)> &choose);

    // Kept for the life of the test object, because the temporary folder is deleted together with
    // it.
    std::unique_ptr<QTemporaryDir> config;
};

void ViewCommandsTest::initTestCase()
{
    // Runs once, ahead of the first init, so the files removed and written from then on are those
    // of the isolated configuration.
    config = TestSupport::isolateConfiguration();
}

void ViewCommandsTest::init()
{
    // Both files go before the window opens, since the window takes its options from them at that
    // moment. Removing a file that is not there merely returns false, which is fine here.
    QFile::remove(EditorOptions::path());
    QFile::remove(WritingAids::path());
    openWindow();
}

void ViewCommandsTest::cleanup()
{
    // Qt Test calls this after a failed test too, so a window left in an odd state does not reach
    // the next one.
    closeWindow();
}

// The answers run later, when the command opens the dialogs, so choose is copied into its answer.
// Whatever choose holds by reference has to live until that command returns.
void ViewCommandsTest::queueWritingAids(ModalAnswers &answers, const std::function<void(QDialog *)> &choose)
{
    answers
        .then([](QWidget *options) {
            // This click returns when the aids dialog has closed. The second answer below
            // therefore runs inside the first one, and the lines after the click find the aids
            // already answered.
            QTest::mouseClick(options->findChild<QPushButton *>(QStringLiteral("aidsButton")), Qt::LeftButton);
            // Back in "Opzioni" once the aids are answered.
            if (options->isVisible())
                QTest::mouseClick(options->findChild<QPushButton *>(QStringLiteral("Command3")), Qt::LeftButton);
        })
        .then([choose](QWidget *aids) {
            // Checked before choose runs, since choose looks up fields that belong to this dialog
            // and uses them unchecked.
            QCOMPARE(aids->objectName(), QStringLiteral("writingAidsDialog"));
            choose(static_cast<QDialog *>(aids));
        });
}

void ViewCommandsTest::storedChoicesReachEveryEditor()
{
    closeWindow();
    EditorOptions stored;
    // All four values differ from the defaults, so an editor that had missed the stored options
    // would show it in each check below.
    stored.tabWidth = 3;
    stored.indentWithTabs = false;
    stored.wordWrap = true;
    stored.folding = true;
    // save gives back an empty optional when it succeeds, so nullopt here means that the file was
    // written.
    QCOMPARE(stored.save(), std::nullopt);
    openWindow();
    trigger("new");
    // The first editor, a new page's, and one made only now for a slot never used.
    for (const int slot : {1, 2, 9}) {
        DocumentEditor *page = editor(slot);
        QCOMPARE(page->tabWidth(), 3);
        QVERIFY(!page->indentsWithTabs());
        QVERIFY(page->wordWrap());
        QVERIFY(page->isWordWrapApplied());
        QVERIFY(page->folding());
    }
    QVERIFY(item("wordwrap")->isChecked());
    QVERIFY(item("folding")->isChecked());
    // The two fold commands follow the option: with folding already stored, they must be enabled
    // from the start, without a click on the menu item.
    QVERIFY(item("togglefold")->isEnabled());
    focusActiveEditor();
    press(QKeyCombination(Qt::Key_Tab));
    // At column 0 with a width of 3 and no tab characters, the Tab key puts in three spaces.
    QCOMPARE(editor(1)->text(), QStringLiteral("   "));
    // Nothing was written for reading it.
    QCOMPARE(EditorOptions::load(), stored);
}

void ViewCommandsTest::wrapFromTheMenu()
{
    QAction *wrap = item("wordwrap");
    QVERIFY(wrap->isCheckable());
    QVERIFY(!wrap->isChecked());
    QCOMPARE(wrap->text(), QStringLiteral("A capo automatico"));
    QVERIFY(!editor(1)->wordWrap());
    trigger("new");
    focusActiveEditor();
    // The key is read from the item, so the test holds if the shortcut changes. Slot 1 is still
    // the active one, as a new page does not take over the screen.
    press(wrap->shortcut()[0]);
    QVERIFY(wrap->isChecked());
    for (const int slot : {1, 2, 6}) {
        // wordWrap tells what was chosen, isWordWrapApplied what the view really does; the two
        // part on a very large page. Slot 6 has no document and must follow the choice all the
        // same.
        QVERIFY2(editor(slot)->isWordWrapApplied(), qPrintable(QString::number(slot)));
        QCOMPARE(editor(slot)->text(), QString());   // nothing typed
    }
    QVERIFY(EditorOptions::load().wordWrap);
    // The next run starts wrapped.
    closeWindow();
    openWindow();
    QVERIFY(item("wordwrap")->isChecked());
    QVERIFY(editor(1)->isWordWrapApplied());
    // Chosen again from the menu, it goes.
    item("wordwrap")->trigger();
    QVERIFY(!item("wordwrap")->isChecked());
    QVERIFY(!editor(1)->isWordWrapApplied());
    // Slot 3 was not touched in this window until now, so this asks whether an editor reached
    // after the change gets the new choice and not the one stored at the start.
    QVERIFY(!editor(3)->wordWrap());
    QVERIFY(!EditorOptions::load().wordWrap);
}

void ViewCommandsTest::heldBackNoteForAVeryLargePage()
{
    auto *note = window->findChild<QLabel *>(QStringLiteral("wordWrapNote"));
    QVERIFY(note);
    QVERIFY(!note->isVisible());
    QByteArray large;
    // Lines are added until the size passes the limit, so the page ends up beyond it by one line
    // at most: a page of exactly wrapLimit bytes would still be counted as too small for this
    // test.
    while (large.size() <= DocumentEditor::wrapLimit)
        large += "<p>Una riga di testo che sullo schermo andrebbe a capo, se la pagina fosse piccola.</p>\r\n";
    openAndSelect(QStringLiteral("grande.htm"), large);
    // Not asked for: nothing to say.
    QTRY_VERIFY(!editor(2)->isLoading());
    // Looked at once the load is over, when the editor has the whole page; before that, a missing
    // note would prove nothing about a large page.
    QVERIFY(!note->isVisible());
    item("wordwrap")->trigger();
    QTRY_VERIFY(note->isVisible());
    QCOMPARE(note->text(), DocumentEditor::wordWrapHeldBackNote());
    // The choice is on but held back for this page, which is the case the note explains.
    QVERIFY(!editor(2)->isWordWrapApplied());
    // The note speaks of the page on screen.
    clickTab(1);
    QVERIFY(editor(1)->isWordWrapApplied());
    QVERIFY(!note->isVisible());
    clickTab(2);
    QVERIFY(note->isVisible());
    // Cut down to an ordinary size, the page wraps and the note goes.
    editor(2)->setSelStart(0);
    editor(2)->setSelLength(DocumentEditor::selectAllLength);
    // The replacement of the whole text counts as one change, so the single undo below brings the
    // large page back, and the note with it.
    editor(2)->setSelText(QStringLiteral("<p>breve</p>"));
    QTRY_VERIFY(editor(2)->isWordWrapApplied());
    QVERIFY(!note->isVisible());
    editor(2)->undo();
    QTRY_VERIFY(note->isVisible());
    // Now the choice itself is turned off. The page is still too large, but with no wrap asked for
    // there is nothing held back to tell.
    item("wordwrap")->trigger();
    QVERIFY(!note->isVisible());
}

void ViewCommandsTest::foldingFromTheMenu()
{
    QAction *folding = item("folding");
    QAction *toggle = item("togglefold");
    QAction *unfold = item("unfoldall");
    QVERIFY(folding->isCheckable());
    QCOMPARE(folding->text(), QStringLiteral("Piegatura del codice"));
    QCOMPARE(toggle->text(), QStringLiteral("Piega/espandi"));
    QCOMPARE(unfold->text(), QStringLiteral("Espandi tutto"));
    // Off at first: nothing to fold or unfold.
    QVERIFY(!folding->isChecked());
    QVERIFY(!toggle->isEnabled());
    QVERIFY(!unfold->isEnabled());
    DocumentEditor *page = editor(1);
    page->setText(foldablePage);
    page->setSelStart(foldablePage.indexOf(QStringLiteral("<ul>")));
    focusActiveEditor();
    press(folding->shortcut()[0]);
    QVERIFY(folding->isChecked());
    QVERIFY(toggle->isEnabled());
    QVERIFY(unfold->isEnabled());
    QVERIFY(page->folding());
    QVERIFY(editor(4)->folding());
    QVERIFY(EditorOptions::load().folding);
    // The list under the caret folds, and comes back.
    press(toggle->shortcut()[0]);
    for (const int line : {3, 4, 5})
        QVERIFY2(!lineShown(page, line), qPrintable(QString::number(line)));
    QVERIFY(lineShown(page, 2));
    QVERIFY(lineShown(page, 6));
    press(toggle->shortcut()[0]);
    QVERIFY(lineShown(page, 3));
    // The list and the comment folded, "Espandi tutto" shows both.
    press(toggle->shortcut()[0]);
    page->setSelStart(foldablePage.indexOf(QStringLiteral("<!--")));
    press(toggle->shortcut()[0]);
    QVERIFY(!lineShown(page, 7));
    QVERIFY(!lineShown(page, 4));
    press(unfold->shortcut()[0]);
    // The page has ten line ends, so it has eleven lines, 0 to 10, the last one empty.
    for (int line = 0; line <= 10; ++line)
        QVERIFY2(lineShown(page, line), qPrintable(QString::number(line)));
    QCOMPARE(page->text(), foldablePage);
    // Off again, everything folded is shown.
    press(toggle->shortcut()[0]);
    // The caret is still at the comment, so the toggle has folded that one again: something must
    // be hidden when the option is turned off, or the check that it reappears would say nothing.
    QVERIFY(!lineShown(page, 7));
    item("folding")->trigger();
    QVERIFY(!page->folding());
    QVERIFY(!toggle->isEnabled());
    QVERIFY(lineShown(page, 7));
    QVERIFY(!EditorOptions::load().folding);
}

void ViewCommandsTest::choiceThatCannotBeStored_data()
{
    // The object name of the menu item, which also picks the getter from the map in the test; a
    // row added here needs an entry there, as at throws for an unknown name.
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("A capo automatico") << QByteArray("wordwrap");
    QTest::newRow("Piegatura del codice") << QByteArray("folding");
}

void ViewCommandsTest::choiceThatCannotBeStored()
{
    QFETCH(QByteArray, name);
    const std::map<QByteArray, std::function<bool(DocumentEditor *)>> choiceIn = {
        {"wordwrap", [](DocumentEditor *page) { return page->wordWrap(); }},
        {"folding", [](DocumentEditor *page) { return page->folding(); }},
    };
    const auto isChosen = choiceIn.at(name);
    closeWindow();
    // A file with a width of 5 gives two things to compare: its bytes, which a failed save must
    // leave alone, and a setting that has nothing to do with the choice and must survive the later
    // successful save.
    EditorOptions before;
    before.tabWidth = 5;
    QCOMPARE(before.save(), std::nullopt);
    const QByteArray stored = TestSupport::readBytes(EditorOptions::path());
    openWindow();
    trigger("new");
    focusActiveEditor();
    QAction *choice = item(name.constData());
    ModalAnswers answers;
    // Queued before the key is pressed, because the message is modal and the key press does not
    // return until it has been answered.
    answers.press(QMessageBox::Ok);
    {
        // Holds for this block alone, so the same key can store the choice further down.
        TestSupport::WriteLimit limit(8);
        QVERIFY(limit.isActive());
        press(choice->shortcut()[0]);
    }
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY2(answers.messages.first().contains(QDir::toNativeSeparators(EditorOptions::path())),
             qPrintable(answers.messages.first()));
    QCOMPARE(answers.titles.first(), QStringLiteral("Quillora"));
    // Neither stored nor taken.
    QVERIFY(!choice->isChecked());
    // Slot 5 has no document: a choice refused must not linger for editors that are asked for
    // afterwards either.
    for (const int slot : {1, 2, 5})
        QVERIFY2(!isChosen(editor(slot)), qPrintable(QString::number(slot)));
    QCOMPARE(TestSupport::readBytes(EditorOptions::path()), stored);
    // Once the file can be written, the same key takes it.
    focusActiveEditor();
    // The focus was given back to the editor first, since the message box had taken it.
    press(choice->shortcut()[0]);
    QVERIFY(choice->isChecked());
    QVERIFY(isChosen(editor(1)));
    QVERIFY(isChosen(editor(2)));
    // Storing the one choice writes the other options back as they were: the width is still 5, not
    // the default 8.
    QCOMPARE(EditorOptions::load().tabWidth, 5);
}

void ViewCommandsTest::tabSettingsInTheWritingAids()
{
    trigger("new");
    // Changed, then called off: nothing changes.
    ModalAnswers cancelled;
    // The value is changed before the cancel, so that there is something to throw away.
    queueWritingAids(cancelled, [](QDialog *aids) {
        aids->findChild<QSpinBox *>(QStringLiteral("tabWidth"))->setValue(2);
        QTest::mouseClick(aids->findChild<QPushButton *>(QStringLiteral("aidsCancel")), Qt::LeftButton);
    });
    trigger("option");
    QVERIFY(cancelled.allUsed());
    QCOMPARE(editor(1)->tabWidth(), 8);
    // init removed the file and the window opens without writing one, so a file here could come
    // only from the cancelled dialog.
    QVERIFY(!QFile::exists(EditorOptions::path()));

    ModalAnswers answers;
    queueWritingAids(answers, [](QDialog *aids) {
        auto *width = aids->findChild<QSpinBox *>(QStringLiteral("tabWidth"));
        auto *tabs = aids->findChild<QCheckBox *>(QStringLiteral("indentWithTabs"));
        QVERIFY(width && tabs);
        // What the editors do now, shown.
        QCOMPARE(width->value(), 8);
        QVERIFY(tabs->isChecked());
        QCOMPARE(width->minimum(), 1);
        QCOMPARE(width->maximum(), EditorOptions::maxTabWidth);
        // Said by a label, which takes the keyboard to it.
        QLabel *label = nullptr;
        // The label is found through its buddy, the widget that gets the focus when the label's
        // mnemonic is used. Searching by text would not show that the two are tied.
        for (QLabel *candidate : aids->findChildren<QLabel *>())
            if (candidate->buddy() == width)
                label = candidate;
        QVERIFY(label);
        QVERIFY(label->text().contains(QStringLiteral("tabulazione")));
        width->setFocus();
        // Selected first, so that the typed 4 replaces the 8; without this the digits would join
        // into another number.
        width->selectAll();
        QTest::keyClicks(width, QStringLiteral("4"));
        // Clicked near the left edge, on the box itself: the widget may be wider than its box and
        // text, and a click in the middle could then fall on empty space and change nothing.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(4, tabs->height() / 2));
        QVERIFY(!tabs->isChecked());
        QTest::mouseClick(aids->findChild<QPushButton *>(QStringLiteral("aidsOk")), Qt::LeftButton);
    });
    trigger("option");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    for (const int slot : {1, 2, 7}) {
        QCOMPARE(editor(slot)->tabWidth(), 4);
        QVERIFY(!editor(slot)->indentsWithTabs());
    }
    // The new page did not become the active one, so its tab is clicked before typing into it.
    clickTab(2);
    focusActiveEditor();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
    press(QKeyCombination(Qt::Key_Tab));
    // Tab goes to the next stop and does not add a fixed amount: after "ab" the caret is at column
    // 2, the next multiple of 4 is 4, so two spaces are added.
    QCOMPARE(editor(2)->text(), QStringLiteral("ab  "));
    const EditorOptions stored = EditorOptions::load();
    QCOMPARE(stored.tabWidth, 4);
    QVERIFY(!stored.indentWithTabs);
    // The dialog has no say over the wrap, and saving its two settings must not turn it on.
    QVERIFY(!stored.wordWrap);
    // The next run indents the same way.
    closeWindow();
    openWindow();
    QCOMPARE(editor(1)->tabWidth(), 4);
    QVERIFY(!editor(1)->indentsWithTabs());
}

void ViewCommandsTest::tabSettingsThatCannotBeStored()
{
    // Makes the options file exist first, with a choice in it, so the failed save has bytes to
    // leave alone and an applied wrap to keep.
    item("wordwrap")->trigger();
    const QByteArray stored = TestSupport::readBytes(EditorOptions::path());
    QVERIFY(!stored.isEmpty());
    bool stayedOpen = false;
    ModalAnswers answers;
    // stayedOpen is filled in here and checked after the command has returned, when both dialogs
    // are gone and could no longer be asked.
    queueWritingAids(answers, [&](QDialog *aids) {
        aids->findChild<QSpinBox *>(QStringLiteral("tabWidth"))->setValue(2);
        // Changes a setting of the other file as well, to see that a failure on the options keeps
        // the aids from being stored on their own.
        aids->findChild<QCheckBox *>(QStringLiteral("autoClose"))->setChecked(true);
        {
            TestSupport::WriteLimit limit(8);
            QTest::mouseClick(aids->findChild<QPushButton *>(QStringLiteral("aidsOk")), Qt::LeftButton);
        }
        // The choice stays in the dialog, to try again or to give up.
        stayedOpen = aids->isVisible();
        // The limit has ended by now, but the dialog is cancelled, so nothing gets written after
        // all.
        QTest::mouseClick(aids->findChild<QPushButton *>(QStringLiteral("aidsCancel")), Qt::LeftButton);
    });
    // Third in the queue: the options dialog opens, then the aids, and the click on OK inside them
    // brings up the message.
    answers.press(QMessageBox::Ok);
    trigger("option");
    QVERIFY(answers.allUsed());
    QVERIFY(stayedOpen);
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY2(answers.messages.first().contains(QDir::toNativeSeparators(EditorOptions::path())),
             qPrintable(answers.messages.first()));
    // Nothing was stored or taken, the helpers' switches neither.
    QCOMPARE(TestSupport::readBytes(EditorOptions::path()), stored);
    QCOMPARE(editor(1)->tabWidth(), 8);
    QVERIFY(editor(1)->isWordWrapApplied());
    QVERIFY(!QFile::exists(WritingAids::path()));
    editor(1)->setText(QString());
    // With the closing of tags turned on, typing a start tag could add more than was typed; the
    // text staying as typed shows that the switch was not taken. The keys go straight to the view,
    // so no focus is needed.
    QTest::keyClicks(editor(1)->focusProxy(), QStringLiteral("<B>"));
    QCOMPARE(editor(1)->text(), QStringLiteral("<B>"));
}

void ViewCommandsTest::tagJumps_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("before");   // the caret at "|"
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("after");    // the caret, or the selection's start, at "|"
    const QString list = QStringLiteral("<ul>\r\n  <li>uno</li>\r\n</ul>");
    // The jump lands before the other tag: from position 2, inside the start tag, to 22. That is 6
    // for the first line with its line end and 16 for the second.
    QTest::newRow("from the start tag") << QByteArray("matchingtag") << "<u|l>\r\n  <li>uno</li>\r\n</ul>" << ""
                                        << "<ul>\r\n  <li>uno</li>\r\n|</ul>";
    QTest::newRow("from the end tag") << QByteArray("matchingtag") << "<ul>\r\n  <li>uno</li>\r\n</u|l>" << ""
                                      << "|<ul>\r\n  <li>uno</li>\r\n</ul>";
    // Here the caret is at 13, inside the item's text, and the innermost element is taken, not the
    // list around it: the selection starts at 8 and covers both tags.
    QTest::newRow("select the element") << QByteArray("selectelement") << "<ul>\r\n  <li>u|no</li>\r\n</ul>"
                                        << "<li>uno</li>" << "<ul>\r\n  |<li>uno</li>\r\n</ul>";
}

void ViewCommandsTest::tagJumps()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, before);
    QFETCH(QString, selected);
    QFETCH(QString, after);
    QAction *command = item(name.constData());
    QVERIFY(!command->shortcut().isEmpty());
    DocumentEditor *page = editor(1);
    // Dropping the mark leaves the characters before it in place, so its index in the marked
    // string is also the caret's position in the real text.
    page->setText(QString(before).remove(u'|'));
    page->setSelStart(int(before.indexOf(u'|')));
    focusActiveEditor();
    press(command->shortcut()[0]);
    QCOMPARE(page->selText(), selected);
    QCOMPARE(page->selStart(), int(after.indexOf(u'|')));
    QCOMPARE(page->text(), QString(before).remove(u'|'));
    // The same from the menu item.
    page->setSelStart(int(before.indexOf(u'|')));
    // The caret was put back first, because the key has already moved it; starting from where it
    // landed would try the other direction.
    command->trigger();
    QCOMPARE(page->selText(), selected);
    QCOMPARE(page->selStart(), int(after.indexOf(u'|')));
}

void ViewCommandsTest::zoomKeysZoomOnce_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<bool>("inEditor");   // typed in the editor, else on the tab strip
    QTest::addColumn<int>("zoom");        // from 3
    const auto ctrl = Qt::ControlModifier;
    // Several spellings of one command follow, as keyboards differ: a plus may come with Shift,
    // from the keypad, or as the equals key with no Shift at all.
    QTest::newRow("Ctrl++") << QKeyCombination(ctrl, Qt::Key_Plus) << true << 4;
    QTest::newRow("Ctrl+Shift+=, a + on a US keyboard")
        << QKeyCombination(ctrl | Qt::ShiftModifier, Qt::Key_Plus) << true << 4;
    QTest::newRow("Ctrl and + of the keypad") << QKeyCombination(ctrl | Qt::KeypadModifier, Qt::Key_Plus) << true << 4;
    QTest::newRow("Ctrl+=") << QKeyCombination(ctrl, Qt::Key_Equal) << true << 4;
    QTest::newRow("Ctrl+-") << QKeyCombination(ctrl, Qt::Key_Minus) << true << 2;
    QTest::newRow("Ctrl and - of the keypad") << QKeyCombination(ctrl | Qt::KeypadModifier, Qt::Key_Minus) << true << 2;
    QTest::newRow("Ctrl+0") << QKeyCombination(ctrl, Qt::Key_0) << true << 0;
    QTest::newRow("Ctrl++ on the tabs") << QKeyCombination(ctrl, Qt::Key_Plus) << false << 4;
    QTest::newRow("Ctrl and + of the keypad on the tabs")
        << QKeyCombination(ctrl | Qt::KeypadModifier, Qt::Key_Plus) << false << 4;
    QTest::newRow("Ctrl+- on the tabs") << QKeyCombination(ctrl, Qt::Key_Minus) << false << 2;
    QTest::newRow("Ctrl+0 on the tabs") << QKeyCombination(ctrl, Qt::Key_0) << false << 0;
}

void ViewCommandsTest::zoomKeysZoomOnce()
{
    QFETCH(QKeyCombination, key);
    QFETCH(bool, inEditor);
    QFETCH(int, zoom);
    trigger("new");
    DocumentEditor *page = editor(1);
    page->setText(QStringLiteral("<P>testo</P>"));
    // Starting from 3 lets a reset be told from a key that did nothing. It is set before the spy
    // exists, so this change is not among those counted.
    page->setZoom(3);
    editor(2)->setZoom(3);
    QSignalSpy zoomed(page, &DocumentEditor::zoomChanged);
    if (inEditor) {
        focusActiveEditor();
    } else {
        // With the focus on the tab strip the editor does not receive the key, so only the
        // window's item can do the zoom.
        workspace()->tabStrip()->setFocus();
        QTRY_VERIFY(workspace()->tabStrip()->hasFocus());
    }
    press(key);
    // One step, told once: the window's item and the editor's own keys do not both take it.
    QCOMPARE(page->zoom(), zoom);
    // Had both the item and the editor acted on Ctrl++, the zoom would be 5 with two signals,
    // where 4 and one are expected.
    QCOMPARE(zoomed.count(), 1);
    QCOMPARE(page->text(), QStringLiteral("<P>testo</P>"));
    // The page on screen only.
    QCOMPARE(editor(2)->zoom(), 3);
}

void ViewCommandsTest::zoomItemsShowTheirKeys()
{
    const std::pair<const char *, QKeySequence> items[] = {
        {"zoomin", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"zoomout", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"zoomreset", QKeySequence(Qt::CTRL | Qt::Key_0)},
    };
    for (const auto &[name, key] : items)
        QCOMPARE(item(name)->shortcut(), key);
    QCOMPARE(item("zoomin")->shortcut().toString(QKeySequence::PortableText), QStringLiteral("Ctrl++"));
    QCOMPARE(item("zoomin")->text(), QStringLiteral("Ingrandisci"));
    QCOMPARE(item("zoomout")->text(), QStringLiteral("Rimpicciolisci"));
    QCOMPARE(item("zoomreset")->text(), QStringLiteral("Grandezza normale"));
    openAndSelect(QStringLiteral("pagina.htm"), "<P>testo</P>\r\n");
    item("zoomin")->trigger();
    item("zoomin")->trigger();
    QCOMPARE(editor(2)->zoom(), 2);
    item("zoomout")->trigger();
    QCOMPARE(editor(2)->zoom(), 1);
    QCOMPARE(editor(1)->zoom(), 0);
    item("zoomreset")->trigger();
    QCOMPARE(editor(2)->zoom(), 0);
    item("zoomout")->trigger();
    // The normal size is 0 and not the lower end: one step out from it gives -1.
    QCOMPARE(editor(2)->zoom(), -1);
    // Zoom belongs to the view, so a page that was only zoomed has nothing to save.
    QVERIFY(!workspace()->document(2).isChanged());
}

void ViewCommandsTest::everyShortcutIsOneCommands()
{
    // A key two items shared would do neither: each belongs to one command.
    std::map<QString, QString> owner;
    // Held in a std::function because it calls itself for submenus, which a lambda kept in an auto
    // variable could not do by its own name.
    const std::function<void(QMenu *)> walk = [&](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->menu())
                walk(action->menu());
            for (const QKeySequence &key : action->shortcuts()) {
                const QString text = key.toString(QKeySequence::PortableText);
                // try_emplace leaves an existing entry alone and returns it, so on a clash
                // at->second is the first command with that key and the message names both.
                const auto [at, added] = owner.try_emplace(text, action->objectName());
                QVERIFY2(added, qPrintable(text + u' ' + at->second + u' ' + action->objectName()));
            }
        }
    };
    for (QAction *menu : window->menuBar()->actions())
        walk(menu->menu());
    // Shows that the walk really reached these commands and that they have keys; menus with no
    // shortcuts at all would pass the check above.
    for (const char *name : {"matchingtag", "selectelement", "wordwrap", "folding", "togglefold", "unfoldall",
                             "zoomin", "zoomout", "zoomreset"})
        QVERIFY2(owner.count(item(name)->shortcut().toString(QKeySequence::PortableText)), name);
}

void ViewCommandsTest::keysRestWhilePreviewing_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const char *name : {"matchingtag", "selectelement", "wordwrap", "folding", "togglefold", "unfoldall",
                             "zoomin", "zoomout", "zoomreset"})
        QTest::newRow(name) << QByteArray(name);
}

void ViewCommandsTest::keysRestWhilePreviewing()
{
    QFETCH(QByteArray, name);
    closeWindow();
    EditorOptions stored;
    // Stored as on so that the two fold commands are enabled and their keys would have something
    // to do.
    stored.folding = true;
    QCOMPARE(stored.save(), std::nullopt);
    openWindow();
    openAndSelect(QStringLiteral("pagina.htm"), foldablePage.toUtf8());
    DocumentEditor *page = editor(2);
    // The comment folded, the caret in the list.
    page->setSelStart(int(foldablePage.indexOf(QStringLiteral("<!--"))));
    page->toggleFold();
    QVERIFY(!lineShown(page, 7));
    // One past the "<" of the first item, so inside a tag: there a jump, a selection or a fold
    // would leave a visible trace.
    const int caret = int(foldablePage.indexOf(QStringLiteral("<li>")) + 1);
    page->setSelStart(caret);
    // Away from 0, so that each of the three zoom commands would change it, the reset included.
    page->setZoom(3);
    QAction *command = item(name.constData());
    // The command can be used just before the preview, so a key that does nothing afterwards is
    // held back by the preview and not by a disabled item.
    QVERIFY(command->isEnabled());
    trigger("browse");
    QVERIFY(window->isPreviewing());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // The page shown has the keyboard; the documents under it and their commands wait.
    QWidget *keyboard = QApplication::focusWidget();
    QVERIFY(keyboard);
    QVERIFY(!page->isAncestorOf(keyboard));
    // Once: a checkable item given its key twice would come back where it was.
    QTest::keyClick(keyboard, command->shortcut()[0].key(), command->shortcut()[0].keyboardModifiers());
    QCOMPARE(page->zoom(), 3);
    QCOMPARE(page->selStart(), caret);
    QCOMPARE(page->selLength(), 0);
    QCOMPARE(page->text(), foldablePage);
    for (int line = 0; line <= 10; ++line)
        QVERIFY2(lineShown(page, line) == (line != 7), qPrintable(QString::number(line)));
    QCOMPARE(EditorOptions::load(), stored);
    QVERIFY(!item("wordwrap")->isChecked());
    QVERIFY(item("folding")->isChecked());
    QVERIFY(page->folding());
    QVERIFY(!page->wordWrap());
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(ViewCommandsTest)
#include "tst_viewcommands.moc"
