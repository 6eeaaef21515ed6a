// The table wizard through its real dialog: every control, the markup it builds for each
// combination of choices, byte for byte, and its insertion. Long because the wizard has many
// controls whose cases are independent; each case is a row or a short test of its own.

#include "documenteditor.h"
#include "tablemarkup.h"
#include "tablewizard.h"
#include "unitsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

// Loops and layout checks follow the wizard's own limit. The data rows that press "+" eleven or
// twelve times, or expect 10, spell the number out, so a new limit means changing them by hand.
constexpr int gridSize = TableWizard::gridSize;

// Rows count from 1 and columns from 0, so the top left box is Text1(0) and the bottom right one
// Text10(9). Every loop over the grid below keeps to these two bases.
QString boxName(int row, int column)
{
    return QStringLiteral("Text%1(%2)").arg(row).arg(column);
}

// The table of the untouched wizard, and of any wizard whose choices all add nothing.
const QString plainTable = QStringLiteral("<TABLE>\r\n<TR>\r\n    <TD></TD>\r\n</TR></TABLE>");

// The wizard as the main window uses it: writing into a real editor found at "OK".
struct Harness
{
    // The wizard gets a function rather than a pointer, and the function reads target each time it
    // is called, so a test can change target after the wizard exists. It captures this, so a
    // Harness has to stay where it was built.
    Harness() : wizard([this] { return target; }) {}

    DocumentEditor editor;
    SnippetTarget *target = &editor;
    // Declared last because members are built in order and destroyed in reverse: the editor and
    // target exist before the wizard and outlive it.
    TableWizard wizard;

    // Searches the whole tree below the wizard for that name and type. When there is none the
    // result is null, and the warning leaves the missing name in the log before a caller that
    // dereferences the pointer stops the test program.
    template <typename T>
    T *child(const QString &name) const
    {
        T *found = wizard.findChild<T *>(name);
        if (!found)
            qWarning("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
        return found;
    }
    QPushButton *button(const QString &name) const { return child<QPushButton>(name); }
    QLineEdit *box(int row, int column) const { return child<QLineEdit>(boxName(row, column)); }
    QComboBox *combo(const QString &name) const { return child<QComboBox>(name); }

    // Waits until the window is active, because only a widget in the active window gets the
    // keyboard focus that typeInto() checks for. A QVERIFY that fails in a helper marks the test
    // as failed but returns from the helper only.
    void show()
    {
        wizard.show();
        QVERIFY(QTest::qWaitForWindowActive(&wizard));
    }
    void click(const QString &name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    void clickAll(const QStringList &names) const
    {
        for (const QString &name : names)
            click(name);
    }
    // Clicks into the box, selects what it holds and types over it, as a user would. The
    // focus leaves it again when the next control is clicked.
    static void typeInto(QLineEdit *edit, const QString &text)
    {
        QTest::mouseClick(edit, Qt::LeftButton);
        QVERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // keyClicks() with an empty text would send no key and leave the old content standing, so
        // emptying a field takes a Backspace on the selection.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(edit, text);
    }
    // Texts row by row from the top left box.
    void typeCells(const QList<QStringList> &rows) const
    {
        // The boxes must already be shown, since each one is clicked to get the focus; tests
        // therefore press the counter buttons first. The list {{"a", "b"}, {"c", "d"}} fills
        // Text1(0), Text1(1), Text2(0) and Text2(1).
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < rows[row].size(); ++column)
                typeInto(box(row + 1, column), rows[row][column]);
        }
    }
    // Goes through the line edit inside the combo, so a test can also enter texts that the list
    // does not offer, such as "9" or "bianco".
    void typeCombo(const QString &name, const QString &text) const
    {
        typeInto(combo(name)->lineEdit(), text);
    }
};

// The combos in the order their attributes appear in the start tag.
const QStringList attributeCombos{QStringLiteral("Combo5"), QStringLiteral("Combo1"),
                                  QStringLiteral("Combo2"), QStringLiteral("Combo3"),
                                  QStringLiteral("Combo4")};

} // namespace

// Each test that needs the dialog builds its own Harness, so counters, texts and choices do not
// pass from one test to the next. The two builder tests at the end call buildTableMarkup()
// directly and open no window.
class TableWizardTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void captionsAndInitialState();
    void arrangement();
    void okWritesTable_data();
    void okWritesTable();
    void listChoicesPickedWithKeyboard();
    void gridFollowsCounters_data();
    void gridFollowsCounters();
    void hiddenBoxesKeepText_data();
    void hiddenBoxesKeepText();
    void resetEmptiesEveryBox();
    void fieldsKeptAcrossOkAndAnnulla();
    void selectionReplacedAndCaretAfterTable();
    void escapeCancelsReturnConfirms();
    void targetIsTheEditorAtOk();

    void builderColours_data();
    void builderColours();
    void builderNumbers_data();
    void builderNumbers();

private:
    // Kept for the whole run, because a QTemporaryDir removes its folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> configuration;
};

// QTest runs this once before the first test, so the folders are redirected before any editor or
// wizard is made.
void TableWizardTest::initTestCase()
{
    configuration = TestSupport::isolateFolders();
}

void TableWizardTest::captionsAndInitialState()
{
    Harness h;
    h.show();
    QCOMPARE(h.wizard.objectName(), QStringLiteral("Form9"));
    QCOMPARE(h.wizard.windowTitle(), QStringLiteral("Table Wizard"));
    // WindowMinMaxButtonsHint is two flags in one, so the test fails if any one of close, minimise
    // or maximise is set.
    QVERIFY(!(h.wizard.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(h.wizard.minimumSize(), h.wizard.maximumSize());

    const QList<std::pair<const char *, const char *>> buttons{
        {"Command1", "-"},     {"Command2", "+"},  {"Command3", "+"},      {"Command4", "-"},
        {"Command5", "Reset"}, {"Command6", "OK"}, {"Command7", "Annulla"}};
    for (const auto &[name, caption] : buttons) {
        QPushButton *button = h.button(QLatin1String(name));
        QVERIFY2(button, name);
        QCOMPARE(button->text(), QLatin1String(caption));
        // The caption must be narrower than the button, or part of it would be cut off.
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), name);
    }
    // The default button is what Return presses from a cell; escapeCancelsReturnConfirms() relies
    // on it.
    QVERIFY(h.button(QStringLiteral("Command6"))->isDefault());

    // Each caption names the control beside or below it, in full.
    const QList<std::pair<const char *, const char *>> labels{
        {"Colonne", "Textx"},
        {"Righe", "Textj"},
        {"Colore di sfondo", "Combo5"},
        {"Colore dei bordi", "Combo1"},
        {"Spessore del bordo", "Combo2"},
        {"Ampiezza delle celle", "Combo3"},
        {"Distanza fra le celle", "Combo4"}};
    const QList<QLabel *> allLabels = h.wizard.findChildren<QLabel *>();
    // The captions are all different and each is looked up below, so equal counts also prove that
    // the wizard has no further label.
    QCOMPARE(allLabels.size(), labels.size());
    for (const auto &[caption, buddy] : labels) {
        auto label = std::find_if(allLabels.begin(), allLabels.end(),
                                  [&](QLabel *l) { return l->text() == QLatin1String(caption); });
        QVERIFY2(label != allLabels.end(), caption);
        QVERIFY((*label)->buddy());
        QCOMPARE((*label)->buddy()->objectName(), QLatin1String(buddy));
        QVERIFY2((*label)->width() >= (*label)->sizeHint().width(), caption);
    }

    // The counters are read-only, so the "+" and "-" buttons are the user's only way to change
    // them, and no text that is not a number can be typed there.
    for (const char *name : {"Textx", "Textj"}) {
        QLineEdit *counter = h.child<QLineEdit>(QLatin1String(name));
        QVERIFY(counter);
        QCOMPARE(counter->text(), QStringLiteral("1"));
        QVERIFY(counter->isReadOnly());
    }

    // The order counts as well as the names: listChoicesPickedWithKeyboard() reaches a colour by
    // the number of Down presses, for example nine for "Marrone".
    const QStringList colours{"Bianco", "Nero",    "Ciano",     "Verde",  "Rosso", "Giallo",
                              "Blu",    "Viola",   "Marrone",   "Arancione", "Grigio"};
    const QStringList numbers{"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    const QList<std::tuple<const char *, const char *, QStringList>> combos{
        {"Combo5", "Trasparente", colours},
        {"Combo1", "Default", colours},
        {"Combo2", "Default", numbers},
        {"Combo3", "Default", numbers},
        {"Combo4", "Default", numbers}};
    // The initial texts "Trasparente" and "Default" are not among the items. They are what an
    // untouched combo holds, and they add no attribute to the tag.
    for (const auto &[name, initialText, items] : combos) {
        QComboBox *combo = h.combo(QLatin1String(name));
        QVERIFY2(combo, name);
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->currentText(), QLatin1String(initialText));
        QStringList listed;
        for (int i = 0; i < combo->count(); ++i)
            listed << combo->itemText(i);
        QCOMPARE(listed, items);
        QCOMPARE(combo->parentWidget()->objectName(), QStringLiteral("Frame2"));
    }

    // All the boxes exist from the start and only the top left one is shown; the counters show and
    // hide boxes rather than create them.
    for (int row = 1; row <= gridSize; ++row) {
        for (int column = 0; column < gridSize; ++column) {
            QLineEdit *box = h.box(row, column);
            QVERIFY(box);
            QVERIFY(box->text().isEmpty());
            QCOMPARE(box->isVisible(), row == 1 && column == 0);
            QCOMPARE(box->parentWidget()->objectName(), QStringLiteral("Frame1"));
        }
    }
}

// Checks the layout by relations between rectangles, not by fixed coordinates, so a different font
// or style can move the controls without failing the test as long as their arrangement holds.
void TableWizardTest::arrangement()
{
    Harness h;
    h.show();
    const QSize sizeBefore = h.wizard.size();
    const QRect cornerBefore = h.box(1, 0)->geometry();
    // Both counters start at 1, so one press fewer than the limit, nine of each, fills the whole
    // grid.
    for (int i = 1; i < gridSize; ++i) {
        h.click(QStringLiteral("Command2"));
        h.click(QStringLiteral("Command3"));
    }
    // Showing or hiding boxes neither resizes the window nor moves or resizes a shown box.
    QCOMPARE(h.wizard.size(), sizeBefore);
    QCOMPARE(h.box(1, 0)->geometry(), cornerBefore);
    const QRect innerBefore = h.box(3, 4)->geometry();
    // Three presses of each "-" take ten rows of ten down to seven of seven. Columns 0 to 6
    // remain, so the box in column 4 is still shown and the one in column 7 is hidden.
    h.clickAll({"Command1", "Command1", "Command1", "Command4", "Command4", "Command4"});
    QVERIFY(h.box(3, 4)->isVisible() && !h.box(3, 7)->isVisible());
    QCOMPARE(h.box(3, 4)->geometry(), innerBefore);
    QCOMPARE(h.wizard.size(), sizeBefore);
    // Back to the full grid, so that the checks below look at boxes that are all on screen.
    h.clickAll({"Command2", "Command2", "Command2", "Command3", "Command3", "Command3"});

    // Rows run top to bottom and columns left to right, without overlapping.
    const QWidget *cells = h.child<QWidget>(QStringLiteral("Frame1"));
    for (int row = 1; row <= gridSize; ++row) {
        for (int column = 0; column < gridSize; ++column) {
            const QRect box = h.box(row, column)->geometry();
            // A child's geometry is relative to its parent, so the frame's own area has to start
            // at the origin here; its geometry() would be offset by its place in the wizard.
            QVERIFY(QRect(QPoint(), cells->size()).contains(box));
            if (column > 0)
                QVERIFY(box.left() > h.box(row, column - 1)->geometry().right());
            // QRect::right() and bottom() give the last pixel inside the rectangle, so a strict
            // comparison means that two neighbours share none.
            if (row > 1)
                QVERIFY(box.top() > h.box(row - 1, column)->geometry().bottom());
        }
    }

    // Counters top left, attributes top right, the grid below both, the buttons at the bottom
    // with "Reset" on the left and "OK" then "Annulla" on the right.
    const QWidget *attributes = h.child<QWidget>(QStringLiteral("Frame2"));
    // The rectangles compared from here on are each relative to the widget's parent. The
    // comparisons mean something only while the counters, the frames and the buttons share the
    // same one.
    const QRect counter = h.child<QWidget>(QStringLiteral("Textx"))->geometry();
    QVERIFY(counter.right() < attributes->geometry().left());
    QVERIFY(attributes->geometry().bottom() < cells->geometry().top());
    QVERIFY(counter.bottom() < cells->geometry().top());
    const QRect reset = h.button(QStringLiteral("Command5"))->geometry();
    const QRect ok = h.button(QStringLiteral("Command6"))->geometry();
    const QRect cancel = h.button(QStringLiteral("Command7"))->geometry();
    QVERIFY(cells->geometry().bottom() < reset.top());
    QCOMPARE(ok.top(), reset.top());
    QVERIFY(reset.right() < h.wizard.width() / 2);
    QVERIFY(ok.left() > h.wizard.width() / 2);
    QVERIFY(ok.right() < cancel.left());
    QVERIFY(h.wizard.rect().contains(cancel));
}

void TableWizardTest::okWritesTable_data()
{
    // Command2 and Command1 add and remove a row; Command3 and Command4 add and remove a cell in
    // every row.
    QTest::addColumn<QStringList>("clicks");          // counter buttons, in order
    QTest::addColumn<QList<QStringList>>("cells");    // typed row by row from the top left
    QTest::addColumn<QStringList>("combos");          // Combo5, 1, 2, 3, 4; null: untouched
    QTest::addColumn<QString>("expected");

    // A null string leaves a combo alone, while "" is empty but not null and so makes the test
    // clear the field. The two cases must stay distinct in the rows below.
    const QString none;
    QTest::newRow("untouched") << QStringList() << QList<QStringList>() << QStringList()
                               << QStringLiteral("<TABLE" ">" "\r\n" "<TR>" "\r\n" "    <TD>"
                                                 "</TD>" "\r\n" "</TR>" "</TABLE>");
    QTest::newRow("two by two, yellow, border 1")
        << QStringList{"Command2", "Command3"} << QList<QStringList>{{"a", "b"}, {"c", "d"}}
        << QStringList{"Giallo", none, "1", none, none}
        << QStringLiteral("<TABLE BGCOLOR=\"FFFF00\" BORDER=1>\r\n"
                          "<TR>\r\n    <TD>a</TD>\r\n    <TD>b</TD>\r\n</TR>"
                          "<TR>\r\n    <TD>c</TD>\r\n    <TD>d</TD>\r\n</TR></TABLE>");
    // The markup breaks the line after the start tag, after each <TR> and after each </TD>, but
    // not after </TR>, so two rows meet as "</TR><TR>".
    QTest::newRow("three rows of two cells")
        << QStringList{"Command2", "Command2", "Command3"}
        << QList<QStringList>{{"uno", "due"}, {"tre", "quattro"}, {"cinque", "sei"}}
        << QStringList()
        << QStringLiteral("<TABLE>\r\n"
                          "<TR>\r\n    <TD>uno</TD>\r\n    <TD>due</TD>\r\n</TR>"
                          "<TR>\r\n    <TD>tre</TD>\r\n    <TD>quattro</TD>\r\n</TR>"
                          "<TR>\r\n    <TD>cinque</TD>\r\n    <TD>sei</TD>\r\n</TR></TABLE>");
    QTest::newRow("one row of three cells")
        << QStringList{"Command3", "Command3"} << QList<QStringList>{{"x", "y", "z"}}
        << QStringList()
        << QStringLiteral("<TABLE>\r\n<TR>\r\n    <TD>x</TD>\r\n    <TD>y</TD>\r\n"
                          "    <TD>z</TD>\r\n</TR></TABLE>");
    // Fixes the order of the attributes and their form: colours are quoted and have no "#",
    // numbers stand without quotes.
    QTest::newRow("all five choices")
        << QStringList() << QList<QStringList>() << QStringList{"Bianco", "Nero", "2", "3", "4"}
        << QStringLiteral("<TABLE BGCOLOR=\"FFFFFF\" COLOR=\"000000\" BORDER=2 CELLSPACING=3 "
                          "CELLPADDING=4>\r\n<TR>\r\n    <TD></TD>\r\n</TR></TABLE>");
    // "0" is a choice like the others and gives CELLPADDING=0; only the untouched combos leave
    // their attribute out.
    QTest::newRow("brown is pale blue, border colour is COLOR")
        << QStringList() << QList<QStringList>() << QStringList{"Marrone", "Arancione", none, none, "0"}
        << QStringLiteral("<TABLE BGCOLOR=\"B0E0E6\" COLOR=\"E37328\" CELLPADDING=0>\r\n"
                          "<TR>\r\n    <TD></TD>\r\n</TR></TABLE>");
    // Each text differs from a list item by case, by a trailing blank or by going past 8, and is
    // neither trimmed nor corrected. The combo must also leave typed text alone: completing
    // "bianco" to "Bianco" would bring BGCOLOR back.
    QTest::newRow("near misses add nothing")
        << QStringList() << QList<QStringList>() << QStringList{"bianco", "Nero ", "9", "10", "3 "}
        << plainTable;
    QTest::newRow("emptied combos add nothing")
        << QStringList() << QList<QStringList>() << QStringList{"", "", "", "", ""} << plainTable;
    // Cell text is not escaped, so markup typed into a box reaches the page as markup. The empty
    // box still writes its <TD></TD>, which keeps the third text in the third column.
    QTest::newRow("markup copied verbatim, empty cell kept")
        << QStringList{"Command3", "Command3"} << QList<QStringList>{{"a<b", "", "x & \"y\" >"}}
        << QStringList()
        << QStringLiteral("<TABLE>\r\n<TR>\r\n    <TD>a<b</TD>\r\n    <TD></TD>\r\n"
                          "    <TD>x & \"y\" ></TD>\r\n</TR></TABLE>");
    QTest::newRow("minus at 1 does nothing")
        << QStringList{"Command1", "Command4", "Command1", "Command4"} << QList<QStringList>()
        << QStringList() << plainTable;
    // Rows go 1 to 4 and back to 3, cells 1 to 3 and back to 2, which leaves the three rows of two
    // that are typed and expected.
    QTest::newRow("grown and shrunk")
        << QStringList{"Command2", "Command2", "Command2", "Command3", "Command3", "Command1",
                       "Command4"}
        << QList<QStringList>{{"a", "b"}, {"c", "d"}, {"e", "f"}} << QStringList()
        << QStringLiteral("<TABLE>\r\n"
                          "<TR>\r\n    <TD>a</TD>\r\n    <TD>b</TD>\r\n</TR>"
                          "<TR>\r\n    <TD>c</TD>\r\n    <TD>d</TD>\r\n</TR>"
                          "<TR>\r\n    <TD>e</TD>\r\n    <TD>f</TD>\r\n</TR></TABLE>");

    // Eleven presses of each "+" stop at ten rows of ten cells.
    QStringList clicks;
    // Nine presses reach ten and the last two must change nothing.
    for (int i = 0; i < 11; ++i)
        clicks << "Command2" << "Command3";
    QList<QStringList> cells;
    QString expected = QStringLiteral("<TABLE CELLSPACING=8>\r\n");
    // The expected text is built alongside the typed one. Each cell holds its own row and column,
    // such as "3.7", so a box read in the wrong place or with the two swapped shows up in the
    // comparison.
    for (int row = 1; row <= gridSize; ++row) {
        QStringList texts;
        expected += u"<TR>\r\n";
        for (int column = 0; column < gridSize; ++column) {
            texts << QStringLiteral("%1.%2").arg(row).arg(column);
            expected += u"    <TD>" + texts.last() + u"</TD>\r\n";
        }
        cells << texts;
        expected += u"</TR>";
    }
    expected += u"</TABLE>";
    // The "8" is fourth in the list, which stands for Combo3 and so for CELLSPACING.
    QTest::newRow("ten by ten at most") << clicks << cells << QStringList{none, none, none, "8", none}
                                        << expected;
}

// The order matters: the counters are pressed first so that the boxes to be typed into are on
// screen, and "OK" comes last because it writes the table and closes the wizard.
void TableWizardTest::okWritesTable()
{
    QFETCH(QStringList, clicks);
    QFETCH(QList<QStringList>, cells);
    QFETCH(QStringList, combos);
    QFETCH(QString, expected);

    Harness h;
    h.show();
    h.clickAll(clicks);
    h.typeCells(cells);
    // An empty list runs no step at all, so it leaves all five combos untouched, just as a list of
    // null strings would.
    for (int i = 0; i < combos.size(); ++i) {
        if (!combos[i].isNull())
            h.typeCombo(attributeCombos[i], combos[i]);
    }
    h.click(QStringLiteral("Command6"));

    QCOMPARE(h.editor.text(), expected);
    // Compares the editor's raw bytes too, so the result does not depend on how text() decodes
    // them; the \r\n pairs must be there as such.
    QCOMPARE(QByteArray(h.editor.utf8().data(), h.editor.utf8().size()), expected.toUtf8());
    QVERIFY(!h.wizard.isVisible());
}

// Each combo starts on a text outside its list, so the nth Down lands on the item at index n - 1:
// eleven presses give the last colour and five give "4". The markup then shows that a picked item
// counts like a typed one.
void TableWizardTest::listChoicesPickedWithKeyboard()
{
    Harness h;
    h.show();
    // The first Down picks the first item of the list, and so on.
    const QList<std::tuple<const char *, int, const char *>> picks{
        {"Combo5", 11, "Grigio"}, {"Combo1", 9, "Marrone"}, {"Combo2", 1, "0"},
        {"Combo3", 9, "8"},       {"Combo4", 5, "4"}};
    for (const auto &[name, downs, picked] : picks) {
        QComboBox *combo = h.combo(QLatin1String(name));
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), QLatin1String(picked));
    }
    h.click(QStringLiteral("Command6"));
    QCOMPARE(h.editor.text(),
             QStringLiteral("<TABLE BGCOLOR=\"C0C0C0\" COLOR=\"B0E0E6\" BORDER=0 CELLSPACING=8 "
                            "CELLPADDING=4>\r\n<TR>\r\n    <TD></TD>\r\n</TR></TABLE>"));
}

void TableWizardTest::gridFollowsCounters_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cells");

    QTest::newRow("initial") << QStringList() << 1 << 1;
    QTest::newRow("one more row") << QStringList{"Command2"} << 2 << 1;
    QTest::newRow("one more cell") << QStringList{"Command3"} << 1 << 2;
    // The cells grow to four while there is one row, so both rows added later must appear with all
    // four boxes, not just the first.
    QTest::newRow("new row shows every cell")
        << QStringList{"Command3", "Command3", "Command3", "Command2", "Command2"} << 3 << 4;
    QTest::newRow("removed row hides every cell")
        << QStringList{"Command3", "Command3", "Command3", "Command2", "Command2", "Command1"} << 2 << 4;
    // The opposite order: with three rows already there, one press must hide the third box in each
    // of them.
    QTest::newRow("fewer cells in every row")
        << QStringList{"Command2", "Command2", "Command3", "Command3", "Command4"} << 3 << 2;
    QTest::newRow("minus at 1") << QStringList{"Command1", "Command4"} << 1 << 1;
    QTest::newRow("cells minus at 1 keeps the rows")
        << QStringList{"Command2", "Command2", "Command4"} << 3 << 1;
    // Twelve presses from 1 would make 13 without the limit; the last three must do nothing.
    QStringList up;
    for (int i = 0; i < 12; ++i)
        up << "Command2" << "Command3";
    QTest::newRow("plus at 10") << up << 10 << 10;
    // Four and seven presses down from 10 leave 6 and 3. If the presses beyond the limit had been
    // counted silently, the result would be 9 and 6, so this row catches a limit applied only to
    // the display.
    QStringList downAgain = up;
    for (int i = 0; i < 4; ++i)
        downAgain << "Command1";
    for (int i = 0; i < 7; ++i)
        downAgain << "Command4";
    QTest::newRow("down from 10") << downAgain << 6 << 3;
}

// Textx holds the number of rows and Textj the number of cells in a row. Both are checked along
// with every box of the grid, so a counter that is right over a wrong grid still fails.
void TableWizardTest::gridFollowsCounters()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, rows);
    QFETCH(int, cells);

    Harness h;
    h.show();
    h.clickAll(clicks);
    QCOMPARE(h.child<QLineEdit>(QStringLiteral("Textx"))->text(), QString::number(rows));
    QCOMPARE(h.child<QLineEdit>(QStringLiteral("Textj"))->text(), QString::number(cells));
    // Rows start at 1 and columns at 0, hence "<=" for one and "<" for the other: 3 rows of 2
    // cells show rows 1 to 3 and columns 0 and 1.
    for (int row = 1; row <= gridSize; ++row) {
        for (int column = 0; column < gridSize; ++column)
            QCOMPARE(h.box(row, column)->isVisible(), row <= rows && column < cells);
    }
}

void TableWizardTest::hiddenBoxesKeepText_data()
{
    QTest::addColumn<QStringList>("grow");
    QTest::addColumn<QList<QStringList>>("cells");
    QTest::addColumn<QString>("shrink");
    QTest::addColumn<QString>("regrow");
    QTest::addColumn<QString>("whileHidden");
    QTest::addColumn<QString>("afterRegrow");

    // With the third box hidden, "c" must be missing from the table, yet it must come back once
    // the box is shown again without being typed a second time.
    QTest::newRow("third cell")
        << QStringList{"Command3", "Command3"} << QList<QStringList>{{"a", "b", "c"}}
        << QStringLiteral("Command4") << QStringLiteral("Command3")
        << QStringLiteral("<TABLE>\r\n<TR>\r\n    <TD>a</TD>\r\n    <TD>b</TD>\r\n</TR></TABLE>")
        << QStringLiteral("<TABLE>\r\n<TR>\r\n    <TD>a</TD>\r\n    <TD>b</TD>\r\n"
                          "    <TD>c</TD>\r\n</TR></TABLE>");
    QTest::newRow("third row")
        << QStringList{"Command2", "Command2"} << QList<QStringList>{{"a"}, {"b"}, {"c"}}
        << QStringLiteral("Command1") << QStringLiteral("Command2")
        << QStringLiteral("<TABLE>\r\n<TR>\r\n    <TD>a</TD>\r\n</TR><TR>\r\n    <TD>b</TD>\r\n"
                          "</TR></TABLE>")
        << QStringLiteral("<TABLE>\r\n<TR>\r\n    <TD>a</TD>\r\n</TR><TR>\r\n    <TD>b</TD>\r\n"
                          "</TR><TR>\r\n    <TD>c</TD>\r\n</TR></TABLE>");
}

// Both tables come from the same wizard, since the kept text lives in its boxes; a second Harness
// would start empty.
void TableWizardTest::hiddenBoxesKeepText()
{
    QFETCH(QStringList, grow);
    QFETCH(QList<QStringList>, cells);
    QFETCH(QString, shrink);
    QFETCH(QString, regrow);
    QFETCH(QString, whileHidden);
    QFETCH(QString, afterRegrow);

    Harness h;
    h.show();
    h.clickAll(grow);
    h.typeCells(cells);
    h.click(shrink);
    h.click(QStringLiteral("Command6"));
    QCOMPARE(h.editor.text(), whileHidden);

    // The editor is emptied so that the second table can be compared alone; otherwise it would
    // follow the first.
    h.editor.setText(QString());
    h.show();
    h.click(regrow);
    h.click(QStringLiteral("Command6"));
    QCOMPARE(h.editor.text(), afterRegrow);
}

// Reset empties the boxes, hidden ones included, and leaves the counters and combos as they are.
void TableWizardTest::resetEmptiesEveryBox()
{
    Harness h;
    h.show();
    h.clickAll({"Command2", "Command3", "Command3"});
    h.typeCells({{"a", "b", "c"}, {"d", "e", "f"}});
    h.typeCombo(QStringLiteral("Combo5"), QStringLiteral("Blu"));
    h.typeCombo(QStringLiteral("Combo2"), QStringLiteral("5"));
    h.click(QStringLiteral("Command4"));   // the third column is hidden, with c and f in it
    QCOMPARE(h.box(1, 2)->text(), QStringLiteral("c"));

    h.click(QStringLiteral("Command5"));
    // Looks at every box rather than only the two by two on screen, because the texts "c" and "f"
    // sit in the hidden column. The visibility check shows that Reset did not alter the grid.
    for (int row = 1; row <= gridSize; ++row) {
        for (int column = 0; column < gridSize; ++column) {
            QVERIFY(h.box(row, column)->text().isEmpty());
            QCOMPARE(h.box(row, column)->isVisible(), row <= 2 && column < 2);
        }
    }
    QCOMPARE(h.child<QLineEdit>(QStringLiteral("Textx"))->text(), QStringLiteral("2"));
    QCOMPARE(h.child<QLineEdit>(QStringLiteral("Textj"))->text(), QStringLiteral("2"));
    QVERIFY(h.wizard.isVisible());
    QVERIFY(h.editor.text().isEmpty());

    // Brings the third column back. Its cells must come out empty, while "Blu" and "5", chosen
    // before the Reset, must still appear as BGCOLOR and BORDER.
    h.click(QStringLiteral("Command3"));
    h.click(QStringLiteral("Command6"));
    QCOMPARE(h.editor.text(),
             QStringLiteral("<TABLE BGCOLOR=\"0000FF\" BORDER=5>\r\n"
                            "<TR>\r\n    <TD></TD>\r\n    <TD></TD>\r\n    <TD></TD>\r\n</TR>"
                            "<TR>\r\n    <TD></TD>\r\n    <TD></TD>\r\n    <TD></TD>\r\n</TR>"
                            "</TABLE>"));
}

void TableWizardTest::fieldsKeptAcrossOkAndAnnulla()
{
    Harness h;
    const QString first = QStringLiteral("<TABLE BGCOLOR=\"00FF00\" CELLSPACING=2>\r\n"
                                         "<TR>\r\n    <TD>a</TD>\r\n    <TD>b</TD>\r\n</TR>"
                                         "<TR>\r\n    <TD>c</TD>\r\n    <TD>d</TD>\r\n</TR>"
                                         "</TABLE>");
    const QString second = QStringLiteral("<TABLE BGCOLOR=\"00FF00\" CELLSPACING=2>\r\n"
                                          "<TR>\r\n    <TD>a</TD>\r\n    <TD>b</TD>\r\n</TR>"
                                          "<TR>\r\n    <TD>nuovo</TD>\r\n    <TD>d</TD>\r\n</TR>"
                                          "</TABLE>");
    // What the wizard must show each time it reopens: two rows of two, with the texts and choices
    // of the last visit. Only the first cell of row two changes between the visits, so it is the
    // parameter.
    auto expectState = [&h](const QString &rowTwoFirstCell) {
        QCOMPARE(h.child<QLineEdit>(QStringLiteral("Textx"))->text(), QStringLiteral("2"));
        QCOMPARE(h.child<QLineEdit>(QStringLiteral("Textj"))->text(), QStringLiteral("2"));
        QVERIFY(h.box(2, 1)->isVisible());
        QVERIFY(!h.box(1, 2)->isVisible());
        QCOMPARE(h.box(1, 0)->text(), QStringLiteral("a"));
        QCOMPARE(h.box(2, 0)->text(), rowTwoFirstCell);
        QCOMPARE(h.combo(QStringLiteral("Combo5"))->currentText(), QStringLiteral("Verde"));
        QCOMPARE(h.combo(QStringLiteral("Combo3"))->currentText(), QStringLiteral("2"));
        QCOMPARE(h.combo(QStringLiteral("Combo1"))->currentText(), QStringLiteral("Default"));
    };

    // exec() does not return until the dialog closes, so what the user does in it has to be queued
    // beforehand. There are three steps, one for each exec() below, and each ends by pressing a
    // button that closes the wizard.
    TestSupport::ModalAnswers answers;
    answers
        .then([&h](QWidget *shown) {
            QCOMPARE(shown, &h.wizard);
            QVERIFY(QTest::qWaitForWindowActive(shown));
            h.clickAll({"Command2", "Command3"});
            h.typeCells({{"a", "b"}, {"c", "d"}});
            h.typeCombo(QStringLiteral("Combo5"), QStringLiteral("Verde"));
            h.typeCombo(QStringLiteral("Combo3"), QStringLiteral("2"));
            h.click(QStringLiteral("Command6"));
        })
        .then([&](QWidget *shown) {
            QVERIFY(QTest::qWaitForWindowActive(shown));
            expectState(QStringLiteral("c"));
            Harness::typeInto(h.box(2, 0), QStringLiteral("nuovo"));
            h.click(QStringLiteral("Command7"));
        })
        .then([&](QWidget *shown) {
            QVERIFY(QTest::qWaitForWindowActive(shown));
            // "Annulla" threw nothing away, not even the change made before it.
            expectState(QStringLiteral("nuovo"));
            h.click(QStringLiteral("Command6"));
        });

    QCOMPARE(h.wizard.exec(), int(QDialog::Accepted));
    QCOMPARE(h.editor.text(), first);
    // "Annulla" returns Rejected and leaves the editor as it was, although a cell had just been
    // changed.
    QCOMPARE(h.wizard.exec(), int(QDialog::Rejected));
    QCOMPARE(h.editor.text(), first);
    QCOMPARE(h.wizard.exec(), int(QDialog::Accepted));
    // The caret stood after the first table, so the second follows it.
    QCOMPARE(h.editor.text(), first + second);

    // What the wizard would write next, read while it is hidden.
    QCOMPARE(h.wizard.options().rows, (QList<QStringList>{{"a", "b"}, {"nuovo", "d"}}));
    // A step that never ran would skip its checks without a failure, so the test also asks that
    // all were used and that no other window or message turned up.
    QVERIFY(answers.allUsed());
    QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(u", ")));
    QVERIFY(answers.messages.isEmpty());
    // The wizard is hidden here, and isVisible() is false for every child of a hidden window. The
    // options() call above still gave two rows of two, so it cannot pick its cells by that.
    QVERIFY(!h.wizard.isVisible());
}

void TableWizardTest::selectionReplacedAndCaretAfterTable()
{
    Harness h;
    // "DUE" starts at 4 and is 3 long; the blanks on either side are outside the selection and
    // must survive.
    h.editor.setText(QStringLiteral("uno DUE tre"));
    h.editor.setSelStart(4);
    h.editor.setSelLength(3);
    QCOMPARE(h.editor.selText(), QStringLiteral("DUE"));
    h.show();
    h.typeCells({{"x"}});
    h.click(QStringLiteral("Command6"));

    const QString table = QStringLiteral("<TABLE>\r\n<TR>\r\n    <TD>x</TD>\r\n</TR></TABLE>");
    QCOMPARE(h.editor.text(), u"uno " + table + u" tre");
    // The caret ends right after </TABLE>, with each \r\n counted as two positions: the table is
    // 44 characters long, so the caret is at 48.
    QCOMPARE(h.editor.selStart(), 4 + int(table.size()));
    QCOMPARE(h.editor.selLength(), 0);
}

void TableWizardTest::escapeCancelsReturnConfirms()
{
    Harness h;
    h.show();
    h.click(QStringLiteral("Command3"));
    Harness::typeInto(h.box(1, 1), QStringLiteral("b"));
    // Escape closes the wizard and writes nothing, but the text stays in its box for the next
    // opening.
    QTest::keyClick(h.box(1, 1), Qt::Key_Escape);
    QVERIFY(!h.wizard.isVisible());
    QVERIFY(h.editor.text().isEmpty());

    h.show();
    QCOMPARE(h.box(1, 1)->text(), QStringLiteral("b"));
    // Return in a cell is "OK", never one of the counter buttons.
    QTest::keyClick(h.box(1, 1), Qt::Key_Return);
    QVERIFY(!h.wizard.isVisible());
    // Still 2: had Return pressed the "+" or "-" of the cells instead, this would be 3 or 1.
    QCOMPARE(h.child<QLineEdit>(QStringLiteral("Textj"))->text(), QStringLiteral("2"));
    QCOMPARE(h.editor.text(),
             QStringLiteral("<TABLE>\r\n<TR>\r\n    <TD></TD>\r\n    <TD>b</TD>\r\n</TR></TABLE>"));
}

void TableWizardTest::targetIsTheEditorAtOk()
{
    Harness h;
    DocumentEditor other;
    other.setText(QStringLiteral("altro"));
    // Position 5 is the end of "altro", so the table is expected after the word and not in front
    // of it.
    other.setSelStart(5);
    h.show();
    h.target = &other;   // another tab was selected after the wizard was made
    h.click(QStringLiteral("Command6"));
    QCOMPARE(other.text(), u"altro" + plainTable);
    // The editor that was the target when the wizard was built must receive nothing.
    QVERIFY(h.editor.text().isEmpty());

    // With no editor to write into, "OK" still closes the wizard and writes nothing.
    h.target = nullptr;
    h.show();
    h.click(QStringLiteral("Command6"));
    QVERIFY(!h.wizard.isVisible());
    QCOMPARE(other.text(), u"altro" + plainTable);
    QVERIFY(h.editor.text().isEmpty());
}

void TableWizardTest::builderColours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hex");

    // All eleven names in the list are covered, including "Rosso", "Viola" and "Ciano", which none
    // of the dialog tests writes.
    QTest::newRow("Bianco") << "Bianco" << "FFFFFF";
    QTest::newRow("Nero") << "Nero" << "000000";
    QTest::newRow("Rosso") << "Rosso" << "FF0000";
    QTest::newRow("Giallo") << "Giallo" << "FFFF00";
    QTest::newRow("Blu") << "Blu" << "0000FF";
    QTest::newRow("Marrone") << "Marrone" << "B0E0E6";
    QTest::newRow("Grigio") << "Grigio" << "C0C0C0";
    QTest::newRow("Arancione") << "Arancione" << "E37328";
    QTest::newRow("Viola") << "Viola" << "FF00FF";
    QTest::newRow("Verde") << "Verde" << "00FF00";
    QTest::newRow("Ciano") << "Ciano" << "00FFFF";
}

void TableWizardTest::builderColours()
{
    QFETCH(QString, name);
    QFETCH(QString, hex);

    // Options left at their defaults describe a single row with one empty cell, so only the
    // attribute under test changes the markup.
    TableOptions background;
    background.background = name;
    QCOMPARE(buildTableMarkup(background),
             u"<TABLE BGCOLOR=\"" + hex + u"\">\r\n<TR>\r\n    <TD></TD>\r\n</TR></TABLE>");
    // The border combo takes the same names and codes as the background; only the attribute
    // differs, COLOR instead of BGCOLOR.
    TableOptions border;
    border.borderColour = name;
    QCOMPARE(buildTableMarkup(border),
             u"<TABLE COLOR=\"" + hex + u"\">\r\n<TR>\r\n    <TD></TD>\r\n</TR></TABLE>");
    // Only the exact name counts.
    border.borderColour = name.toUpper();
    QCOMPARE(buildTableMarkup(border), plainTable);
}

void TableWizardTest::builderNumbers_data()
{
    QTest::addColumn<int>("attribute");   // 0 border width, 1 spacing, 2 padding
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");   // what follows "<TABLE"

    // The leading blank separates the attribute from "<TABLE" and belongs to the expected text;
    // the row names skip it with "+ 1" and read, for example, "BORDER=3".
    const char *names[] = {" BORDER=", " CELLSPACING=", " CELLPADDING="};
    for (int attribute = 0; attribute < 3; ++attribute) {
        for (char digit = '0'; digit <= '8'; ++digit) {
            const QString text(QChar::fromLatin1(digit));
            QTest::addRow("%s%c", names[attribute] + 1, digit)
                << attribute << text << QLatin1String(names[attribute]) + text;
        }
        // None of these may add an attribute. "01" has the value of a valid choice but not its
        // spelling, and the last is a three in Arabic-Indic digits, which a check with
        // QChar::isDigit() would let through.
        for (const char *miss : {"9", "-1", "01", " 3", "3 ", "", "Default", "٣"})
            QTest::addRow("%s'%s'", names[attribute] + 1, miss) << attribute << QString::fromUtf8(miss)
                                                            << QString();
    }
}

void TableWizardTest::builderNumbers()
{
    QFETCH(int, attribute);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    TableOptions options;
    // The order must match both the attribute column and names[] above: 0 is the border width, 1
    // the spacing, 2 the padding.
    QString *fields[] = {&options.borderWidth, &options.cellSpacing, &options.cellPadding};
    *fields[attribute] = text;
    // For a near miss, expected is empty and the tag must be a bare "<TABLE>".
    QCOMPARE(buildTableMarkup(options),
             u"<TABLE" + expected + u">\r\n<TR>\r\n    <TD></TD>\r\n</TR></TABLE>");
}

// Supplies main() with the application object that widgets need. The .moc file is included because
// the Q_OBJECT class is defined in a source file, where no header brings in its generated code.
QTEST_MAIN(TableWizardTest)
#include "tst_tablewizard.moc"
