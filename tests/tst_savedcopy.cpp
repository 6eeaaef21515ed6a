// The saved copy of a page, against which its change test compares: where it lies (a copy, the
// editor's own text, the bytes the editor keeps) and that the test stays exact wherever it is.

#include "document.h"
#include "documenteditor.h"
#include "documentfile.h"
#include "savedcopy.h"
#include "storedtext.h"
#include "unitsupport.h"

// Checks that a page's change test stays exact while the saved text it compares against moves
// between the places that can hold it. The first tests work on a SavedCopy alone, before and after
// compression; the later ones open a real page through OpenedPage, edit it in the editor and ask
// the Document for savedText() and isChanged(). Page sizes are derived from SavedCopy::compactFrom
// and pieceSize, so they follow those constants when they change. Compression of an opened page
// happens while the event loop runs, so a test that needs it waits with QTRY_VERIFY before going
// on.
class SavedCopyTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void matches_data();
    void matches();
    void untouchedPartsAreLeftOut_data();
    void untouchedPartsAreLeftOut();
    void largeDocumentStaysExact();
    void changeTestAfterCompressionIsExact_data();
    void changeTestAfterCompressionIsExact();
    void firstChangeTakesTheCopy_data();
    void firstChangeTakesTheCopy();
    void saveHandsTheCopyBackToTheEditor();
    void typingWhileLoadingKeepsTheChangeTestExact();
    void cutLinePastedAfterAnEdit();
    void editsFarApartGoToACompressedCopy();

private:
    // Held as long as the test object, because a QTemporaryDir by default removes its folder from
    // the disk when it is destroyed.
    std::unique_ptr<QTemporaryDir> config;
};

namespace {
// Repeats one line of 21 bytes, which is 20 UTF-16 characters because the accented letter takes
// two bytes. Editor positions count characters, so position 1000 is the start of the line at index
// 50, while byte offsets run ahead. The last line is cut wherever size falls.
QByteArray text(qsizetype size)
{
    // Text only: the line's closing NUL stays out, or the page would look binary.
    constexpr char line[] = "<P>ciao perch\xC3\xA9</P>\r\n";
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = line[i % (sizeof line - 1)];
    return bytes;
}

// A page opened from a file, as Open does.
struct OpenedPage
{
    // The member initialisers below have run by now, so path and document are ready. A failed read
    // is kept in opened rather than checked here, since a QVERIFY would leave just the constructor
    // and not the test; each test that opens a page checks opened first.
    explicit OpenedPage(const QByteArray &bytes)
    {
        TestSupport::writeBytes(path, bytes);
        const DocumentFile::ReadResult read = DocumentFile::read(path);
        opened = read.content.has_value();
        if (opened)
            document.load(*read.content, path);
    }
    // The order of these members matters: path is built from folder, and document is built on
    // editorWidget. Destruction runs the other way, so the document goes before the editor, and
    // the editor before the folder.
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("grande.htm"));
    DocumentEditor editorWidget;
    Document document{editorWidget, nullptr};
    bool opened = false;
    DocumentEditor *editor = &editorWidget;
};

// Compresses a copy as the page's worker threads do, piece by piece.
void compactFully(SavedCopy &copy)
{
    if (!copy.needsCompacting())
        return;
    const QByteArray plain = copy.plainText();
    std::vector<QByteArray> pieces;
    // One step for each piece, the last one possibly shorter: a text of 2.5 pieces gives offsets
    // of 0, 1 and 2 times pieceSize, so three pieces in text order.
    for (qsizetype offset = 0; offset < plain.size(); offset += SavedCopy::pieceSize)
        pieces.push_back(SavedCopy::compressed(plain, offset));
    copy.adoptPieces(plain, std::move(pieces));
}
} // namespace

void SavedCopyTest::initTestCase()
{
    config = TestSupport::isolateFolders();
}

void SavedCopyTest::matches_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<qsizetype>("changeAt");   // -1: the same text; -2: one byte longer
    constexpr qsizetype piece = SavedCopy::pieceSize;
    // Lies above compactFrom, so the rows using it go through both the plain and the compressed
    // comparison.
    constexpr qsizetype large = SavedCopy::compactFrom + piece / 2 + 7;
    QTest::newRow("empty, same") << qsizetype(0) << qsizetype(-1);
    QTest::newRow("empty, longer") << qsizetype(0) << qsizetype(-2);
    QTest::newRow("small, same") << qsizetype(100) << qsizetype(-1);
    QTest::newRow("small, last byte") << qsizetype(100) << qsizetype(99);
    QTest::newRow("large, same") << large << qsizetype(-1);
    QTest::newRow("large, first byte") << large << qsizetype(0);
    // piece - 1 is the last byte of the first piece and 2 * piece, in the next row, the first byte
    // of the third: a comparison off by one at a joint would miss one of them.
    QTest::newRow("large, end of a piece") << large << piece - 1;
    QTest::newRow("large, start of a piece") << large << 2 * piece;
    QTest::newRow("large, last byte") << large << large - 1;
    QTest::newRow("large, longer") << large << qsizetype(-2);
    QTest::newRow("whole pieces, same") << 5 * piece << qsizetype(-1);
    QTest::newRow("whole pieces, last byte") << 5 * piece << 5 * piece - 1;
}

void SavedCopyTest::matches()
{
    QFETCH(qsizetype, size);
    QFETCH(qsizetype, changeAt);
    const QByteArray saved = text(size);
    QByteArray current = saved;
    if (changeAt == -2)
        current.append('x');
    else if (changeAt >= 0)
        current[changeAt] = current[changeAt] == 'Z' ? 'Y' : 'Z';
    const bool same = changeAt == -1;

    SavedCopy copy(saved);
    QCOMPARE(copy.matches(current), same);
    QCOMPARE(copy.needsCompacting(), size >= SavedCopy::compactFrom);
    compactFully(copy);
    QVERIFY(!copy.needsCompacting());
    QCOMPARE(copy.matches(current), same);
    QCOMPARE(copy.matches(saved), true);
    QCOMPARE(copy.copiedText(), saved);
    QCOMPARE(copy.size(), size);
}

void SavedCopyTest::untouchedPartsAreLeftOut_data()
{
    // A byte changed at changeAt; head and tail are said to be untouched. Only a change
    // between them can be seen, and is.
    QTest::addColumn<qsizetype>("changeAt");
    QTest::addColumn<qsizetype>("head");
    QTest::addColumn<qsizetype>("tail");
    QTest::addColumn<bool>("same");
    constexpr qsizetype piece = SavedCopy::pieceSize;
    QTest::newRow("nothing changed, nothing said") << qsizetype(-1) << qsizetype(0) << qsizetype(0) << true;
    // The text is 5 pieces long. With a head of 3 and a tail of 1, the bytes compared run from 3 *
    // piece up to, but not including, 4 * piece; the changed byte is the sixth of them.
    QTest::newRow("change in the middle") << 3 * piece + 5 << 3 * piece << piece << false;
    QTest::newRow("change at the first byte compared") << 3 * piece << 3 * piece << piece << false;
    // The tail starts at 5 * piece - piece / 2, so the change sits one byte before it. The head of
    // 10 makes the comparison begin inside the first piece.
    QTest::newRow("change at the last byte compared") << 5 * piece - piece / 2 - 1 << qsizetype(10) << piece / 2 << false;
    QTest::newRow("no change between them") << qsizetype(-1) << piece + 3 << piece << true;
    // Head and tail add up to 6 pieces in a text of 5, so they overlap and nothing is left to
    // compare. That must count as a match.
    QTest::newRow("head and tail meet") << qsizetype(-1) << 3 * piece << 3 * piece << true;
}

void SavedCopyTest::untouchedPartsAreLeftOut()
{
    QFETCH(qsizetype, changeAt);
    QFETCH(qsizetype, head);
    QFETCH(qsizetype, tail);
    QFETCH(bool, same);
    const QByteArray saved = text(5 * SavedCopy::pieceSize);
    QByteArray current = saved;
    if (changeAt >= 0)
        current[changeAt] = 'Z';
    SavedCopy copy(saved);
    QCOMPARE(copy.matches(current, head, tail), same);
    compactFully(copy);
    QCOMPARE(copy.matches(current, head, tail), same);
    QCOMPARE(copy.matches(current), same);
}

void SavedCopyTest::largeDocumentStaysExact()
{
    // A large page opened, its copy compressed in idle time, then the change test after an
    // edit and after undoing it by hand.
    const QByteArray page = text(SavedCopy::compactFrom * 2);
    OpenedPage opened(page);
    QVERIFY(opened.opened);
    Document &document = opened.document;
    // Nothing is copied while the page is as it was opened.
    QVERIFY(document.savedCopy().isEditorsTextAtSavePoint());
    QVERIFY(!document.isChanged());
    QCOMPARE(document.savedText(), page);
    DocumentEditor *editor = opened.editor;
    editor->setSelStart(1000);
    editor->setSelText(QStringLiteral("x"));
    QVERIFY(!document.savedCopy().isEditorsTextAtSavePoint());
    QVERIFY(document.isChanged());
    QTRY_VERIFY(!document.savedCopy().needsCompacting());
    QVERIFY(document.isChanged());
    editor->setSelStart(1000);
    editor->setSelLength(1);
    editor->setSelText(QString());
    // Typing and deleting by hand does not lead back to the save point, so the unchanged answer
    // below has to come from comparing the text.
    QVERIFY(!editor->isAtSavePoint());
    QVERIFY(!document.isChanged());   // the same text again
    QCOMPARE(document.savedText(), page);
}

void SavedCopyTest::changeTestAfterCompressionIsExact_data()
{
    // Edits in the middle of a large page, once its copy is compressed: whether the text is
    // the stored one again.
    QTest::addColumn<QString>("edits");
    QTest::addColumn<bool>("changed");
    QTest::newRow("a letter typed and deleted") << "type, backspace" << false;
    QTest::newRow("a letter typed") << "type" << true;
    QTest::newRow("a letter typed and undone") << "type, undo" << false;
    QTest::newRow("undone and redone") << "type, undo, redo" << true;
    QTest::newRow("a byte replaced by another") << "replace" << true;
    QTest::newRow("a byte replaced by itself") << "replace same" << false;
    QTest::newRow("edits at both ends, undone by hand") << "ends" << false;
}

void SavedCopyTest::changeTestAfterCompressionIsExact()
{
    QFETCH(QString, edits);
    QFETCH(bool, changed);
    const QByteArray page = text(SavedCopy::compactFrom * 2 + 11);
    OpenedPage opened(page);
    QVERIFY(opened.opened);
    Document &document = opened.document;
    DocumentEditor *editor = opened.editor;
    QCOMPARE(editor->utf8().size(), page.size());
    // The bytes read wait, compressed, to become the copy at the first change.
    QTRY_VERIFY(!document.savedCopy().needsCompacting());
    QVERIFY(document.savedCopy().isEditorsTextAtSavePoint());
    QWidget *view = editor->focusProxy();
    // Turns a byte offset into an editor position: the first half is decoded and its characters
    // are counted. The byte count alone would land too far on, by one for every accented letter
    // before it.
    const int middle = int(QString::fromUtf8(page.first(page.size() / 2)).size());
    editor->setSelStart(middle);
    // In the uses below one character takes the place of one, so later positions stay valid and
    // both ends can be edited in any order.
    const auto replaceOne = [&](int at, const QString &with) {
        editor->setSelStart(at);
        editor->setSelLength(1);
        editor->setSelText(with);
    };
    // The words of a row are tested in this fixed order, so "type, undo, redo" types, undoes and
    // redoes. The replace rows are compared whole because "replace same" also contains "replace".
    if (edits.startsWith(QLatin1String("type")))
        QTest::keyClick(view, Qt::Key_X);
    if (edits.contains(QLatin1String("backspace")))
        QTest::keyClick(view, Qt::Key_Backspace);
    // Undo and redo as the menu's "Annulla" and "Ripeti" do them.
    if (edits.contains(QLatin1String("undo")))
        editor->undo();
    if (edits.contains(QLatin1String("redo")))
        editor->redo();
    if (edits == QLatin1String("replace"))
        replaceOne(middle, QStringLiteral("Q"));
    if (edits == QLatin1String("replace same"))
        replaceOne(middle, editor->text().mid(middle, 1));
    if (edits == QLatin1String("ends")) {
        const QString first = editor->text().left(1);
        const int last = int(editor->text().size()) - 1;
        const QString lastCharacter = editor->text().right(1);
        replaceOne(0, QStringLiteral("Q"));
        replaceOne(last, QStringLiteral("Q"));
        replaceOne(0, first);
        replaceOne(last, lastCharacter);
    }
    // Holds for "type, undo" and "replace same" too: once the editor's text has been touched,
    // getting the same text back does not restore this state.
    QVERIFY(!document.savedCopy().isEditorsTextAtSavePoint());
    QTRY_VERIFY(!document.savedCopy().needsCompacting());
    // The bytes are compared directly first, which checks the table itself; isChanged() must then
    // reach the same answer.
    QCOMPARE(editor->utf8().toByteArray() != page, changed);
    QCOMPARE(document.isChanged(), changed);
    QCOMPARE(document.savedText(), page);
}

void SavedCopyTest::firstChangeTakesTheCopy_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("change");
    const QByteArray page = text(SavedCopy::compactFrom + 100);
    // After its first line this page is a single line without breaks, made of 14-character cells,
    // which the editor cuts for display. It ends with the first cell that brings it to compactFrom
    // + 100 bytes or more.
    QByteArray minified = "<P>\r\n";
    while (minified.size() < SavedCopy::compactFrom + 100)
        minified += "<TD>cella</TD>";
    QTest::newRow("typed key") << page << "key";
    QTest::newRow("key deleting") << page << "backspace";
    QTest::newRow("whole text replaced") << page << "replace";
    QTest::newRow("key in a cut line") << minified << "key";
    QTest::newRow("cut line deleted by a key") << minified << "line feed shown";
}

void SavedCopyTest::firstChangeTakesTheCopy()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, change);
    OpenedPage opened(page);
    QVERIFY(opened.opened);
    Document &document = opened.document;
    DocumentEditor *editor = opened.editor;
    QVERIFY(document.savedCopy().isEditorsTextAtSavePoint());
    if (change == QLatin1String("replace")) {
        editor->setText(QStringLiteral("<P>altro</P>"));
    } else {
        // In the plain page 5000 / 20 = 250 puts the caret at the start of a line, so Backspace
        // removes a real line break there. In the minified page the same position lies inside the
        // long line.
        editor->setSelStart(5000);
        // Home moves to the start of the shown row, so the Backspace that follows hits the line
        // feed that is only displayed.
        if (change == QLatin1String("line feed shown"))
            QTest::keyClick(editor->focusProxy(), Qt::Key_Home);
        QTest::keyClick(editor->focusProxy(), change == QLatin1String("key") ? Qt::Key_Z : Qt::Key_Backspace);
    }
    QVERIFY(!document.savedCopy().isEditorsTextAtSavePoint());
    QCOMPARE(document.savedText(), page);
    // Deleting a line feed that is only shown changes the editor, not the text.
    const bool differs = change != QLatin1String("line feed shown");
    QCOMPARE(editor->text().toUtf8() != page, differs);
    QCOMPARE(document.isChanged(), differs);
}

void SavedCopyTest::saveHandsTheCopyBackToTheEditor()
{
    OpenedPage opened(text(SavedCopy::compactFrom + 100));
    QVERIFY(opened.opened);
    Document &document = opened.document;
    DocumentEditor *editor = opened.editor;
    editor->setSelStart(10);
    editor->setSelText(QStringLiteral("<B>"));
    QVERIFY(document.isChanged());
    // Written to its file, as "Salva" does.
    QCOMPARE(document.write(opened.path).status, DocumentForm::SaveStatus::Saved);
    document.saved(opened.path);
    const QByteArray saved = TestSupport::readBytes(opened.path);
    QCOMPARE(saved, editor->text().toUtf8());
    QVERIFY(document.savedCopy().isEditorsTextAtSavePoint());
    QVERIFY(!document.isChanged());
    // Takes the tag out again, which gives back the page as first opened. That differs from what
    // was saved, so a change test still using the opened text would wrongly answer unchanged.
    editor->setSelStart(10);
    editor->setSelLength(3);
    editor->setSelText(QString());
    QCOMPARE(document.savedText(), saved);
    QVERIFY(document.isChanged());
}

void SavedCopyTest::typingWhileLoadingKeepsTheChangeTestExact()
{
    const QByteArray page = text(SavedCopy::compactFrom * 2);
    OpenedPage opened(page);
    QVERIFY(opened.opened);
    Document &document = opened.document;
    DocumentEditor *editor = opened.editor;
    QVERIFY(editor->isLoading());
    QTest::keyClick(editor->focusProxy(), Qt::Key_X);
    QVERIFY(editor->isLoading());   // the key went in without the rest
    QVERIFY(!document.savedCopy().isEditorsTextAtSavePoint());
    QVERIFY(document.isChanged());
    QCOMPARE(document.savedText(), page);
    QTest::keyClick(editor->focusProxy(), Qt::Key_Backspace);
    QCOMPARE(editor->utf8().toByteArray(), page);
    QVERIFY(!document.isChanged());
    QTest::keyClick(editor->focusProxy(), Qt::Key_Y);
    QVERIFY(document.isChanged());
}

void SavedCopyTest::cutLinePastedAfterAnEdit()
{
    // The editor keeps the saved text until a line too long to show whole goes in: then the
    // saved text goes to a copy of its own, still exact.
    const QByteArray page = text(SavedCopy::compactFrom + 100);
    OpenedPage opened(page);
    QVERIFY(opened.opened);
    Document &document = opened.document;
    DocumentEditor *editor = opened.editor;
    QCOMPARE(editor->utf8().size(), page.size());
    editor->setSelStart(3000);
    editor->setSelText(QStringLiteral("<I>"));
    QVERIFY(document.savedCopy().isKeptByEditor());
    QString line;
    // Adds 14 characters at a time until 40000 is reached: 2858 rounds give 40012, with no line
    // break among them.
    while (line.size() < 40000)
        line += QStringLiteral("<TD>cella</TD>");
    editor->setSelStart(6000);
    editor->setSelText(line);
    QVERIFY(editor->hasDisplayBreaks());
    QVERIFY(!document.savedCopy().isKeptByEditor());
    QVERIFY(document.isChanged());
    QCOMPARE(document.savedText(), page);
    // The later insertion goes first. Its position 6000 was counted with the "<I>" at 3000 in
    // place; taking that out first would move the line to 5997.
    editor->setSelStart(6000);
    editor->setSelLength(int(line.size()));
    editor->setSelText(QString());
    editor->setSelStart(3000);
    editor->setSelLength(3);
    editor->setSelText(QString());
    QCOMPARE(editor->utf8().toByteArray(), page);
    QVERIFY(!document.isChanged());
}

void SavedCopyTest::editsFarApartGoToACompressedCopy()
{
    const QByteArray page = text(SavedCopy::compactFrom * 3);
    OpenedPage opened(page);
    QVERIFY(opened.opened);
    Document &document = opened.document;
    DocumentEditor *editor = opened.editor;
    const int characters = int(editor->text().size());
    editor->setSelStart(characters - 10);
    editor->setSelText(QStringLiteral("<B>"));
    QVERIFY(document.savedCopy().isKeptByEditor());
    editor->setSelStart(10);
    editor->setSelText(QStringLiteral("<I>"));
    // What lies between the two edits is still the editor's own: nothing is copied for it.
    QVERIFY(document.savedCopy().isKeptByEditor());
    QVERIFY(document.isChanged());
    QCOMPARE(document.savedText(), page);
    // Deleting more than the editor would keep: the saved text goes to a copy of its own,
    // compressed.
    const int deleted = int(StoredText::keptLimit) + 1000;
    // deleted counts characters, and a character is at least one byte in UTF-8, so the selection
    // exceeds keptLimit even when that is measured in bytes.
    editor->setSelStart(100);
    editor->setSelLength(deleted);
    const QString gone = editor->selText();
    editor->setSelText(QString());
    QVERIFY(!document.savedCopy().isKeptByEditor());
    QCOMPARE(document.savedText(), page);
    QTRY_VERIFY(!document.savedCopy().needsCompacting());
    QVERIFY(document.isChanged());
    editor->setSelStart(100);
    editor->setSelText(gone);
    // The "<B>" went in at characters - 10; the "<I>" put in later at 10 moved it on by 3, so it
    // now starts at characters - 7. It is removed before the "<I>", whose removal would shift it
    // back.
    editor->setSelStart(characters - 7);
    editor->setSelLength(3);
    editor->setSelText(QString());
    editor->setSelStart(10);
    editor->setSelLength(3);
    editor->setSelText(QString());
    QCOMPARE(editor->utf8().toByteArray(), page);
    QVERIFY(!document.isChanged());
}

QTEST_MAIN(SavedCopyTest)
#include "tst_savedcopy.moc"
