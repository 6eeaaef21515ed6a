// Everyday editing comfort in the document editor, driven through its real component: keys,
// clicks in the margin and the text read back.

#include "displaybreaks.h"
#include "documenteditor.h"
#include "documentsearch.h"
#include "mainwindow.h"
#include "workspace.h"
#include "testsupport.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QVBoxLayout>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

using Sci = QsciScintillaBase;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

constexpr int foldMargin = 3;

long send(QsciScintillaBase *view, unsigned int message, unsigned long w = 0, long l = 0)
{
    return view->SendScintilla(message, w, l);
}

// A long line that the editor shows cut into pieces, with the given indentation.
QString longLine(const QString &indentation, int pieces = 200)
{
    return indentation + QStringLiteral("<td>una cella</td>").repeated(pieces * 40);
}

} // namespace

class EditingComfortTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void enterKeepsTheIndentation_data();
    void enterKeepsTheIndentation();
    void enterInALineBreakFile_data();
    void enterInALineBreakFile();
    void enterAfterACutLineTakesTheDocumentsIndentation_data();
    void enterAfterACutLineTakesTheDocumentsIndentation();
    void oneUndoTakesTheLineBreakAndItsIndentation();
    void enterWhileTheRestLoads();
    void autoIndentOff();
    void enterTakesTheCompletionWithoutIndenting();
    void tabKeyFollowsTheTabSettings_data();
    void tabKeyFollowsTheTabSettings();

    void zoomKeys_data();
    void zoomKeys();
    void zoomWithTheWheel();
    void zoomIsForTheViewOnly();
    void zoomStopsAtItsLimits();
    void zoomKeysWorkInTheWindow();

    void wrapIsForTheScreenOnly_data();
    void wrapIsForTheScreenOnly();
    void wrapHeldBackInAVeryLargePage();

    void foldMarginShowsABoxBesideEachBlock();
    void foldsElementsAndComments_data();
    void foldsElementsAndComments();
    void foldedTextIsSaved();
    void cutAcrossAFoldTakesTheFoldedLines();
    void searchFindsInsideAFoldAndShowsIt();
    void deletingAFoldedLineShowsWhatItFolded();
    void foldingOffShowsEverything();
    void wordsAfterAFoldAreChecked();

    void jumpToTheMatchingTag_data();
    void jumpToTheMatchingTag();
    void jumpAcrossDisplayCuts();
    void selectTheElement_data();
    void selectTheElement();
    void selectAFoldedElement();

private:
    // The editor's text with the caret shown as "|".
    QString textWithCaret() const;
    void setTextWithCaret(const QString &text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Clicks the fold margin beside a line of the component, from 0.
    void clickFoldMargin(int line);
    bool lineShown(int line) const;
    // A page whose body holds a list of items, each on its own line, inside a comment-free
    // element that spans lines, and a comment over lines.
    static QString foldablePage();

    std::unique_ptr<QTemporaryDir> config;
    QTemporaryDir files;
    std::unique_ptr<QWidget> window;
    DocumentEditor *editor = nullptr;
    QsciScintilla *view = nullptr;
};

void EditingComfortTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void EditingComfortTest::init()
{
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    editor = new DocumentEditor(window.get());
    // Off at first, so that an editor looks as it always did until the user chooses it.
    QVERIFY(!editor->folding());
    editor->setFolding(true);
    layout->addWidget(editor);
    window->resize(700, 400);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    view = editor->findChild<QsciScintilla *>();
    QVERIFY(view);
    editor->giveFocus();
}

void EditingComfortTest::cleanup()
{
    window.reset();
}

QString EditingComfortTest::textWithCaret() const
{
    QString text = editor->text();
    return text.insert(editor->selStart(), u'|');
}

void EditingComfortTest::setTextWithCaret(const QString &text)
{
    const qsizetype caret = text.indexOf(u'|');
    editor->setText(QString(text).remove(caret, 1));
    editor->setSelStart(int(caret));
    QCoreApplication::processEvents();
}

void EditingComfortTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(view, key, modifiers);
}

void EditingComfortTest::clickFoldMargin(int line)
{
    int x = 0;
    for (int margin = 0; margin < foldMargin; ++margin)
        x += int(send(view, Sci::SCI_GETMARGINWIDTHN, margin));
    const int width = int(send(view, Sci::SCI_GETMARGINWIDTHN, foldMargin));
    QVERIFY(width > 0);
    const long start = send(view, Sci::SCI_POSITIONFROMLINE, line);
    const int y = int(send(view, Sci::SCI_POINTYFROMPOSITION, 0, start)) + int(send(view, Sci::SCI_TEXTHEIGHT, line)) / 2;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x + width / 2, y));
    QCoreApplication::processEvents();
}

bool EditingComfortTest::lineShown(int line) const
{
    return send(view, Sci::SCI_GETLINEVISIBLE, line) != 0;
}

QString EditingComfortTest::foldablePage()
{
    return QStringLiteral("<html>\r\n"             // 0
                          "<body>\r\n"             // 1
                          "<ul>\r\n"               // 2
                          "  <li>uno</li>\r\n"     // 3
                          "  <li>due</li>\r\n"     // 4
                          "  <li>nascosto</li>\r\n"   // 5
                          "</ul>\r\n"              // 6
                          "<!-- una nota\r\n"      // 7
                          "     su due righe -->\r\n"   // 8
                          "<p>fine</p>\r\n"        // 9
                          "</body>\r\n"            // 10
                          "</html>\r\n");          // 11
}

void EditingComfortTest::enterKeepsTheIndentation_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");   // Enter typed at the caret
    QTest::newRow("unindented: what is typed") << "<p>x|" << "<p>x\r\n|";
    QTest::newRow("unindented, text after") << "<p>|  x" << "<p>\r\n|  x";
    QTest::newRow("spaces") << "<ul>\r\n    <li>uno|" << "<ul>\r\n    <li>uno\r\n    |";
    QTest::newRow("tabs") << "\t\t<li>|" << "\t\t<li>\r\n\t\t|";
    QTest::newRow("tabs and spaces as they are") << " \t  <b>x|</b>" << " \t  <b>x\r\n \t  |</b>";
    QTest::newRow("middle of a line") << "  <p>ab|cd</p>" << "  <p>ab\r\n  |cd</p>";
    QTest::newRow("inside the indentation") << "    |<p>" << "    \r\n    |<p>";
    QTest::newRow("blank line") << "<div>\r\n  |\r\n</div>" << "<div>\r\n  \r\n  |\r\n</div>";
    QTest::newRow("the line above, not the first") << "x\r\n   a|\r\nb" << "x\r\n   a\r\n   |\r\nb";
    QTest::newRow("accents before the caret") << "  città|" << "  città\r\n  |";
}

void EditingComfortTest::enterKeepsTheIndentation()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    setTextWithCaret(before);
    key(Qt::Key_Return);
    QCOMPARE(textWithCaret(), after);
}

void EditingComfortTest::enterInALineBreakFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");   // after End and Enter on the first line
    QTest::newRow("LF") << QByteArray("  <p>a\nb") << QByteArray("  <p>a\n  \nb");
    QTest::newRow("CR") << QByteArray("\t<p>a\rb") << QByteArray("\t<p>a\r\t\rb");
    QTest::newRow("CR LF") << QByteArray("   a\r\nb") << QByteArray("   a\r\n   \r\nb");
}

void EditingComfortTest::enterInALineBreakFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    const QString path = files.filePath(QStringLiteral("pagina.htm"));
    writeBytes(path, file);
    QCOMPARE(editor->loadFile(path), std::nullopt);
    key(Qt::Key_End);
    key(Qt::Key_Return);
    QCOMPARE(editor->utf8().toByteArray(), expected);
    QCOMPARE(editor->caretLine(), 2);
    QCOMPARE(editor->saveFile(path).status, DocumentEditor::SaveStatus::Saved);
    QCOMPARE(readBytes(path), expected);
}

void EditingComfortTest::enterAfterACutLineTakesTheDocumentsIndentation_data()
{
    QTest::addColumn<QString>("indentation");
    QTest::addColumn<bool>("atTheEnd");   // else in a piece in the middle of the line
    QTest::newRow("end, spaces") << "    " << true;
    QTest::newRow("end, tab") << "\t" << true;
    QTest::newRow("middle, spaces") << "  " << false;
    QTest::newRow("middle, unindented") << "" << false;
}

void EditingComfortTest::enterAfterACutLineTakesTheDocumentsIndentation()
{
    QFETCH(QString, indentation);
    QFETCH(bool, atTheEnd);
    const QString line = longLine(indentation);
    const QString text = u"<table>\r\n" + line + u"\r\n</table>";
    editor->setText(text);
    QVERIFY(editor->hasDisplayBreaks());
    // The caret on a piece of the line that starts with no space of its own.
    const int caret = atTheEnd ? int(text.indexOf(u"\r\n</table>")) : int(text.indexOf(u"<td>", text.size() / 2));
    editor->setSelStart(caret);
    QVERIFY(send(view, Sci::SCI_LINEFROMPOSITION, send(view, Sci::SCI_GETCURRENTPOS)) > 1);
    key(Qt::Key_Return);
    QString expected = text;
    expected.insert(caret, u"\r\n" + indentation);
    QCOMPARE(editor->text(), expected);
    QCOMPARE(editor->selStart(), caret + 2 + int(indentation.size()));
    QCOMPARE(editor->caretLine(), 3);
}

void EditingComfortTest::oneUndoTakesTheLineBreakAndItsIndentation()
{
    // What one undo takes back of typing and a line break without the indentation...
    editor->setAutoIndent(false);
    setTextWithCaret(QStringLiteral("<ul>\r\n  <li>|</ul>"));
    QTest::keyClicks(view, QStringLiteral("uno"));
    key(Qt::Key_Return);
    key(Qt::Key_Z, Qt::ControlModifier);
    const QString withoutIndentation = textWithCaret();
    // ...it takes back with it.
    editor->setAutoIndent(true);
    setTextWithCaret(QStringLiteral("<ul>\r\n  <li>|</ul>"));
    QTest::keyClicks(view, QStringLiteral("uno"));
    key(Qt::Key_Return);
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(textWithCaret(), withoutIndentation);

    setTextWithCaret(QStringLiteral("<ul>\r\n  <li>uno|</ul>"));
    key(Qt::Key_Return);
    QCOMPARE(textWithCaret(), QStringLiteral("<ul>\r\n  <li>uno\r\n  |</ul>"));
    key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(textWithCaret(), QStringLiteral("<ul>\r\n  <li>uno|</ul>"));
    key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(textWithCaret(), QStringLiteral("<ul>\r\n  <li>uno\r\n  |</ul>"));
}

void EditingComfortTest::enterWhileTheRestLoads()
{
    QByteArray page;
    for (int i = 0; page.size() < 3 * 1024 * 1024; ++i)
        page += "  <p>riga " + QByteArray::number(i) + "</p>\r\n";
    const QString path = files.filePath(QStringLiteral("lunga.htm"));
    writeBytes(path, page);
    QCOMPARE(editor->loadFile(path), std::nullopt);
    QVERIFY(editor->isLoading());
    // Keys that type at the caret go in while the rest of the page still loads.
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    QVERIFY(editor->isLoading());
    QTRY_VERIFY(!editor->isLoading());
    QCOMPARE(editor->utf8().toByteArray(), " \r\n " + page);
}

void EditingComfortTest::autoIndentOff()
{
    editor->setAutoIndent(false);
    setTextWithCaret(QStringLiteral("    <li>uno|"));
    key(Qt::Key_Return);
    QCOMPARE(textWithCaret(), QStringLiteral("    <li>uno\r\n|"));
    editor->setAutoIndent(true);
    key(Qt::Key_Up);
    key(Qt::Key_End);
    key(Qt::Key_Return);
    QCOMPARE(textWithCaret(), QStringLiteral("    <li>uno\r\n    |\r\n"));
}

void EditingComfortTest::enterTakesTheCompletionWithoutIndenting()
{
    editor->setCompletion(true);
    setTextWithCaret(QStringLiteral("  |"));
    QTest::keyClicks(view, QStringLiteral("<TA"));
    QTRY_VERIFY(view->isListActive());
    key(Qt::Key_Return);
    QCOMPARE(textWithCaret(), QStringLiteral("  <TABLE|"));
}

void EditingComfortTest::tabKeyFollowsTheTabSettings_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("tabs");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");   // Tab typed at the caret
    QTest::newRow("a tab") << 8 << true << "|<p>" << "\t|<p>";
    QTest::newRow("four spaces") << 4 << false << "|<p>" << "    |<p>";
    QTest::newRow("to the next stop") << 4 << false << "ab|c" << "ab  |c";
    QTest::newRow("two spaces") << 2 << false << "   |x" << "    |x";
    QTest::newRow("tab after text") << 3 << true << "ab|c" << "ab\t|c";
}

void EditingComfortTest::tabKeyFollowsTheTabSettings()
{
    QFETCH(int, width);
    QFETCH(bool, tabs);
    QFETCH(QString, before);
    QFETCH(QString, after);
    editor->setTabWidth(width);
    editor->setIndentWithTabs(tabs);
    setTextWithCaret(before);
    key(Qt::Key_Tab);
    QCOMPARE(textWithCaret(), after);
    // Auto-indent copies what the line holds, whatever Tab would put in.
    key(Qt::Key_End);
    key(Qt::Key_Return);
    const QString firstLine = editor->text().section(QStringLiteral("\r\n"), 0, 0);
    const QString indentation = firstLine.left(firstLine.size() - firstLine.trimmed().size());
    QVERIFY(editor->text().endsWith(u"\r\n" + indentation));
}

void EditingComfortTest::zoomKeys_data()
{
    QTest::addColumn<QList<int>>("keys");   // each a key combination, typed in turn
    QTest::addColumn<int>("zoom");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl++") << QList<int>{ctrl | Qt::Key_Plus} << 1;
    QTest::newRow("Ctrl+Shift+=, a + on a US keyboard") << QList<int>{ctrl | Qt::ShiftModifier | Qt::Key_Plus} << 1;
    QTest::newRow("Ctrl and + of the keypad") << QList<int>{ctrl | Qt::KeypadModifier | Qt::Key_Plus} << 1;
    QTest::newRow("Ctrl+=") << QList<int>{ctrl | Qt::Key_Equal} << 1;
    QTest::newRow("Ctrl+= twice") << QList<int>{ctrl | Qt::Key_Equal, ctrl | Qt::Key_Equal} << 2;
    QTest::newRow("Ctrl+-") << QList<int>{ctrl | Qt::Key_Minus} << -1;
    QTest::newRow("Ctrl and - of the keypad") << QList<int>{ctrl | Qt::KeypadModifier | Qt::Key_Minus} << -1;
    QTest::newRow("Ctrl+0 after zooming in") << QList<int>{ctrl | Qt::Key_Plus, ctrl | Qt::Key_Plus, ctrl | Qt::Key_0} << 0;
    QTest::newRow("Ctrl+0 after zooming out") << QList<int>{ctrl | Qt::Key_Minus, ctrl | Qt::Key_0} << 0;
}

void EditingComfortTest::zoomKeys()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, zoom);
    const QString text = QStringLiteral("<P>città</P>\r\n<P>più</P>");
    editor->setText(text);
    editor->setSavePoint();
    QSignalSpy changes(editor, &DocumentEditor::zoomChanged);
    for (const int combined : keys) {
        const QKeyCombination combination = QKeyCombination::fromCombined(combined);
        QTest::keyClick(view, combination.key(), combination.keyboardModifiers());
    }
    QCOMPARE(editor->zoom(), zoom);
    QCOMPARE(int(send(view, Sci::SCI_GETZOOM)), zoom);
    QVERIFY(!changes.isEmpty());
    QCOMPARE(changes.last().at(0).toInt(), zoom);
    // Nothing was typed.
    QCOMPARE(editor->text(), text);
    QVERIFY(editor->isAtSavePoint());
}

void EditingComfortTest::zoomWithTheWheel()
{
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines << QStringLiteral("<P>riga %1</P>").arg(i);
    editor->setText(lines.join(QStringLiteral("\r\n")));
    QWidget *viewport = view->viewport();
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        const QPointF at(viewport->width() / 2, viewport->height() / 2);
        QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    wheel(120, Qt::ControlModifier);
    QCOMPARE(editor->zoom(), 1);
    // A touchpad turns the wheel by less than a step at a time: the steps add up.
    wheel(60, Qt::ControlModifier);
    QCOMPARE(editor->zoom(), 1);
    wheel(60, Qt::ControlModifier);
    QCOMPARE(editor->zoom(), 2);
    wheel(-240, Qt::ControlModifier);
    QCOMPARE(editor->zoom(), 0);
    // Without Ctrl the wheel scrolls, as before.
    wheel(-360, Qt::NoModifier);
    QCOMPARE(editor->zoom(), 0);
    QVERIFY(send(view, Sci::SCI_GETFIRSTVISIBLELINE) > 0);
}

void EditingComfortTest::zoomIsForTheViewOnly()
{
    editor->setFontName(QStringLiteral("DejaVu Sans Mono"));
    editor->setFontSize(10);
    QStringList lines;
    for (int i = 0; i < 2000; ++i)
        lines << QStringLiteral("<P>riga %1</P>").arg(i);
    editor->setText(lines.join(QStringLiteral("\r\n")));
    const long height = send(view, Sci::SCI_TEXTHEIGHT, 0);
    const long numbers = send(view, Sci::SCI_GETMARGINWIDTHN, 0);
    editor->zoomIn();
    editor->zoomIn();
    editor->zoomIn();
    QCOMPARE(editor->zoom(), 3);
    // The font the program reports, and stores, is the one chosen.
    QCOMPARE(editor->fontName(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(editor->fontSize(), 10.0);
    // The text is drawn larger, and so are the line numbers, which still fit their margin.
    QVERIFY(send(view, Sci::SCI_TEXTHEIGHT, 0) > height);
    QVERIFY(send(view, Sci::SCI_GETMARGINWIDTHN, 0) > numbers);
    QVERIFY(send(view, Sci::SCI_GETMARGINWIDTHN, 0)
            >= send(view, Sci::SCI_TEXTWIDTH, Sci::STYLE_LINENUMBER, reinterpret_cast<long>("2000")));
    // A new font from the options keeps the zoom on top of it.
    editor->setFontSize(12);
    QCOMPARE(editor->zoom(), 3);
    QCOMPARE(editor->fontSize(), 12.0);
    editor->resetZoom();
    QCOMPARE(editor->zoom(), 0);
    QCOMPARE(editor->fontSize(), 12.0);
}

void EditingComfortTest::zoomStopsAtItsLimits()
{
    editor->setText(QStringLiteral("<P>testo</P>"));
    for (int i = 0; i < 100; ++i)
        editor->zoomIn();
    QCOMPARE(editor->zoom(), DocumentEditor::maxZoom);
    for (int i = 0; i < 200; ++i)
        editor->zoomOut();
    QCOMPARE(editor->zoom(), DocumentEditor::minZoom);
    // Still text to read.
    QVERIFY(send(view, Sci::SCI_TEXTHEIGHT, 0) >= 2);
    QCOMPARE(editor->text(), QStringLiteral("<P>testo</P>"));
}

void EditingComfortTest::zoomKeysWorkInTheWindow()
{
    // No command of the window's takes these keys: they reach the editor that has the focus.
    MainWindow main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    DocumentEditor *page = main.workspace()->codice(1);
    page->giveFocus();
    QTRY_VERIFY(page->focusProxy()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(page->zoom(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(page->zoom(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(page->zoom(), 0);
    QCOMPARE(page->text(), QString());
}

void EditingComfortTest::wrapIsForTheScreenOnly_data()
{
    QTest::addColumn<QByteArray>("eol");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("LF") << QByteArray("\n");
}

void EditingComfortTest::wrapIsForTheScreenOnly()
{
    QFETCH(QByteArray, eol);
    // A line wider than the window, one long enough to be shown cut, and short ones.
    const QByteArray wide = "  <p>" + QByteArray("Una riga lunga di testo che va oltre il bordo. ").repeated(12) + "</p>";
    const QByteArray cut = longLine(QString()).toUtf8();
    const QList<QByteArray> lines{"<html>", "<body>", wide, "<div>", cut, "</div>", "<p>fine</p>", "</body>", "</html>"};
    const QByteArray file = lines.join(eol);
    const QString path = files.filePath(QStringLiteral("a capo.htm"));
    writeBytes(path, file);
    QCOMPARE(editor->loadFile(path), std::nullopt);
    QTRY_VERIFY(!editor->isLoading());
    QVERIFY(editor->hasDisplayBreaks());
    QSignalSpy changes(editor, &DocumentEditor::wordWrapChanged);

    editor->setWordWrap(true);
    QVERIFY(editor->wordWrap());
    QVERIFY(editor->isWordWrapApplied());
    QCOMPARE(changes.count(), 1);
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    // The wide line takes several lines of the screen; it is still one line of the text.
    QVERIFY(send(view, Sci::SCI_WRAPCOUNT, 2) > 1);
    QCOMPARE(editor->lineCount(), int(lines.size()));
    // The display cuts stay: the component still lays out a whole line at every key.
    QVERIFY(editor->hasDisplayBreaks());

    // Lines are the document's: going to the line after the wide one, and to the last.
    editor->goToLine(4);
    QCOMPARE(editor->caretLine(), 4);
    QCOMPARE(editor->selStart(), int(QString::fromUtf8(file.left(file.indexOf("<div>"))).size()));
    editor->goToLine(int(lines.size()));
    QCOMPARE(editor->caretLine(), int(lines.size()));
    // Down from the wide line's start moves on the screen, within the same line of the text.
    editor->goToLine(3);
    key(Qt::Key_Down);
    QCOMPARE(editor->caretLine(), 3);

    // Typing in the wrapped line, and in the cut one, changes only what is typed.
    const int inWide = int(QString::fromUtf8(file.left(file.indexOf("oltre"))).size());
    editor->setSelStart(inWide);
    QTest::keyClicks(view, QStringLiteral("ben "));
    // Inside a cell in the middle of the cut line; "ben " came before it.
    const qsizetype cutAt = file.indexOf("<td>", file.indexOf(cut) + cut.size() / 2) + 4;
    editor->setSelStart(int(QString::fromUtf8(file.left(cutAt)).size()) + 4);
    QTest::keyClicks(view, QStringLiteral("x"));
    QByteArray expected = file;
    expected.insert(cutAt, "x");
    expected.insert(file.indexOf("oltre"), "ben ");
    QCOMPARE(editor->utf8().toByteArray(), expected);
    QCOMPARE(editor->saveFile(path).status, DocumentEditor::SaveStatus::Saved);
    QCOMPARE(readBytes(path), expected);
    QCOMPARE(editor->lineCount(), int(lines.size()));

    // Off again: the same text, saved the same.
    editor->setWordWrap(false);
    QVERIFY(!editor->isWordWrapApplied());
    QCOMPARE(changes.count(), 2);
    view->viewport()->repaint();
    QCOMPARE(send(view, Sci::SCI_WRAPCOUNT, 2), 1L);
    QCOMPARE(editor->saveFile(path).status, DocumentEditor::SaveStatus::Saved);
    QCOMPARE(readBytes(path), expected);
}

void EditingComfortTest::wrapHeldBackInAVeryLargePage()
{
    // Wrapping lays out every line of the page, which in a page of many megabytes takes
    // seconds, again at every change of the window's width: there it waits.
    QByteArray page;
    for (int i = 0; page.size() <= DocumentEditor::wrapLimit; ++i)
        page += "<p>" + QByteArray("Testo di una riga che va a capo sullo schermo. ").repeated(3) + QByteArray::number(i) + "</p>\r\n";
    editor->setWordWrap(true);
    QVERIFY(editor->isWordWrapApplied());
    QSignalSpy changes(editor, &DocumentEditor::wordWrapChanged);
    editor->setUtf8(page);
    QVERIFY(editor->wordWrap());
    QVERIFY(!editor->isWordWrapApplied());
    QCOMPARE(send(view, Sci::SCI_GETWRAPMODE), long(Sci::SC_WRAP_NONE));
    QCOMPARE(changes.count(), 1);
    QVERIFY(DocumentEditor::wordWrapHeldBackNote().contains(QStringLiteral("a capo automatico")));
    // Nor does a large page wrap while it loads piece by piece: not even its first piece.
    const QString path = files.filePath(QStringLiteral("grande.htm"));
    writeBytes(path, page);
    QCOMPARE(editor->loadFile(path), std::nullopt);
    QVERIFY(editor->isLoading());
    QTRY_VERIFY(!editor->isLoading());
    QVERIFY(!editor->isWordWrapApplied());
    QCOMPARE(changes.count(), 1);
    // Back to a page of ordinary size, it wraps again.
    editor->setSelStart(0);
    editor->setSelLength(DocumentEditor::selectAllLength);
    editor->setSelText(QStringLiteral("<p>breve</p>"));
    QCoreApplication::processEvents();
    QVERIFY(editor->isWordWrapApplied());
    QCOMPARE(send(view, Sci::SCI_GETWRAPMODE), long(Sci::SC_WRAP_WORD));
    QCOMPARE(changes.count(), 2);
}

void EditingComfortTest::foldMarginShowsABoxBesideEachBlock()
{
    editor->setText(foldablePage());
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    int left = 0;
    for (int margin = 0; margin < foldMargin; ++margin)
        left += int(send(view, Sci::SCI_GETMARGINWIDTHN, margin));
    const int width = int(send(view, Sci::SCI_GETMARGINWIDTHN, foldMargin));
    const int height = int(send(view, Sci::SCI_TEXTHEIGHT, 0));
    // The pixels of the margin beside a line, as the screen shows them, that are the marks' ink.
    struct Mark
    {
        int ink = 0;
    };
    const auto markBeside = [&](int line) {
        const QImage screen = view->viewport()->grab().toImage();
        const QColor ground = screen.pixelColor(left + 1, int(send(view, Sci::SCI_POINTYFROMPOSITION, 0, 0)) + 1);
        const int top = int(send(view, Sci::SCI_POINTYFROMPOSITION, 0, send(view, Sci::SCI_POSITIONFROMLINE, line)));
        Mark mark;
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) {
                const bool inked = qGray(screen.pixel(x, y)) < qGray(ground.rgb()) - 80;
                mark.ink += inked;
            }
        return mark;
    };
    for (const int header : {0, 1, 2, 7})
        QVERIFY2(markBeside(header).ink > 4, qPrintable(QString::number(header)));
    for (const int plain : {3, 4, 8, 9})
        QVERIFY2(markBeside(plain).ink == 0, qPrintable(QString::number(plain)));
    // A minus while the list is shown, a plus once it is folded: the upright stroke adds ink.
    const int minus = markBeside(2).ink;
    clickFoldMargin(2);
    view->viewport()->repaint();
    QVERIFY2(markBeside(2).ink > minus, qPrintable(QStringLiteral("%1, %2").arg(markBeside(2).ink).arg(minus)));
}

void EditingComfortTest::foldsElementsAndComments_data()
{
    QTest::addColumn<int>("header");
    QTest::addColumn<int>("last");   // the last line the fold hides, the end tag's
    QTest::newRow("list") << 2 << 6;
    QTest::newRow("comment") << 7 << 8;
    QTest::newRow("body") << 1 << 10;
}

void EditingComfortTest::foldsElementsAndComments()
{
    QFETCH(int, header);
    QFETCH(int, last);
    editor->setText(foldablePage());
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    clickFoldMargin(header);
    QVERIFY(lineShown(header));
    for (int line = header + 1; line <= last; ++line)
        QVERIFY2(!lineShown(line), qPrintable(QString::number(line)));
    QVERIFY(lineShown(last + 1));
    // The text is all there.
    QCOMPARE(editor->text(), foldablePage());
    QCOMPARE(editor->lineCount(), 13);
    // A second click shows the lines again.
    clickFoldMargin(header);
    for (int line = header + 1; line <= last; ++line)
        QVERIFY(lineShown(line));
}

void EditingComfortTest::foldedTextIsSaved()
{
    const QString path = files.filePath(QStringLiteral("piegata.htm"));
    const QByteArray file = foldablePage().toUtf8();
    writeBytes(path, file);
    QCOMPARE(editor->loadFile(path), std::nullopt);
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    clickFoldMargin(2);
    clickFoldMargin(7);
    QVERIFY(!lineShown(5) && !lineShown(8));
    QCOMPARE(editor->saveFile(path).status, DocumentEditor::SaveStatus::Saved);
    QCOMPARE(readBytes(path), file);
    // Typing on a folded line's start keeps what it folds.
    editor->goToLine(3);
    QCOMPARE(editor->caretLine(), 3);
    QTest::keyClicks(view, QStringLiteral("x"));
    QCOMPARE(editor->saveFile(path).status, DocumentEditor::SaveStatus::Saved);
    QCOMPARE(readBytes(path), QByteArray(file).insert(file.indexOf("<ul>"), "x"));
}

void EditingComfortTest::cutAcrossAFoldTakesTheFoldedLines()
{
    editor->setText(foldablePage());
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    clickFoldMargin(2);
    QVERIFY(!lineShown(4));
    // From the start of "<ul>" down over the fold: the line after it is the next one shown.
    editor->goToLine(3);
    key(Qt::Key_Down, Qt::ShiftModifier);
    const QString page = foldablePage();
    const QString selected = page.mid(page.indexOf(u"<ul>"), page.indexOf(u"<!--") - page.indexOf(u"<ul>"));
    QCOMPARE(editor->selText(), selected);
    // The window's cut: the selection's text, then the selection taken away.
    editor->setSelText(QString());
    QCOMPARE(editor->text(), QString(page).remove(selected));
    // The component's own cut puts the folded lines on the clipboard too.
    editor->undo();
    QCOMPARE(editor->text(), page);
    editor->goToLine(3);
    QVERIFY(lineShown(3));
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    if (lineShown(4))
        clickFoldMargin(2);
    QVERIFY(!lineShown(4));
    key(Qt::Key_Down, Qt::ShiftModifier);
    view->cut();
    QCOMPARE(QGuiApplication::clipboard()->text(), selected);
    QCOMPARE(editor->text(), QString(page).remove(selected));
}

void EditingComfortTest::searchFindsInsideAFoldAndShowsIt()
{
    editor->setText(foldablePage());
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    clickFoldMargin(1);
    QVERIFY(!lineShown(5));
    const QByteArray page = foldablePage().toUtf8();
    const DocumentSearch search(QStringLiteral("nascosto"), DocumentSearch::Options{});
    const DocumentSearch::Found found = search.findAll(editor->utf8());
    QCOMPARE(found.matches.size(), size_t(1));
    QCOMPARE(found.matches.front().start, page.indexOf("nascosto"));
    editor->selectBytes(found.matches.front().start, found.matches.front().end);
    QCOMPARE(editor->selText(), QStringLiteral("nascosto"));
    QVERIFY(lineShown(5));
    QCOMPARE(editor->caretLine(), 6);
    // What is shown around the find is what the fold held; the rest stays as it was.
    QCOMPARE(editor->text(), foldablePage());
}

void EditingComfortTest::deletingAFoldedLineShowsWhatItFolded()
{
    editor->setText(foldablePage());
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    clickFoldMargin(2);
    QVERIFY(!lineShown(3));
    // The component's own "delete the line" on the folded "<ul>": its items are shown.
    editor->goToLine(3);
    key(Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor->text(), QString(foldablePage()).remove(QStringLiteral("<ul>\r\n")));
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    for (int line = 0; line < int(send(view, Sci::SCI_GETLINECOUNT)); ++line)
        QVERIFY2(lineShown(line), qPrintable(QString::number(line)));
}

void EditingComfortTest::foldingOffShowsEverything()
{
    editor->setText(foldablePage());
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    QVERIFY(send(view, Sci::SCI_GETMARGINWIDTHN, foldMargin) > 0);
    clickFoldMargin(2);
    QVERIFY(!lineShown(4));
    editor->setFolding(false);
    QVERIFY(lineShown(4));
    QCOMPARE(send(view, Sci::SCI_GETMARGINWIDTHN, foldMargin), 0L);
    editor->setFolding(true);
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    clickFoldMargin(2);
    QVERIFY(!lineShown(4));
    editor->toggleFold();   // the caret is on the first line, inside <html>
    QVERIFY(!lineShown(1));
    editor->unfoldAll();
    for (int line = 0; line < 12; ++line)
        QVERIFY(lineShown(line));
}

void EditingComfortTest::wordsAfterAFoldAreChecked()
{
    // What a fold brings onto the screen from below is the screen's: its spelling is checked.
    constexpr int spellIndicator = 21;
    QString page = QStringLiteral("<ul>\r\n");
    for (int i = 0; i < 300; ++i)
        page += i == 150 ? QStringLiteral("  <li>nasdosta</li>\r\n") : QStringLiteral("  <li>voce</li>\r\n");
    page += QStringLiteral("</ul>\r\n<p>Una parola sbagliata: sedja.</p>\r\n");
    editor->setSpellCheck(true);
    editor->setText(page);
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    clickFoldMargin(0);
    QVERIFY(lineShown(302));
    editor->checkSpellingNow();
    view->viewport()->repaint();
    const long wrong = page.toUtf8().indexOf("sedja");
    QVERIFY(send(view, Sci::SCI_INDICATORVALUEAT, spellIndicator, wrong) != 0);
    QCOMPARE(send(view, Sci::SCI_INDICATORVALUEAT, spellIndicator, page.toUtf8().indexOf("parola")), 0L);
    // The lines folded away between are not the screen's, nor looked at.
    QCOMPARE(send(view, Sci::SCI_INDICATORVALUEAT, spellIndicator, page.toUtf8().indexOf("nasdosta")), 0L);
    editor->unfoldAll();
    editor->goToLine(152);
    editor->checkSpellingNow();
    QVERIFY(send(view, Sci::SCI_INDICATORVALUEAT, spellIndicator, page.toUtf8().indexOf("nasdosta")) != 0);
}

void EditingComfortTest::jumpToTheMatchingTag_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");   // "" when there is nothing to jump to
    QTest::newRow("start tag to end tag") << "<div><p|>x</p></div>" << "<div><p>x|</p></div>";
    QTest::newRow("caret before a start tag") << "<div>|<p>x</p></div>" << "<div><p>x|</p></div>";
    QTest::newRow("end tag to start tag") << "<div><p>x</p></d|iv>" << "|<div><p>x</p></div>";
    QTest::newRow("caret before an end tag") << "<div><p>x|</p></div>" << "<div>|<p>x</p></div>";
    QTest::newRow("content to its start tag") << "<div><b>gr</b>as|so</div>" << "|<div><b>gr</b>asso</div>";
    QTest::newRow("nested, same name") << "<div><div>a</div>|</div>" << "|<div><div>a</div></div>";
    QTest::newRow("either case, over lines") << "<UL>\r\n  <li>uno</li>\r\n</u|l>" << "|<UL>\r\n  <li>uno</li>\r\n</ul>";
    QTest::newRow("accents") << "<p>città|</p><p>più</p>" << "|<p>città</p><p>più</p>";
    QTest::newRow("plain text") << "testo| semplice" << "";
    QTest::newRow("void element") << "<p>a<b|r>b" << "";
}

void EditingComfortTest::jumpToTheMatchingTag()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    setTextWithCaret(before);
    QCOMPARE(editor->jumpToMatchingTag(), !after.isEmpty());
    QCOMPARE(textWithCaret(), after.isEmpty() ? before : after);
    QCOMPARE(editor->selLength(), 0);
}

void EditingComfortTest::jumpAcrossDisplayCuts()
{
    const QString filler = QStringLiteral("<b>riempitivo</b> ").repeated(2500);
    const QString line = u"<TABLE><DIV>" + filler + u"città</DIV></TABLE>";
    editor->setText(line);
    QVERIFY(editor->hasDisplayBreaks());
    editor->setSelStart(8);
    QVERIFY(editor->jumpToMatchingTag());
    QCOMPARE(editor->selStart(), int(line.indexOf(u"</DIV>")));
    QCOMPARE(editor->caretLine(), 1);
    QVERIFY(editor->jumpToMatchingTag());
    QCOMPARE(editor->selStart(), 7);
    // From the content far into the line, back to its start tag.
    editor->setSelStart(int(line.indexOf(u"città")) + 2);
    QVERIFY(editor->jumpToMatchingTag());
    QCOMPARE(editor->selStart(), 7);
    QVERIFY(editor->selectElement());
    QCOMPARE(editor->selText(), line.mid(7, line.size() - 7 - 8));
    QCOMPARE(editor->text(), line);
}

void EditingComfortTest::selectTheElement_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("selections");   // after each "select the element" in turn
    QTest::newRow("content, then wider")
        << "<ul><li>u|no</li><li>due</li></ul>" << QStringList{"<li>uno</li>", "<ul><li>uno</li><li>due</li></ul>"};
    QTest::newRow("on a start tag") << "<p><b|>x</b></p>" << QStringList{"<b>x</b>", "<p><b>x</b></p>"};
    QTest::newRow("on an end tag") << "<p><b>x</|b></p>" << QStringList{"<b>x</b>", "<p><b>x</b></p>"};
    QTest::newRow("over lines") << "<div>\r\n  <p>|a</p>\r\n</div>" << QStringList{"<p>a</p>", "<div>\r\n  <p>a</p>\r\n</div>"};
    QTest::newRow("nothing around") << "te|sto" << QStringList{};
}

void EditingComfortTest::selectTheElement()
{
    QFETCH(QString, before);
    QFETCH(QStringList, selections);
    setTextWithCaret(before);
    const QString text = editor->text();
    for (const QString &selection : selections) {
        QVERIFY(editor->selectElement());
        QCOMPARE(editor->selText(), selection);
    }
    // Nothing wider: the selection stays.
    const int start = editor->selStart(), length = editor->selLength();
    QVERIFY(!editor->selectElement());
    QCOMPARE(editor->selStart(), start);
    QCOMPARE(editor->selLength(), length);
    QCOMPARE(editor->text(), text);
}

void EditingComfortTest::selectAFoldedElement()
{
    editor->setText(foldablePage());
    view->viewport()->repaint();
    QCoreApplication::processEvents();
    clickFoldMargin(2);
    QVERIFY(!lineShown(4));
    editor->goToLine(3);
    key(Qt::Key_Right);
    QVERIFY(editor->selectElement());
    const QString page = foldablePage();
    QCOMPARE(editor->selText(), page.mid(page.indexOf(u"<ul>"), page.indexOf(u"</ul>") + 5 - page.indexOf(u"<ul>")));
    // The selection is shown whole.
    QVERIFY(lineShown(4) && lineShown(6));
}

QTEST_MAIN(EditingComfortTest)
#include "tst_editingcomfort.moc"
