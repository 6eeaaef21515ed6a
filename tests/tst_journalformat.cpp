// The records of a recovery journal: the editor's edits, which replay to its text; a journal
// cut off anywhere read up to its last whole record; and the writer that writes them.

#include "documenteditor.h"
#include "journalformat.h"
#include "journalwriter.h"
#include "unitsupport.h"

#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <QGuiApplication>

using TestSupport::readBytes;

namespace {

// One change in bytes of the UTF-8 text, not in characters: at position, removed bytes go and
// inserted takes their place. The position refers to the text as the edits before it left it.
struct Edit
{
    qsizetype position;
    qsizetype removed;
    QByteArray inserted;
};

// Records the edits an editor reports, to be replayed on the text it had before them.
struct EditLog
{
    // The handler keeps the log's address, so a log must stay where it was made and outlive the
    // last edit the editor reports.
    explicit EditLog(DocumentEditor *editor)
    {
        QObject::connect(editor, &DocumentEditor::edited, editor,
                         [this](qsizetype position, qsizetype removed, QByteArrayView inserted) {
                             edits.push_back({position, removed, inserted.toByteArray()});
                         });
    }
    // Applies the edits in the order they were reported, on a copy; another order would put later
    // positions in the wrong place.
    QByteArray replayedOn(QByteArray text) const
    {
        for (const Edit &e : edits)
            text.replace(e.position, e.removed, e.inserted);
        return text;
    }
    std::vector<Edit> edits;
};

// One line without a break, in plain ASCII, so that characters and bytes count alike. Each cell
// takes 15 bytes and the digits of its number: 4000 cells come to 74,890 bytes.
QByteArray longLine(int tags)
{
    QByteArray line;
    for (int i = 0; i < tags; ++i)
        line += "<td>cella " + QByteArray::number(i) + "</td>";
    return line;
}

QKeyCombination key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
{
    return QKeyCombination(modifiers, k);
}

} // namespace

// The editor tests need a shown widget and a clipboard; the replay tests work on byte arrays put
// together in memory, and the writer tests on real files in temporary folders.
class JournalFormatTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void editsReplayToTheText_data();
    void editsReplayToTheText();
    void wholeReplacementIsNoEdit();

    void cutOffJournalReadsWholeRecords_data();
    void cutOffJournalReadsWholeRecords();
    void writerAppendsAfterTheText();
    void formRecordsReplay_data();
    void formRecordsReplay();
    void journalNamingItsFileReplaysOnItsText_data();
    void journalNamingItsFileReplaysOnItsText();
    void firstVersionJournalStillReplays();
    void writerKeepsTheNamedFilesBytes();

private:
    std::unique_ptr<QTemporaryDir> folders;
};

void JournalFormatTest::initTestCase()
{
    folders = TestSupport::isolateFolders();
}

// Within a row the order is typing, then the paste, then the keys, so an undo in the keys acts on
// what was last typed or pasted.
void JournalFormatTest::editsReplayToTheText_data()
{
    QTest::addColumn<QByteArray>("initial");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<QKeyCombination>>("keys");
    QTest::addColumn<QString>("pasted");

    const QByteArray page = "<HTML>\r\n<BODY>ciao</BODY>\r\n</HTML>\r\n";
    const QByteArray cut = "<P>" + longLine(4000) + "</P>\r\n<P>fine</P>\r\n";
    using K = QList<QKeyCombination>;
    QTest::newRow("typing") << page << QStringLiteral("abc") << K{key(Qt::Key_Return), key(Qt::Key_Backspace)} << QString();
    QTest::newRow("delete forward") << page << QString() << K{key(Qt::Key_Delete), key(Qt::Key_Delete)} << QString();
    QTest::newRow("undo and redo") << page << QStringLiteral("xyz")
                                   << K{key(Qt::Key_Z, Qt::ControlModifier), key(Qt::Key_Y, Qt::ControlModifier)} << QString();
    QTest::newRow("across cuts") << cut << QStringLiteral("q")
                                 << K{key(Qt::Key_End, Qt::ShiftModifier), key(Qt::Key_Delete)} << QString();
    QTest::newRow("pasted long line") << page << QString() << K{} << QString::fromLatin1(longLine(3000));
    QTest::newRow("pasted then undone") << cut << QString() << K{key(Qt::Key_Z, Qt::ControlModifier)}
                                        << QString::fromLatin1(longLine(3000));
}

void JournalFormatTest::editsReplayToTheText()
{
    QFETCH(QByteArray, initial);
    QFETCH(QString, typed);
    QFETCH(QList<QKeyCombination>, keys);
    QFETCH(QString, pasted);

    DocumentEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Loaded before the log is connected, so that the log holds only the edits that follow.
    editor.setUtf8(initial);
    // Taken from the editor rather than from the row: the replay has to start from what the editor
    // itself holds.
    const QByteArray before = editor.utf8().toByteArray();
    EditLog log(&editor);
    QWidget *view = editor.focusProxy();
    // Somewhere inside the first line, so that edits land among the cuts of a long one.
    editor.setSelStart(10);
    QTest::keyClicks(view, typed);
    if (!pasted.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    }
    for (const QKeyCombination k : keys)
        QTest::keyClick(view, k.key(), k.keyboardModifiers());
    // The editor may still be holding back edits; asking for them here completes the log before it
    // is replayed.
    editor.reportEdits();
    // After an undone paste the text is what it was, so an empty log would pass the comparison
    // below.
    QVERIFY(!log.edits.empty());
    QCOMPARE(editor.utf8().toByteArray(), log.replayedOn(before));
}

// Filling the editor with a whole text must come through as replaced, once for setUtf8 and once
// for load, and never as an edit. The log is connected before both.
void JournalFormatTest::wholeReplacementIsNoEdit()
{
    DocumentEditor editor;
    EditLog log(&editor);
    QSignalSpy replaced(&editor, &DocumentEditor::replaced);
    editor.setUtf8("<P>uno</P>");
    // About 4 MB in one line, so that loading can go on after load() returns and the count below
    // also covers its later pieces.
    TextCodec::Decoded content{"<P>" + longLine(200000) + "</P>\n", TextCodec::Encoding::Utf8, TextCodec::LineBreak::Lf};
    editor.load(content, QStringLiteral("/tmp/x.htm"));
    QTRY_VERIFY(!editor.isLoading());
    QCOMPARE(editor.utf8().toByteArray(), content.utf8);
    QVERIFY(log.edits.empty());
    QCOMPARE(replaced.count(), 2);
}

// With n records kept whole, n - 3 edits come back, since the header, document and text come
// first; with fewer than three there is no text to apply edits to and nothing is returned.
void JournalFormatTest::cutOffJournalReadsWholeRecords_data()
{
    QTest::addColumn<int>("cutInRecord");   // records kept whole: 0 header, 1 document, 2 text, 3.. edits
    QTest::addColumn<int>("cutInto");       // bytes of the next record kept (-1: flip a byte in it instead)
    QTest::addColumn<int>("editsBack");     // edits that should come back; -1: nothing readable
    QTest::newRow("inside the header") << 0 << 5 << -1;
    QTest::newRow("inside the text") << 2 << 20 << -1;
    QTest::newRow("after the text") << 3 << 0 << 0;
    QTest::newRow("inside a record's length") << 3 << 3 << 0;
    QTest::newRow("inside the first edit") << 3 << 12 << 0;
    QTest::newRow("inside the last edit") << 5 << 10 << 2;
    // Four whole records include one edit. The second edit is damaged and the third follows it
    // intact, yet only one comes back: replay stops at the first bad record and does not look for
    // a later good one.
    QTest::newRow("bad checksum") << 4 << -1 << 1;
    QTest::newRow("whole") << 6 << 0 << 3;
}

void JournalFormatTest::cutOffJournalReadsWholeRecords()
{
    QFETCH(int, cutInRecord);
    QFETCH(int, cutInto);
    QFETCH(int, editsBack);

    const QByteArray base = "<P>caffè</P>\n<P>due</P>\n";
    // The offsets count UTF-8 bytes. The first two edits leave an x and "caffè", so offset 5 is
    // the two-byte è, which the third edit replaces whole.
    const std::vector<Edit> edits = {{3, 0, "xx"}, {0, 4, ""}, {5, 2, "é<BR>"}};
    const JournalFormat::Document document{QStringLiteral("/tmp/pagina.htm"), TextCodec::Encoding::Windows1252,
                                           TextCodec::LineBreak::Lf};
    QList<QByteArray> records = {JournalFormat::header(), JournalFormat::documentRecord(document),
                                 JournalFormat::textRecord(base)};
    // The list holds three records when the first edit is added, which gives the edits the times
    // 4000, 5000 and 6000; the check of lastEdit at the end relies on that.
    for (const Edit &e : edits)
        records << JournalFormat::editRecord(1000 * (records.size() + 1), e.position, e.removed, e.inserted);
    QByteArray journal;
    for (int i = 0; i < cutInRecord; ++i)
        journal += records[i];
    if (cutInto < 0) {
        QByteArray damaged = records[cutInRecord];
        // Flipping one bit in the last byte leaves the record's size as it was, so only its
        // content is wrong.
        damaged[damaged.size() - 1] = char(damaged.back() ^ 0x20);
        journal += damaged;
        for (int i = cutInRecord + 1; i < records.size(); ++i)
            journal += records[i];
    } else if (cutInRecord < records.size()) {
        journal += records[cutInRecord].left(cutInto);
    }

    const auto replayed = JournalFormat::replay(journal);
    if (editsBack < 0) {
        QVERIFY(!replayed);
        return;
    }
    QVERIFY(replayed);
    QByteArray expected = base;
    for (int i = 0; i < editsBack; ++i)
        expected.replace(edits[i].position, edits[i].removed, edits[i].inserted);
    QCOMPARE(replayed->text, expected);
    // A cut exactly between two records cannot be told from a journal that simply ended there, so
    // it counts as complete too.
    QCOMPARE(replayed->complete, editsBack == int(edits.size()) || (cutInto == 0 && cutInRecord == 3));
    QCOMPARE(replayed->document.path, document.path);
    QCOMPARE(replayed->document.encoding, document.encoding);
    QCOMPARE(replayed->document.lineBreak, document.lineBreak);
    if (editsBack > 0)
        QCOMPARE(replayed->lastEdit.toMSecsSinceEpoch(), qint64(1000 * (3 + editsBack)));
}

// The edits are appended straight after start, with no wait, and must still come after a text of 3
// MB in the file.
void JournalFormatTest::writerAppendsAfterTheText()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("1.journal"));
    const QByteArray base(3 * 1024 * 1024, 'a');
    {
        JournalWriter writer;
        // The text is given as a function; the capture by value keeps the bytes alive for whenever
        // the writer calls it.
        writer.start(path, {}, [base] { return base; });
        writer.append(path, JournalFormat::editRecord(1, 0, 1, "<b>"));
        // The first edit put 3 bytes in place of 1, so the end of the text moved from 3,145,728 to
        // 3,145,730.
        writer.append(path, JournalFormat::editRecord(2, base.size() + 2, 0, "</b>"));
        writer.waitUntilWritten();
        // Written to the kernel already, before the writer ends.
        const auto replayed = JournalFormat::replay(readBytes(path));
        QVERIFY(replayed);
        QVERIFY(replayed->complete);
        QCOMPARE(replayed->text, "<b>" + base.mid(1) + "</b>");
        QVERIFY(!writer.hasFailed());
        writer.remove(path);
    }
    // Nothing waits after remove, so the writer's destructor has to carry it out before it
    // returns.
    QVERIFY(!QFile::exists(path));
}

void JournalFormatTest::formRecordsReplay_data()
{
    // A journal as this program writes it, and as the first version wrote it: the same records
    // after another header, and no records of the page's encoding and line breaks.
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<bool>("formRecorded");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("lineBreak");
    QTest::addColumn<bool>("complete");
    const int utf8 = int(TextCodec::Encoding::Utf8), cp1252 = int(TextCodec::Encoding::Windows1252);
    const int crlf = int(TextCodec::LineBreak::CrLf), lf = int(TextCodec::LineBreak::Lf);
    QTest::newRow("now") << JournalFormat::header() << true << cp1252 << lf << true;
    QTest::newRow("now, the form never changed") << JournalFormat::header() << false << utf8 << crlf << true;
    QTest::newRow("first version") << QByteArray("QUILLORA-JOURNAL 1\n") << false << utf8 << crlf << true;
    // Such a record in a journal of the first version is none it could hold.
    QTest::newRow("first version, a record it never had") << QByteArray("QUILLORA-JOURNAL 1\n") << true << utf8 << crlf << false;
}

void JournalFormatTest::formRecordsReplay()
{
    QFETCH(QByteArray, header);
    QFETCH(bool, formRecorded);
    QFETCH(int, encoding);
    QFETCH(int, lineBreak);
    QFETCH(bool, complete);
    QVERIFY(JournalFormat::header() != "QUILLORA-JOURNAL 1\n");
    const qint64 edited = QDateTime(QDate(2024, 3, 1), QTime(10, 0)).toMSecsSinceEpoch();
    // A minute later, so that lastEdit tells which edit was the last one replayed.
    const qint64 formed = edited + 60000;
    QByteArray journal = header
                       + JournalFormat::documentRecord({QStringLiteral("/tmp/pagina.htm"), TextCodec::Encoding::Utf8,
                                                        TextCodec::LineBreak::CrLf})
                       + JournalFormat::textRecord("<P>uno</P>\r\n") + JournalFormat::editRecord(edited, 3, 3, "due");
    // The edit after the form record shows whether replay went on: when the form record is
    // refused, the x must be missing as well.
    if (formRecorded) {
        journal += JournalFormat::formRecord(formed, TextCodec::Encoding::Windows1252, TextCodec::LineBreak::Lf);
        journal += JournalFormat::editRecord(formed, 0, 0, "x");
    }
    const std::optional<JournalFormat::Replayed> replayed = JournalFormat::replay(journal);
    QVERIFY(replayed);
    QCOMPARE(replayed->complete, complete);
    QCOMPARE(replayed->text, formRecorded && complete ? QByteArray("x<P>due</P>\r\n") : QByteArray("<P>due</P>\r\n"));
    QCOMPARE(int(replayed->document.encoding), encoding);
    QCOMPARE(int(replayed->document.lineBreak), lineBreak);
    QCOMPARE(replayed->document.path, QStringLiteral("/tmp/pagina.htm"));
    QCOMPARE(replayed->lastEdit.toMSecsSinceEpoch(), formRecorded && complete ? formed : edited);
}

void JournalFormatTest::journalNamingItsFileReplaysOnItsText_data()
{
    // What the recovery can give as the file's text, and whether the journal then replays.
    QTest::addColumn<int>("given");   // 0: the file's text, 1: nothing, 2: no way of asking
    QTest::newRow("the file's text") << 0;
    QTest::newRow("nothing to be had") << 1;
    QTest::newRow("never asked") << 2;
}

void JournalFormatTest::journalNamingItsFileReplaysOnItsText()
{
    QFETCH(int, given);
    const QByteArray fileText = "<P>testo del file</P>\n";
    const JournalFormat::FileRef file{qint64(fileText.size()), 1700000000000, JournalFormat::textHash(fileText)};
    // Hashing can go on from an earlier result: the first 5 bytes and then the rest give the hash
    // of the whole.
    QCOMPARE(JournalFormat::textHash(JournalFormat::textHash(fileText.first(5)), fileText.sliced(5)), file.hash);
    const JournalFormat::Document document{QStringLiteral("/cartella/pagina.htm"), TextCodec::Encoding::Utf8,
                                           TextCodec::LineBreak::Lf};
    const QByteArray journal = JournalFormat::header() + JournalFormat::documentRecord(document)
                             + JournalFormat::fileRecord(file) + JournalFormat::editRecord(1700000000001, 3, 0, "nuovo ");
    QVERIFY(!journal.contains("testo del file"));
    JournalFormat::FileRef asked{};
    QString askedPath;
    // Notes what it was asked for, so that the path, size and time can be compared with what was
    // recorded.
    const JournalFormat::FileText fileTextOf = [&](const JournalFormat::Document &d, const JournalFormat::FileRef &f)
        -> std::optional<QByteArray> {
        asked = f;
        askedPath = d.path;
        return given == 0 ? std::optional<QByteArray>(fileText) : std::nullopt;
    };
    const auto replayed = JournalFormat::replay(journal, given == 2 ? JournalFormat::FileText() : fileTextOf);
    // Without the file's text the edits have no base, so the result is empty rather than partial.
    if (given != 0) {
        QVERIFY(!replayed);
        return;
    }
    QVERIFY(replayed);
    QVERIFY(replayed->complete);
    QCOMPARE(replayed->text, QByteArray("<P>nuovo testo del file</P>\n"));
    QCOMPARE(askedPath, document.path);
    QVERIFY(replayed->file);
    QCOMPARE(replayed->file->hash, file.hash);
    QCOMPARE(asked.size, file.size);
    QCOMPARE(asked.modified, file.modified);
}

void JournalFormatTest::firstVersionJournalStillReplays()
{
    // A journal of the first version, which held the whole text, as the program wrote it then.
    const QByteArray records = JournalFormat::documentRecord({}) + JournalFormat::textRecord("<P>vecchio</P>")
                             + JournalFormat::editRecord(1700000000001, 3, 0, "un ");
    const QByteArray old = "QUILLORA-JOURNAL 1\n" + records;
    const auto replayed = JournalFormat::replay(old);
    QVERIFY(replayed);
    QVERIFY(replayed->complete);
    QCOMPARE(replayed->text, QByteArray("<P>un vecchio</P>"));
    QVERIFY(!replayed->file);
    // It never named a file: a record that does is no record of that version.
    const QByteArray named = QByteArray("QUILLORA-JOURNAL 1\n") + JournalFormat::documentRecord({})
                           + JournalFormat::fileRecord({1, 1, JournalFormat::textHash("x")});
    // The lookup offers a text whose size and hash match the record, so only the old header can be
    // the reason for the refusal.
    QVERIFY(!JournalFormat::replay(named, [](const auto &, const auto &) { return std::optional<QByteArray>("x"); }));
}

void JournalFormatTest::writerKeepsTheNamedFilesBytes()
{
    // The journal names the file; the file's bytes are kept beside it, and stay as they were
    // when another program puts a new file in its place; removing the journal removes them.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pagina.htm"));
    const QByteArray bytes = "<P>com'era</P>\n";
    TestSupport::writeBytes(file, bytes);
    const QString path = dir.filePath(QStringLiteral("000001.journal"));
    const QString original = JournalWriter::originalOf(path);
    QCOMPARE(original, dir.filePath(QStringLiteral("000001.original")));
    JournalWriter writer;
    // The hash goes in as 0, while the lookup below accepts the kept bytes only when their hash
    // equals the recorded one, so the writer has to work out the hash itself.
    writer.startNamingFile(path, {file, TextCodec::Encoding::Utf8, TextCodec::LineBreak::Lf},
                           {qint64(bytes.size()), 1, 0}, [bytes] { return bytes; });
    writer.append(path, JournalFormat::editRecord(2, 3, 0, "x"));
    writer.waitUntilWritten();
    QCOMPARE(readBytes(original), bytes);
    TestSupport::writeBytes(file + u".nuovo", "<P>altro</P>\n");
    // The rename puts a different file under the same name instead of rewriting the old bytes.
    // std::rename replaces an existing target on POSIX systems, where QFile::rename would refuse.
    QVERIFY(std::rename(qPrintable(file + u".nuovo"), qPrintable(file)) == 0);
    QCOMPARE(readBytes(original), bytes);
    const auto replayed = JournalFormat::replay(readBytes(path), [&](const auto &, const JournalFormat::FileRef &f) {
        const QByteArray kept = readBytes(original);
        return JournalFormat::textHash(kept) == f.hash ? std::optional<QByteArray>(kept) : std::nullopt;
    });
    QVERIFY(replayed);
    QCOMPARE(replayed->text, QByteArray("<P>xcom'era</P>\n"));
    writer.remove(path);
    writer.waitUntilWritten();
    QVERIFY(!QFile::exists(path));
    QVERIFY(!QFile::exists(original));
    // Removal takes the journal and the kept bytes, but not the file the journal names.
    QCOMPARE(readBytes(file), QByteArray("<P>altro</P>\n"));
}

QTEST_MAIN(JournalFormatTest)
#include "tst_journalformat.moc"
