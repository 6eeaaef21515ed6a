/*
 * Plays a user's clicks and keystrokes on the modal list dialog and compares the HTML it leaves in
 * a DocumentEditor. openDialog() shows a new ListEditor and runs a script inside its exec(); the
 * script usually hands a list of Steps to takeSteps() and must end by closing the dialog, with a
 * button or Escape. The tests then read the text, and some the caret, from the editor that the
 * dialog reached through a callback. Window and editor are built anew before a test row and
 * dropped after it, so no row sees another's text.
 */
#include "documenteditor.h"
#include "listeditor.h"
#include "unitsupport.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

// One dialog step as the user takes it: "+" and "-" click the count buttons, "UL" and "OL"
// pick the list kind, "N=text" clicks item box N and types text into it.
using Steps = QStringList;

template <typename T>
T *control(QWidget *dialog, const QString &name)
{
    // Both the object name and the widget class must match, so a control that has the name but
    // another class also comes back null. The warning tells which name failed, as the check in
    // click() sees just a null pointer.
    auto *found = dialog->findChild<T *>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

QLineEdit *itemBox(QWidget *dialog, int index)
{
    // Index 3 gives the object name "Text1(3)"; the index counts from 0.
    return control<QLineEdit>(dialog, u"Text1(" + QString::number(index) + u')');
}

// Types text one character at a time, the way the keyboard delivers it (non-ASCII included).
void typeText(QWidget *widget, const QString &text)
{
    // Going by code points sends a character outside the 16-bit range as one key press, not as two
    // surrogate halves.
    for (char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        // The key code is 0, so the text carried by the event is what tells the box which
        // character to insert.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
    }
}

void click(QWidget *widget)
{
    // These checks return from click() alone; the caller goes on and has to ask whether the test
    // has failed. The visibility check keeps a script from working a control that a user could not
    // reach, such as a hidden item box.
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton);
}

void takeSteps(QWidget *dialog, const Steps &steps)
{
    for (const QString &step : steps) {
        if (step == u"+") {
            click(control<QPushButton>(dialog, QStringLiteral("Command2")));
        } else if (step == u"-") {
            click(control<QPushButton>(dialog, QStringLiteral("Command1")));
        } else if (step == u"OL") {
            click(control<QRadioButton>(dialog, QStringLiteral("Option1")));
        } else if (step == u"UL") {
            click(control<QRadioButton>(dialog, QStringLiteral("Option2")));
        } else {
            const qsizetype equals = step.indexOf(u'=');
            // A step with no "=" or with nothing before it fails here, with the step itself as the
            // message, so a mistyped step is not passed over.
            QVERIFY2(equals > 0, qPrintable(step));
            QLineEdit *box = itemBox(dialog, step.left(equals).toInt());
            click(box);
            // The first "=" alone divides the step: "0=a=b" would type "a=b" into box 0. Spaces
            // around the text are kept.
            typeText(box, step.mid(equals + 1));
        }
        // A failed check inside click() does not leave this loop, so the test state is read after
        // a step and the remaining steps are dropped.
        if (QTest::currentTestFailed())
            return;
    }
}

Steps repeated(const QString &step, int times)
{
    Steps steps;
    for (int i = 0; i < times; ++i)
        steps << step;
    return steps;
}

} // namespace

class ListEditorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void block_data();
    void block();
    void itemCount_data();
    void itemCount();
    void freshAtEveryOpening_data();
    void freshAtEveryOpening();
    void selectionReplaced_data();
    void selectionReplaced();

private:
    // Opens a new dialog the way the main window does, lets script work on it while it is
    // shown modally, and checks that it is gone once exec() returns.
    void openDialog(const std::function<void(QWidget *)> &script);

    std::unique_ptr<QTemporaryDir> configuration;
    // Owns the editor created in init(); resetting it destroys both.
    std::unique_ptr<QWidget> window;
    // Not owned here: valid from init() to cleanup(), which sets it to null once the window has
    // taken it down.
    DocumentEditor *editor = nullptr;
};

void ListEditorTest::initTestCase()
{
    configuration = TestSupport::isolateFolders();
}

void ListEditorTest::init()
{
    window = std::make_unique<QWidget>();
    editor = new DocumentEditor(window.get());
    window->resize(600, 400);
    window->show();
}

void ListEditorTest::cleanup()
{
    window.reset();
    editor = nullptr;
}

void ListEditorTest::openDialog(const std::function<void(QWidget *)> &script)
{
    // QPointer becomes null by itself when the dialog is destroyed, which lets the code below ask
    // whether it still exists without touching freed memory.
    QPointer<ListEditor> dialog = new ListEditor([this] { return editor; }, window.get());
    TestSupport::ModalAnswers answers;
    // Registered before exec(), because exec() does not return until the dialog closes; the script
    // runs from the event loop inside it.
    answers.then([&](QWidget *shown) {
        QCOMPARE(shown, dialog.data());
        script(shown);
        // A script that failed half-way leaves the dialog up: close it so that exec() returns.
        if (dialog && dialog->isVisible()) {
            dialog->reject();
            QFAIL("the dialog is still open after the script");
        }
    });
    dialog->exec();
    // Fails if the script never ran, which would otherwise let a test pass without having touched
    // the dialog.
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    // Nothing in this function deletes the dialog, so it has to have destroyed itself by the time
    // exec() returns.
    QVERIFY2(dialog.isNull(), "the dialog outlived its closing");
}

void ListEditorTest::block_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("expected");

    const Steps threeItems{"+", "+", "0=uno", "1=due", "2=tre"};

    // The starting state: an ordered list with one empty item, which is still written.
    QTest::newRow("untouched") << Steps{}
        << QStringLiteral("<OL>\r\n    <LI></LI>\r\n</OL>\r\n");
    QTest::newRow("three items unordered") << threeItems + Steps{"UL"}
        << QStringLiteral("<UL>\r\n    <LI>uno</LI>\r\n    <LI>due</LI>\r\n    <LI>tre</LI>\r\n</UL>\r\n");
    QTest::newRow("unordered then ordered again") << Steps{"UL", "OL", "0=uno"}
        << QStringLiteral("<OL>\r\n    <LI>uno</LI>\r\n</OL>\r\n");
    // Minus at one item must change nothing. If the count fell to 0, plus would bring it back to 1
    // and box 1 would be hidden when "1=due" clicks it.
    QTest::newRow("minus on a fresh dialog, then plus") << Steps{"-", "+", "0=uno", "1=due"}
        << QStringLiteral("<OL>\r\n    <LI>uno</LI>\r\n    <LI>due</LI>\r\n</OL>\r\n");
    QTest::newRow("hidden box shown again keeps its text") << threeItems + Steps{"-", "+"}
        << QStringLiteral("<OL>\r\n    <LI>uno</LI>\r\n    <LI>due</LI>\r\n    <LI>tre</LI>\r\n</OL>\r\n");
    // Box 2 still holds "tre" when minus hides it, so the block must follow the count and not the
    // boxes that have text.
    QTest::newRow("hidden box is not written") << threeItems + Steps{"-"}
        << QStringLiteral("<OL>\r\n    <LI>uno</LI>\r\n    <LI>due</LI>\r\n</OL>\r\n");
    // Box 1 is shown but left blank: it keeps its place as an empty LI between the other two.
    QTest::newRow("empty second item") << Steps{"+", "+", "0=uno", "2=tre"}
        << QStringLiteral("<OL>\r\n    <LI>uno</LI>\r\n    <LI></LI>\r\n    <LI>tre</LI>\r\n</OL>\r\n");
    QTest::newRow("text is not escaped") << Steps{"0=a & b <I>\"c\"</I>"}
        << QStringLiteral("<OL>\r\n    <LI>a & b <I>\"c\"</I></LI>\r\n</OL>\r\n");
    QTest::newRow("spaces kept") << Steps{"0=  due spazi  "}
        << QStringLiteral("<OL>\r\n    <LI>  due spazi  </LI>\r\n</OL>\r\n");
    QTest::newRow("accented text") << Steps{"UL", "0=perché città €"}
        << QStringLiteral("<UL>\r\n    <LI>perché città €</LI>\r\n</UL>\r\n");

    // Starting from one item, eleven clicks reach twelve; the twelfth click must have no effect.
    Steps twelve = repeated(QStringLiteral("+"), 12);
    QString twelveLines;
    // Boxes count from 0 and the texts from 1, so box 0 gets "voce 1" and box 11 gets "voce 12".
    // The expected lines grow in the same loop and so stay in step with what is typed.
    for (int i = 0; i < ListEditor::maxItems; ++i) {
        twelve << QString::number(i) + u"=voce " + QString::number(i + 1);
        twelveLines += u"    <LI>voce " + QString::number(i + 1) + u"</LI>\r\n";
    }
    QTest::newRow("twelve items") << twelve << u"<OL>\r\n" + twelveLines + u"</OL>\r\n";
}

void ListEditorTest::block()
{
    QFETCH(Steps, steps);
    QFETCH(QString, expected);

    openDialog([&](QWidget *dialog) {
        takeSteps(dialog, steps);
        click(control<QPushButton>(dialog, QStringLiteral("Command3")));
    });
    QCOMPARE(editor->text(), expected);
    // The editor was empty, so a caret just behind the block stands at the block's length, with
    // "\r\n" counted as two characters.
    QCOMPARE(editor->selStart(), expected.size());
    QCOMPARE(editor->selLength(), 0);
}

void ListEditorTest::itemCount_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("count");

    QTest::newRow("fresh") << Steps{} << 1;
    QTest::newRow("minus at one") << Steps{"-"} << 1;
    QTest::newRow("minus at one, then plus") << Steps{"-", "+"} << 2;
    QTest::newRow("plus, plus, minus") << Steps{"+", "+", "-"} << 2;
    QTest::newRow("eleven plus") << repeated(QStringLiteral("+"), 11) << 12;
    QTest::newRow("twelfth plus does nothing") << repeated(QStringLiteral("+"), 12) << 12;
    // Thirteen clicks overshoot both ends: the count stops at 12 going up and at 1 going down.
    QTest::newRow("all the way up and down") << repeated(QStringLiteral("+"), 13) + repeated(QStringLiteral("-"), 13) << 1;
}

void ListEditorTest::itemCount()
{
    QFETCH(Steps, steps);
    QFETCH(int, count);

    openDialog([&](QWidget *dialog) {
        takeSteps(dialog, steps);
        QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("Text2"))->text(), QString::number(count));
        // The visible boxes must be exactly the first ones: with a count of 2, boxes 0 and 1 show
        // and 2 to 11 are hidden.
        for (int i = 0; i < ListEditor::maxItems; ++i)
            QVERIFY2(itemBox(dialog, i)->isVisible() == (i < count), qPrintable(QString::number(i)));
        // Command4 closes the dialog without inserting, so the editor must still be empty
        // afterwards.
        click(control<QPushButton>(dialog, QStringLiteral("Command4")));
    });
    QCOMPARE(editor->text(), QString());
}

void ListEditorTest::freshAtEveryOpening_data()
{
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("inserted");

    QTest::newRow("OK") << QStringLiteral("Command3")
        << QStringLiteral("<UL>\r\n    <LI>uno</LI>\r\n    <LI>due</LI>\r\n    <LI>tre</LI>\r\n</UL>\r\n");
    QTest::newRow("Annulla") << QStringLiteral("Command4") << QString();
    // An empty button name stands for the Escape key in the test below.
    QTest::newRow("Escape") << QString() << QString();
}

void ListEditorTest::freshAtEveryOpening()
{
    QFETCH(QString, closing);
    QFETCH(QString, inserted);

    openDialog([&](QWidget *dialog) {
        // Leaves behind all that could leak into the next opening: a count of 3, the unordered
        // choice, three filled boxes and "quattro" in a box that minus has hidden.
        takeSteps(dialog, Steps{"+", "+", "+", "0=uno", "1=due", "2=tre", "3=quattro", "-", "UL"});
        if (closing.isEmpty())
            QTest::keyClick(itemBox(dialog, 0), Qt::Key_Escape);
        else
            click(control<QPushButton>(dialog, closing));
    });
    QCOMPARE(editor->text(), inserted);

    openDialog([&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Editor di liste"));
        QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("Text2"))->text(), QStringLiteral("1"));
        QVERIFY(control<QRadioButton>(dialog, QStringLiteral("Option1"))->isChecked());
        QVERIFY(!control<QRadioButton>(dialog, QStringLiteral("Option2"))->isChecked());
        QVERIFY(itemBox(dialog, 0)->isVisible());
        // Boxes shown now hold nothing of the earlier opening.
        takeSteps(dialog, repeated(QStringLiteral("+"), 11));
        for (int i = 0; i < ListEditor::maxItems; ++i)
            QCOMPARE(itemBox(dialog, i)->text(), QString());
        click(control<QPushButton>(dialog, QStringLiteral("Command4")));
    });
    // The second dialog was cancelled, so the editor still holds just what the first one left.
    QCOMPARE(editor->text(), inserted);
}

void ListEditorTest::selectionReplaced_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");

    // "<P>" takes positions 0 to 2, "prima" 3 to 7 and the space 8, so PAROLA starts at 9 and is 6
    // long.
    QTest::newRow("word selected") << QStringLiteral("<P>prima PAROLA dopo</P>\r\n") << 9 << 6;
    // Takes "o\r\ndue": both characters of the line end count, so the block lands between "un" and
    // "\r\ntre\r\n".
    QTest::newRow("across lines") << QStringLiteral("uno\r\ndue\r\ntre\r\n") << 2 << 6;
    QTest::newRow("caret inside a word") << QStringLiteral("parola") << 3 << 0;
    QTest::newRow("whole text") << QStringLiteral("tutto\r\nquanto") << 0 << 13;
}

void ListEditorTest::selectionReplaced()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);

    editor->setText(text);
    editor->setSelStart(start);
    editor->setSelLength(length);
    // Checks the setup before the dialog opens: the editor must count positions as QString does,
    // or the expected text below would be cut in the wrong places.
    QCOMPARE(editor->selText(), text.mid(start, length));

    openDialog([&](QWidget *dialog) {
        takeSteps(dialog, Steps{"UL", "0=voce"});
        click(control<QPushButton>(dialog, QStringLiteral("Command3")));
    });
    const QString block = QStringLiteral("<UL>\r\n    <LI>voce</LI>\r\n</UL>\r\n");
    QCOMPARE(editor->text(), text.left(start) + block + text.mid(start + length));
    // For "word selected" the block is 6 + 19 + 7 = 32 characters long, so the caret ends at 9 +
    // 32 = 41, before " dopo".
    QCOMPARE(editor->selStart(), start + block.size());
    QCOMPARE(editor->selLength(), 0);
}

QTEST_MAIN(ListEditorTest)
#include "tst_listeditor.moc"
