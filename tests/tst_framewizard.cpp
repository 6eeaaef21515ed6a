// The frame wizard's three windows through the real dialogs: the sizes, the preview, the
// frameset markup for each choice. Long because the steps hand on to each other.

#include "documenteditor.h"
#include "framewizard.h"
#include "unitsupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

// Step-1 entries of one use of the wizard, and what is done in its step-2 window.
struct Scenario
{
    QString source1, source2, name1, name2;
    // The expected markup shows Option1 giving SCROLLING=YES, Option2 NO and Option3 AUTO; Option4
    // to Option6 follow the same order for the second frame. The defaults 3 and 6 therefore both
    // mean AUTO.
    int scrolling1 = 3;   // Option1 to Option3
    int scrolling2 = 6;   // Option4 to Option6
    bool noResize = false;
    bool stacked = false;
    QStringList sizeClicks;                 // step-2 buttons, in order
    // No value leaves the box as the clicks left it, while an empty string clears it, so the two
    // must stay distinguishable.
    std::optional<QString> typed1, typed2;  // typed into the size boxes after the clicks
};

// Looks through the whole tree below the window for a child of this type and name. A missing one
// aborts the test program through qFatal, so callers use the result without a null check.
template <typename T>
T *child(QWidget *window, const QString &name)
{
    T *widget = window->findChild<T *>(name);
    if (!widget)
        qFatal("%s has no %s", qPrintable(window->objectName()), qPrintable(name));
    return widget;
}

// Delivers the click straight to the button widget, unlike clickThroughWindow, which goes by way
// of the window.
void click(QWidget *window, const QString &buttonName)
{
    QTest::mouseClick(child<QPushButton>(window, buttonName), Qt::LeftButton);
}

// Replaces the contents by keystrokes, as a user would: select everything, delete, then type. An
// empty text just leaves the box cleared.
void type(QWidget *window, const QString &boxName, const QString &text)
{
    auto *box = child<QLineEdit>(window, boxName);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    // A failed QCOMPARE returns from this helper alone and the calling test runs on, which is why
    // the longer tests ask currentTestFailed() themselves.
    QCOMPARE(box->text(), text);
}

// A click that arrives like the user's, through the window system, so that a modal window in
// the way stops it.
void clickThroughWindow(QPushButton *button)
{
    QWidget *window = button->window();
    // windowHandle() is null until the window has a native counterpart, so the window must have
    // been shown before. The button's centre is translated into window coordinates because the
    // event is aimed at the window, not at the button.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(window, button->rect().center()));
}

QString boxText(QWidget *window, const QString &boxName)
{
    return child<QLineEdit>(window, boxName)->text();
}

QString option(int number) { return QStringLiteral("Option") + QString::number(number); }

// Puts step 1 into exactly the scenario's state whatever it held before: text is replaced, radio
// buttons are chosen outright, and the check box is compared first.
void fillStepOne(QWidget *form11, const Scenario &s)
{
    type(form11, QStringLiteral("Text1"), s.source1);
    type(form11, QStringLiteral("Text2"), s.source2);
    type(form11, QStringLiteral("Text3"), s.name1);
    type(form11, QStringLiteral("Text4"), s.name2);
    child<QRadioButton>(form11, option(s.scrolling1))->click();
    child<QRadioButton>(form11, option(s.scrolling2))->click();
    auto *noResize = child<QCheckBox>(form11, QStringLiteral("Check1"));
    // A click toggles the box, so it is clicked only when its state differs from the wanted one.
    if (noResize->isChecked() != s.noResize)
        noResize->click();
    // Option8 leads to the stacked layout (ROWS, window Form12), Option7 to the side-by-side one
    // (COLS, window Form10).
    child<QRadioButton>(form11, option(s.stacked ? 8 : 7))->click();
}

// The first frame's preview, as long as the first size is percent: 50 twips per percent across
// the side-by-side preview, 30 down the stacked one, at 15 twips per pixel.
void checkPreview(QWidget *step2, bool stacked, int percent)
{
    auto *first = child<QWidget>(step2, QStringLiteral("Picture1"));
    auto *whole = child<QWidget>(step2, QStringLiteral("Picture2"));
    // Both pictures must start at the same corner. Their positions are mapped to the step-2 window
    // so that the comparison holds whatever their parents are.
    QCOMPARE(first->mapTo(step2, QPoint()), whole->mapTo(step2, QPoint()));
    if (stacked) {
        // For 46 percent this is 46 * 30 / 15 = 92 pixels; the whole preview is 200 pixels high.
        QCOMPARE(first->height(), qRound(percent * 30 / 15.0));
        QCOMPARE(first->width(), qRound(5000 / 15.0));
        QCOMPARE(whole->size(), QSize(qRound(5000 / 15.0), qRound(3000 / 15.0)));
    } else {
        // For 53 percent this is 53 * 50 / 15 = 176.67, rounded to 177 pixels, out of a whole
        // width of 333.
        QCOMPARE(first->width(), qRound(percent * 50 / 15.0));
        QCOMPARE(first->height(), qRound(3255 / 15.0));
        QCOMPARE(whole->size(), QSize(qRound(5000 / 15.0), qRound(3255 / 15.0)));
    }
}

// Builds the expected block. The sizes are strings rather than numbers because the wizard is
// expected to write the box contents as they stand, even "70 " or nothing. The frame lines bring
// their own line ends, and no line end follows the closing tag.
QString frameset(const QString &keyword, const QString &first, const QString &second,
                 bool noResize, const QString &frame1, const QString &frame2)
{
    return keyword + first + u"%, " + second + u"%" + (noResize ? u" NORESIZE" : u"") + u">"
           + u"\r\n" + frame1 + frame2 + u"</FRAMESET>";
}

// The line for a frame with no source and no name: SRC= stays with nothing after it, whereas NAME
// is left out altogether.
QString untouchedFrame() { return QStringLiteral("    <FRAME SRC=") + u" SCROLLING=AUTO" + u">" + u"\r\n"; }

} // namespace

// Lets a Scenario travel through QVariant as a test data column and come back through QFETCH. The
// macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Scenario)

class FrameWizardTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void generates_data();
    void generates();
    void sizeButtons_data();
    void sizeButtons();
    void stepTwoIsNotModal();
    void writesIntoTabSelectedAtGenerate();
    void backKeepsEachWindowsSizes();
    void cancelInsertsNothing();
    void entriesKeptAcrossUses();
    void menuShowsStepOneModallyAfterBack();

private:
    // Step 1 is the FrameWizard object itself; the step-2 windows are looked up by name among the
    // main window's descendants.
    QWidget *form11() const { return wizard; }
    // Works for a window that is hidden too, which the tests use to check that the other layout's
    // window did not open.
    QWidget *step2(bool stacked) const
    {
        return child<QWidget>(mainWindow.get(), stacked ? QStringLiteral("Form12") : QStringLiteral("Form10"));
    }
    // Opens step 1 from the menu, modally, lets script work on it, then presses its "Avanti ->".
    void runStepOne(const std::function<void(QWidget *)> &script,
                    const QString &button = QStringLiteral("Command1"));

    std::unique_ptr<QTemporaryDir> configuration;
    // Stands for the main window: two document editors, one of them the selected tab, and a
    // button that selects the other.
    std::unique_ptr<QWidget> mainWindow;
    // These point at objects belonging to mainWindow, so they are valid only between init() and
    // cleanup(). The variable selected is an alias for one of the two editors.
    DocumentEditor *editor1 = nullptr;
    DocumentEditor *editor2 = nullptr;
    DocumentEditor *selected = nullptr;
    QPushButton *switchTab = nullptr;
    FrameWizard *wizard = nullptr;
};

void FrameWizardTest::initTestCase()
{
    // Kept in a member so that the temporary folder lasts for the whole run and not just for this
    // call.
    configuration = TestSupport::isolateFolders();
}

// Runs before each test function and each data row, so every case starts with empty editors, a new
// wizard and the first tab selected.
void FrameWizardTest::init()
{
    mainWindow = std::make_unique<QWidget>();
    mainWindow->setObjectName(QStringLiteral("Form1"));
    editor1 = new DocumentEditor(mainWindow.get());
    editor2 = new DocumentEditor(mainWindow.get());
    switchTab = new QPushButton(QStringLiteral("Altra scheda"), mainWindow.get());
    auto *layout = new QVBoxLayout(mainWindow.get());
    layout->addWidget(editor1);
    layout->addWidget(editor2);
    layout->addWidget(switchTab);
    selected = editor1;
    connect(switchTab, &QPushButton::clicked, this,
            [this] { selected = selected == editor1 ? editor2 : editor1; });
    // The lambda reads selected each time it is called, so the wizard gets the tab that is current
    // at that moment, not the one current at construction.
    wizard = new FrameWizard([this]() -> SnippetTarget * { return selected; }, mainWindow.get());
    mainWindow->resize(640, 480);
    mainWindow->show();
    // The native window must be on screen before clickThroughWindow can send events to it.
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow.get()));
}

void FrameWizardTest::cleanup()
{
    // Deletes the editors and the button along with their parent, so nothing typed in one case
    // reaches the next.
    mainWindow.reset();
}

void FrameWizardTest::runStepOne(const std::function<void(QWidget *)> &script, const QString &button)
{
    // The answer has to be registered before exec(), which does not return until step 1 closes.
    // For the same reason the lambda may capture the parameters by reference: it runs while this
    // function is still waiting.
    TestSupport::ModalAnswers answers;
    answers.then([&](QWidget *window) {
        QCOMPARE(window, form11());
        script(window);
        // This click is what ends exec(). Command1 goes on to step 2, Command2 cancels.
        click(window, button);
    });
    wizard->exec();
    // Without this check a script that never ran would go unnoticed, along with the comparisons
    // inside it.
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QVERIFY(!wizard->isVisible());
}

void FrameWizardTest::generates_data()
{
    QTest::addColumn<Scenario>("scenario");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("previewPercent");

    QTest::newRow("untouched") << Scenario{}
                               << frameset(u"<FRAMESET COLS="_qs, u"50"_qs, u"50"_qs, false,
                                           untouchedFrame(), untouchedFrame())
                               << 50;

    Scenario stacked;
    stacked.source1 = u"a.htm"_qs;
    stacked.source2 = u"b.htm"_qs;
    stacked.name1 = u"menu"_qs;
    stacked.scrolling1 = 2;
    stacked.scrolling2 = 4;
    stacked.noResize = true;
    stacked.stacked = true;
    // Four clicks take the sizes from 50/50 to 46/54.
    stacked.sizeClicks = QStringList(4, u"Command1"_qs);
    QTest::newRow("stacked, first lowered four times")
        << stacked
        << frameset(u"<FRAMESET ROWS="_qs, u"46"_qs, u"54"_qs, true,
                    u"    <FRAME SRC="_qs + u"a.htm" + u" NAME=" + u"menu" + u" SCROLLING=NO" + u">" + u"\r\n",
                    u"    <FRAME SRC="_qs + u"b.htm" + u" SCROLLING=YES" + u">" + u"\r\n")
        << 46;   // 1380 twips high

    Scenario sideBySide;
    sideBySide.source1 = u"indice.htm"_qs;
    sideBySide.source2 = u"corpo.htm"_qs;
    sideBySide.name1 = u"sinistra"_qs;
    sideBySide.name2 = u"destra"_qs;
    sideBySide.scrolling1 = 1;
    sideBySide.scrolling2 = 5;
    sideBySide.sizeClicks = QStringList(3, u"Command2"_qs);
    QTest::newRow("side by side, both named, first raised three times")
        << sideBySide
        << frameset(u"<FRAMESET COLS="_qs, u"53"_qs, u"47"_qs, false,
                    u"    <FRAME SRC="_qs + u"indice.htm" + u" NAME=" + u"sinistra" + u" SCROLLING=YES" + u">" + u"\r\n",
                    u"    <FRAME SRC="_qs + u"corpo.htm" + u" NAME=" + u"destra" + u" SCROLLING=NO" + u">" + u"\r\n")
        << 53;

    Scenario secondButtons;
    secondButtons.stacked = true;
    secondButtons.scrolling1 = 3;
    secondButtons.scrolling2 = 6;
    // Command3 lowers the second size and Command4 raises it, the first moving the opposite way:
    // 51/49, 52/48, back to 51/49, then 52/48.
    secondButtons.sizeClicks = {u"Command3"_qs, u"Command3"_qs, u"Command4"_qs, u"Command3"_qs};
    QTest::newRow("stacked, second size buttons")
        << secondButtons
        << frameset(u"<FRAMESET ROWS="_qs, u"52"_qs, u"48"_qs, false, untouchedFrame(), untouchedFrame())
        << 52;

    Scenario typed;
    // This click gives 49/51 and sets the preview to 49; the typing that follows changes the boxes
    // alone. The sizes then add up to 60 and are still written unchanged.
    typed.sizeClicks = {u"Command4"_qs};
    typed.typed1 = u"30"_qs;
    typed.typed2 = u"30"_qs;
    QTest::newRow("30 typed into both boxes")
        << typed
        << frameset(u"<FRAMESET COLS="_qs, u"30"_qs, u"30"_qs, false, untouchedFrame(), untouchedFrame())
        << 49;   // the preview keeps the size of the last click

    Scenario asTyped;
    // Quotes, ampersand and angle brackets must come out neither escaped nor wrapped in further
    // quotes.
    asTyped.source1 = u"\"pagina uno.htm\" & <b>"_qs;
    asTyped.name2 = u"x y"_qs;
    asTyped.scrolling2 = 5;
    // The trailing space survives in front of the percent sign, and the cleared second box leaves
    // a bare one, so the tag reads COLS=70 %, %.
    asTyped.typed1 = u"70 "_qs;
    asTyped.typed2 = QString();
    QTest::newRow("everything written as typed")
        << asTyped
        << frameset(u"<FRAMESET COLS="_qs, u"70 "_qs, QString(), false,
                    u"    <FRAME SRC="_qs + u"\"pagina uno.htm\" & <b>" + u" SCROLLING=AUTO" + u">" + u"\r\n",
                    u"    <FRAME SRC="_qs + u" NAME=" + u"x y" + u" SCROLLING=NO" + u">" + u"\r\n")
        << 50;
}

void FrameWizardTest::generates()
{
    QFETCH(Scenario, scenario);
    QFETCH(QString, expected);
    QFETCH(int, previewPercent);

    editor1->setText(u"prima dopo"_qs);
    editor1->setSelStart(6);
    // "prima " is six characters long, so the selection covers exactly the last word.
    editor1->setSelLength(4);   // "dopo" is replaced
    runStepOne([&](QWidget *window) { fillStepOne(window, scenario); });
    QWidget *window = step2(scenario.stacked);
    QVERIFY(window->isVisible());
    QVERIFY(!step2(!scenario.stacked)->isVisible());
    for (const QString &button : scenario.sizeClicks)
        click(window, button);
    if (scenario.typed1)
        type(window, u"Text1"_qs, *scenario.typed1);
    if (scenario.typed2)
        type(window, u"Text2"_qs, *scenario.typed2);
    checkPreview(window, scenario.stacked, previewPercent);
    // checkPreview can return early on a failure without stopping this function, so the test stops
    // here itself.
    if (QTest::currentTestFailed())
        return;

    click(window, u"Command5"_qs);
    QCOMPARE(editor1->text(), u"prima "_qs + expected);
    // The caret ends up right behind the block. The expected length counts each line end as two
    // characters, so the editor must keep both CR and LF.
    QCOMPARE(editor1->selStart(), 6 + expected.size());
    QCOMPARE(editor1->selLength(), 0);
    QCOMPARE(editor2->text(), QString());
    QVERIFY(!window->isVisible());
    QVERIFY(!wizard->isVisible());
}

// Command1 and Command2 are bound by the first size, Command3 and Command4 by the second. In these
// rows a click works only if that size lies from 1 to 99 both before and after the step: 98 may
// rise to 99, but 99 may not rise, and 0 or 100 may not move at all.
void FrameWizardTest::sizeButtons_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("expectedFirst");
    QTest::addColumn<QString>("expectedSecond");
    QTest::addColumn<int>("previewPercent");

    // A refused click must leave the preview alone as well, so these rows expect 50, the starting
    // size, even where the boxes hold 99 and 1.
    const auto unchanged = [](const char *name, const QString &first, const QString &second,
                              const QString &button) {
        QTest::newRow(name) << first << second << button << first << second << 50;
    };
    QTest::newRow("first raised at 98") << u"98"_qs << u"2"_qs << u"Command2"_qs << u"99"_qs << u"1"_qs << 99;
    unchanged("first raised at 99", u"99"_qs, u"1"_qs, u"Command2"_qs);
    unchanged("second lowered at 1", u"99"_qs, u"1"_qs, u"Command3"_qs);
    QTest::newRow("first lowered at 2") << u"2"_qs << u"98"_qs << u"Command1"_qs << u"1"_qs << u"99"_qs << 1;
    unchanged("first lowered at 1", u"1"_qs, u"99"_qs, u"Command1"_qs);
    unchanged("first raised at 0", u"0"_qs, u"100"_qs, u"Command2"_qs);
    unchanged("first lowered at 100", u"100"_qs, u"0"_qs, u"Command1"_qs);
    unchanged("first lowered at 150", u"150"_qs, u"-50"_qs, u"Command1"_qs);
    unchanged("first raised when negative", u"-3"_qs, u"103"_qs, u"Command2"_qs);
    QTest::newRow("second raised at 98") << u"2"_qs << u"98"_qs << u"Command4"_qs << u"1"_qs << u"99"_qs << 1;
    unchanged("second raised at 99", u"1"_qs, u"99"_qs, u"Command4"_qs);
    QTest::newRow("second lowered at 2") << u"98"_qs << u"2"_qs << u"Command3"_qs << u"99"_qs << u"1"_qs << 99;
    unchanged("second lowered at 100", u"0"_qs, u"100"_qs, u"Command3"_qs);
    unchanged("second raised at 0", u"100"_qs, u"0"_qs, u"Command4"_qs);
    // Each box moves by one from its own value; the second is not recalculated as 100 minus the
    // first, which would give 51 here instead of 8.
    QTest::newRow("sum other than 100") << u"50"_qs << u"7"_qs << u"Command1"_qs << u"49"_qs << u"8"_qs << 49;
    // Spaces are ignored when the size is read and gone once the new number is written back.
    QTest::newRow("spaces around a size") << u" 40"_qs << u"60 "_qs << u"Command2"_qs << u"41"_qs << u"59"_qs << 41;
    // The second size's buttons move the first one whatever it holds; the preview stays within
    // its frame.
    QTest::newRow("first beyond 100") << u"150"_qs << u"50"_qs << u"Command3"_qs << u"151"_qs << u"49"_qs << 100;
    QTest::newRow("first below 0") << u"-5"_qs << u"50"_qs << u"Command4"_qs << u"-6"_qs << u"51"_qs << 0;
    // Text that is not a whole number in either box makes every size button do nothing.
    unchanged("letters in the second box", u"50"_qs, u"abc"_qs, u"Command1"_qs);
    unchanged("empty first box", QString(), u"50"_qs, u"Command4"_qs);
    // 40000 exceeds 32767, the largest signed 16-bit number, so it counts as no number although it
    // consists of digits.
    unchanged("beyond 16 bits", u"50"_qs, u"40000"_qs, u"Command2"_qs);
    unchanged("decimal point", u"50.5"_qs, u"49.5"_qs, u"Command3"_qs);
}

void FrameWizardTest::sizeButtons()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, button);
    QFETCH(QString, expectedFirst);
    QFETCH(QString, expectedSecond);
    QFETCH(int, previewPercent);

    // Each layout has its own step-2 window with its own boxes and preview, so the same row is run
    // through both.
    for (const bool stacked : {false, true}) {
        runStepOne([&](QWidget *window) { child<QRadioButton>(window, option(stacked ? 8 : 7))->click(); });
        QWidget *window = step2(stacked);
        QVERIFY(window->isVisible());
        type(window, u"Text1"_qs, first);
        type(window, u"Text2"_qs, second);
        // Typing moves neither the other box nor the preview.
        QCOMPARE(boxText(window, u"Text1"_qs), first);
        checkPreview(window, stacked, 50);
        click(window, button);
        QCOMPARE(boxText(window, u"Text1"_qs), expectedFirst);
        QCOMPARE(boxText(window, u"Text2"_qs), expectedSecond);
        checkPreview(window, stacked, previewPercent);
        // Command7 closes step 2 without inserting, which leaves the wizard ready for the next
        // layout and the editor empty for the final check.
        click(window, u"Command7"_qs);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(editor1->text(), QString());
}

void FrameWizardTest::stepTwoIsNotModal()
{
    runStepOne([&](QWidget *window) {
        // Step 1 from the menu blocks the main window.
        QCOMPARE(QApplication::activeModalWidget(), window);
        clickThroughWindow(switchTab);
        // The button flips between the tabs, so an unchanged selection shows that the modal window
        // stopped the click.
        QCOMPARE(selected, editor1);
    });
    QWidget *window = step2(false);
    QVERIFY(window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    clickThroughWindow(switchTab);
    QCOMPARE(selected, editor2);

    // Step 1 reached back through "<- Indietro" leaves the main window usable too.
    click(window, u"Command6"_qs);
    QVERIFY(!window->isVisible());
    QVERIFY(wizard->isVisible());
    QVERIFY(!wizard->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    clickThroughWindow(switchTab);
    // The previous click had selected the second editor, so being back at the first proves that
    // this click arrived.
    QCOMPARE(selected, editor1);
}

void FrameWizardTest::writesIntoTabSelectedAtGenerate()
{
    editor2->setText(u"abXYZcd"_qs);
    editor2->setSelStart(2);
    // Selects "XYZ", so that the block should land between "ab" and "cd".
    editor2->setSelLength(3);
    runStepOne([](QWidget *window) { type(window, u"Text1"_qs, u"a.htm"_qs); });
    QCOMPARE(selected, editor1);
    // The user selects another tab while step 2 is up.
    clickThroughWindow(switchTab);
    // Step 2 was opened while the first editor was selected; the block must still go to the
    // second, because the target counts when Command5 is pressed.
    click(step2(false), u"Command5"_qs);

    const QString block = frameset(u"<FRAMESET COLS="_qs, u"50"_qs, u"50"_qs, false,
                                   u"    <FRAME SRC=a.htm SCROLLING=AUTO>\r\n"_qs, untouchedFrame());
    QCOMPARE(editor2->text(), u"ab"_qs + block + u"cd");
    QCOMPARE(editor2->selStart(), 2 + block.size());
    QCOMPARE(editor2->selLength(), 0);
    QCOMPARE(editor1->text(), QString());
}

void FrameWizardTest::backKeepsEachWindowsSizes()
{
    runStepOne([](QWidget *window) {
        type(window, u"Text1"_qs, u"uno.htm"_qs);
        child<QCheckBox>(window, u"Check1"_qs)->click();
    });
    QWidget *sideBySide = step2(false);
    // Five clicks bring this window to 45/55, values the stacked window must not take over.
    for (int i = 0; i < 5; ++i)
        click(sideBySide, u"Command1"_qs);
    click(sideBySide, u"Command6"_qs);
    QVERIFY(!sideBySide->isVisible());
    QVERIFY(wizard->isVisible());
    QCOMPARE(boxText(wizard, u"Text1"_qs), u"uno.htm"_qs);
    QVERIFY(child<QCheckBox>(wizard, u"Check1"_qs)->isChecked());
    QVERIFY(child<QRadioButton>(wizard, u"Option7"_qs)->isChecked());

    child<QRadioButton>(wizard, u"Option8"_qs)->click();
    // Step 1 came back through Command6 without modality, so its button is clicked directly;
    // runStepOne would open it anew through exec().
    click(wizard, u"Command1"_qs);
    QVERIFY(!wizard->isVisible());
    QWidget *stacked = step2(true);
    QVERIFY(stacked->isVisible());
    QVERIFY(!sideBySide->isVisible());
    QCOMPARE(boxText(stacked, u"Text1"_qs), u"50"_qs);
    QCOMPARE(boxText(stacked, u"Text2"_qs), u"50"_qs);
    checkPreview(stacked, true, 50);
    // The hidden window still holds its own sizes after the other layout was opened.
    QCOMPARE(boxText(sideBySide, u"Text1"_qs), u"45"_qs);
    QCOMPARE(boxText(sideBySide, u"Text2"_qs), u"55"_qs);
    checkPreview(sideBySide, false, 45);

    // The markup combines the sizes of the window whose button is pressed with the step-1 entries,
    // including NORESIZE from the check box set before going back.
    click(stacked, u"Command5"_qs);
    QCOMPARE(editor1->text(),
             frameset(u"<FRAMESET ROWS="_qs, u"50"_qs, u"50"_qs, true,
                      u"    <FRAME SRC=uno.htm SCROLLING=AUTO>\r\n"_qs, untouchedFrame()));
}

void FrameWizardTest::cancelInsertsNothing()
{
    // Command2 cancels in step 1, so neither step-2 window may open. The second use below cancels
    // in step 2 instead.
    runStepOne([](QWidget *window) { type(window, u"Text1"_qs, u"a.htm"_qs); }, u"Command2"_qs);
    QVERIFY(!step2(false)->isVisible());
    QVERIFY(!step2(true)->isVisible());

    runStepOne([](QWidget *) {});
    click(step2(false), u"Command7"_qs);
    QVERIFY(!step2(false)->isVisible());
    QVERIFY(!wizard->isVisible());
    QCOMPARE(editor1->text(), QString());
    QCOMPARE(editor2->text(), QString());
}

void FrameWizardTest::entriesKeptAcrossUses()
{
    Scenario s;
    s.source1 = u"a.htm"_qs;
    s.source2 = u"b.htm"_qs;
    s.name1 = u"su"_qs;
    s.name2 = u"giu"_qs;
    s.scrolling1 = 1;
    s.scrolling2 = 5;
    s.noResize = true;
    s.stacked = true;
    runStepOne([&](QWidget *window) { fillStepOne(window, s); });
    // A QPointer turns null when its object is deleted, so the later check can tell whether both
    // windows outlived the first use.
    const QPointer<QWidget> stacked = step2(true);
    const QPointer<QWidget> sideBySide = step2(false);
    click(stacked, u"Command1"_qs);
    click(stacked, u"Command1"_qs);
    click(stacked, u"Command5"_qs);
    const QString first = editor1->text();

    // The script changes nothing, so the second block is produced from what step 1 remembered.
    runStepOne([&](QWidget *window) {
        QCOMPARE(boxText(window, u"Text1"_qs), s.source1);
        QCOMPARE(boxText(window, u"Text2"_qs), s.source2);
        QCOMPARE(boxText(window, u"Text3"_qs), s.name1);
        QCOMPARE(boxText(window, u"Text4"_qs), s.name2);
        QVERIFY(child<QRadioButton>(window, option(s.scrolling1))->isChecked());
        QVERIFY(child<QRadioButton>(window, option(s.scrolling2))->isChecked());
        QVERIFY(child<QCheckBox>(window, u"Check1"_qs)->isChecked());
        QVERIFY(child<QRadioButton>(window, option(8))->isChecked());
    });
    QVERIFY(stacked && sideBySide);
    QCOMPARE(step2(true), stacked.data());
    // The two clicks of the first use, 50 to 48, are still in effect when the window opens again.
    QCOMPARE(boxText(stacked, u"Text1"_qs), u"48"_qs);
    QCOMPARE(boxText(stacked, u"Text2"_qs), u"52"_qs);
    checkPreview(stacked, true, 48);
    click(stacked, u"Command5"_qs);
    // After the first insertion the caret stands behind the block with nothing selected, so the
    // second, identical block follows it directly and replaces nothing.
    QCOMPARE(editor1->text(), first + first);
    QVERIFY(first.startsWith(u"<FRAMESET ROWS=48%, 52% NORESIZE>\r\n"));
}

void FrameWizardTest::menuShowsStepOneModallyAfterBack()
{
    runStepOne([](QWidget *) {});
    // Going back leaves step 1 visible but not modal, the state from which the menu entry is tried
    // next.
    click(step2(false), u"Command6"_qs);
    QVERIFY(wizard->isVisible());
    QVERIFY(!wizard->isModal());
    // The menu entry again while step 1 is up without modality: it comes up modal.
    runStepOne([](QWidget *window) { QCOMPARE(QApplication::activeModalWidget(), window); });
    QVERIFY(step2(false)->isVisible());
}

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FrameWizardTest)
#include "tst_framewizard.moc"
