/*
 * Drives a ColourPalette placed between a DocumentEditor and a line edit, and checks what its
 * swatches and colour command insert into the editor. Window, editor and line edit are built once
 * for the run, while init() replaces the palette before each test or data row, so the colour a
 * palette holds cannot leak into the next. Focus starts in the line edit, which shows that a
 * swatch leaves focus alone and that the colour command moves it to the editor. Dialog tests go
 * through runColourCommand(), which queues the answer before it clicks.
 */
#include "colourpalette.h"
#include "documenteditor.h"
#include "unitsupport.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString sampleText = QStringLiteral("abcdef");

// Answers the colour dialog: checks the colour it opened with, then chooses a colour or
// cancels.
TestSupport::ModalAnswers::Action answerColourDialog(std::optional<QColor> choice, QColor *openedWith,
                                                     bool *nonNative)
{
    // The two pointers are captured as they are, so the variables behind them must live until the
    // dialog has been answered.
    return [choice, openedWith, nonNative](QWidget *widget) {
        auto *dialog = qobject_cast<QColorDialog *>(widget);
        // A failed check returns from the lambda before nonNative is written; it stays false and
        // runColourCommand() returns its error text.
        QVERIFY2(dialog, widget->metaObject()->className());
        *openedWith = dialog->currentColor();
        *nonNative = dialog->testOption(QColorDialog::DontUseNativeDialog);
        if (choice) {
            dialog->setCurrentColor(*choice);
            dialog->accept();
        } else {
            dialog->reject();
        }
    };
}

} // namespace

class PaletteTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void layout();
    void swatch_data();
    void swatch();
    void colourCommand_data();
    void colourCommand();
    void cancelledFirstShowing();
    void cancelledLaterShowing();
    void cleanupTestCase();

private:
    // Runs the colour command once with the dialog answered as given; returns the text it
    // inserted into an empty editor and the colour the dialog opened with.
    QString runColourCommand(std::optional<QColor> choice, QColor *openedWith);
    void activate();

    // A QTemporaryDir removes its folder when destroyed by default, so it is held here for the
    // whole run.
    std::unique_ptr<QTemporaryDir> config;
    // Owns the editor, the line edit and the palette through Qt parenthood; the raw pointers below
    // are valid only while it lives.
    std::unique_ptr<QWidget> window;
    DocumentEditor *editor = nullptr;
    QLineEdit *other = nullptr;
    ColourPalette *palette = nullptr;
};

void PaletteTest::initTestCase()
{
    config = TestSupport::isolateFolders();
    window = std::make_unique<QWidget>();
    window->resize(600, 300);
    auto *column = new QVBoxLayout(window.get());
    editor = new DocumentEditor(window.get());
    column->addWidget(editor, 1);
    other = new QLineEdit(window.get());
    column->addWidget(other);
    window->show();
    activate();
}

void PaletteTest::activate()
{
    // A closed modal dialog leaves no window active offscreen, where no window manager hands
    // the activation back.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        // On failure this returns from activate() only; the caller carries on, with the test
        // already marked as failed.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
}

// Every test starts with a palette of its own, as at the start of a run.
void PaletteTest::init()
{
    // Deleting the old palette also takes it out of the layout, so index 1 is again the place
    // between editor and line edit. Before the first test the pointer is null, which delete
    // accepts.
    delete palette;
    palette = new ColourPalette([this] { return editor; }, window.get());
    static_cast<QVBoxLayout *>(window->layout())->insertWidget(1, palette);
    // The window is already on screen, so its own show() cannot bring up this new child.
    palette->show();
    activate();
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
}

void PaletteTest::cleanupTestCase()
{
    window.reset();
}

void PaletteTest::layout()
{
    QCOMPARE(palette->objectName(), QStringLiteral("Palette"));
    QTRY_VERIFY(palette->findChild<QWidget *>(QStringLiteral("Command1"))->isVisible());
    QWidget *previous = nullptr;
    for (int i = 1; i <= 16; ++i) {
        auto *swatch = palette->findChild<QAbstractButton *>(QStringLiteral("Picture%1").arg(i));
        QVERIFY(swatch);
        QVERIFY(swatch->isVisible());
        QCOMPARE(swatch->width(), swatch->height());
        QVERIFY(swatch->width() >= 13 && swatch->width() <= 20);
        // swatch() depends on this: a click must not take the focus from the line edit.
        QCOMPARE(swatch->focusPolicy(), Qt::NoFocus);
        if (previous) {
            QCOMPARE(swatch->y(), previous->y());
            // The comparison is strict, so neighbours need a gap: a swatch 16 wide at x 0 puts the
            // next one at 17 or beyond.
            QVERIFY(swatch->x() > previous->x() + previous->width());
        }
        previous = swatch;
    }
    auto *command = palette->findChild<QAbstractButton *>(QStringLiteral("Command1"));
    QVERIFY(command);
    QCOMPARE(command->text(), QStringLiteral("C"));
    // After the loop, previous is Picture16, the last swatch in the row.
    QVERIFY(command->x() > previous->x() + previous->width());
    QVERIFY(command->height() <= 2 * previous->height());
}

void PaletteTest::swatch_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QColor>("shown");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("selection");

    // Shown and inserted colours are separate because they differ for swatches 10, 12, 13 and 16:
    // number 10 is drawn as 400000 but inserts #800000. Each swatch gives two rows, 32 in all.
    const struct
    {
        int number;
        QRgb shown;
        const char *inserted;
    } swatches[] = {
        {1, 0xFFFFFF, "#FFFFFF"}, {2, 0x000000, "#000000"}, {3, 0xFF0000, "#FF0000"},
        {4, 0x0000FF, "#0000FF"}, {5, 0xFFFF00, "#FFFF00"}, {6, 0x00FF00, "#00FF00"},
        {7, 0x00FFFF, "#00FFFF"}, {8, 0xC0C0C0, "#C0C0C0"}, {9, 0xFF00FF, "#FF00FF"},
        {10, 0x400000, "#800000"}, {11, 0x000080, "#000080"}, {12, 0xFFC0FF, "#DEBAE2"},
        {13, 0xC0C0FF, "#AFACF4"}, {14, 0xFF8000, "#FF8000"}, {15, 0x808080, "#808080"},
        {16, 0x004000, "#004040"},
    };
    for (const auto &s : swatches)
        for (const bool selection : {false, true})
            QTest::addRow("Picture%d%s", s.number, selection ? " over a selection" : "")
                << s.number << QColor(s.shown) << QString::fromLatin1(s.inserted) << selection;
}

void PaletteTest::swatch()
{
    QFETCH(int, number);
    QFETCH(QColor, shown);
    QFETCH(QString, inserted);
    QFETCH(bool, selection);

    auto *swatch = palette->findChild<QAbstractButton *>(QStringLiteral("Picture%1").arg(number));
    QVERIFY(swatch);
    QTRY_VERIFY(swatch->isVisible());
    const QImage picture = swatch->grab().toImage();
    // The centre pixel is sampled to stay clear of any frame at the edges.
    QCOMPARE(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)), shown);

    editor->setText(sampleText);
    // With a selection, "bcde" is selected, so "#FF0000" gives "a#FF0000f"; without one the cursor
    // stands after "abc", giving "abc#FF0000def".
    editor->setSelStart(selection ? 1 : 3);
    if (selection)
        editor->setSelLength(4);
    QTest::mouseClick(swatch, Qt::LeftButton);

    const QString expected = selection ? QString(u'a' + inserted + u'f')
                                       : QString(QStringLiteral("abc") + inserted + QStringLiteral("def"));
    QCOMPARE(editor->text(), expected);
    // The inserted code is seven characters long, so the cursor ends at 8 or 10, just behind it.
    QCOMPARE(editor->selStart(), (selection ? 1 : 3) + 7);
    QCOMPARE(editor->selLength(), 0);
    QVERIFY(other->hasFocus());
}

QString PaletteTest::runColourCommand(std::optional<QColor> choice, QColor *openedWith)
{
    editor->setText(QString());
    bool nonNative = false;
    TestSupport::ModalAnswers answers;
    answers.then(answerColourDialog(choice, openedWith, &nonNative));
    auto *command = palette->findChild<QAbstractButton *>(QStringLiteral("Command1"));
    // The QVERIFY macros return no value and cannot be used in a function returning QString; the
    // error text fails the caller's comparison instead.
    if (!command)
        return QStringLiteral("no Command1");
    command->click();
    if (!answers.allUsed() || !answers.unexpected.isEmpty() || !nonNative)
        return QStringLiteral("the colour dialog was not Qt's own, or not shown once");
    return editor->text();
}

void PaletteTest::colourCommand_data()
{
    QTest::addColumn<QColor>("choice");
    QTest::addColumn<QString>("inserted");

    QTest::newRow("pure red") << QColor(255, 0, 0) << "#FF0000";
    QTest::newRow("pure blue") << QColor(0, 0, 255) << "#0000FF";
    QTest::newRow("black") << QColor(0, 0, 0) << "#000000";
    QTest::newRow("no red") << QColor(0x00, 0x7A, 0xC3) << "#007AC3";
    // Each component below 0x10 must keep its leading zero; without padding this would come out as
    // #A5F.
    QTest::newRow("small components") << QColor(0x0A, 0x05, 0x0F) << "#0A050F";
    QTest::newRow("white") << QColor(255, 255, 255) << "#FFFFFF";
}

void PaletteTest::colourCommand()
{
    QFETCH(QColor, choice);
    QFETCH(QString, inserted);

    QColor openedWith;
    QCOMPARE(runColourCommand(choice, &openedWith), inserted);
    // The first showing opens with the dialog's own initial colour.
    QCOMPARE(openedWith, QColorDialog().currentColor());
    QCOMPARE(editor->selStart(), 7);
    // hasFocus() is true only in an active window, so activation has to come first.
    activate();
    QVERIFY(editor->hasFocus());
}

void PaletteTest::cancelledFirstShowing()
{
    QColor openedWith;
    // Cancelling still inserts a code: with no colour chosen yet, it is black.
    QCOMPARE(runColourCommand(std::nullopt, &openedWith), QStringLiteral("#000000"));
    activate();
    QVERIFY(editor->hasFocus());
    // The next showing starts from black, the colour still held.
    QCOMPARE(runColourCommand(QColor(0x12, 0x34, 0x56), &openedWith), QStringLiteral("#123456"));
    QCOMPARE(openedWith, QColor(Qt::black));
}

void PaletteTest::cancelledLaterShowing()
{
    QColor openedWith;
    QCOMPARE(runColourCommand(QColor(0x12, 0x34, 0x56), &openedWith), QStringLiteral("#123456"));
    // Cancelling inserts the colour held from the previous choice, here 123456, and leaves it in
    // place for the next showing.
    QCOMPARE(runColourCommand(std::nullopt, &openedWith), QStringLiteral("#123456"));
    QCOMPARE(openedWith, QColor(0x12, 0x34, 0x56));
    QCOMPARE(runColourCommand(QColor(0xFE, 0xDC, 0xBA), &openedWith), QStringLiteral("#FEDCBA"));
    QCOMPARE(openedWith, QColor(0x12, 0x34, 0x56));
    QCOMPARE(runColourCommand(std::nullopt, &openedWith), QStringLiteral("#FEDCBA"));
    QCOMPARE(openedWith, QColor(0xFE, 0xDC, 0xBA));
    activate();
    QVERIFY(editor->hasFocus());
}

QTEST_MAIN(PaletteTest)
#include "tst_palette.moc"
