// The document editor through its public operations: text, selection, files, fonts, keys,
// the accessible, loading by pieces and column selections. The editor's parts have their own
// tests (tst_editorparts and others); this is the façade as the program uses it.

#include "documenteditor.h"
#include "unitsupport.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QScrollBar>
#include <QVBoxLayout>

#include <sys/resource.h>

// The QScintilla headers use the plain signals and slots keywords. The two macros stand in for
// them just around those includes and are undefined right after, so the rest of the file keeps to
// Q_SIGNALS and Q_SLOTS.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

using TestSupport::readBytes;
using TestSupport::writeBytes;

class DocumentEditorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void selTextUsesTheDocumentsLineBreaks_data();
    void selTextUsesTheDocumentsLineBreaks();
    void selectionCountsCharacters();
    void selectAllClipsAtTheEnd();
    void fileRoundTrip_data();
    void fileRoundTrip();
    void unreadableFile_data();
    void unreadableFile();
    void unwritableTarget();
    void windows1252DocumentWithNewCharacters();
    void savePointAndUndo();
    void fontAppliesToEveryStyle();
    void reservedKeysReachTheWindow();
    void accessibleReadsTheText();
    void contextMenuIsItalian();
    void longTextLoadsByPieces();
    void wholeTextCallsFinishTheLoad_data();
    void wholeTextCallsFinishTheLoad();
    void farScreenIsStyledAtOnce();
    void columnSelectionCutAndPaste_data();
    void typingWhileLoading();
    void typingWhileLoadingIsSaved_data();
    void typingWhileLoadingIsSaved();
    void restGoesInAwayFromTheUserInterface();
    void firstPieceStaysWholeWhileTheRestIsBuilt();
    void loadDroppedWhileTheRestIsBuilt_data();
    void loadDroppedWhileTheRestIsBuilt();
    void textIsReadyAtAFarCaretBeforeTheFirstKey();
    void storedTextComparedWhileLoading();
    void editsFarApartKeepOnlyWhatTheyRemove();
    void columnSelectionCutAndPaste();
    void offsetInsideALineBreak();

private:
    // A QTemporaryDir removes its folder when destroyed, so this one is held as a member to last
    // through all the tests.
    std::unique_ptr<QTemporaryDir> config;
    // Shared by the tests and not emptied between them. File names are therefore different from
    // test to test, while the rows of one test overwrite the same file.
    QTemporaryDir files;
};

void DocumentEditorTest::initTestCase()
{
    config = TestSupport::isolateFolders();
}

// The breaks already in the document decide what the CR LF of the snippet becomes. In the last row
// the document has none to follow, and the CR LF goes in unchanged.
void DocumentEditorTest::selTextUsesTheDocumentsLineBreaks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("expected");
    // The snippet "<A>\r\nB" goes in after the first character.
    QTest::newRow("crlf") << QByteArray("x\r\ny") << QByteArray("x<A>\r\nB\r\ny");
    QTest::newRow("lf") << QByteArray("x\ny") << QByteArray("x<A>\nB\ny");
    QTest::newRow("cr") << QByteArray("x\ry") << QByteArray("x<A>\rB\ry");
    QTest::newRow("none") << QByteArray("xy") << QByteArray("x<A>\r\nBy");
}

void DocumentEditorTest::selTextUsesTheDocumentsLineBreaks()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, expected);
    const QString path = files.filePath(QStringLiteral("breaks.htm"));
    writeBytes(path, file);
    DocumentEditor editor;
    // loadFile() returns an optional holding the reason for a failure, so an empty one, tested
    // with "!", means the file was loaded.
    QVERIFY(!editor.loadFile(path));
    editor.setSelStart(1);
    editor.setSelText(QStringLiteral("<A>\r\nB"));
    QCOMPARE(editor.utf8().toByteArray(), expected);
    QCOMPARE(editor.selLength(), 0);
    // The caret must end after the snippet as it was inserted, not as it was passed. With CR LF, B
    // is at offset 6 and the caret at 7; with LF alone the break is one character shorter, and
    // they are 5 and 6.
    QCOMPARE(editor.selStart(), QString::fromUtf8(expected).indexOf(u'B') + 1);
}

// Offsets and lengths are UTF-16 code units, as in QString, although the view stores UTF-8. Here è
// is at 1, the emoji at 2 and 3, b at 4, CR LF at 5 and 6, c at 7. That same c is at byte 10, so
// an offset used as a byte position would select the wrong text.
void DocumentEditorTest::selectionCountsCharacters()
{
    DocumentEditor editor;
    // "è" takes two bytes, the emoji four bytes and two UTF-16 code units.
    editor.setText(QStringLiteral("aè\U0001F600b\r\ncè"));
    editor.setSelStart(1);
    // Four units cover è (1), the emoji (2) and b (1), and the selection stops before the CR.
    editor.setSelLength(4);
    QCOMPARE(editor.selText(), QStringLiteral("è\U0001F600b"));
    QCOMPARE(editor.selStart(), 1);
    QCOMPARE(editor.selLength(), 4);
    editor.setSelStart(7);
    editor.setSelLength(1);
    QCOMPARE(editor.selText(), QStringLiteral("c"));
    editor.setSelText(QStringLiteral("«X»"));
    QCOMPARE(editor.text(), QStringLiteral("aè\U0001F600b\r\n«X»è"));
    // The three characters of «X» replace the c at 7, which leaves the caret at 10.
    QCOMPARE(editor.selStart(), 10);
}

// A length past the end is cut to what the document holds, and reading the length back gives the
// real one: 0 for an empty editor, 21 for the text further down.
void DocumentEditorTest::selectAllClipsAtTheEnd()
{
    DocumentEditor editor;
    editor.setSelStart(0);
    editor.setSelLength(DocumentEditor::selectAllLength);
    QCOMPARE(editor.selLength(), 0);
    QCOMPARE(editor.selText(), QString());

    editor.setText(QStringLiteral("<HTML>\r\nciào\r\n</HTML>"));
    editor.setSelStart(3);
    editor.setSelStart(0);
    editor.setSelLength(DocumentEditor::selectAllLength);
    QCOMPARE(editor.selText(), editor.text());
    QCOMPARE(editor.selLength(), editor.text().size());
}

void DocumentEditorTest::fileRoundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<TextCodec::Encoding>("encoding");
    QTest::newRow("utf8 crlf") << QByteArray("<P>città</P>\r\n<P>più</P>\r\n") << TextCodec::Encoding::Utf8;
    QTest::newRow("utf8 bom lf") << QByteArray("\xEF\xBB\xBF<P>\xC3\xA8</P>\n") << TextCodec::Encoding::Utf8WithBom;
    // The three kinds of line break must each come back as they were: neither loading nor saving
    // may make them uniform.
    QTest::newRow("mixed") << QByteArray("a\r\nb\nc\rd") << TextCodec::Encoding::Utf8;
    // The byte E0 followed by a space is not valid UTF-8, so the file is taken as Windows-1252.
    // The bytes 81, 8D, 8F, 90 and 9D have no character assigned in that code page, yet must still
    // survive the round trip.
    QTest::newRow("1252") << QByteArray("<P>citt\xE0 \x80 \x81\x8D\x8F\x90\x9D</P>\r\n") << TextCodec::Encoding::Windows1252;
    // The length is given because a QByteArray made from the literal alone would end at the NUL.
    QTest::newRow("nul") << QByteArray("a\0b", 3) << TextCodec::Encoding::Utf8;
    QTest::newRow("empty") << QByteArray() << TextCodec::Encoding::Utf8;
}

void DocumentEditorTest::fileRoundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(TextCodec::Encoding, encoding);
    const QString in = files.filePath(QStringLiteral("in.htm"));
    const QString out = files.filePath(QStringLiteral("out.htm"));
    writeBytes(in, file);
    DocumentEditor editor;
    QCOMPARE(editor.loadFile(in), std::nullopt);
    QCOMPARE(editor.fileName(), in);
    QCOMPARE(editor.encoding(), encoding);
    // No encoding is passed, so the one found on loading is used. Comparing bytes rather than text
    // also catches a lost byte order mark or a changed line break.
    QCOMPARE(editor.saveFile(out).status, DocumentEditor::SaveStatus::Saved);
    QCOMPARE(readBytes(out), file);
}

// The reasons are the messages as the editor words them, compared letter by letter: a change of
// wording there needs the same change here.
void DocumentEditorTest::unreadableFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QStringLiteral("missing.htm") << QStringLiteral("Il file non esiste.");
    QTest::newRow("folder") << QStringLiteral("folder.htm") << QStringLiteral("Il percorso indica una cartella, non un file.");
}

void DocumentEditorTest::unreadableFile()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // This runs for both rows. The second time the folder is already there and mkdir() returns
    // false, which does not matter and is not checked.
    QDir(files.path()).mkdir(QStringLiteral("folder.htm"));
    DocumentEditor editor;
    editor.setText(QStringLiteral("keep"));
    QCOMPARE(editor.loadFile(files.filePath(name)), std::optional<QString>(reason));
    // A failed load must leave the editor as it was: the text stays and no file name is taken on.
    QCOMPARE(editor.text(), QStringLiteral("keep"));
    QCOMPARE(editor.fileName(), QString());
}

void DocumentEditorTest::unwritableTarget()
{
    const QString existing = files.filePath(QStringLiteral("kept.htm"));
    writeBytes(existing, "old content");
    DocumentEditor editor;
    editor.setText(QStringLiteral("new"));
    // Two targets that cannot be written: here the parent folder is missing, further down the path
    // itself is a folder. The message is checked for the first one only.
    const auto outcome = editor.saveFile(files.filePath(QStringLiteral("no-such-folder/x.htm")));
    QCOMPARE(outcome.status, DocumentEditor::SaveStatus::Failed);
    QCOMPARE(outcome.reason, QStringLiteral("La cartella non esiste."));
    QDir(files.path()).mkdir(QStringLiteral("adir"));
    QCOMPARE(editor.saveFile(files.filePath(QStringLiteral("adir"))).status, DocumentEditor::SaveStatus::Failed);
    QCOMPARE(readBytes(existing), QByteArray("old content"));
}

// ł and ź do not exist in Windows-1252. Saving in the document's own encoding must then report
// Unencodable and leave the file untouched, rather than put substitutes in their place. Only an
// explicit encoding gets the text written, and the document keeps that encoding from then on.
void DocumentEditorTest::windows1252DocumentWithNewCharacters()
{
    const QString path = files.filePath(QStringLiteral("latin.htm"));
    writeBytes(path, "caff\xE8\r\n");
    DocumentEditor editor;
    QVERIFY(!editor.loadFile(path));
    editor.setSelStart(editor.text().size());
    editor.setSelText(QStringLiteral("łódź"));
    QCOMPARE(editor.saveFile(path).status, DocumentEditor::SaveStatus::Unencodable);
    QCOMPARE(readBytes(path), QByteArray("caff\xE8\r\n"));   // nothing written
    QCOMPARE(editor.saveFile(path, TextCodec::Encoding::Utf8).status, DocumentEditor::SaveStatus::Saved);
    // The d of łódź is written \x64 because a hex escape takes in all the hex digits that follow
    // it: "\xB3d" would be read as one escape.
    QCOMPARE(readBytes(path), QByteArray("caff\xC3\xA8\r\n\xC5\x82\xC3\xB3\x64\xC5\xBA"));
    QCOMPARE(editor.encoding(), TextCodec::Encoding::Utf8);
}

void DocumentEditorTest::savePointAndUndo()
{
    DocumentEditor editor;
    editor.setText(QStringLiteral("abc"));
    QVERIFY(!editor.isAtSavePoint());   // replaced from outside: not known to be stored
    editor.setSavePoint();
    QVERIFY(editor.isAtSavePoint());
    editor.setSelStart(3);
    editor.setSelText(QStringLiteral("d"));
    QVERIFY(!editor.isAtSavePoint());
    // Keys go to the focus proxy, the inner view that handles them, and not to the DocumentEditor
    // around it. Undoing the one edit must bring back the save point as well as the text.
    QTest::keyClick(editor.focusProxy(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.text(), QStringLiteral("abc"));
    QVERIFY(editor.isAtSavePoint());
    QTest::keyClick(editor.focusProxy(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(editor.text(), QStringLiteral("abcd"));
}

void DocumentEditorTest::fontAppliesToEveryStyle()
{
    DocumentEditor editor;
    editor.setText(QStringLiteral("<HTML><!-- c --><SCRIPT>var x = 1;</SCRIPT></HTML>"));
    editor.setFontName(QStringLiteral("DejaVu Sans Mono"));
    editor.setFontSize(10.5);
    QCOMPARE(editor.fontName(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(editor.fontSize(), 10.5);
    // Every style of the highlighter draws in that one font.
    auto *view = editor.findChild<QsciScintilla *>();
    QVERIFY(view && view->lexer());
    // The lexer describes just the styles it uses and returns an empty description for other
    // numbers, which are skipped. Testing by description covers the styles of embedded scripts
    // too, without a list of them here.
    for (int style = 0; style < 128; ++style) {
        if (view->lexer()->description(style).isEmpty())
            continue;
        const QFont font = view->lexer()->font(style);
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(font.pointSizeF(), 10.5);
        // A lexer may set some styles in bold or italics by default; setting the font has to clear
        // that as well as change the family and the size.
        QVERIFY(!font.bold() && !font.italic());
    }
}

void DocumentEditorTest::reservedKeysReachTheWindow()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *editor = new DocumentEditor(&window);
    layout->addWidget(editor);
    const QKeyCombination open = Qt::CTRL | Qt::Key_A;
    const QKeyCombination paste = Qt::CTRL | Qt::Key_L;
    auto *openAction = new QAction(&window);
    openAction->setShortcut(open);
    window.addAction(openAction);
    auto *pasteAction = new QAction(&window);
    pasteAction->setShortcut(paste);
    window.addAction(pasteAction);
    const QKeyCombination keys[] = {open, paste};
    // Left to itself, the view takes both keys: Ctrl+A selects everything and Ctrl+L cuts the
    // current line. A focused widget can claim a key before shortcuts are matched, so the editor
    // has to be told which ones to let through to the window's actions.
    editor->reserveShortcuts(keys);
    window.show();
    // Window shortcuts and keyboard focus work only in an active window, so being exposed would
    // not be enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    editor->setText(QStringLiteral("line one\r\nline two"));
    editor->setFocus();
    QTRY_VERIFY(editor->hasFocus());

    QSignalSpy opened(openAction, &QAction::triggered);
    QSignalSpy pasted(pasteAction, &QAction::triggered);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(pasted.count(), 1);
    QCOMPARE(editor->selLength(), 0);                                 // Ctrl+A selected nothing
    QCOMPARE(editor->text(), QStringLiteral("line one\r\nline two"));  // Ctrl+L cut no line
    // The usual editing keys still work.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    // "line one" has 8 characters, so the "!" goes in at offset 8. Left puts the caret back at 8,
    // and Shift+Left then selects the e at 7.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("!"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(editor->selText(), QStringLiteral("e"));
    QCOMPARE(editor->text(), QStringLiteral("line one!\r\nline two"));
}

void DocumentEditorTest::accessibleReadsTheText()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *editor = new DocumentEditor(&window);
    layout->addWidget(editor);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    editor->setText(QStringLiteral("uno\r\ndùe\U0001F600 tre"));
    editor->setSelStart(6);
    // Three units from offset 6 would end at 9, between the two halves of the emoji at 8 and 9.
    // The selection stops at 8 instead, and that is the end the accessible must report further
    // down.
    editor->setSelLength(3);

    // The interface is asked of the focus proxy, the widget that really has the focus. Its offsets
    // must be the same UTF-16 ones that selStart() uses, with a CR LF counted as two characters.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(editor->focusProxy());
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), editor->text().size());
    QCOMPARE(text->text(0, text->characterCount()), editor->text());
    QCOMPARE(text->text(5, 10), QStringLiteral("dùe\U0001F600"));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 6);
    QCOMPARE(end, 8);
    QCOMPARE(text->cursorPosition(), 8);   // the emoji is not split
    // The offsets must agree in this direction too: a caret moved through the accessible is the
    // editor's own caret.
    text->setCursorPosition(2);
    QCOMPARE(editor->selStart(), 2);
}

void DocumentEditorTest::contextMenuIsItalian()
{
    DocumentEditor editor;
    editor.setText(QStringLiteral("uno due"));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setSelStart(0);
    editor.setSelLength(3);
    QStringList captions;
    // The timer has to be set before the event is sent. The menu runs inside sendEvent() further
    // down, which returns only when the menu is closed, so the captions are read and the action is
    // triggered from the menu's own event loop.
    QTimer::singleShot(0, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions())
                captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
            // "Taglia" does the cutting.
            for (QAction *action : menu->actions())
                if (action->text() == QLatin1String("Taglia"))
                    action->trigger();
            // Without this the menu would stay open and sendEvent() would not return, since
            // trigger() does not close a menu.
            menu->close();
        }
    });
    // In a scroll area, context menu events arrive at the viewport, so the event is sent there and
    // not to the view itself.
    QWidget *view = editor.findChild<QsciScintilla *>()->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), view->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(view, &event);
    // Captions and separators are compared in order, so adding, moving or renaming an entry means
    // changing this list.
    QCOMPARE(captions, (QStringList{"Annulla", "Ripeti", "-", "Taglia", "Copia", "Incolla", "Elimina", "-",
                                    "Seleziona tutto"}));
    QCOMPARE(editor.text(), QStringLiteral(" due"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("uno"));
}

namespace {
// About 3 MB of CR LF lines with accented letters: longer than what goes in at once.
QByteArray longPage()
{
    // The row number makes each line different, so a piece lost, repeated or out of order shows up
    // in a comparison. The two accented letters take two bytes each, which makes the page 120000
    // bytes longer than its count of characters: offsets for the editor must come from the decoded
    // text, not from page.size().
    QByteArray page;
    for (int i = 0; i < 60000; ++i)
        page += "<TR><TD>riga " + QByteArray::number(i) + " perch\xC3\xA9 cos\xC3\xAC</TD></TR>\r\n";
    return page;
}
} // namespace

void DocumentEditorTest::longTextLoadsByPieces()
{
    const QByteArray page = longPage();
    const QString path = files.filePath(QStringLiteral("lunga.htm"));
    writeBytes(path, page);
    DocumentEditor editor;
    QVERIFY(!editor.loadFile(path));
    // Holds only while longPage() is longer than what loadFile() puts in at once. If that amount
    // grows, the page must grow too, or the loading tests stop here.
    QVERIFY(editor.isLoading());
    editor.setSavePoint();                 // the text being loaded is the stored one
    QVERIFY(editor.isAtSavePoint());
    QVERIFY(editor.isLoading());           // answered without finishing the load
    // QTRY_VERIFY runs the event loop while it waits, which is when the remaining pieces go in.
    QTRY_VERIFY(!editor.isLoading());
    QCOMPARE(editor.utf8().toByteArray(), page);
    QVERIFY(editor.isAtSavePoint());
    QTest::keyClick(editor.focusProxy(), Qt::Key_Z, Qt::ControlModifier);   // nothing to undo
    QCOMPARE(editor.utf8().size(), page.size());
    editor.setSelStart(0);
    editor.setSelText(QStringLiteral("<!-- -->"));
    QVERIFY(!editor.isAtSavePoint());
    QCOMPARE(editor.saveFile(path).status, DocumentEditor::SaveStatus::Saved);
    QCOMPARE(readBytes(path), "<!-- -->" + page);
}

// The numbers are the case labels of the switch in the test: a new row needs a case with its
// number.
void DocumentEditorTest::wholeTextCallsFinishTheLoad_data()
{
    QTest::addColumn<int>("call");
    QTest::newRow("utf8") << 0;
    QTest::newRow("text") << 1;
    QTest::newRow("select all") << 2;
    QTest::newRow("insert") << 3;
    QTest::newRow("save") << 4;
    QTest::newRow("key") << 5;
}

void DocumentEditorTest::wholeTextCallsFinishTheLoad()
{
    QFETCH(int, call);
    const QByteArray page = longPage();
    const QString path = files.filePath(QStringLiteral("lunga2.htm"));
    writeBytes(path, page);
    DocumentEditor editor;
    QVERIFY(!editor.loadFile(path));
    QVERIFY(editor.isLoading());
    // Nothing in the switch waits for the load, unlike the QTRY_VERIFY in longTextLoadsByPieces().
    // Each case must therefore bring the load to its end by itself, which the check after the
    // switch confirms.
    switch (call) {
    case 0:
        QCOMPARE(editor.utf8().toByteArray(), page);
        break;
    case 1:
        QCOMPARE(editor.text(), QString::fromUtf8(page));
        break;
    case 2:
        editor.setSelStart(0);
        editor.setSelLength(DocumentEditor::selectAllLength);
        QCOMPARE(editor.selLength(), QString::fromUtf8(page).size());
        break;
    case 3:
        // The offset is that of the whole text, past what has been loaded so far. Cutting it to
        // the loaded part would put "<BR>" in the middle of the page.
        editor.setSelStart(QString::fromUtf8(page).size());
        editor.setSelText(QStringLiteral("<BR>"));
        QCOMPARE(editor.utf8().toByteArray(), page + "<BR>");
        break;
    case 4:
        QCOMPARE(editor.saveFile(path + u".copia").status, DocumentEditor::SaveStatus::Saved);
        QCOMPARE(readBytes(path + u".copia"), page);
        break;
    case 5:   // Ctrl+End while loading goes to the real end, and typing there works
        QTest::keyClick(editor.focusProxy(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(editor.focusProxy(), QStringLiteral("x"));
        QCOMPARE(editor.utf8().toByteArray(), page + "x");
        break;
    }
    QVERIFY(!editor.isLoading());
}

void DocumentEditorTest::typingWhileLoading()
{
    const QByteArray page = longPage();
    const QString path = files.filePath(QStringLiteral("lunga3.htm"));
    writeBytes(path, page);
    DocumentEditor editor;
    QVERIFY(!editor.loadFile(path));
    editor.setSavePoint();
    QVERIFY(editor.isLoading());
    QSignalSpy told(&editor, &DocumentEditor::aboutToChange);
    // Asks for one notice only: five key presses follow, and aboutToChange must still have been
    // emitted just once.
    editor.reportFirstChange();
    QWidget *view = editor.focusProxy();
    // Typed at the caret (the start) while the rest goes in: the load goes on.
    QTest::keyClicks(view, QStringLiteral("ab"));
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_Return);
    // Plain typing must not force the rest of the text in, as Ctrl+End does in
    // wholeTextCallsFinishTheLoad().
    QVERIFY(editor.isLoading());
    QCOMPARE(told.count(), 1);
    QVERIFY(!editor.isAtSavePoint());
    QTRY_VERIFY(!editor.isLoading());
    // "ab" and the CR LF take 4 bytes at the start, so the pieces that arrive later must land 4
    // bytes further on than they are in the file.
    QCOMPARE(editor.utf8().toByteArray(), "ab\r\n" + page);
    QVERIFY(!editor.isAtSavePoint());
    // The undo history holds the typing, not the pieces: undone, the text is the stored one.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.utf8().toByteArray(), page);
    // The save point was set when only part of the text was in. It must still be found once the
    // typing is undone, whatever pieces have been added since.
    QVERIFY(editor.isAtSavePoint());
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.utf8().toByteArray(), page);
}

void DocumentEditorTest::typingWhileLoadingIsSaved_data()
{
    // Keys typed at the caret while the rest goes in, then the text expected of the page.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QByteArray>("before");   // what replaces the page's first bytes
    QTest::addColumn<int>("replaced");
    QTest::newRow("letters") << QList<int>{Qt::Key_A, Qt::Key_B} << QByteArray("ab") << 0;
    QTest::newRow("deleted forward") << QList<int>{Qt::Key_Delete, Qt::Key_Delete, Qt::Key_Delete}
                                     << QByteArray() << 3;
    QTest::newRow("a letter for a letter") << QList<int>{Qt::Key_Delete, Qt::Key_X} << QByteArray("x") << 1;
    QTest::newRow("typed and taken back") << QList<int>{Qt::Key_A, Qt::Key_Backspace} << QByteArray() << 0;
    QTest::newRow("a line break") << QList<int>{Qt::Key_Return} << QByteArray("\r\n") << 0;
}

void DocumentEditorTest::typingWhileLoadingIsSaved()
{
    QFETCH(QList<int>, keys);
    QFETCH(QByteArray, before);
    QFETCH(int, replaced);
    const QByteArray page = longPage();
    const QString path = files.filePath(QStringLiteral("battuta.htm"));
    writeBytes(path, page);
    DocumentEditor editor;
    QVERIFY(!editor.loadFile(path));
    editor.setSavePoint();
    for (const int key : keys) {
        QVERIFY(editor.isLoading());
        QTest::keyClick(editor.focusProxy(), Qt::Key(key));
    }
    QTRY_VERIFY(!editor.isLoading());
    const QByteArray expected = before + page.mid(replaced);
    QCOMPARE(editor.utf8().toByteArray(), expected);
    QCOMPARE(editor.isAtSavePoint(), expected == page);
    // The caret stayed after what was typed, and typing goes on there.
    QTest::keyClick(editor.focusProxy(), Qt::Key_Z);
    QCOMPARE(editor.saveFile(path).status, DocumentEditor::SaveStatus::Saved);
    QCOMPARE(readBytes(path), before + "z" + page.mid(replaced));
}

void DocumentEditorTest::restGoesInAwayFromTheUserInterface()
{
    // Making room for a long text and counting its lines touch as many pages of memory as the
    // text is long: done on the user interface's thread, a key typed meanwhile would wait for
    // all of it. The pages this thread touches while the rest goes in are counted.
    QByteArray page;
    while (page.size() < 32 * 1024 * 1024)
        page += longPage();
    const QString path = files.filePath(QStringLiteral("grande.htm"));
    writeBytes(path, page);
    DocumentEditor editor;
    QVERIFY(!editor.loadFile(path));
    QVERIFY(editor.isLoading());
    rusage before{}, after{};
    getrusage(RUSAGE_THREAD, &before);
    QTRY_VERIFY_WITH_TIMEOUT(!editor.isLoading(), 20000);
    getrusage(RUSAGE_THREAD, &after);
    const long touched = after.ru_minflt - before.ru_minflt;
    QVERIFY2(touched < page.size() / 4096 / 16,
             qPrintable(QStringLiteral("%1 pages touched for a text of %2 pages").arg(touched).arg(page.size() / 4096)));
    QCOMPARE(editor.utf8().size(), page.size());
    QVERIFY(editor.utf8() == QByteArrayView(page));
}

void DocumentEditorTest::editsFarApartKeepOnlyWhatTheyRemove()
{
    // A key at the start and then one in the middle of a long page: the stored bytes between
    // them are still the editor's own, so nothing is copied for them, and the editor goes on
    // keeping the stored text rather than letting it go to a copy of its own.
    QByteArray page;
    while (page.size() < 12 * 1024 * 1024)
        page += longPage();
    const QString path = files.filePath(QStringLiteral("lontane.htm"));
    writeBytes(path, page);
    DocumentEditor editor;
    QVERIFY(!editor.loadFile(path));
    QTRY_VERIFY_WITH_TIMEOUT(!editor.isLoading(), 20000);
    editor.setSavePoint();
    QVERIFY(editor.keepStoredText());
    QSignalSpy letGo(&editor, &DocumentEditor::storedTextLetGo);
    const qsizetype half = page.indexOf('\n', page.size() / 2) + 1;   // a line of plain letters
    const int middle = int(QString::fromUtf8(page.first(half)).size());
    // From the end to the start, so that each place is where it was stored.
    const int characters = int(QString::fromUtf8(page).size());
    editor.setSelStart(characters - 2);
    editor.setSelText(QStringLiteral("c"));
    editor.setSelStart(middle);
    editor.setSelLength(5);
    editor.setSelText(QStringLiteral("b"));
    editor.setSelStart(0);
    editor.setSelText(QStringLiteral("a"));
    QCOMPARE(letGo.count(), 0);
    QVERIFY(editor.keepsStoredText());
    QVERIFY(!editor.matchesStoredText());
    QVERIFY(editor.storedText() == page);
    for (const qsizetype from : {qsizetype(0), half - 3, page.size() - 10})
        QVERIFY(editor.storedTextHolds(from, QByteArrayView(page).sliced(from, 10)));
    QByteArray expected = page;
    expected.insert(page.size() - 2, 'c');
    expected.replace(half, 5, "b");
    expected.prepend('a');
    QVERIFY(editor.utf8() == QByteArrayView(expected));
    // Taken back by hand, each edit: the text is the stored one again.
    editor.setSelStart(0);
    editor.setSelLength(1);
    editor.setSelText(QString());
    editor.setSelStart(middle);
    editor.setSelLength(1);
    editor.setSelText(QString::fromUtf8(page.mid(half, 5)));
    editor.setSelStart(characters - 2);
    editor.setSelLength(1);
    editor.setSelText(QString());
    QVERIFY(editor.matchesStoredText());
    QCOMPARE(letGo.count(), 0);
}

void DocumentEditorTest::firstPieceStaysWholeWhileTheRestIsBuilt()
{
    // A key holds the whole text back until the typing pauses; meanwhile the first piece is
    // shown as before, whatever the building of the rest did: the scroll bar reaches every
    // line of it, and a repaint styles the screen, not the whole piece.
    using Sci = QsciScintillaBase;
    const QByteArray page = longPage();
    const QString path = files.filePath(QStringLiteral("costruita.htm"));
    writeBytes(path, page);
    DocumentEditor editor;
    editor.resize(600, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(!editor.loadFile(path));
    auto *view = qobject_cast<QsciScintillaBase *>(editor.focusProxy());
    QVERIFY(view);
    QTest::keyClick(view, Qt::Key_A);
    QThreadPool::globalInstance()->waitForDone();   // the rest is built, and waits for a pause
    QVERIFY(editor.isLoading());
    const long lines = view->SendScintilla(Sci::SCI_GETLINECOUNT);
    QVERIFY(lines > 1000);
    QCOMPARE(view->SendScintilla(Sci::SCI_VISIBLEFROMDOCLINE, static_cast<unsigned long>(lines / 2)), lines / 2);
    view->viewport()->repaint();
    const long screenEnd = view->SendScintilla(
        Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(view->SendScintilla(Sci::SCI_LINESONSCREEN) + 3));
    QVERIFY2(view->SendScintilla(Sci::SCI_GETENDSTYLED) <= screenEnd,
             qPrintable(QStringLiteral("styled to %1, the screen ends at %2")
                            .arg(view->SendScintilla(Sci::SCI_GETENDSTYLED)).arg(screenEnd)));
    // The scroll bar's thumb dragged half way down.
    view->verticalScrollBar()->setValue(int(lines / 2));
    QCOMPARE(view->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE), lines / 2);
    QVERIFY(editor.isLoading());
    QTRY_VERIFY(!editor.isLoading());
    QCOMPARE(editor.utf8().toByteArray(), "a" + page);
}

void DocumentEditorTest::loadDroppedWhileTheRestIsBuilt_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("another page loaded") << 0;
    QTest::newRow("text set") << 1;
    QTest::newRow("editor closed") << 2;
}

void DocumentEditorTest::loadDroppedWhileTheRestIsBuilt()
{
    // The text being built apart is dropped, never shown, and nothing is asked of the editor
    // it was for once that is gone.
    QFETCH(int, way);
    const QByteArray page = longPage();
    const QString path = files.filePath(QStringLiteral("prima.htm"));
    writeBytes(path, page);
    QByteArray other = longPage();
    other.replace("riga", "fila");
    const QString otherPath = files.filePath(QStringLiteral("seconda.htm"));
    writeBytes(otherPath, other);
    auto editor = std::make_unique<DocumentEditor>();
    editor->show();
    QVERIFY(!editor->loadFile(path));
    QVERIFY(editor->isLoading());
    QByteArray expected;
    if (way == 0) {
        QVERIFY(!editor->loadFile(otherPath));
        expected = other;
    } else if (way == 1) {
        editor->setText(QStringLiteral("<P>breve</P>"));
        expected = "<P>breve</P>";
    } else {
        editor.reset();
    }
    // The worker ends, with nothing left waiting on the editor, closed or not.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(60000));
    QCoreApplication::processEvents();
    if (!editor)
        return;
    QTRY_VERIFY(!editor->isLoading());
    QCoreApplication::processEvents();
    QCOMPARE(editor->utf8().toByteArray(), expected);
}

void DocumentEditorTest::textIsReadyAtAFarCaretBeforeTheFirstKey()
{
    // The component keeps a gap in its text where the last change was, and a change far from
    // it first moves all the text in between. Once the caret has gone far and stays, the gap
    // goes there beforehand; nothing else changes: the text, the save point, what there is to
    // undo, and no edit is reported.
    using Sci = QsciScintillaBase;
    const QByteArray page = longPage();
    const QString path = files.filePath(QStringLiteral("lontana.htm"));
    writeBytes(path, page);
    DocumentEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(!editor.loadFile(path));
    QTRY_VERIFY(!editor.isLoading());
    auto *view = qobject_cast<QsciScintillaBase *>(editor.focusProxy());
    editor.setSavePoint();
    QTest::keyClick(view, Qt::Key_A);   // the gap is at the start now
    editor.reportEdits();
    QVERIFY(!editor.isAtSavePoint());
    QSignalSpy edits(&editor, &DocumentEditor::edited);
    QSignalSpy savePoint(&editor, &DocumentEditor::savePointChanged);
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    const long caret = view->SendScintilla(Sci::SCI_GETCURRENTPOS);
    QCOMPARE(caret, long(page.size() + 1));
    QTRY_COMPARE(view->SendScintilla(Sci::SCI_GETGAPPOSITION), caret);
    QCOMPARE(editor.utf8().toByteArray(), "a" + page);
    QCOMPARE(view->SendScintilla(Sci::SCI_GETCURRENTPOS), caret);
    QVERIFY(!editor.isAtSavePoint());
    QCOMPARE(savePoint.count(), 0);
    QCOMPARE(edits.count(), 0);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);   // takes back the key at the start
    QCOMPARE(editor.utf8().toByteArray(), page);
    QVERIFY(editor.isAtSavePoint());
    QVERIFY(!editor.canUndo());
}

void DocumentEditorTest::storedTextComparedWhileLoading()
{
    // A look at the file, as when another program touches it, compares it with the stored
    // text: while a long page loads, that is the text being loaded, and the load goes on.
    const QByteArray page = longPage();
    const QString path = files.filePath(QStringLiteral("confrontata.htm"));
    writeBytes(path, page);
    DocumentEditor editor;
    QVERIFY(!editor.loadFile(path));
    editor.setSavePoint();
    QVERIFY(editor.keepStoredText());   // as a page does with a long text
    QVERIFY(editor.isLoading());
    QTest::keyClick(editor.focusProxy(), Qt::Key_A);   // the stored text stays the file's
    QVERIFY(editor.storedTextHolds(0, QByteArrayView(page).first(100)));
    QVERIFY(editor.storedTextHolds(page.size() - 10, QByteArrayView(page).last(10)));
    QVERIFY(!editor.storedTextHolds(0, QByteArray("a" + page.first(99))));
    QVERIFY(!editor.storedTextHolds(page.size() - 5, QByteArrayView(page).last(10)));
    QVERIFY(editor.isLoading());
    QTRY_VERIFY(!editor.isLoading());
    QVERIFY(editor.storedTextHolds(page.size() - 10, QByteArrayView(page).last(10)));
    QCOMPARE(editor.utf8().toByteArray(), "a" + page);
}

void DocumentEditorTest::farScreenIsStyledAtOnce()
{
    const QByteArray page = longPage() + "<SCRIPT>\r\nvar x = 'testo';\r\n</SCRIPT>\r\n<P CLASS=\"fine\">fine</P>\r\n";
    const QString path = files.filePath(QStringLiteral("salto.htm"));
    writeBytes(path, page);
    // What the highlighter gives when it styles everything from the top.
    DocumentEditor reference;
    QVERIFY(!reference.loadFile(path));
    // Asking for the whole text finishes the load. It has to come before the styling below, which
    // would otherwise reach only the part already loaded.
    QCOMPARE(reference.utf8().size(), page.size());   // all of it in
    auto *referenceView = reference.findChild<QsciScintilla *>();
    // From 0 to -1 means the whole document, styled in one go from the top.
    referenceView->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0, -1);

    DocumentEditor editor;
    editor.resize(600, 300);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QVERIFY(!editor.loadFile(path));
    auto *view = editor.findChild<QsciScintilla *>();
    QTest::keyClick(editor.focusProxy(), Qt::Key_End, Qt::ControlModifier);
    // repaint() paints at once instead of waiting for the event loop, and styling is done for what
    // is painted. It has no effect on a hidden widget, hence the show() and the wait before the
    // file is loaded.
    view->viewport()->repaint();
    const auto styleAt = [](QsciScintilla *v, qsizetype at) {
        return v->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(at));
    };
    // Byte offsets in page serve directly as positions in both views, because the view holds UTF-8
    // and lines this short get no display breaks.
    const qsizetype string = page.lastIndexOf("'testo'");
    const qsizetype attribute = page.lastIndexOf("CLASS");
    const qsizetype middle = page.indexOf("<TD>", page.size() / 2) + 1;
    QCOMPARE(styleAt(view, string), styleAt(referenceView, string));
    QCOMPARE(styleAt(view, attribute), styleAt(referenceView, attribute));
    // Text not yet styled has style 0, so two unstyled views would also compare equal. This makes
    // sure that the string was really highlighted.
    QVERIFY(styleAt(view, string) != 0);
    // The text in between is styled once it comes on screen, the same as from the top.
    for (const qsizetype at : {middle, page.size() / 4}) {
        view->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
                            view->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(at)));
        view->viewport()->repaint();
        QCOMPARE(styleAt(view, at), styleAt(referenceView, at));
    }
    // All four places again: styling the middle of the text must not have spoiled what was styled
    // earlier at the end.
    for (const qsizetype at : {middle, page.size() / 4, string, attribute})
        QCOMPARE(styleAt(view, at), styleAt(referenceView, at));
}

// The column goes from all three lines, but the replacement goes in once, where the first row was.
// Even "ab" and "cd" are inserted as running text, with their line break, and are not spread over
// the rows.
void DocumentEditorTest::columnSelectionCutAndPaste_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cut") << QString() << QStringLiteral("12567890\r\n12567890\r\n12567890");
    QTest::newRow("snippet") << QStringLiteral("<BR>") << QStringLiteral("12<BR>567890\r\n12567890\r\n12567890");
    QTest::newRow("pasted rows")
        << QStringLiteral("ab\r\ncd") << QStringLiteral("12ab\r\ncd567890\r\n12567890\r\n12567890");
}

void DocumentEditorTest::columnSelectionCutAndPaste()
{
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    DocumentEditor editor;
    editor.setText(QStringLiteral("1234567890\r\n1234567890\r\n1234567890"));
    auto *view = editor.findChild<QsciScintilla *>();
    // A column two wide and three high: "34" on each line.
    view->SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONANCHOR, 2);
    // Each line takes 12 bytes with its CR LF, so the third starts at 24 and 28 is its column 4.
    // With the anchor at column 2 of the first line, the rectangle covers columns 2 and 3.
    view->SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONCARET, 28);
    QVERIFY(view->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE));
    // What is read is the column's rows, and only the column is replaced.
    QCOMPARE(editor.selText(), QStringLiteral("34\r\n34\r\n34"));
    editor.setSelText(replacement);
    QCOMPARE(editor.text(), expected);
    // In one undo step.
    view->undo();
    QCOMPARE(editor.text(), QStringLiteral("1234567890\r\n1234567890\r\n1234567890"));
}

// An offset inside a CR LF counts as its start, so 2 is taken as 1. Inserted at 2, the A would
// split the pair and turn one line break into two.
void DocumentEditorTest::offsetInsideALineBreak()
{
    DocumentEditor editor;
    editor.setText(QStringLiteral("x\r\ny"));
    editor.setSelStart(2);   // between CR and LF
    editor.setSelText(QStringLiteral("A"));
    QCOMPARE(editor.text(), QStringLiteral("xA\r\ny"));
}

// Supplies the main() that creates the application and runs the test class. The .moc include after
// it is needed because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(DocumentEditorTest)
#include "tst_documenteditor.moc"
