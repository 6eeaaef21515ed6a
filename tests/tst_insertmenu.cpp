/*
 * Triggers the insert commands of a real main window and checks the text and the caret they leave
 * in the editor. The insertCommands table supplies the rows of the data-driven tests; the others
 * fix one situation each, such as a second command, a tab switch, typing or a dialog arriving
 * while an insertion is pending. A fresh window is opened before each test and closed after it,
 * while the isolated configuration is made once and shared. Results that come from timers are
 * awaited with QTRY_ macros, which run the event loop.
 */
#include "documenteditor.h"
#include "mainwindow.h"
#include "menutables.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

Q_DECLARE_METATYPE(InsertTiming)

class InsertMenuTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void command_data();
    void command();
    void shortcutWinsInTheEditor_data();
    void shortcutWinsInTheEditor();
    void twoDeferredCommandsInsertTheLastOnce();
    void tabSwitchBeforeTheTick();
    void typingDuringTheDelay();
    void centreTwiceMovesBackOnce();
    void withoutFocusTheKeysGoElsewhere();
    void noKeysIntoADialogOpenedMeanwhile();

private:
    DocumentEditor *editor(int slot = 1) const { return window->workspace()->codice(slot); }
    QAction *action(const char *name) const { return window->findChild<QAction *>(QString::fromLatin1(name)); }
    // Waits for the focus rather than reading it at once, since it can depend on the window
    // becoming active.
    void focusEditor(int slot = 1)
    {
        editor(slot)->setFocus();
        QTRY_VERIFY(editor(slot)->hasFocus());
    }
    std::unique_ptr<QTemporaryDir> config;
};

void InsertMenuTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void InsertMenuTest::init()
{
    openWindow();
}

void InsertMenuTest::cleanup()
{
    closeWindow();
}

void InsertMenuTest::command_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("snippet");
    QTest::addColumn<InsertTiming>("timing");
    QTest::addColumn<int>("caretBack");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    // The document is "una parola bella": either "parola" is selected, or the caret stands
    // inside it after "par".
    for (const InsertCommand &row : insertCommands) {
        if (row.item.isSeparator())
            continue;
        const QByteArray name(row.item.name);
        // The first word and its space take 4 characters and "parola" 6, so 4 and 6 cover the word
        // exactly.
        QTest::newRow(QByteArray(name + " selection").constData()) << QString::fromLatin1(name) << QString::fromLatin1(row.snippet)
                                           << row.timing << row.caretBack << 4 << 6;
        QTest::newRow(QByteArray(name + " caret").constData()) << QString::fromLatin1(name) << QString::fromLatin1(row.snippet)
                                       << row.timing << row.caretBack << 7 << 0;
    }
}

void InsertMenuTest::command()
{
    QFETCH(QString, name);
    QFETCH(QString, snippet);
    QFETCH(InsertTiming, timing);
    QFETCH(int, caretBack);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    const QString original = QStringLiteral("una parola bella");
    editor()->setText(original);
    focusEditor();
    editor()->setSelStart(selStart);
    editor()->setSelLength(selLength);
    const QString expected = QString(original).replace(selStart, selLength, snippet);
    // For italic with the word selected this is 4 + 7 = 11, and a caretBack of 4 then puts the
    // caret at 7, between the tags.
    const int afterSnippet = selStart + int(snippet.size());

    action(name.toLatin1())->trigger();
    if (timing == InsertTiming::Deferred) {
        QCOMPARE(editor()->text(), original);   // nothing yet
        QCOMPARE(window->findChild<QTimer *>(QStringLiteral("Timer1"))->isActive(), true);
    } else {
        QCOMPARE(editor()->text(), expected);
    }
    if (timing == InsertTiming::AtOnceCaretLater) {
        QCOMPARE(editor()->selStart(), afterSnippet);   // the caret moves back later
        QCOMPARE(window->findChild<QTimer *>(QStringLiteral("Timer2"))->isActive(), true);
    }
    // The text is awaited before the caret, as the caret's final place counts from the end of the
    // inserted snippet.
    QTRY_COMPARE(editor()->text(), expected);
    QTRY_COMPARE(editor()->selStart(), afterSnippet - caretBack);
    QCOMPARE(editor()->selLength(), 0);
    QVERIFY(editor()->hasFocus());
}

void InsertMenuTest::shortcutWinsInTheEditor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("snippet");
    for (const InsertCommand &row : insertCommands)
        if (!row.item.isSeparator())
            QTest::newRow(row.item.name) << QString::fromLatin1(row.item.name) << row.item.shortcut
                                         << QString::fromLatin1(row.snippet);
}

void InsertMenuTest::shortcutWinsInTheEditor()
{
    QFETCH(QString, name);
    QFETCH(QKeyCombination, key);
    QFETCH(QString, snippet);
    editor()->setText(QStringLiteral("abc"));
    focusEditor();
    editor()->setSelStart(3);
    QCOMPARE(action(name.toLatin1())->shortcut(), QKeySequence(key));
    // The key goes to the widget holding the focus, as a user's would; had the editor acted on it
    // as well, the exact comparison below would fail.
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    QTRY_COMPARE(editor()->text(), u"abc" + snippet);
}

// The second command takes the place of the first while that is pending. Inserted at 1, seven
// characters end at 8, and 4 back leaves the caret at 4, between the italic tags.
void InsertMenuTest::twoDeferredCommandsInsertTheLastOnce()
{
    editor()->setText(QStringLiteral("xy"));
    focusEditor();
    editor()->setSelStart(1);
    action("bold")->trigger();
    action("italic")->trigger();
    QTRY_COMPARE(editor()->text(), QStringLiteral("x<I></I>y"));
    QTRY_COMPARE(editor()->selStart(), 4);
    QTest::qWait(400);   // a second tick would insert again
    QCOMPARE(editor()->text(), QStringLiteral("x<I></I>y"));
    QCOMPARE(editor()->selStart(), 4);
}

// The pending snippet goes to the document active when the timer fires, not to the one active when
// the command was given.
void InsertMenuTest::tabSwitchBeforeTheTick()
{
    action("new")->trigger();
    editor(1)->setText(QStringLiteral("uno"));
    focusEditor(1);
    action("underline")->trigger();
    QTabBar *tabs = window->workspace()->tabStrip();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(window->workspace()->activeDoc(), 2);
    focusEditor(2);
    QTRY_COMPARE(editor(2)->text(), QStringLiteral("<U></U>"));
    QTRY_COMPARE(editor(2)->selStart(), 3);
    QCOMPARE(editor(1)->text(), QStringLiteral("uno"));
}

// The snippet goes in where the caret is at the tick: after two typed characters it ends at 9, and
// 4 back gives 5.
void InsertMenuTest::typingDuringTheDelay()
{
    focusEditor();
    action("par")->trigger();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ab"));
    QCOMPARE(editor()->text(), QStringLiteral("ab"));
    QTRY_COMPARE(editor()->text(), QStringLiteral("ab<P></P>"));
    QTRY_COMPARE(editor()->selStart(), 5);
}

// One snippet is 8 + 9 = 17 characters, so two end at 34. A single move back over the 9 of the
// closing tag gives 25; two moves would give 16.
void InsertMenuTest::centreTwiceMovesBackOnce()
{
    focusEditor();
    action("center")->trigger();
    action("center")->trigger();
    const QString twice = QStringLiteral("<CENTER></CENTER><CENTER></CENTER>");
    QCOMPARE(editor()->text(), twice);
    QCOMPARE(editor()->selStart(), 34);
    QTRY_COMPARE(editor()->selStart(), 25);
    QTest::qWait(600);   // a second tick would move back again
    QCOMPARE(editor()->selStart(), 25);
}

void InsertMenuTest::withoutFocusTheKeysGoElsewhere()
{
    // With the focus on the tab strip the caret stays after the snippet.
    action("new")->trigger();
    QVERIFY(window->workspace()->tabStrip()->hasFocus());
    action("h3")->trigger();
    QCOMPARE(editor()->text(), QStringLiteral("<H3></H3>"));
    QTest::qWait(50);
    QCOMPARE(editor()->selStart(), 9);
}

void InsertMenuTest::noKeysIntoADialogOpenedMeanwhile()
{
    focusEditor();
    action("bold")->trigger();
    TestSupport::ModalAnswers answers;
    // The answer is queued before the dialog is opened, because the trigger below returns only
    // once the dialog has closed.
    answers.then([](QWidget *options) {
        auto *box = options->findChild<QComboBox *>(QStringLiteral("Combo1"))->lineEdit();
        box->setFocus();
        // Away from the start, so that a stray key moving the cursor left would show.
        box->setCursorPosition(5);
        QTest::qWait(500);   // Timer1 ticks while the dialog is up
        QCOMPARE(box->cursorPosition(), 5);
        static_cast<QDialog *>(options)->reject();
    });
    action("option")->trigger();
    QVERIFY(answers.allUsed());
    QCOMPARE(editor()->text(), QStringLiteral("<B></B>"));   // inserted all the same
}

QTEST_MAIN(InsertMenuTest)
#include "tst_insertmenu.moc"
