/*
 * Checks how headings and anchors are drawn out of a page's bytes, and how the pane that shows
 * them keeps up with edits. The first tests call Outline::of() directly and compare the lists it
 * returns. The pane tests hand bytes to refresh() and wait for outlineShown before they look at
 * the tree, since the result comes later through the event loop. A click on an entry comes back as
 * jumpTo with a byte offset into those same bytes.
 */
#include "documenteditor.h"
#include "outline.h"
#include "outlinepane.h"
#include "unitsupport.h"

#include <QSignalSpy>
#include <QTreeWidget>

// The outline of a page: its headings and its anchors, worked out from the text, and the pane
// that shows them and follows the edits of a real editor.
class OutlineTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void headingsAndAnchors();
    void headingTextIsWhatThePageShows_data();
    void headingTextIsWhatThePageShows();
    void commentsAndScriptsHoldNoHeadings();
    void paneNestsHeadingsByLevel();
    void paneFollowsTheEditor();
    void laterTextWins();

private:
    std::unique_ptr<QTemporaryDir> config;
};

namespace {

const QByteArray page =
    "<HTML>\r\n<BODY>\r\n"
    "<H1>Il sito</H1>\r\n"
    "<P ID=\"intro\">Benvenuti</P>\r\n"
    "<H2 id='storia'>La nostra <I>storia</I></H2>\r\n"
    "<A NAME=\"inizio\"></A>\r\n"
    "<h3>Anni &amp; luoghi</h3>\r\n"
    "<H2>Contatti</H2>\r\n"
    "</BODY>\r\n</HTML>\r\n";

// Each entry as one line: what the outline says of it.
QStringList described(const std::vector<Outline::Entry> &entries)
{
    QStringList lines;
    for (const Outline::Entry &entry : entries)
        lines << QStringLiteral("%1 %2 %3 #%4 @%5")
                     .arg(entry.kind == Outline::Entry::Kind::Heading ? QStringLiteral("H%1").arg(entry.level) : QStringLiteral("id"),
                          QString::fromLatin1(entry.element), entry.text, entry.id)
                     .arg(entry.line);
    return lines;
}

} // namespace

void OutlineTest::initTestCase()
{
    config = TestSupport::isolateFolders();
}

void OutlineTest::headingsAndAnchors()
{
    const std::vector<Outline::Entry> entries = Outline::of(page);
    QCOMPARE(described(entries), (QStringList{
        "H1 H1 Il sito # @3",
        "id P  #intro @4",
        "H2 H2 La nostra storia #storia @5",
        "id A  #inizio @6",
        "H3 H3 Anni & luoghi # @7",
        "H2 H2 Contatti # @8",
    }));
    // An entry's position is the byte offset of its tag's "<". The page is put in capitals first
    // because the element comes out as H3 even where the page has h3.
    for (const Outline::Entry &entry : entries)
        QVERIFY(page.sliced(entry.position).toUpper().startsWith(QByteArray("<" + entry.element)));
}

void OutlineTest::headingTextIsWhatThePageShows_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QString>("text");

    QTest::newRow("tags left out") << QByteArray("<H2>Uno <B>due</B> <A HREF=\"x\">tre</A></H2>") << "Uno due tre";
    QTest::newRow("blanks run together") << QByteArray("<H2>\r\n   Uno\r\n\tdue  </H2>") << "Uno due";
    QTest::newRow("references read") << QByteArray("<H2>Citt&agrave; &#8364; &lt;B&gt;</H2>") << "Città € <B>";
    // The </H3> closes the H2 here, so " dopo" is not part of its text.
    QTest::newRow("end tag of another level") << QByteArray("<H2>Uno</H3> dopo") << "Uno";
    QTest::newRow("next heading ends it") << QByteArray("<H2>Uno<H3>Due</H3>") << "Uno";
    QTest::newRow("page ends first") << QByteArray("<H4>Non finito") << "Non finito";
    // A BR counts as a blank between words, while the SPAN tags further down add none.
    QTest::newRow("line break") << QByteArray("<H2>Uno<BR>due<br/>tre</H2>") << "Uno due tre";
    QTest::newRow("picture") << QByteArray("<H1><IMG SRC=\"logo.gif\" ALT=\"Ditta Rossi\"> &amp; figli</H1>") << "Ditta Rossi & figli";
    QTest::newRow("inline elements") << QByteArray("<H2><SPAN>Uno</SPAN><SPAN>due</SPAN></H2>") << "Unodue";
    QTest::newRow("empty") << QByteArray("<H5></H5>") << "";
    // 300 letters go in and longestText of them come out, so the row shows a cut only while that
    // limit is below 300.
    QString longText(Outline::longestText, u'a');
    QTest::newRow("long") << ("<H6>" + QByteArray(300, 'a') + "</H6>") << longText;
}

void OutlineTest::headingTextIsWhatThePageShows()
{
    QFETCH(QByteArray, html);
    QFETCH(QString, text);
    const std::vector<Outline::Entry> entries = Outline::of(html);
    QVERIFY(!entries.empty());
    QCOMPARE(entries.front().kind, Outline::Entry::Kind::Heading);
    QCOMPARE(entries.front().text, text);
}

void OutlineTest::commentsAndScriptsHoldNoHeadings()
{
    const QByteArray html = "<!-- <H1>no</H1> -->\n<SCRIPT>document.write('<H1 id=x>no</H1>')</SCRIPT>\n"
                            "<STYLE>#y { }</STYLE>\n<H1>sì</H1>\n<P id=\"\">vuoto</P>\n";
    QCOMPARE(described(Outline::of(html)), (QStringList{"H1 H1 sì # @4"}));
}

void OutlineTest::paneNestsHeadingsByLevel()
{
    OutlinePane pane;
    pane.show();
    // The spy is in place before refresh(), so that the signal can't be missed.
    QSignalSpy shown(&pane, &OutlinePane::outlineShown);
    pane.refresh(page);
    QVERIFY(pane.isWorking());
    QVERIFY(shown.wait(10000));
    QVERIFY(!pane.isWorking());
    auto *tree = pane.findChild<QTreeWidget *>(QStringLiteral("outlineTree"));
    QVERIFY(!tree->accessibleName().isEmpty());
    QCOMPARE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem *h1 = tree->topLevelItem(0);
    QCOMPARE(h1->text(0), QStringLiteral("H1  Il sito"));
    // The anchor intro hangs under the heading before it, the H1. The H2 storia takes the anchor
    // and the H3 that follow it, and Contatti, an H2 again, goes back up to the H1 as its third
    // child.
    QCOMPARE(h1->childCount(), 3);
    QCOMPARE(h1->child(0)->text(0), QStringLiteral("#intro  (P)"));
    QTreeWidgetItem *storia = h1->child(1);
    QCOMPARE(storia->text(0), QStringLiteral("H2  La nostra storia  #storia"));
    QCOMPARE(storia->childCount(), 2);
    QCOMPARE(storia->child(0)->text(0), QStringLiteral("#inizio  (A)"));
    QCOMPARE(storia->child(1)->text(0), QStringLiteral("H3  Anni & luoghi"));
    QCOMPARE(h1->child(2)->text(0), QStringLiteral("H2  Contatti"));

    QSignalSpy jump(&pane, &OutlinePane::jumpTo);
    QTreeWidgetItem *contatti = h1->child(2);
    // visualItemRect() is in the viewport's coordinates, so the click goes to the viewport and not
    // to the tree.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(contatti).center());
    QCOMPARE(jump.size(), 1);
    QVERIFY(page.sliced(jump.first().first().value<qsizetype>()).startsWith("<H2>Contatti"));
}

void OutlineTest::paneFollowsTheEditor()
{
    DocumentEditor editor;
    editor.setText(QString::fromUtf8(page));
    OutlinePane pane;
    pane.show();
    QSignalSpy shown(&pane, &OutlinePane::outlineShown);
    connect(&pane, &OutlinePane::jumpTo, &editor, [&editor](qsizetype at) { editor.selectBytes(at, at); });
    pane.refresh(editor.utf8().toByteArray());
    QVERIFY(shown.wait(10000));
    auto *tree = pane.findChild<QTreeWidget *>(QStringLiteral("outlineTree"));

    // A heading typed at the top: it comes first, and the others move down a line.
    editor.setSelStart(0);
    editor.setSelText(QStringLiteral("<H1>Prima</H1>\r\n"));
    pane.refresh(editor.utf8().toByteArray());
    QVERIFY(shown.wait(10000));
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("H1  Prima"));
    QCOMPARE(pane.entries()[1].line, 4);

    // Only the text moved (a line typed before every heading): the items stay as they are,
    // their positions and lines follow.
    QTreeWidgetItem *kept = tree->topLevelItem(1)->child(2);
    QCOMPARE(kept->toolTip(0), QStringLiteral("Riga 9"));
    editor.setSelStart(0);
    editor.setSelText(QStringLiteral("x\r\n"));
    pane.refresh(editor.utf8().toByteArray());
    QVERIFY(shown.wait(10000));
    // The same pointer means that the item was updated and not built anew.
    QCOMPARE(tree->topLevelItem(1)->child(2), kept);
    QCOMPARE(kept->toolTip(0), QStringLiteral("Riga 10"));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(kept).center());
    const auto [start, end] = editor.selectionBytes();
    QCOMPARE(start, end);
    QVERIFY(editor.utf8().sliced(start).startsWith("<H2>Contatti"));

    // A heading taken away.
    const QString text = editor.text();
    // The cut falls just before Contatti, which leaves intro and storia under Il sito.
    editor.setText(text.left(text.indexOf(QStringLiteral("<H2>Contatti"))));
    pane.refresh(editor.utf8().toByteArray());
    QVERIFY(shown.wait(10000));
    QCOMPARE(tree->topLevelItem(1)->childCount(), 2);
}

void OutlineTest::laterTextWins()
{
    OutlinePane pane;
    QSignalSpy shown(&pane, &OutlinePane::outlineShown);
    QByteArray large;
    // 8 MiB of 34-byte lines make some 247,000 headings, so that the second refresh() comes while
    // the first is still being worked out.
    while (large.size() < (8 << 20))
        large += "<P>riempitivo</P><H2>vecchio</H2>\n";
    pane.refresh(large);
    pane.refresh("<H1>nuovo</H1>");
    QVERIFY(shown.wait(10000));
    // Leaves time for a late outline of the large page to show up. The single signal counted at
    // the end proves that none did.
    QTest::qWait(200);
    QCOMPARE(pane.entries().size(), size_t(1));
    QCOMPARE(pane.entries().front().text, QStringLiteral("nuovo"));
    QCOMPARE(shown.size(), 1);
}

QTEST_MAIN(OutlineTest)
#include "tst_outline.moc"
