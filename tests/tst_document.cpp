// One open page, Document: its file and caption, its one change test and the mark that shows
// it, what it remembers of its file, and its recovery journal.

#include "document.h"
#include "documenteditor.h"
#include "documentfile.h"
#include "journalformat.h"
#include "journalreplay.h"
#include "journalkeeper.h"
#include "unitsupport.h"

#include <QSignalSpy>

using TestSupport::readBytes;

namespace {

const QByteArray fileText = "<P>uno</P>\r\n<P>due</P>\r\n";

// A page read from a file of its own, in an editor shown on the screen, typed into as the user
// types: a key at a time with the event loop running.
struct Page
{
    explicit Page(JournalKeeper *journals = nullptr) : document(editor, journals)
    {
        TestSupport::writeBytes(path, fileText);
        document.load(*DocumentFile::read(path).content, path);
        editor.show();
    }
    void type(const QString &keys) { QTest::keyClicks(editor.focusProxy(), keys, Qt::NoModifier, 1); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(editor.focusProxy(), key, modifiers, 1);
    }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("pagina.htm"));
    DocumentEditor editor;
    Document document;
};

} // namespace

class DocumentTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void captionFollowsThePath();
    void oneChangeTest_data();
    void oneChangeTest();
    void fileKeptAgainst();
    void journalFollowsThePage();
    void restoredPageIsJournalledAtOnce();

private:
    std::unique_ptr<QTemporaryDir> folders;
};

void DocumentTest::initTestCase()
{
    folders = TestSupport::isolateFolders();
}

void DocumentTest::captionFollowsThePath()
{
    DocumentEditor editor;
    Document document(editor, nullptr);
    QVERIFY(!document.hasFile());
    QCOMPARE(document.caption(), QStringLiteral("Nuovo documento"));
    QVERIFY(!document.isChanged());
    QSignalSpy moved(&document, &Document::pathChanged);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("uno.htm"));
    TestSupport::writeBytes(path, fileText);
    document.load(*DocumentFile::read(path).content, path);
    QCOMPARE(moved.size(), 1);
    QCOMPARE(document.path(), path);
    QCOMPARE(document.caption(), path);
    QCOMPARE(document.stamp().path, path);
    // Written under another name as its own file, the page is that file's.
    const QString other = folder.filePath(QStringLiteral("due.htm"));
    QCOMPARE(document.write(other).status, DocumentForm::SaveStatus::Saved);
    QCOMPARE(document.path(), path);   // a write alone moves nothing
    document.saved(other);
    QCOMPARE(moved.size(), 2);
    QCOMPARE(document.caption(), other);
    QCOMPARE(document.stamp().path, other);
    document.clear();
    QCOMPARE(moved.size(), 3);
    QCOMPARE(document.caption(), QStringLiteral("Nuovo documento"));
    QVERIFY(document.stamp().path.isEmpty());
    QCOMPARE(editor.text(), QString());
}

void DocumentTest::oneChangeTest_data()
{
    QTest::addColumn<QString>("edits");
    QTest::addColumn<bool>("changed");
    QTest::newRow("a letter typed") << "type" << true;
    QTest::newRow("a letter typed and taken back") << "type, backspace" << false;
    QTest::newRow("a letter typed and undone") << "type, undo" << false;
    QTest::newRow("a letter typed over by itself") << "select, retype" << false;
    QTest::newRow("a letter typed over by another") << "select, other" << true;
}

void DocumentTest::oneChangeTest()
{
    QFETCH(QString, edits);
    QFETCH(bool, changed);
    Page page;
    QSignalSpy marks(&page.document, &Document::changedChanged);
    page.editor.setSelStart(3);   // before the "u" of "uno"
    if (edits.startsWith(u"select")) {
        page.editor.setSelLength(1);
        page.type(edits.endsWith(u"retype") ? QStringLiteral("u") : QStringLiteral("x"));
    } else {
        page.type(QStringLiteral("x"));
    }
    // Away from the file's text: marked at once.
    QVERIFY(!marks.isEmpty());
    QCOMPARE(marks.first().first().toBool(), true);
    if (edits.endsWith(u"backspace"))
        page.press(Qt::Key_Backspace);
    if (edits.endsWith(u"undo"))
        page.press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(page.document.isChanged(), changed);
    QCOMPARE(page.editor.utf8().toByteArray() != fileText, changed);
    // The mark says what the change test says, once the edits are done.
    QTRY_COMPARE(marks.last().first().toBool(), changed);
    QCOMPARE(page.document.savedText(), fileText);
}

void DocumentTest::fileKeptAgainst()
{
    Page page;
    QVERIFY(!page.document.stamp().foreign);
    // Another program wrote the file; the page keeps its own text.
    const QByteArray other = "<P>altro</P>\r\n";
    TestSupport::writeBytes(page.path, other);
    page.document.keepOwnText(other);
    QVERIFY(page.document.isChanged());
    QCOMPARE(page.document.savedText(), other);
    QVERIFY(page.document.stamp().foreign);
    QCOMPARE(page.document.stamp().size, other.size());
    // Written over it, the file is the page's again.
    QCOMPARE(page.document.write(page.path).status, DocumentForm::SaveStatus::Saved);
    page.document.saved(page.path);
    QVERIFY(!page.document.isChanged());
    QVERIFY(!page.document.stamp().foreign);
    QCOMPARE(readBytes(page.path), fileText);
    // A file gone leaves the text nowhere else: changed.
    QVERIFY(QFile::remove(page.path));
    page.document.fileGone();
    QVERIFY(page.document.isChanged());
    QCOMPARE(page.document.savedText(), QByteArray());
}

void DocumentTest::journalFollowsThePage()
{
    JournalKeeper keeper;
    QVERIFY(keeper.isEnabled());
    Page page(&keeper);
    QVERIFY(page.document.journalPath().isEmpty());
    page.editor.setSelStart(3);
    // Undone to the saved text, a journal goes at once.
    page.type(QStringLiteral("x"));
    keeper.waitUntilWritten();
    const QString undone = page.document.journalPath();
    QVERIFY(QFile::exists(undone));
    page.press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(page.editor.isAtSavePoint());
    keeper.waitUntilWritten();
    QVERIFY(page.document.journalPath().isEmpty());
    QVERIFY(!QFile::exists(undone));

    page.type(QStringLiteral("ciao"));
    keeper.waitUntilWritten();
    const QString journal = page.document.journalPath();
    QVERIFY(journal.startsWith(keeper.folderPath()));
    const auto replayed = replayJournal(journal);
    QVERIFY(replayed);
    QCOMPARE(replayed->text, page.editor.utf8().toByteArray());
    QCOMPARE(replayed->document.path, page.path);
    QCOMPARE(replayed->document.lineBreak, TextCodec::LineBreak::CrLf);
    // Typed back to the file's text by hand: kept a moment, in case typing goes on; typed on,
    // the same journal follows.
    for (int i = 0; i < 4; ++i)
        page.press(Qt::Key_Backspace);
    QVERIFY(!page.editor.isAtSavePoint());
    page.type(QStringLiteral("y"));
    keeper.waitUntilWritten();
    QCOMPARE(page.document.journalPath(), journal);
    QCOMPARE(replayJournal(journal)->text, page.editor.utf8().toByteArray());
    // Back again and left there: nothing to recover, and it goes.
    page.press(Qt::Key_Backspace);
    QCOMPARE(page.editor.utf8().toByteArray(), fileText);
    QTRY_VERIFY_WITH_TIMEOUT(page.document.journalPath().isEmpty(), 10000);
    keeper.waitUntilWritten();
    QVERIFY(!QFile::exists(journal));
}

void DocumentTest::restoredPageIsJournalledAtOnce()
{
    JournalKeeper keeper;
    DocumentEditor editor;
    QString journal;
    {
        Document document(editor, &keeper);
        const QByteArray recovered = "<P>recuperato</P>\n";
        document.restore({recovered, TextCodec::Encoding::Utf8, TextCodec::LineBreak::Lf}, QString(), QByteArray());
        QVERIFY(document.isChanged());
        QCOMPARE(document.caption(), QStringLiteral("Nuovo documento"));
        keeper.waitUntilWritten();
        journal = document.journalPath();
        QVERIFY(!journal.isEmpty());
        QCOMPARE(replayJournal(journal)->text, recovered);
    }
    // A page that goes takes its journal with it.
    keeper.waitUntilWritten();
    QVERIFY(!QFile::exists(journal));
}

QTEST_MAIN(DocumentTest)
#include "tst_document.moc"
