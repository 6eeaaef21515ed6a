// The editor's parts on their own, without the façade: each is given a bare component view.

#include "breakmirror.h"
#include "documentform.h"
#include "pieceloader.h"
#include "scintillaview.h"
#include "storedtext.h"
#include "stylingscheduler.h"
#include "unitsupport.h"

#include <QTest>

// The tests share no objects but the temporary directory: each builds its own view, form or store.
class EditorPartsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void restartPoint_data();
    void restartPoint();
    void lineBreaksTakeTheDocumentsStyle_data();
    void lineBreaksTakeTheDocumentsStyle();
    void unencodableTextWritesNothing();
    void loaderPutsTheRestIn();
    void mirrorLeavesCutsOut();
    void storedTextFollowsEdits_data();
    void storedTextFollowsEdits();

private:
    std::unique_ptr<QTemporaryDir> config;
};

void EditorPartsTest::initTestCase()
{
    config = TestSupport::isolateFolders();
}

// Expected offsets count from the start of the sample. In "open comment" the answer is 2, the
// start of the line holding the comment's opening, not 4 where the opening itself stands. In
// "closed tag over lines" the tag ends at offset 14 and its line feed is at 15, so styling can
// start at 16.
void EditorPartsTest::restartPoint_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("expected");   // offset into before, or before's length for "at"
    QTest::newRow("plain text: the screen's own line") << QByteArray("<p>a</p>\n<p>b") << 9;
    QTest::newRow("open script: its line") << QByteArray("x\n<script>\nvar a;\n") << 2;
    QTest::newRow("closed script: the screen's line") << QByteArray("<script>a</script>\nb") << 19;
    QTest::newRow("open comment") << QByteArray("a\nb <!-- c\nd") << 2;
    QTest::newRow("tags in capitals") << QByteArray("a\n<STYLE>\np{}\n") << 2;
    QTest::newRow("at a line start") << QByteArray("a\nb\n") << 4;
    QTest::newRow("tag open over lines") << QByteArray("<p>a</p>\n<td\n class=\"x\"\n") << 9;
    QTest::newRow("closed tag over lines") << QByteArray("<td\n class=\"x\">\nb") << 16;
    QTest::newRow("a less-than that opens nothing") << QByteArray("<p>\na < b\nc") << 10;
}

void EditorPartsTest::restartPoint()
{
    QFETCH(QByteArray, before);
    QFETCH(int, expected);
    // The sample is taken as the text that ends at this position, so the result is a document
    // position, not an offset. For "open comment", 12 bytes long with 2 expected, that is 1000 -
    // 12 + 2 = 990.
    const long at = 1000;
    QCOMPARE(StylingScheduler::restartPoint(before, at), at - long(before.size()) + expected);
}

void EditorPartsTest::lineBreaksTakeTheDocumentsStyle_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");
    // The three kinds of break in the text all become the page's own. The CR LF after z counts as
    // one break: taken as two it would give an empty line more.
    QTest::newRow("CR LF page") << QByteArray("a\r\nb") << QStringLiteral("x\ny\rz\r\n") << QByteArray("x\r\ny\r\nz\r\n");
    QTest::newRow("LF page") << QByteArray("a\nb") << QStringLiteral("x\r\ny\r") << QByteArray("x\ny\n");
    QTest::newRow("CR page") << QByteArray("a\rb") << QStringLiteral("x\ny") << QByteArray("x\ry");
    QTest::newRow("no line break") << QByteArray("a\nb") << QStringLiteral("àb") << QByteArray("àb");
}

void EditorPartsTest::lineBreaksTakeTheDocumentsStyle()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    DocumentForm form;
    form.adopt(TextCodec::decode(file), QStringLiteral("/tmp/a.htm"));
    QCOMPARE(form.withLineBreaks(text), expected);
}

void EditorPartsTest::unencodableTextWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    DocumentForm form;
    // A lone E9 at the end is not valid UTF-8, so the file is taken as Windows-1252.
    form.adopt(TextCodec::decode(QByteArray("caf\xe9")), path);
    QCOMPARE(form.encoding(), TextCodec::Encoding::Windows1252);
    // The euro sign does exist in Windows-1252; it is the two Japanese characters that make the
    // save fail.
    const QByteArray utf8 = QStringLiteral("€ and 日本").toUtf8();
    QCOMPARE(form.save(path, utf8).status, DocumentForm::SaveStatus::Unencodable);
    // The refusal comes before the file is touched, so not even an empty one is left.
    QVERIFY(!QFile::exists(path));
    // A copy elsewhere in UTF-8 leaves the document's encoding; a save in it changes it.
    QCOMPARE(form.save(path, utf8, TextCodec::Encoding::Utf8, DocumentForm::KeepEncoding::Yes).status,
             DocumentForm::SaveStatus::Saved);
    QCOMPARE(form.encoding(), TextCodec::Encoding::Windows1252);
    QCOMPARE(TestSupport::readBytes(path), utf8);
    QCOMPARE(form.save(path, utf8, TextCodec::Encoding::Utf8).status, DocumentForm::SaveStatus::Saved);
    QCOMPARE(form.encoding(), TextCodec::Encoding::Utf8);
}

void EditorPartsTest::loaderPutsTheRestIn()
{
    // Grown past three first pieces, so that plenty is left for the loader after the part shown at
    // once.
    QByteArray text;
    for (int i = 0; text.size() < 3 * PieceLoader::firstPiece; ++i)
        text += "<p>riga " + QByteArray::number(i) + "</p>\n";
    // The result is the index of a line feed, so the first piece is first + 1 bytes long and ends
    // with a whole line.
    const qsizetype first = PieceLoader::firstPieceEnd(text);
    QVERIFY(first > 0 && first <= PieceLoader::firstPiece && text.at(first) == '\n');
    // Without a line feed in reach there is no place to cut, and the answer is -1.
    QCOMPARE(PieceLoader::firstPieceEnd(QByteArray(PieceLoader::firstPiece * 2, 'x')), qsizetype(-1));

    ScintillaView view;
    // The caller puts the first piece in itself; the loader is then told to go on from the same
    // offset, first + 1.
    view.SendScintilla(Sci::SCI_APPENDTEXT, first + 1, text.constData());
    PieceLoader loader(view);
    bool done = false;
    bool savePoint = false;
    loader.onLoaded = [&](std::vector<qsizetype> cuts, bool atSavePoint) {
        // A failed check leaves only this lambda, so done would stay false and the wait below
        // would fail as well.
        QVERIFY(cuts == std::vector<qsizetype>{7});
        savePoint = atSavePoint;
        done = true;
    };
    loader.start(text, first + 1, {7});
    // start() returns with the rest still to come. Until the event loop has let it in, the view is
    // read-only, so that no typing gets between the pieces.
    QVERIFY(loader.isLoading());
    QVERIFY(view.isReadOnly());
    // Asked for while loading, so it can't be done at once: the wish comes back as the callback's
    // atSavePoint.
    loader.setSavePointWhenLoaded();
    QTRY_VERIFY(done);
    QVERIFY(!loader.isLoading());
    QVERIFY(!view.isReadOnly());
    QVERIFY(savePoint);
    // Undo has to be collecting once the text is in, or the user's first edits could not be taken
    // back.
    QVERIFY(view.send(Sci::SCI_GETUNDOCOLLECTION));
    QCOMPARE(view.bytes(0, view.length()), QByteArrayView(text));
}

void EditorPartsTest::mirrorLeavesCutsOut()
{
    ScintillaView view;
    // The mirror is told of a change before it happens, so only the two "before" notifications are
    // let through.
    view.send(Sci::SCI_SETMODEVENTMASK, Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE);
    const QByteArray shown("<a>b</a>\n<i>c</i>");   // the line feed is a cut
    view.SendScintilla(Sci::SCI_APPENDTEXT, shown.size(), shown.constData());
    BreakMirror mirror(view);
    connect(&view, &QsciScintillaBase::SCN_MODIFIED, &mirror,
            [&](int position, int type, const char *, int length) { mirror.follow(position, type, length); });
    // The cut is given by its position in the view: the first line takes bytes 0 to 7, so the line
    // feed is at 8.
    mirror.track({8});
    const auto text = [&] { return mirror.text(view.bytes(0, view.length())).toByteArray(); };
    QCOMPARE(text(), QByteArray("<a>b</a><i>c</i>"));
    // The view holds 17 bytes, and the cut is not counted.
    QCOMPARE(mirror.characterCount(), 16);
    QCOMPARE(mirror.offsetOf(9), 8);       // the line after the cut starts at offset 8
    QCOMPARE(mirror.positionOf(8), 8L);    // and offset 8 is the end of the line before it
    // Past the cut, positions run one ahead of offsets.
    QCOMPARE(mirror.positionOf(9), 10L);

    // An insertion before the cut moves it; deleting the cut changes nothing in the text.
    view.send(Sci::SCI_INSERTTEXT, 0, reinterpret_cast<long>("xy"));
    QCOMPARE(text(), QByteArray("xy<a>b</a><i>c</i>"));
    QCOMPARE(mirror.breaks().positions(), std::vector<qsizetype>{10});
    // Position 10 is the cut itself, so the list of cuts becomes empty while the mirrored text
    // stays the same.
    view.send(Sci::SCI_DELETERANGE, 10, 1);
    QCOMPARE(text(), QByteArray("xy<a>b</a><i>c</i>"));
    QVERIFY(mirror.isEmpty());
    QCOMPARE(mirror.stripped(view.bytes(0, 4), 0), QByteArray("xy<a"));
}

void EditorPartsTest::storedTextFollowsEdits_data()
{
    // Edits as position, bytes removed, bytes inserted; a seed instead gives 300 random ones.
    QTest::addColumn<QList<QList<int>>>("edits");
    QTest::addColumn<int>("seed");
    // The second edit undoes the first, so the text is the stored one again although it has been
    // edited.
    QTest::newRow("a letter typed and deleted") << QList<QList<int>>{{500, 0, 1}, {500, 1, 0}} << 0;
    QTest::newRow("a byte replaced by another") << QList<QList<int>>{{700, 1, 1}} << 0;
    // Positions refer to the text as the earlier edits left it: with 3 bytes gone it is 997 long,
    // so removing 7 at 990 reaches exactly its end.
    QTest::newRow("edits at both ends") << QList<QList<int>>{{0, 3, 0}, {990, 7, 2}, {0, 0, 3}} << 0;
    QTest::newRow("the middle, then before and after it") << QList<QList<int>>{{500, 2, 5}, {100, 0, 1}, {900, 4, 0}} << 0;
    QTest::newRow("everything deleted") << QList<QList<int>>{{0, 1000, 0}} << 0;
    QTest::newRow("random edits") << QList<QList<int>>{} << 7;
    QTest::newRow("other random edits") << QList<QList<int>>{} << 11;
}

void EditorPartsTest::storedTextFollowsEdits()
{
    QFETCH(QList<QList<int>>, edits);
    QFETCH(int, seed);
    QByteArray original;
    for (int i = 0; original.size() < 1000; ++i)
        original += "<p>" + QByteArray::number(i) + "</p>";
    // Cut to exactly 1000 bytes, because the fixed edits rely on that length.
    original.truncate(1000);
    QByteArray current = original;
    StoredText stored;
    stored.mark(current.size(), true);
    // Captured by reference, so each call reads the text as it is at that moment, not as it was
    // when the reader was made.
    const StoredText::Reader read = [&current](qsizetype start, qsizetype end) {
        return QByteArrayView(current).sliced(start, end - start);
    };
    quint32 state = quint32(seed);
    // A plain congruential generator: the same seed gives the same edits on every run, so a
    // failure can be repeated. The low eight bits are dropped because they repeat after few steps.
    // The bound must be above zero.
    const auto next = [&state](int below) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % quint32(below));
    };
    const int count = seed ? 300 : int(edits.size());
    for (int i = 0; i < count; ++i) {
        int at, removed, inserted;
        if (seed) {
            // The position may equal the length, which appends. The removal is kept inside the
            // text: at 997 of 998 bytes, min(4, 1) + 1 lets next() give 0 or 1.
            at = next(int(current.size()) + 1);
            removed = next(std::min(4, int(current.size()) - at) + 1);
            inserted = next(3);
        } else {
            at = edits[i][0], removed = edits[i][1], inserted = edits[i][2];
        }
        // Inserted bytes are those that were there, so that some edits put the text back.
        const QByteArray with = original.mid((at + 1) % original.size(), inserted);
        // Must come before the replacement, while the bytes about to go can still be read. The
        // size passed is that of the bytes really taken: at 998, two are asked for from offset 999
        // but only one is there.
        stored.beforeChange(current.size(), at, removed, with.size(), read);
        current.replace(at, removed, with);
        QCOMPARE(stored.text(current.size(), read), original);
        // Copied a piece at a time, pieces across the head, the kept bytes and the tail.
        for (const qsizetype count : {qsizetype(7), qsizetype(64)}) {
            QByteArray pieces;
            for (qsizetype from = 0; from < original.size(); from += count)
                pieces += stored.piece(current.size(), read, from, count);
            QCOMPARE(pieces, original);
            // And compared a piece at a time, as a file is read.
            for (qsizetype from = 0; from < original.size(); from += count) {
                // The last piece is shorter: in steps of 7 it starts at 994 and has 6 bytes.
                const QByteArray piece = original.mid(from, count);
                QVERIFY(stored.holds(current.size(), read, from, piece));
                QByteArray wrong = piece;
                // One bit is flipped, at a place that moves with the edit and the piece, so that a
                // difference anywhere in a piece has to be noticed.
                wrong[(i + from) % wrong.size()] ^= 1;
                QVERIFY(!stored.holds(current.size(), read, from, wrong));
            }
        }
        // Three bytes from offset 998 would run one past the end of the stored text, which must be
        // refused.
        QVERIFY(!stored.holds(current.size(), read, original.size() - 2, original.first(3)));
        // Decided by content, not by history: edits that put the text back must give true.
        QCOMPARE(stored.matches(current.size(), read), current == original);
        // Compared where it lies, as the check for outside changes does: the stored text
        // only, not the text as it is now, nor one byte off it.
        QVERIFY(stored.equals(current.size(), read, original));
        QByteArray other = original;
        // Steps of 37 through 1000 bytes do not meet the same place twice in 300 edits; edit 30
        // tries byte 110.
        other[(i * 37) % other.size()] ^= 1;
        QVERIFY(!stored.equals(current.size(), read, other));
    }
    // This holds even in the row whose second edit undid the first: it tells that edits were made,
    // while matches() compares the text.
    QVERIFY(stored.isChanged());
    // Back to the stored text by hand: it matches again.
    stored.beforeChange(current.size(), 0, current.size(), original.size(), read);
    current = original;
    QVERIFY(stored.matches(current.size(), read));
}

QTEST_MAIN(EditorPartsTest)
#include "tst_editorparts.moc"
