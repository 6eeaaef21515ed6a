#include "documenteditor.h"
#include "stylesheeteditor.h"
#include "stylesheetmarkup.h"
#include "unitsupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace {

// One dialog step as the user takes it: "Option2" or "Check1" clicks that button,
// "Combo3=text" replaces the combo's text by typing, "Combo3:Rosso" picks an entry from the
// combo's drop-down list, "Return@Combo3" presses Enter in that combo.
using Steps = QStringList;

// Searches the whole tree below the dialog by object name and type. A miss returns null and logs
// the name, because the QVERIFY in the callers would report only a null pointer.
template <typename T>
T *control(QWidget *dialog, const QString &name)
{
    auto *found = dialog->findChild<T *>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

// QVERIFY returns from this helper alone, not from the test function that called it. Callers going
// on to further steps therefore have to ask QTest whether the test has failed, as takeSteps()
// does.
void click(QWidget *widget)
{
    QVERIFY(widget);
    QVERIFY(widget->isVisible());
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Types text one character at a time, the way the keyboard delivers it (non-ASCII included).
void typeText(QWidget *widget, const QString &text)
{
    // Going by code points rather than QChars keeps a surrogate pair together in one key event.
    for (char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        // The key code is 0 because the text alone carries the character. sendEvent() delivers
        // synchronously, so an event on the stack is enough.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
        QApplication::sendEvent(widget, &release);
    }
}

void replaceText(QComboBox *combo, const QString &text)
{
    QVERIFY(combo);
    click(combo->lineEdit());
    // Selecting everything first makes the first typed character replace the old text instead of
    // adding to it.
    QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string sends no keys at all and would leave the old text selected but in
    // place, so the selection is deleted explicitly.
    if (text.isEmpty())
        QTest::keyClick(combo, Qt::Key_Backspace);
    else
        typeText(combo, text);
}

void pick(QComboBox *combo, const QString &entry)
{
    QVERIFY(combo);
    // findText() gives -1 when no entry matches. The match is exact and case-sensitive, so "rosso"
    // would not find "Rosso" and the step fails before the list is opened.
    const int row = combo->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(row >= 0, qPrintable(entry));
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex index = list->model()->index(row, 0);
    // An entry further down may lie outside the visible part of the list. Scrolling first puts its
    // rectangle inside the viewport, where the click can hit it.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    // Waiting for the list to close keeps the next step's events from reaching the popup instead
    // of the dialog.
    QTRY_VERIFY(!list->isVisible());
}

// The kind of step is decided by its separator, tried in the order Return@, '=', ':' and then a
// plain button name. Only the first separator splits the step, so "Combo4=2em" becomes "Combo4"
// and "2em", and "Combo4=" gives an empty text. As '=' comes before ':', a typed text may contain
// a colon.
void takeSteps(QWidget *dialog, const Steps &steps)
{
    for (const QString &step : steps) {
        if (const qsizetype at = step.indexOf(u'@'); step.startsWith(u"Return@")) {
            QTest::keyClick(control<QComboBox>(dialog, step.mid(at + 1)), Qt::Key_Return);
        } else if (const qsizetype equals = step.indexOf(u'='); equals > 0) {
            replaceText(control<QComboBox>(dialog, step.left(equals)), step.mid(equals + 1));
        } else if (const qsizetype colon = step.indexOf(u':'); colon > 0) {
            pick(control<QComboBox>(dialog, step.left(colon)), step.mid(colon + 1));
        } else {
            // QAbstractButton is the common base of radio buttons, check boxes and push buttons,
            // so one lookup serves them all.
            click(control<QAbstractButton>(dialog, step));
        }
        // A failed check inside a helper has only ended that helper. Stopping here keeps later
        // steps from working on a dialog in an unexpected state.
        if (QTest::currentTestFailed())
            return;
    }
}

// The whole block around one rule for the page's body, as the dialog writes it.
QString styleBlock(const QString &rule)
{
    return u"<STYLE TYPE=TEXT/CSS>\r\n<!--\r\n    BODY { " + rule + u" }\r\n-->\r\n</STYLE>";
}

const QString defaultBlock = QStringLiteral(
    "<STYLE TYPE=TEXT/CSS>\r\n"
    "<!--\r\n"
    "    BODY { font-size: 10pt; font-family: Arial; font-weight: normal; text-align: left; "
    "text-indent: 1pt; color: #000000; background: #FFFFFF }\r\n"
    "-->\r\n"
    "</STYLE>");

// Filled by position in braces, so the order of the members matters: the first five follow Combo1
// to Combo5, then come the two option names and the italic flag.
struct Fields
{
    QString font, size, textColour, spacing, background;
    QString weight;      // objectName of the checked weight option
    QString alignment;   // objectName of the checked alignment option
    bool italic = false;
};

void compareFields(QWidget *dialog, const Fields &expected)
{
    QCOMPARE(control<QComboBox>(dialog, QStringLiteral("Combo1"))->currentText(), expected.font);
    QCOMPARE(control<QComboBox>(dialog, QStringLiteral("Combo2"))->currentText(), expected.size);
    QCOMPARE(control<QComboBox>(dialog, QStringLiteral("Combo3"))->currentText(), expected.textColour);
    QCOMPARE(control<QComboBox>(dialog, QStringLiteral("Combo4"))->currentText(), expected.spacing);
    QCOMPARE(control<QComboBox>(dialog, QStringLiteral("Combo5"))->currentText(), expected.background);
    // Every option is checked in both directions. With weight "Option1" and alignment "Option5",
    // those two must be on and Option2, Option3 and Option4 off, which also shows that the two
    // groups work independently.
    for (const char *option : {"Option1", "Option2", "Option3", "Option4", "Option5"}) {
        const QString name = QString::fromLatin1(option);
        QVERIFY2(control<QRadioButton>(dialog, name)->isChecked()
                     == (name == expected.weight || name == expected.alignment),
                 option);
    }
    QCOMPARE(control<QCheckBox>(dialog, QStringLiteral("Check1"))->isChecked(), expected.italic);
}

QStringList entries(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

class StyleEditorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // QtTest calls init() and cleanup() around every data row, not just once per test function.
    void init();
    void cleanup();

    void builder_data();
    void builder();
    void block_data();
    void block();
    void lists();
    void keepsChoicesBetweenOpenings_data();
    void keepsChoicesBetweenOpenings();
    void reset_data();
    void reset();
    void selectionReplaced();

private:
    // Shows the dialog modally, as the main window does at each opening, and lets script work
    // on it; the dialog is only hidden when it closes.
    void openDialog(const std::function<void(QWidget *)> &script);

    std::unique_ptr<QTemporaryDir> configuration;
    std::unique_ptr<QWidget> window;
    // Both raw pointers are owned by the window as its children and are valid only between init()
    // and cleanup().
    DocumentEditor *editor = nullptr;
    StyleSheetEditor *dialog = nullptr;
};

void StyleEditorTest::initTestCase()
{
    configuration = TestSupport::isolateFolders();
}

void StyleEditorTest::init()
{
    window = std::make_unique<QWidget>();
    editor = new DocumentEditor(window.get());
    window->resize(600, 400);
    window->show();
    // The dialog is given a function that returns the editor, not the editor itself. It captures
    // this, so it reads the member at the time of the call.
    dialog = new StyleSheetEditor([this] { return editor; }, window.get());
}

void StyleEditorTest::cleanup()
{
    // Deletes the editor and the dialog along with their parent, so the two pointers are cleared
    // right afterwards and must not be deleted separately.
    window.reset();
    editor = nullptr;
    dialog = nullptr;
}

void StyleEditorTest::openDialog(const std::function<void(QWidget *)> &script)
{
    // QPointer turns null if the dialog is deleted, which lets the checks after exec() tell a
    // hidden dialog from a destroyed one.
    QPointer<StyleSheetEditor> guard = dialog;
    TestSupport::ModalAnswers answers;
    // exec() blocks until the dialog closes, so the script has to be registered before it.
    // Capturing by reference is fine because the script runs while this function is still waiting
    // in exec().
    answers.then([&](QWidget *shown) {
        QCOMPARE(shown, static_cast<QWidget *>(dialog));
        script(shown);
        // A script that failed half-way leaves the dialog up: close it so that exec() returns.
        if (guard && guard->isVisible()) {
            guard->reject();
            QFAIL("the dialog is still open after the script");
        }
    });
    dialog->exec();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QVERIFY2(guard, "the dialog was destroyed when it closed");
    QVERIFY(guard->isHidden());
}

void StyleEditorTest::builder_data()
{
    QTest::addColumn<QString>("spacing");
    QTest::addColumn<QString>("textColour");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("clauses");   // from text-align on

    QTest::newRow("defaults") << "1" << "Nero" << "Bianco"
                              << "text-align: left; text-indent: 1pt; color: #000000; background: #FFFFFF";
    QTest::newRow("a number with a fraction") << "2.5" << "Rosso" << "Giallo"
                                              << "text-align: left; text-indent: 2.5pt; color: #FF0000; background: #FFFF00";
    QTest::newRow("a fraction without its whole") << ".5" << "Blu" << "Grigio"
                                                  << "text-align: left; text-indent: .5pt; color: #0000FF; background: #C0C0C0";
    QTest::newRow("a negative number") << "-3" << "Viola" << "Marrone"
                                       << "text-align: left; text-indent: -3pt; color: #FF00FF; background: #B0E0E6";
    QTest::newRow("zero") << "0" << "Ciano" << "Verde"
                          << "text-align: left; text-indent: 0pt; color: #00FFFF; background: #00FF00";
    QTest::newRow("a length with its unit") << "2em" << "Arancione" << "Nero"
                                            << "text-align: left; text-indent: 2em; color: #FF8040; background: #000000";
    QTest::newRow("a percentage") << "5%" << "Nero" << "Bianco"
                                  << "text-align: left; text-indent: 5%; color: #000000; background: #FFFFFF";
    QTest::newRow("not a number") << "tanto" << "Nero" << "Bianco"
                                  << "text-align: left; text-indent: tanto; color: #000000; background: #FFFFFF";
    QTest::newRow("a number with spaces") << " 4 " << "Nero" << "Bianco"
                                          << "text-align: left; text-indent:  4pt ; color: #000000; background: #FFFFFF";
    QTest::newRow("no spacing") << "" << "Nero" << "Bianco"
                                << "text-align: left;; color: #000000; background: #FFFFFF";
    QTest::newRow("colours not in the table") << "1" << "rosso" << ""
                                              << "text-align: left; text-indent: 1pt; color: ; background: ";
}

void StyleEditorTest::builder()
{
    QFETCH(QString, spacing);
    QFETCH(QString, textColour);
    QFETCH(QString, background);
    QFETCH(QString, clauses);
    StyleSheetOptions options;
    options.spacing = spacing;
    options.textColour = textColour;
    options.background = background;
    QCOMPARE(styleSheetMarkup(options),
             styleBlock(u"font-size: 10pt; font-family: Arial; font-weight: normal; " + clauses));
}

void StyleEditorTest::block_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("untouched") << Steps{} << defaultBlock;
    QTest::newRow("empty spacing") << Steps{"Combo4="}
        << styleBlock("font-size: 10pt; font-family: Arial; font-weight: normal; text-align: left;; color: #000000; background: #FFFFFF");
    QTest::newRow("bold italic") << Steps{"Option2", "Check1"}
        << styleBlock("font-size: 10pt; font-family: Arial; font-weight: bold; font-style: italic; text-align: left; text-indent: 1pt; color: #000000; background: #FFFFFF");
    QTest::newRow("italic ticked and unticked") << Steps{"Check1", "Check1"} << defaultBlock;
    QTest::newRow("bold, then normal again") << Steps{"Option2", "Option1"} << defaultBlock;
    QTest::newRow("centred") << Steps{"Option3"}
        << styleBlock("font-size: 10pt; font-family: Arial; font-weight: normal; text-align: center; text-indent: 1pt; color: #000000; background: #FFFFFF");
    QTest::newRow("right") << Steps{"Option4", "Check1"}
        << styleBlock("font-size: 10pt; font-family: Arial; font-weight: normal; font-style: italic; text-align: right; text-indent: 1pt; color: #000000; background: #FFFFFF");
    QTest::newRow("right, then left again") << Steps{"Option4", "Option5"} << defaultBlock;
    QTest::newRow("colour in lower case") << Steps{"Combo3=nero"}
        << styleBlock("font-size: 10pt; font-family: Arial; font-weight: normal; text-align: left; text-indent: 1pt; color: ; background: #FFFFFF");
    QTest::newRow("colour in lower case, Enter") << Steps{"Combo3=rosso", "Return@Combo3"}
        << styleBlock("font-size: 10pt; font-family: Arial; font-weight: normal; text-align: left; text-indent: 1pt; color: ; background: #FFFFFF");
    QTest::newRow("background not in the list") << Steps{"Combo5=Azzurro"}
        << styleBlock("font-size: 10pt; font-family: Arial; font-weight: normal; text-align: left; text-indent: 1pt; color: #000000; background: ");
    QTest::newRow("colour with a trailing space") << Steps{"Combo3=Rosso "}
        << styleBlock("font-size: 10pt; font-family: Arial; font-weight: normal; text-align: left; text-indent: 1pt; color: ; background: #FFFFFF");
    QTest::newRow("both colours empty") << Steps{"Combo3=", "Combo5="}
        << styleBlock("font-size: 10pt; font-family: Arial; font-weight: normal; text-align: left; text-indent: 1pt; color: ; background: ");
    QTest::newRow("colour name typed exactly") << Steps{"Combo3=Viola", "Combo5=Grigio"}
        << styleBlock("font-size: 10pt; font-family: Arial; font-weight: normal; text-align: left; text-indent: 1pt; color: #FF00FF; background: #C0C0C0");
    QTest::newRow("font and size typed unchecked") << Steps{"Combo1=Mia <Font> & \"co\"", "Combo2=12px"}
        << styleBlock("font-size: 12pxpt; font-family: Mia <Font> & \"co\"; font-weight: normal; text-align: left; text-indent: 1pt; color: #000000; background: #FFFFFF");
    QTest::newRow("empty font and size") << Steps{"Combo1=", "Combo2="}
        << styleBlock("font-size: pt; font-family: ; font-weight: normal; text-align: left; text-indent: 1pt; color: #000000; background: #FFFFFF");
    QTest::newRow("size and spacing from the lists") << Steps{"Combo2:16", "Combo4:8"}
        << styleBlock("font-size: 16pt; font-family: Arial; font-weight: normal; text-align: left; text-indent: 8pt; color: #000000; background: #FFFFFF");
    QTest::newRow("spacing typed") << Steps{"Combo4=2em", "Option2", "Option3"}
        << styleBlock("font-size: 10pt; font-family: Arial; font-weight: bold; text-align: center; text-indent: 2em; color: #000000; background: #FFFFFF");

    // Every colour of the lists, as text colour and, paired with another one, as background.
    const std::pair<const char *, const char *> colours[] = {
        {"Bianco", "FFFFFF"}, {"Nero", "000000"},   {"Ciano", "00FFFF"},     {"Verde", "00FF00"},
        {"Rosso", "FF0000"},  {"Giallo", "FFFF00"}, {"Blu", "0000FF"},       {"Viola", "FF00FF"},
        {"Marrone", "B0E0E6"}, {"Arancione", "FF8040"}, {"Grigio", "C0C0C0"},
    };
    const int count = int(std::size(colours));
    for (int i = 0; i < count; ++i) {
        const auto &[name, value] = colours[i];
        const auto &[backgroundName, backgroundValue] = colours[(i + 3) % count];
        QTest::addRow("picked %s on %s", name, backgroundName)
            << Steps{u"Combo3:" + QLatin1StringView(name), u"Combo5:" + QLatin1StringView(backgroundName)}
            << styleBlock(u"font-size: 10pt; font-family: Arial; font-weight: normal; text-align: left; text-indent: 1pt; color: #"
                          + QLatin1StringView(value) + u"; background: #" + QLatin1StringView(backgroundValue));
    }
}

void StyleEditorTest::block()
{
    QFETCH(Steps, steps);
    QFETCH(QString, expected);

    openDialog([&](QWidget *shown) {
        takeSteps(shown, steps);
        // A step such as Return@Combo3 can close the dialog by itself. click() demands a visible
        // widget and would then fail, so Command2 is pressed only if the dialog is still up.
        if (shown->isVisible())
            click(control<QPushButton>(shown, QStringLiteral("Command2")));
    });
    QCOMPARE(editor->text(), expected);
    // The editor was empty, so the block's length is also the position just behind it: the caret
    // ends up there with nothing selected.
    QCOMPARE(editor->selStart(), expected.size());
    QCOMPARE(editor->selLength(), 0);
}

void StyleEditorTest::lists()
{
    openDialog([&](QWidget *shown) {
        QCOMPARE(shown->windowTitle(), QStringLiteral("Editor di fogli di stile"));
        compareFields(shown, {"Arial", "10", "Nero", "1", "Bianco", "Option1", "Option5", false});

        auto *fonts = control<QComboBox>(shown, QStringLiteral("Combo1"));
        const QStringList listed = entries(fonts);
        QStringList screenFonts = QFontDatabase::families();
        QVERIFY(!screenFonts.isEmpty());
        QVERIFY2(listed.contains(screenFonts.first()), qPrintable(screenFonts.first()));
        QStringList sortedListed = listed;
        sortedListed.sort();
        screenFonts.sort();
        QCOMPARE(sortedListed, screenFonts);
        for (qsizetype i = 1; i < listed.size(); ++i)
            QVERIFY2(QString::compare(listed[i - 1], listed[i], Qt::CaseInsensitive) <= 0, qPrintable(listed[i]));

        const QStringList colours{"Bianco", "Nero", "Ciano", "Verde", "Rosso", "Giallo",
                                  "Blu", "Viola", "Marrone", "Arancione", "Grigio"};
        QCOMPARE(entries(control<QComboBox>(shown, QStringLiteral("Combo3"))), colours);
        QCOMPARE(entries(control<QComboBox>(shown, QStringLiteral("Combo5"))), colours);
        QCOMPARE(entries(control<QComboBox>(shown, QStringLiteral("Combo2"))),
                 QStringList({"2", "4", "6", "8", "10", "12", "14", "16"}));
        QCOMPARE(entries(control<QComboBox>(shown, QStringLiteral("Combo4"))),
                 QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));

        // The first font the platform lists can be chosen like any other.
        takeSteps(shown, Steps{u"Combo1:" + QFontDatabase::families().first()});
        click(control<QPushButton>(shown, QStringLiteral("Command2")));
    });
    QCOMPARE(editor->text(),
             styleBlock(u"font-size: 10pt; font-family: " + QFontDatabase::families().first()
                        + u"; font-weight: normal; text-align: left; text-indent: 1pt; color: #000000; background: #FFFFFF"));
}

void StyleEditorTest::keepsChoicesBetweenOpenings_data()
{
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("insertsAtFirst");

    QTest::newRow("OK") << QStringLiteral("Command2") << true;
    QTest::newRow("Annulla") << QStringLiteral("Command3") << false;
    // An empty button name stands for closing with the Escape key.
    QTest::newRow("Escape") << QString() << false;
}

void StyleEditorTest::keepsChoicesBetweenOpenings()
{
    QFETCH(QString, closing);
    QFETCH(bool, insertsAtFirst);

    const QString block = styleBlock(
        "font-size: 12pt; font-family: Fonte di prova; font-weight: bold; font-style: italic; "
        "text-align: right; text-indent: 3pt; color: #FF0000; background: #FFFF00");
    openDialog([&](QWidget *shown) {
        takeSteps(shown, Steps{"Combo1=Fonte di prova", "Combo2=12", "Option2", "Check1", "Option4",
                               "Combo3:Rosso", "Combo4=3", "Combo5:Giallo"});
        if (closing.isEmpty())
            QTest::keyClick(control<QComboBox>(shown, QStringLiteral("Combo5")), Qt::Key_Escape);
        else
            click(control<QPushButton>(shown, closing));
    });
    QCOMPARE(editor->text(), insertsAtFirst ? block : QString());

    openDialog([&](QWidget *shown) {
        compareFields(shown, {"Fonte di prova", "12", "Rosso", "3", "Giallo", "Option2", "Option4", true});
        click(control<QPushButton>(shown, QStringLiteral("Command2")));
    });
    QCOMPARE(editor->text(), insertsAtFirst ? block + block : block);
}

void StyleEditorTest::reset_data()
{
    QTest::addColumn<Steps>("choices");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("alignment");
    QTest::addColumn<QString>("clauses");

    QTest::newRow("bold, right") << Steps{"Option2", "Option4"} << "Option2" << "Option4"
                                 << "font-weight: bold; text-align: right;";
    // Only the alignment is chosen here, so the weight stays at its initial Option1 and the clause
    // reads normal.
    QTest::newRow("normal, centred") << Steps{"Option3"} << "Option1" << "Option3"
                                     << "font-weight: normal; text-align: center;";
    QTest::newRow("bold, left") << Steps{"Option2"} << "Option2" << "Option5"
                                << "font-weight: bold; text-align: left;";
}

void StyleEditorTest::reset()
{
    QFETCH(Steps, choices);
    QFETCH(QString, weight);
    QFETCH(QString, alignment);
    QFETCH(QString, clauses);

    openDialog([&](QWidget *shown) {
        takeSteps(shown, choices + Steps{"Combo1=Fonte di prova", "Combo2=14", "Check1", "Combo3:Blu",
                                         "Combo4=", "Combo5=Azzurro"});
        click(control<QPushButton>(shown, QStringLiteral("Command1")));
        compareFields(shown, {"Arial", "10", "Nero", "1", "Bianco", weight, alignment, false});
        click(control<QPushButton>(shown, QStringLiteral("Command2")));
    });
    QCOMPARE(editor->text(), styleBlock(u"font-size: 10pt; font-family: Arial; " + clauses
                                        + u" text-indent: 1pt; color: #000000; background: #FFFFFF"));
}

void StyleEditorTest::selectionReplaced()
{
    const QString text = QStringLiteral("<HEAD>\r\nvecchio stile\r\n</HEAD>\r\n");
    editor->setText(text);
    // "<HEAD>" and its line end take 6 + 2 = 8 characters and "vecchio stile" takes 13, so the
    // selection covers 8 up to 21. The text from 21 on, starting with the line end, must survive
    // the replacement.
    editor->setSelStart(8);
    editor->setSelLength(13);
    QCOMPARE(editor->selText(), QStringLiteral("vecchio stile"));

    openDialog([&](QWidget *shown) { click(control<QPushButton>(shown, QStringLiteral("Command2"))); });
    QCOMPARE(editor->text(), text.left(8) + defaultBlock + text.mid(21));
    QCOMPARE(editor->selStart(), 8 + defaultBlock.size());
    QCOMPARE(editor->selLength(), 0);
}

QTEST_MAIN(StyleEditorTest)
#include "tst_styleeditor.moc"
