/*
 * Drives a real main window and compares the texts of its status bar with what the caret, the
 * bytes of a page and the permissions of its file call for. A test writes a page, opens it and
 * clicks its tab, because the bar speaks for the page shown. Slots count from 1: the window starts
 * with a new page in slot 1, and the page a test opens lands in slot 2. Checks after a caret move
 * or a tab click wait with the QTRY macros, which lets the bar catch up through the event loop.
 */
#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QLabel>
#include <QStatusBar>
#include <QToolButton>

#include <sys/stat.h>

using TestSupport::ModalAnswers;
using TestSupport::PermissionsApply;

// The status bar under the documents, through the real main window: where the caret is, the
// page's encoding and line breaks, and whether its file can be written.
class DocumentStatusTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls initTestCase once before the first test, and init and cleanup around each test
    // and each of its data rows, so no caret or page is carried from one row to the next.
    void initTestCase();
    void init();
    void cleanup();

    void positionOfTheCaret_data();
    void positionOfTheCaret();
    void positionFollowsTyping();
    void positionOnALineShownCut();
    void typingLaysNothingOut();
    void formOfThePage_data();
    void formOfThePage();
    void readOnlyWhereThePageCannotBeWritten_data();
    void readOnlyWhereThePageCannotBeWritten();

private:
    // These helpers look their widget up by object name at each call, because the window is closed
    // and opened again between tests and a stored pointer would not follow it. findChild gives
    // null for a name it does not find, so the names must match those the window sets.
    QStatusBar *bar() const { return window->findChild<QStatusBar *>(QStringLiteral("documentStatus")); }
    QString position() const { return bar()->findChild<QLabel *>(QStringLiteral("caretPosition"))->text(); }
    QString encoding() const { return bar()->findChild<QToolButton *>(QStringLiteral("pageEncoding"))->text(); }
    QString lineBreaks() const { return bar()->findChild<QToolButton *>(QStringLiteral("pageLineBreaks"))->text(); }
    QLabel *readOnly() const { return bar()->findChild<QLabel *>(QStringLiteral("readOnlyMark")); }
    // Line and column count from 1, while the offsets given to setSelStart count from 0.
    static QString at(int line, int column) { return QStringLiteral("Riga %1, colonna %2").arg(line).arg(column); }
    // QTemporaryDir deletes its folder when destroyed, so the isolated configuration lasts as long
    // as the test object.
    std::unique_ptr<QTemporaryDir> config;
};

void DocumentStatusTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void DocumentStatusTest::init()
{
    openWindow();
}

void DocumentStatusTest::cleanup()
{
    closeWindow();
}

// Offsets run from the start of the page and take in the line breaks. In the second row the first
// line takes 10 places and its CR LF 2, so offset 15 is 3 into the second line: column 4.
void DocumentStatusTest::positionOfTheCaret_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("offset");   // the caret, in characters from the start
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::newRow("start") << QByteArray("<P>uno</P>\r\n<P>due</P>") << 0 << 1 << 1;
    QTest::newRow("second line, CR LF") << QByteArray("<P>uno</P>\r\n<P>due</P>") << 15 << 2 << 4;
    QTest::newRow("third line, LF") << QByteArray("a\nb\n<P>tre") << 8 << 3 << 5;
    QTest::newRow("end of a line") << QByteArray("<P>uno</P>\n") << 10 << 1 << 11;
    // Fifteen characters come before the caret but 17 bytes of UTF-8, so a column counted in bytes
    // would be 18.
    QTest::newRow("accented letters are one each") << QByteArray("<P>perch\xC3\xA9 cos\xC3\xAC</P>") << 15 << 1 << 16;
    // A character outside the BMP is two units of the offset and one column: 3 for the tag, 2 for
    // it and 1 for the x make offset 6, yet five characters put the caret at column 6.
    QTest::newRow("outside the BMP, one") << QByteArray("<P>\xF0\x9F\x98\x80x") << 6 << 1 << 6;
    // Tab stops lie 8 columns apart: the tab reaches column 9, and the x moves the caret to 10.
    QTest::newRow("a tab to its stop") << QByteArray("\tx") << 2 << 1 << 10;
    QTest::newRow("a tab after text") << QByteArray("ab\tc") << 4 << 1 << 10;
    // The tag fills 4 columns, the first tab reaches the stop at 8 and the second the one at 16,
    // so the caret, still before the x, is at column 17.
    QTest::newRow("two tabs") << QByteArray("<TD>\t\tx") << 6 << 1 << 17;
}

void DocumentStatusTest::positionOfTheCaret()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, offset);
    QFETCH(int, line);
    QFETCH(int, column);
    openAndSelect(QStringLiteral("pagina.htm"), bytes);
    DocumentEditor *editor = workspace()->codice(2);
    QTRY_COMPARE(position(), at(1, 1));
    editor->setSelStart(offset);
    QTRY_COMPARE(position(), at(line, column));
    // Another page has a caret of its own.
    clickTab(1);
    QTRY_COMPARE(position(), at(1, 1));
    // The caret of slot 2 has not moved in the meantime, so the switch itself must refresh the
    // field; following caret moves alone would leave 1, 1 there.
    clickTab(2);
    QTRY_COMPARE(position(), at(line, column));
}

void DocumentStatusTest::positionFollowsTyping()
{
    DocumentEditor *editor = workspace()->codice(1);
    editor->giveFocus();
    // Keys are sent to the focus proxy, the widget that takes the typing on the editor's behalf.
    QWidget *keys = editor->focusProxy();
    QTest::keyClicks(keys, QStringLiteral("uno due"));
    QTRY_COMPARE(position(), at(1, 8));
    QTest::keyClick(keys, Qt::Key_Return);
    QTest::keyClicks(keys, QStringLiteral("ab"));
    QTRY_COMPARE(position(), at(2, 3));
    QTest::keyClick(keys, Qt::Key_Left);
    QTRY_COMPARE(position(), at(2, 2));
    QTest::keyClick(keys, Qt::Key_Up);
    QTRY_COMPARE(position(), at(1, 2));
    // Home and Delete take away the first of seven letters, so End now lands on column 7 rather
    // than 8.
    QTest::keyClick(keys, Qt::Key_Home);
    QTest::keyClick(keys, Qt::Key_Delete);
    QTest::keyClick(keys, Qt::Key_End);
    QTRY_COMPARE(position(), at(1, 7));
}

void DocumentStatusTest::positionOnALineShownCut()
{
    // A line long enough to be shown cut: the cuts are no characters of the text.
    QByteArray line;
    // A cell is 14 bytes, so the loop ends at 7143 cells, 100002 bytes. The text is ASCII, which
    // lets byte counts serve as offsets below.
    while (line.size() < 100000)
        line += "<TD>cella</TD>";
    openAndSelect(QStringLiteral("lunga.htm"), "<P>prima</P>\n" + line + "\n<P>ultima</P>");
    DocumentEditor *editor = workspace()->codice(2);
    QVERIFY(editor->hasDisplayBreaks());
    // The 12 characters of the first line and its LF.
    const int lineStart = 13;
    for (const int into : {0, 5000, 77777, int(line.size())}) {
        editor->setSelStart(lineStart + into);
        QTRY_COMPARE(position(), at(2, into + 1));
    }
    // Typing on it, before the caret and after a place counted.
    editor->setSelStart(lineStart + 70000);
    QTRY_COMPARE(position(), at(2, 70001));
    // Three characters go in ahead of the place just counted. The same spot moves from 70000 to
    // 70003, column 70004, which a count remembered from before the insertion would miss.
    editor->setSelStart(lineStart + 100);
    editor->setSelText(QStringLiteral("<B>"));
    editor->setSelStart(lineStart + 70003);
    QTRY_COMPARE(position(), at(2, 70004));
    // Past the whole second line, its 3 typed characters and its LF, then 4 characters into the
    // third line: column 5.
    editor->setSelStart(lineStart + int(line.size()) + 3 + 1 + 4);
    QTRY_COMPARE(position(), at(3, 5));
}

void DocumentStatusTest::typingLaysNothingOut()
{
    // A key changes the caret's field only: no size changes, and the window is not laid out
    // again, which in a large page would be paid at every key.
    DocumentEditor *editor = workspace()->codice(1);
    editor->giveFocus();
    QWidget *keys = editor->focusProxy();
    // The first key marks the page changed, which its tab shows: that once is not the key's.
    QTest::keyClick(keys, Qt::Key_X);
    QTRY_COMPARE(position(), at(1, 2));
    // Layout requests still queued from the first key are handled here, before the counting
    // starts.
    QTest::qWait(50);
    struct LayoutRequests : QObject
    {
        int seen = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::LayoutRequest)
                ++seen;
            return false;
        }
    } requests;
    // A filter on the application sees the events of the window and its children alike. It returns
    // false, so each event still reaches its receiver.
    qApp->installEventFilter(&requests);
    // Eleven more keys take the column from 2 to 13, across the step from one digit to two where
    // the text grows longer.
    for (int i = 0; i < 11; ++i)
        QTest::keyClick(keys, Qt::Key_X);
    QTest::keyClick(keys, Qt::Key_Return);
    QTRY_COMPARE(position(), at(2, 1));
    // Layout requests are posted events, so a late one gets time to arrive before the filter goes.
    QTest::qWait(50);
    qApp->removeEventFilter(&requests);
    QCOMPARE(requests.seen, 0);
}

void DocumentStatusTest::formOfThePage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("lineBreaks");
    QTest::newRow("UTF-8, LF") << QByteArray("<P>caff\xC3\xA8</P>\n") << "UTF-8" << "LF";
    QTest::newRow("UTF-8 with BOM, CR LF") << QByteArray("\xEF\xBB\xBF<P>uno</P>\r\n") << "UTF-8 con BOM" << "CR LF";
    // The byte E8 followed by a plain character is not valid UTF-8, which is what tells this page
    // from the first row.
    QTest::newRow("Windows-1252") << QByteArray("<P>caff\xE8</P>\r\n") << "Windows-1252" << "CR LF";
    // The length is passed because the data holds zero bytes, where a plain C string would end: 2
    // bytes of BOM and four characters of 2 bytes make 10.
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE<\0P\0>\0\n\0", 10) << "UTF-16 LE" << "LF";
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0<\0P\0>\0\r\0\n", 12) << "UTF-16 BE" << "CR LF";
    QTest::newRow("CR alone") << QByteArray("<P>uno</P>\r<P>due</P>") << "UTF-8" << "CR";
}

void DocumentStatusTest::formOfThePage()
{
    // QFETCH declares locals named like two of the helper methods and hides them, hence the calls
    // through this below.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    QFETCH(QString, lineBreaks);
    // A new page is written as UTF-8 with CR LF.
    QTRY_COMPARE(this->encoding(), QStringLiteral("UTF-8"));
    QCOMPARE(this->lineBreaks(), QStringLiteral("CR LF"));
    openAndSelect(QStringLiteral("pagina.htm"), bytes);
    QTRY_COMPARE(this->encoding(), encoding);
    QCOMPARE(this->lineBreaks(), lineBreaks);
    clickTab(1);
    QTRY_COMPARE(this->encoding(), QStringLiteral("UTF-8"));
    QCOMPARE(this->lineBreaks(), QStringLiteral("CR LF"));
}

void DocumentStatusTest::readOnlyWhereThePageCannotBeWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("marked");
    QTest::newRow("a file that can be written") << "writable" << false;
    QTest::newRow("a file that cannot") << "file" << true;
    QTest::newRow("a folder that cannot take a new file") << "folder" << true;
}

void DocumentStatusTest::readOnlyWhereThePageCannotBeWritten()
{
    QFETCH(QString, kind);
    QFETCH(bool, marked);
    const QDir folder(files->filePath(QStringLiteral("sito")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString path = folder.filePath(QStringLiteral("pagina.htm"));
    TestSupport::writeBytes(path, "<P>uno</P>");
    const QByteArray where = QFile::encodeName(kind == u"folder" ? folder.path() : path);
    // Mode 0555 leaves the file itself writable but lets no entry be added to its folder; 0444
    // takes away the file's own write permission.
    const mode_t mode = kind == u"folder" ? 0555 : 0444;
    if (kind != u"writable")
        QCOMPARE(::chmod(where.constData(), mode), 0);
    {
        // Lives to the end of this block, over the opening, the failing save and the second chmod,
        // and is gone before the last one.
        const PermissionsApply asAUser;
        QVERIFY(window->fileCommands()->openPath(path));
        QVERIFY(!readOnly()->isVisible());   // the new page is not the one shown
        clickTab(2);
        QTRY_COMPARE(readOnly()->isVisible(), marked);
        if (marked) {
            QCOMPARE(readOnly()->text(), QStringLiteral("SOLA LETTURA"));
            if (kind == u"folder") {
                // Told as it is: no new file can take the old one's place, and the save fails.
                workspace()->codice(2)->setSelText(QStringLiteral("x"));
                // The answer is lined up before the command, because the message box comes up
                // while trigger is still running.
                ModalAnswers answers;
                answers.press(QMessageBox::Ok);
                trigger("save");
                QVERIFY(answers.allUsed());
                QVERIFY(answers.messages.value(0).startsWith(u"Impossibile salvare il file"));
                // A failed save must leave the old bytes whole, not an emptied or half-written
                // file.
                QCOMPARE(TestSupport::readBytes(path), QByteArray("<P>uno</P>"));
            }
            // Writable again: the mark goes once the page is shown again.
            QCOMPARE(::chmod(where.constData(), kind == u"folder" ? 0755 : 0644), 0);
            clickTab(1);
            clickTab(2);
            QTRY_VERIFY(!readOnly()->isVisible());
        }
        // A page without a file has nothing to write over.
        clickTab(1);
        QTRY_VERIFY(!readOnly()->isVisible());
    }
    QCOMPARE(::chmod(folder.path().toLocal8Bit().constData(), 0755), 0);
}

QTEST_MAIN(DocumentStatusTest)
#include "tst_documentstatus.moc"
