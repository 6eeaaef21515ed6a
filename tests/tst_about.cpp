/*
 * Checks the About box and the help page by driving real widgets and comparing them with the
 * tables the program is built from. Two ways of showing the box are used: openDialog() shows it
 * without modality for tests that click in it, while freshAtEveryOpening() goes through the modal
 * call and answers from a handler queued beforehand. Launches are observed through a script or a
 * FakeDesktop that notes its arguments, and since these are other processes the checks poll for
 * the result. The help page tests rebuild the expected table rows as HTML and look for them in the
 * page's text. The isolated configuration must be in place before the shared parent window is
 * made.
 */
#include "aboutdialog.h"
#include "fakedesktop.h"
#include "helppage.h"
#include "mainwindow.h"
#include "menutables.h"
#include "palettetable.h"
#include "testsupport.h"
#include "toolbartables.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

// The address the button is expected to pass on; the comparisons are exact, so the final slash
// counts.
const QString homePage = QStringLiteral("https://quillora.example.org/");

// A stand-in browser: records how many arguments it got, then each one, one a line.
struct RecordingBrowser
{
    // Must stay declared before program and record, whose initialisers call it: members are
    // initialised in declaration order. The folder goes with the object, so a recorder has to
    // outlive the launches it watches.
    QTemporaryDir dir;
    QString program = dir.filePath(QStringLiteral("browser.sh"));
    QString record = dir.filePath(QStringLiteral("record.txt"));

    RecordingBrowser()
    {
        // Both redirections append, so a second run adds to the first instead of replacing it.
        // Writing the count first tells one argument holding a space from two arguments. One
        // launch with the home page leaves the lines "1" and the address.
        TestSupport::writeBytes(program, "#!/bin/sh\n"
                                         "printf '%s\\n' \"$#\" >> \"" + record.toUtf8() + "\"\n"
                                         "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" + record.toUtf8() + "\"; done\n");
        // The script is started by its path, which needs the execute permission.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Drops the last line's newline before splitting, or the list would end with an empty string:
    // "1\nx\n" gives "1" and "x". No text gives an empty list, where split() would give a list of
    // one empty string.
    QStringList recorded() const
    {
        QString text = QString::fromUtf8(TestSupport::readBytes(record));
        if (text.endsWith(u'\n'))
            text.chop(1);
        return text.isEmpty() ? QStringList() : text.split(u'\n');
    }
};

// Removes every ampersand, so "&File" becomes "File"; a doubled one, which Qt shows as a literal
// ampersand, would vanish as well.
QString withoutAccessKey(const char *caption)
{
    return QString::fromUtf8(caption).remove(u'&');
}

// As the page writes program text: markup characters escaped, quotes as they are, each line
// break of a snippet as a <br>.
QString htmlOf(const QString &text)
{
    // The ampersand has to be replaced first, or those of the entities added after it would be
    // escaped again: "<B>" must become "&lt;B&gt;", not "&amp;lt;B&amp;gt;". The copy is there
    // because replace() changes the string it is called on. Only CR LF pairs become <br>; a lone
    // newline stays.
    return QString(text)
        .replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"))
        .replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
}

// For the captions, tooltips and snippets the tables keep as char strings, read as UTF-8.
QString htmlOf(const char *text)
{
    return htmlOf(QString::fromUtf8(text));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls the one ending in _data
// first to fill the rows its namesake is run with. The tests share only the two members at the
// end.
class AboutTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void freshAtEveryOpening_data();
    void freshAtEveryOpening();
    void layout();
    void authorsText();
    void visitHomePage_data();
    void visitHomePage();
    void pictureJoke();
    void pictureCursor();

    void helpPagePath();
    void launchHelp_data();
    void launchHelp();
    void helpPageDescribesMenus();
    void helpPageDescribesToolbarsAndPalette();

private:
    AboutDialog *openDialog(const QString &explorerPath);
    QString helpPage() const;

    // Held for the whole run: the temporary folders are removed when this is destroyed.
    std::unique_ptr<QTemporaryDir> config;
    // Passed as parent to the About boxes. freshAtEveryOpening() counts the boxes among its
    // children, so a test that leaves one open would upset that count.
    std::unique_ptr<QWidget> window;
};

void AboutTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
    window = std::make_unique<QWidget>();
    window->resize(800, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void AboutTest::cleanupTestCase()
{
    window.reset();
}

// Shown without modality, so the test can click in it; the About command shows it modally.
AboutDialog *AboutTest::openDialog(const QString &explorerPath)
{
    // No test deletes the dialog. The callers keep it in a QPointer, press "OK" and wait for the
    // pointer to become null, which also checks that closing destroys it. A dialog that is not
    // exposed in time only gives a warning and is returned all the same.
    auto *dialog = new AboutDialog(explorerPath, window.get());
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog))
        qWarning("About box not exposed");
    return dialog;
}

QString AboutTest::helpPage() const
{
    return QString::fromUtf8(TestSupport::readBytes(HelpPage::helpPagePath()));
}

void AboutTest::freshAtEveryOpening_data()
{
    QTest::addColumn<QString>("way");   // how the dialog is closed
    QTest::newRow("OK") << QStringLiteral("ok");
    QTest::newRow("Esc") << QStringLiteral("esc");
    QTest::newRow("window manager") << QStringLiteral("close");
}

// Opens the box twice for each way of closing it, so that the second pass would meet whatever the
// first left behind.
void AboutTest::freshAtEveryOpening()
{
    QFETCH(QString, way);
    QList<QPointer<AboutDialog>> shown;
    bool stayedOpen = false;
    TestSupport::ModalAnswers answers;
    for (int opening = 0; opening < 2; ++opening) {
        // Queued before showAbout(), which returns only once the box is closed; nothing after that
        // call could press a button. The handler works on this function's locals by reference,
        // which is sound because it runs within that call.
        answers.then([&](QWidget *w) {
            auto *dialog = qobject_cast<AboutDialog *>(w);
            QVERIFY2(dialog, w->metaObject()->className());
            shown << dialog;
            QVERIFY(dialog->isModal());
            // A box left over from the first pass would make this two.
            QCOMPARE(window->findChildren<AboutDialog *>().size(), 1);
            // "OK", Esc and the window manager's close all close it.
            if (way == u"ok")
                dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            else if (way == u"esc")
                QTest::keyClick(dialog, Qt::Key_Escape);
            else
                dialog->close();   // what the window manager asks for
            // The pointer is tested first because closing may already have destroyed the dialog.
            // The outcome is kept in a flag and checked after the command returns; the click below
            // sees to it that it does return.
            stayedOpen = shown.last() && shown.last()->isVisible();
            if (stayedOpen)   // out by "OK", so that the command returns
                shown.last()->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        });
        AboutDialog::showAbout(QString(), window.get());
        QVERIFY(!stayedOpen);
        QVERIFY(answers.unexpected.isEmpty());
        // One box per pass: 1 after the first, 2 after the second. This also guards the last()
        // that follows against an empty list.
        QCOMPARE(shown.size(), opening + 1);
        // Destroyed by the time the command ends.
        QVERIFY(shown.last().isNull());
        // The null pointer accounts for the box the handler saw; this one shows that no other was
        // left under the window.
        QVERIFY(window->findChildren<AboutDialog *>().isEmpty());
    }
    QVERIFY(answers.allUsed());
}

void AboutTest::layout()
{
    QPointer<AboutDialog> dialog = openDialog(QString());
    QCOMPARE(dialog->objectName(), QStringLiteral("Form14"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("About"));
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    // Equal limits mean the box cannot be resized.
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QVERIFY(dialog->width() >= 375 && dialog->height() >= 155);

    auto *logo = dialog->findChild<QWidget *>(QStringLiteral("Picture1"));
    auto *picture = dialog->findChild<QWidget *>(QStringLiteral("Picture2"));
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("Command1"));
    auto *visit = dialog->findChild<QPushButton *>(QStringLiteral("Command2"));
    auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(logo && picture && ok && visit && text);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(visit->text(), QStringLiteral("Visita il mio sito"));
    QCOMPARE(logo->size(), QSize(184, 84));
    QCOMPARE(picture->size(), QSize(64, 64));

    // Logo at the top left, the square picture below it, the two buttons to its right one above
    // the other, the text box over the right half.
    const auto at = [&](QWidget *w) { return QRect(w->mapTo(dialog, QPoint(0, 0)), w->size()); };
    QVERIFY(at(logo).left() < 12 && at(logo).top() < 12);
    // QRect's right() and bottom() name the last pixel inside, not the first one past it: a logo
    // 184 wide at x = 8 has right() 191, so the buttons below may reach 199.
    QVERIFY(at(picture).top() >= at(logo).bottom());
    QVERIFY(at(picture).left() < at(logo).center().x());
    QVERIFY(at(ok).left() >= at(picture).right() && at(visit).left() >= at(picture).right());
    QVERIFY(at(ok).bottom() <= at(visit).top());
    QVERIFY(at(ok).right() <= at(logo).right() + 8 && at(visit).right() <= at(logo).right() + 8);
    QVERIFY(at(text).left() > at(logo).right());
    QVERIFY(at(text).right() > dialog->width() - 12);
    // Two fifths, in whole numbers: a dialog 375 wide needs a text box of at least 150.
    QVERIFY(at(text).width() >= dialog->width() * 2 / 5);
    // Nothing cut off.
    QVERIFY(visit->width() >= visit->sizeHint().width());
    QVERIFY(dialog->rect().contains(at(visit)) && dialog->rect().contains(at(text)));

    ok->click();
    // Polled, because the dialog may be destroyed only when control is back in the event loop,
    // after click() has returned.
    QTRY_VERIFY(dialog.isNull());
}

void AboutTest::authorsText()
{
    QPointer<AboutDialog> dialog = openDialog(QString());
    auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(text->verticalScrollBar()->isVisible());
    const QString authors = text->toPlainText();
    QVERIFY(authors.contains(QStringLiteral("Quillora v1.00")));
    QVERIFY(authors.contains(QStringLiteral("Quillora, editor per l'HTML scritto a mano")));
    QVERIFY(authors.contains(QStringLiteral("Gli sviluppatori di Quillora")));
    QVERIFY(authors.contains(QStringLiteral("gratuito")));
    // Read-only: typing changes nothing.
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("xyz"));
    QCOMPARE(text->toPlainText(), authors);
    dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QTRY_VERIFY(dialog.isNull());
}

// The kinds are the words visitHomePage() branches on. "desktop" and "empty" both leave the
// browser path empty and differ only in whether the desktop has a web browser.
void AboutTest::visitHomePage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("recording browser") << "recorder";
    QTest::newRow("empty path, the desktop's web browser") << "desktop";
    QTest::newRow("empty path, no web browser on the desktop") << "empty";
    QTest::newRow("no such program") << "missing";
    QTest::newRow("file that is not a program") << "not executable";
    QTest::newRow("folder") << "folder";
}

// Clicks the home page button twice for each kind of browser path. The second click shows that the
// first, whether it worked or failed, left the dialog usable.
void AboutTest::visitHomePage()
{
    QFETCH(QString, kind);
    RecordingBrowser browser;
    QString path;
    if (kind == u"recorder")
        path = browser.program;
    else if (kind == u"missing")
        path = browser.dir.filePath(QStringLiteral("nessun-browser"));
    else if (kind == u"not executable")
        path = QFileInfo(HelpPage::helpPagePath()).absoluteFilePath();
    else if (kind == u"folder")
        path = browser.dir.path();
    // The desktop opens HTML files in an editor, and web addresses in its browser, if it has one.
    FakeDesktop desktop;
    // Present for every kind, so that choosing a program by the text/html type instead of by the
    // web browser setting would start the editor and be noticed at the end.
    desktop.addApplication(QStringLiteral("editor.desktop"), QStringLiteral("TextEditor;"), QStringLiteral("%F"));
    desktop.associate(QStringLiteral("text/html"), QStringLiteral("editor.desktop;"));
    if (kind == u"desktop") {
        // In a desktop entry %u stands for a single address, while the editor's %F stands for a
        // list of files.
        desktop.addApplication(QStringLiteral("browser.desktop"), QStringLiteral("Network;WebBrowser;"), QStringLiteral("%u"));
        desktop.setWebBrowser(QStringLiteral("browser.desktop"));
    }
    // One run with one argument. Adding the list to itself gives the two runs expected after the
    // second click.
    const QList<QStringList> homePageRun{{homePage}};

    QPointer<AboutDialog> dialog = openDialog(path);
    TestSupport::ModalAnswers answers;
    // One answer for each of the two clicks. The other kinds queue none, so a message box in those
    // cases counts as unexpected.
    if (kind == u"empty")
        answers.press(QMessageBox::Ok).press(QMessageBox::Ok);
    dialog->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    QVERIFY2(answers.unexpected.isEmpty(), qPrintable(answers.unexpected.join(u", ")));
    QVERIFY(dialog->isVisible());
    if (kind == u"recorder")
        QTRY_COMPARE(browser.recorded(), (QStringList{QStringLiteral("1"), homePage}));
    if (kind == u"desktop")
        QTRY_COMPARE(desktop.runs(QStringLiteral("browser.desktop")), homePageRun);
    // Still open and still answering.
    dialog->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    // The script appends, so both launches are there: count and address, twice.
    if (kind == u"recorder")
        QTRY_COMPARE(browser.recorded(), (QStringList{QStringLiteral("1"), homePage, QStringLiteral("1"), homePage}));
    if (kind == u"desktop")
        QTRY_COMPARE(desktop.runs(QStringLiteral("browser.desktop")), homePageRun + homePageRun);
    QVERIFY(answers.unexpected.isEmpty());
    QVERIFY(answers.allUsed());
    if (kind == u"empty") {
        // Each click says why nothing opens, and what to do.
        QCOMPARE(answers.messages.size(), 2);
        QVERIFY2(answers.messages.constFirst().contains(QStringLiteral("browser web predefinito")),
                 qPrintable(answers.messages.constFirst()));
        QVERIFY(answers.messages.constFirst().contains(homePage));
        QVERIFY(answers.messages.constFirst().contains(QStringLiteral("\"Browser esterno\"")));
    } else {
        // A path that cannot be run brings up no message either; for those kinds the test asks
        // only that the dialog stays open and silent.
        QVERIFY(answers.messages.isEmpty());
    }
    // The program for HTML files is never the one that shows a web page.
    QCOMPARE(desktop.runs(QStringLiteral("editor.desktop")), QList<QStringList>());
    dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QTRY_VERIFY(dialog.isNull());
}

void AboutTest::pictureJoke()
{
    QPointer<AboutDialog> dialog = openDialog(QString());
    auto *picture = dialog->findChild<QWidget *>(QStringLiteral("Picture2"));
    TestSupport::ModalAnswers answers;
    // Has to be queued before the click, since mouseClick() returns only after the message box has
    // been answered.
    answers.then([](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        box->button(QMessageBox::Ok)->click();
    });
    // A point well inside the picture, which layout() finds to be 64 by 64.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(30, 30));
    QVERIFY(answers.allUsed());
    QVERIFY(answers.unexpected.isEmpty());
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Quillora")});
    const QString joke = answers.messages.value(0);
    QVERIFY(joke.contains(QStringLiteral("veloce")));
    QVERIFY(joke.contains(QStringLiteral("potenziata")));
    // The mock list of hardware, then a line break, a long run of spaces and the approval.
    QVERIFY(joke.count(QStringLiteral("\n- ")) >= 3);
    // Without the multiline option $ matches only at the end of the text, so the approval has to
    // be the last line, after at least 20 spaces.
    QVERIFY(QRegularExpression(QStringLiteral("\n {20,}Approvato [^\n]+$")).match(joke).hasMatch());
    QVERIFY(dialog->isVisible());

    // A click elsewhere in the dialog is no joke.
    QTest::mouseClick(dialog->findChild<QWidget *>(QStringLiteral("Picture1")), Qt::LeftButton);
    // No answers are left by now, so a box raised by the logo would be listed here.
    QVERIFY(answers.unexpected.isEmpty());
    dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QTRY_VERIFY(dialog.isNull());
}

void AboutTest::pictureCursor()
{
    QPointer<AboutDialog> dialog = openDialog(QString());
    const QCursor cursor = dialog->findChild<QWidget *>(QStringLiteral("Picture2"))->cursor();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QVERIFY(!cursor.pixmap().isNull());
    // contains() leaves out the far edges: in a pixmap 32 wide the hot spot may lie from 0 to 31.
    QVERIFY(QRect(QPoint(0, 0), cursor.pixmap().size()).contains(cursor.hotSpot()));
    // The pointer is the picture's own.
    QCOMPARE(dialog->cursor().shape(), Qt::ArrowCursor);
    // A widget with no cursor of its own takes its parent's, so a cursor set on the whole dialog
    // would show up here.
    QCOMPARE(dialog->findChild<QWidget *>(QStringLiteral("Picture1"))->cursor().shape(), Qt::ArrowCursor);
    dialog->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QTRY_VERIFY(dialog.isNull());
}

void AboutTest::helpPagePath()
{
    const QString path = HelpPage::helpPagePath();
    QVERIFY(QFileInfo(path).isAbsolute());
    QVERIFY2(path.endsWith(QStringLiteral("/help/sommario.htm")), qPrintable(path));
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    // The help folder has to lie beside the running program, here the test itself, so the page
    // must be there before these tests run.
    QCOMPARE(QFileInfo(path).absolutePath(), QCoreApplication::applicationDirPath() + QStringLiteral("/help"));
}

void AboutTest::launchHelp_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("started");
    QTest::newRow("recording browser") << "recorder" << true;
    QTest::newRow("empty path") << "empty" << false;
    QTest::newRow("no such program") << "missing" << false;
}

void AboutTest::launchHelp()
{
    QFETCH(QString, kind);
    QFETCH(bool, started);
    RecordingBrowser browser;
    // The "empty" kind falls through to a null string.
    const QString path = kind == u"recorder" ? browser.program
                       : kind == u"missing"  ? browser.dir.filePath(QStringLiteral("nessun-browser"))
                                             : QString();
    TestSupport::ModalAnswers answers;
    // Unlike the home page button, an empty path here starts nothing and returns false, and none
    // of the kinds may raise a message.
    QCOMPARE(HelpPage::launchHelp(path), started);
    QVERIFY(answers.unexpected.isEmpty());
    // The page is passed as one plain path. Otherwise the script must not have run at all, and
    // since only the script creates the record, a missing file proves it.
    if (started)
        QTRY_COMPARE(browser.recorded(), (QStringList{QStringLiteral("1"), HelpPage::helpPagePath()}));
    else
        QVERIFY(!QFile::exists(browser.record));
}

void AboutTest::helpPageDescribesMenus()
{
    const QString page = helpPage();
    QVERIFY(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    // The menus as the program builds them.
    MainWindow program;
    // Compares three things: the table, the menu built from it and the page. An item added to the
    // table without a row in the page fails here.
    for (const MenuSpec &menu : menuBarMenus) {
        QVERIFY2(page.contains(u"Menu " + withoutAccessKey(menu.caption)), menu.caption);
        const auto *shown = program.menuBar()->findChild<QMenu *>(QString::fromLatin1(menu.name));
        QVERIFY(shown);
        // Separators count on both sides; they are skipped only when rows are looked up.
        QCOMPARE(shown->actions().size(), qsizetype(menu.items.size()));
        for (const QAction *item : shown->actions()) {
            if (item->isSeparator())
                continue;
            // Each item has its row: caption, then shortcut.
            const QString shortcut = item->shortcut().isEmpty()
                ? QStringLiteral("&mdash;")
                : u"<kbd>" + item->shortcut().toString(QKeySequence::PortableText) + u"</kbd>";
            // PortableText keeps the key names the same in every language, so Ctrl+S is expected
            // as <kbd>Ctrl+S</kbd>, and an item without a shortcut as a dash. The row is left open
            // after the second cell, so the description may read as it likes.
            const QString row = u"<tr><td>" + htmlOf(item->text()) + u"</td><td>" + shortcut + u"</td>";
            QVERIFY2(page.contains(row), qPrintable(row));
        }
    }
    for (const InsertCommand &command : insertCommands) {
        if (command.item.isSeparator())
            continue;
        const QString row = u"<tr><td>" + htmlOf(command.item.caption) + u"</td>";
        const qsizetype at = page.indexOf(row);
        QVERIFY(at >= 0);
        // Cuts the page down to this row, so that a snippet standing in another row does not
        // count. With the row at 100 and its end at 180, 80 characters are taken.
        const QString rowText = page.mid(at, page.indexOf(QStringLiteral("</tr>"), at) - at);
        QVERIFY2(rowText.contains(htmlOf(command.snippet)), qPrintable(rowText));
    }
    // The name has to stand in the heading's own text before any nested tag, though a number or
    // other words may come first. The names go into the pattern unescaped, so one with characters
    // special to regular expressions would need escaping.
    for (const char *generator : {"Table Wizard", "Frame Wizard", "Editor di liste", "Editor di commenti",
                                  "Javascript", "VB Script", "Editor di fogli di stile"})
        QVERIFY2(page.contains(QRegularExpression(u"<h3[^>]*>[^<]*" + QString::fromUtf8(generator))), generator);
    QVERIFY(page.contains(QStringLiteral("~/.config/quillora/")));
}

void AboutTest::helpPageDescribesToolbarsAndPalette()
{
    const QString page = helpPage();
    MainWindow program;
    int buttons = 0;
    for (const QAction *button : program.findChild<QToolBar *>(QStringLiteral("Toolbar1"))->actions()) {
        if (button->isSeparator())
            continue;
        ++buttons;
        QVERIFY2(page.contains(u"<tr><td>" + htmlOf(button->toolTip()) + u"</td>"), qPrintable(button->toolTip()));
    }
    // Keeps the loop from passing on an empty toolbar. The number has to change along with the
    // toolbar's buttons; separators are not counted.
    QCOMPARE(buttons, 10);
    for (const ToolbarTable *table : tagToolbars) {
        for (const ToolbarButton &button : table->buttons) {
            if (button.isSeparator())
                continue;
            // A button with a snippet must have it in the very next cell, so "<B>" is looked for
            // as <td><code>&lt;B&gt;</code></td>. One without a snippet is held only to its
            // tooltip.
            QString row = u"<tr><td>" + htmlOf(button.tooltip) + u"</td>";
            if (button.snippet)
                row += u"<td><code>" + htmlOf(button.snippet) + u"</code></td>";
            QVERIFY2(page.contains(row), qPrintable(row));
        }
    }
    // The text goes in unescaped, so it is expected to hold no markup characters.
    for (const ColourSwatchRow &swatch : paletteSwatches)
        QVERIFY2(page.contains(u"<code>" + QString::fromLatin1(swatch.text) + u"</code>"), swatch.text);
}

// Creates the application before the test object, so qApp is there when initTestCase() sets it up.
// The .moc include is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
