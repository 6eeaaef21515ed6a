/*
 * Drives a SiteSearchPane through simulated typing and clicks, then checks what it shows, what it
 * signals and which bytes end up on disk. Before a test runs, a small site is written to a folder
 * and a new pane is shown; the widgets are then looked up by object name. Searching and writing
 * files go on after the click that starts them, so a test waits for isSearching() to turn false or
 * for a signal before reading results. Checks made without waiting are deliberate: they require
 * the effect to be there as soon as the click returns.
 */
#include "documenteditor.h"
#include "editorpages.h"
#include "sitefixture.h"
#include "sitesearchpane.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

// The pane of "Trova nei file" and "Sostituisci nei file", driven through its own fields,
// buttons and results.
class SiteSearchPaneTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls initTestCase once, and init and cleanup around each test function, so ticks,
    // patterns and files changed by one test do not reach the next.
    void initTestCase();
    void init();
    void cleanup();

    void listsTheMatchesByFile();
    void doubleClickAsksForTheMatch();
    void skippedFilesAreShown();
    void cancelStopsTheSearch();
    void replacesTheTickedMatches();
    void replacesInAnOpenPage();
    void badQueryIsExplained();
    void expressionGivingUpIsSaid();
    void replacingCanBeCalledOff();

private:
    // Finds a widget by its object name, so renaming one in the pane breaks these tests at run
    // time, not at compile time. A missing widget ends the whole run through qFatal: QVERIFY
    // cannot be used here, as it returns without a value.
    template <typename T> T *child(const char *name) const
    {
        T *widget = pane->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no %s in the pane", name);
        return widget;
    }
    QTreeWidget *tree() const { return child<QTreeWidget>("siteSearchResults"); }
    // Only starts the search. The caller waits for !isSearching() when it needs the results, or
    // acts at once when it wants to catch the search running.
    void searchFor(const QString &text, const QString &folder);
    QStringList topLevelTexts() const;

    // Held for the whole run: a QTemporaryDir deletes its folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<SiteFixture> site;
    std::unique_ptr<SiteSearchPane> pane;
};

void SiteSearchPaneTest::initTestCase()
{
    config = TestSupport::isolateFolders();
}

void SiteSearchPaneTest::init()
{
    site = std::make_unique<SiteFixture>();
    site->write("index.html", "<P>Benvenuti</P>\r\n<P>Il nostro negozio</P>\r\n<P>negozio aperto</P>\r\n");
    site->write("sub/orari.htm", "<P>Orari del negozio</P>\n");
    site->write("stile.css", "/* negozio */\n");
    site->write("vuota.html", "<P>niente</P>\n");
    pane = std::make_unique<SiteSearchPane>();
    pane->resize(700, 500);
    pane->show();
    // The isVisible() checks and the clicks at item positions need a window that is really shown
    // and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
}

void SiteSearchPaneTest::cleanup()
{
    // The pane goes before the site, so nothing is left working on the folder when it is removed.
    pane.reset();
    site.reset();
}

void SiteSearchPaneTest::searchFor(const QString &text, const QString &folder)
{
    QLineEdit *folderField = child<QLineEdit>("siteFolder");
    // keyClicks adds to what a field holds, and showFind or showReplace may already have put the
    // folder there.
    folderField->clear();
    QTest::keyClicks(folderField, folder);
    QLineEdit *findField = child<QLineEdit>("siteFindText");
    findField->clear();
    QTest::keyClicks(findField, text);
    QTest::mouseClick(child<QPushButton>("siteSearchButton"), Qt::LeftButton);
}

// Types text into widget a character at a time; QTest::keyClicks cannot type letters beyond
// ASCII.
static void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        // Qt's key codes for ASCII letters are those of the capitals: 'c' is sent as 0x43,
        // Qt::Key_C, with "c" as its text. A letter such as 'è' (0xE8) is sent with key 0, and the
        // field takes it from the text alone.
        QKeyEvent press(QEvent::KeyPress, c.unicode() < 0x80 ? int(c.toUpper().unicode()) : 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, c.unicode() < 0x80 ? int(c.toUpper().unicode()) : 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

// A widget receives a double-click as press, release, double-click, release.
static void doubleClick(QTreeWidget *tree, QTreeWidgetItem *item)
{
    // The item must be inside the visible area before its rectangle is taken, or the click would
    // land outside the viewport. The viewport, not the tree, is what receives the mouse.
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
}

QStringList SiteSearchPaneTest::topLevelTexts() const
{
    QStringList texts;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
        texts << tree()->topLevelItem(i)->text(0);
    return texts;
}

void SiteSearchPaneTest::listsTheMatchesByFile()
{
    pane->showFind(site->root());
    QCOMPARE(child<QLineEdit>("siteFolder")->text(), site->root());
    QTest::keyClicks(child<QLineEdit>("siteFindText"), QStringLiteral("negozio"));
    // Return in the text field starts the search just as the button does; searchFor covers the
    // button.
    QTest::keyClick(child<QLineEdit>("siteFindText"), Qt::Key_Return);
    QTRY_VERIFY(!pane->isSearching());
    // 2 + 1 + 1 matches; vuota.html counts as examined though it has none.
    QCOMPARE(pane->status(), QStringLiteral("4 occorrenze in 3 file (4 file esaminati)."));
    QCOMPARE(topLevelTexts(), (QStringList{"index.html (2)", "stile.css (1)", "sub/orari.htm (1)"}));
    QTreeWidgetItem *index = tree()->topLevelItem(0);
    QCOMPARE(index->childCount(), 2);
    QCOMPARE(index->child(0)->text(0), QStringLiteral("Riga 2"));
    QCOMPARE(index->child(0)->text(1), QStringLiteral("<P>Il nostro negozio</P>"));
    QCOMPARE(index->child(1)->text(0), QStringLiteral("Riga 3"));
    QVERIFY(!child<QProgressBar>("siteSearchProgress")->isVisible());
    QVERIFY(!child<QPushButton>("siteCancelButton")->isEnabled());
    // Without the replacement row, no check boxes.
    QVERIFY(!child<QLineEdit>("siteReplaceText")->isVisible());
    // An invalid value means that the item has no box at all. An unticked box would give a valid
    // Qt::Unchecked, so checkState() could not tell the two apart.
    QVERIFY(!index->child(0)->data(0, Qt::CheckStateRole).isValid());
    QVERIFY(!tree()->accessibleName().isEmpty());
}

void SiteSearchPaneTest::doubleClickAsksForTheMatch()
{
    pane->showFind();
    // Only in pages, this time: the pattern list is the user's.
    QLineEdit *patterns = child<QLineEdit>("sitePatterns");
    patterns->clear();
    // The pattern has to match the whole name: "*.htm" takes sub/orari.htm but not index.html,
    // which also contains "negozio".
    QTest::keyClicks(patterns, QStringLiteral("*.htm"));
    // Capitals on purpose: the match in the file is in small letters, so this also checks that
    // case is ignored unless asked for.
    searchFor(QStringLiteral("NEGOZIO"), site->root());
    QTRY_VERIFY(!pane->isSearching());
    QCOMPARE(topLevelTexts(), QStringList{"sub/orari.htm (1)"});
    QSignalSpy open(pane.get(), &SiteSearchPane::openMatch);
    QTreeWidgetItem *match = tree()->topLevelItem(0)->child(0);
    doubleClick(tree(), match);
    QCOMPARE(open.size(), 1);
    const QList<QVariant> args = open.first();
    QCOMPARE(args[0].toString(), site->path("sub/orari.htm"));
    QCOMPARE(args[1].toInt(), 1);
    // The offsets count bytes in the file, with the end excluded. "<P>Orari del " takes 13 bytes,
    // so the match runs from 13 to 20.
    const qsizetype start = args[2].value<qsizetype>(), end = args[3].value<qsizetype>();
    QCOMPARE(site->bytes("sub/orari.htm").sliced(start, end - start), QByteArray("negozio"));
    // Return on a result asks for it too.
    tree()->setCurrentItem(match);
    QTest::keyClick(tree(), Qt::Key_Return);
    QCOMPARE(open.size(), 2);
}

void SiteSearchPaneTest::skippedFilesAreShown()
{
    // The length is given because the literal begins with NUL bytes, where a plain conversion from
    // a C string would stop: 2 NULs and 7 letters make 9.
    site->write("immagine.html", QByteArray("\0\0negozio", 9));
    site->unreadable("rotta.html");
    pane->showFind(site->root());
    searchFor(QStringLiteral("negozio"), site->root());
    QTRY_VERIFY(!pane->isSearching());
    QVERIFY2(pane->status().endsWith(QStringLiteral("File saltati: 2 (1 non di testo, 1 illeggibili).")),
             qPrintable(pane->status()));
    // The skipped files share one entry, placed after the files with matches.
    QTreeWidgetItem *skipped = tree()->topLevelItem(tree()->topLevelItemCount() - 1);
    QCOMPARE(skipped->text(0), QStringLiteral("File saltati (2)"));
    QCOMPARE(skipped->child(0)->text(0), QStringLiteral("immagine.html"));
    QCOMPARE(skipped->child(0)->text(1), QStringLiteral("non è un file di testo"));
    QCOMPARE(skipped->child(1)->text(0), QStringLiteral("rotta.html"));
    // A skipped file is nothing to open.
    QSignalSpy open(pane.get(), &SiteSearchPane::openMatch);
    doubleClick(tree(), skipped->child(0));
    QCOMPARE(open.size(), 0);
}

void SiteSearchPaneTest::cancelStopsTheSearch()
{
    SiteFixture big;
    QByteArray page;
    // 300 pages of a little over 200 KB come to some 60 MB, enough for the search to be still
    // running when it is cancelled. The one match is at the end of each page, so a page must be
    // read through to find it.
    while (page.size() < 200 * 1024)
        page += "<P>Una riga qualunque del pagliaio</P>\r\n";
    page += "<P>e un ago</P>\r\n";
    for (int i = 0; i < 300; ++i)
        big.write(QStringLiteral("p%1.html").arg(i, 3, 10, QChar(u'0')), page);
    pane->showFind();
    QSignalSpy finished(pane.get(), &SiteSearchPane::searchFinished);
    searchFor(QStringLiteral("ago"), big.root());
    QVERIFY(pane->isSearching());
    QPushButton *cancel = child<QPushButton>("siteCancelButton");
    QVERIFY(cancel->isEnabled());
    QVERIFY(child<QProgressBar>("siteSearchProgress")->isVisible());
    QTest::mouseClick(cancel, Qt::LeftButton);
    // No waiting here: the pane must count as idle as soon as the click on the button returns.
    QVERIFY(!pane->isSearching());
    QVERIFY(!cancel->isEnabled());
    QVERIFY(!child<QProgressBar>("siteSearchProgress")->isVisible());
    QVERIFY2(pane->status().startsWith(QStringLiteral("Ricerca annullata")), qPrintable(pane->status()));
    // How many files were listed by now depends on timing, so the number is only compared with
    // itself after the wait, in which any results still queued would be delivered.
    const int listed = tree()->topLevelItemCount();
    // Nothing more of it comes, though every file has a match.
    QTest::qWait(500);
    QCOMPARE(tree()->topLevelItemCount(), listed);
    // A cancelled search does not emit searchFinished; the signal awaited below can therefore only
    // come from the second search.
    QCOMPARE(finished.size(), 0);
    // And the next search runs.
    searchFor(QStringLiteral("ago"), big.root());
    QVERIFY(finished.wait(20000));
    QCOMPARE(tree()->topLevelItemCount(), 300);
}

void SiteSearchPaneTest::replacesTheTickedMatches()
{
    site->write("vecchia.htm", "<P>il negozio \xE8 chiuso</P>\r\n");   // Windows-1252
    pane->showReplace(site->root());
    QVERIFY(child<QLineEdit>("siteReplaceText")->isVisible());
    QPushButton *replace = child<QPushButton>("siteReplaceButton");
    // With no results yet there is nothing to replace.
    QVERIFY(!replace->isEnabled());
    searchFor(QStringLiteral("negozio"), site->root());
    QTRY_VERIFY(!pane->isSearching());
    QVERIFY(replace->isEnabled());
    QCOMPARE(topLevelTexts(), (QStringList{"index.html (2)", "stile.css (1)", "sub/orari.htm (1)", "vecchia.htm (1)"}));
    // The second match of index.html and the whole style sheet are taken out.
    QTreeWidgetItem *index = tree()->topLevelItem(0);
    // Matches start out ticked; the user takes out what should stay.
    QCOMPARE(index->child(1)->checkState(0), Qt::Checked);
    tree()->setCurrentItem(index->child(1));
    QTest::keyClick(tree(), Qt::Key_Space);
    QCOMPARE(index->child(1)->checkState(0), Qt::Unchecked);
    // A file's box follows its matches: one of two ticked shows as partial. The other way round,
    // Space on the style sheet's entry below unticks the match under it.
    QCOMPARE(index->checkState(0), Qt::PartiallyChecked);
    QTreeWidgetItem *css = tree()->topLevelItem(1);
    tree()->setCurrentItem(css);
    QTest::keyClick(tree(), Qt::Key_Space);
    QCOMPARE(css->child(0)->checkState(0), Qt::Unchecked);

    type(child<QLineEdit>("siteReplaceText"), QStringLiteral("caffè"));
    QSignalSpy replaced(pane.get(), &SiteSearchPane::replaced);
    QTest::mouseClick(replace, Qt::LeftButton);
    // The files are written away from the user interface; the summary comes at the end.
    QTRY_COMPARE(replaced.size(), 1);
    // One match each in index.html, sub/orari.htm and vecchia.htm.
    QCOMPARE(pane->status(), QStringLiteral("3 occorrenze sostituite in 3 file."));
    QCOMPARE(site->bytes("index.html"), QByteArray("<P>Benvenuti</P>\r\n<P>Il nostro caffè</P>\r\n<P>negozio aperto</P>\r\n"));
    QCOMPARE(site->bytes("sub/orari.htm"), QByteArray("<P>Orari del caffè</P>\n"));
    // The new "è" must be written as the single byte E8, in the file's own encoding; in
    // sub/orari.htm above the same letter takes two bytes of UTF-8.
    QCOMPARE(site->bytes("vecchia.htm"), QByteArray("<P>il caff\xE8 \xE8 chiuso</P>\r\n"));
    QCOMPARE(site->bytes("stile.css"), QByteArray("/* negozio */\n"));
    // What was replaced leaves the list; the file left out stays.
    QCOMPARE(topLevelTexts(), QStringList{"stile.css (1)"});
    QVERIFY(!replace->isEnabled());
}

void SiteSearchPaneTest::replacesInAnOpenPage()
{
    DocumentEditor editor;
    // An empty result from loadFile means that the page was loaded.
    QVERIFY(!editor.loadFile(site->path("index.html")).has_value());
    EditorPages pages([&editor] { return QList<DocumentEditor *>{&editor}; });
    pane->setOpenPages(&pages);
    pane->showReplace(site->root());
    searchFor(QStringLiteral("negozio"), site->root());
    QTRY_VERIFY(!pane->isSearching());
    QCOMPARE(tree()->topLevelItem(0)->text(1), QStringLiteral("pagina aperta nel programma"));
    QTest::keyClicks(child<QLineEdit>("siteReplaceText"), QStringLiteral("bar"));
    QSignalSpy replaced(pane.get(), &SiteSearchPane::replaced);
    QTest::mouseClick(child<QPushButton>("siteReplaceButton"), Qt::LeftButton);
    // The open page changes at once; the files are written away from the user interface.
    QCOMPARE(editor.text(), QStringLiteral("<P>Benvenuti</P>\r\n<P>Il nostro bar</P>\r\n<P>bar aperto</P>\r\n"));
    QTRY_COMPARE(replaced.size(), 1);
    // Two matches in the open page and one in each of the two closed files; the open page counts
    // as a file too.
    QCOMPARE(pane->status(), QStringLiteral("4 occorrenze sostituite in 3 file."));
    QCOMPARE(editor.text(), QStringLiteral("<P>Benvenuti</P>\r\n<P>Il nostro bar</P>\r\n<P>bar aperto</P>\r\n"));
    // The file on disk keeps its old text, since only the editor was changed. A single undo then
    // has to bring back both matches.
    QCOMPARE(site->bytes("index.html"), QByteArray("<P>Benvenuti</P>\r\n<P>Il nostro negozio</P>\r\n<P>negozio aperto</P>\r\n"));
    editor.undo();
    QVERIFY(editor.text().contains(QStringLiteral("Il nostro negozio")));
    QVERIFY(editor.text().contains(QStringLiteral("negozio aperto")));
}

void SiteSearchPaneTest::badQueryIsExplained()
{
    pane->showFind();
    QTest::mouseClick(child<QCheckBox>("siteRegularExpression"), Qt::LeftButton);
    searchFor(QStringLiteral("neg(ozio"), site->root());
    // The unclosed parenthesis is refused before any search starts, so there is nothing to wait
    // for.
    QVERIFY(!pane->isSearching());
    QVERIFY2(pane->status().startsWith(QStringLiteral("Espressione regolare non valida")), qPrintable(pane->status()));
    QCOMPARE(tree()->topLevelItemCount(), 0);
}

// The engine gives up on the long run of letters: the file is listed with what was found before
// it and why the rest was not searched, and replacing leaves it alone.
void SiteSearchPaneTest::expressionGivingUpIsSaid()
{
    const QByteArray bold = QByteArray("<b>x</b>").repeated(10);
    // No "c" follows the 30000 letters, so the engine tries a vast number of ways to share them
    // among the five "a*" until it reaches its limit. The ten "<b>" before the run are found by
    // then; the ten after it are not reached.
    const QByteArray runaway = bold + QByteArray(30000, 'a') + bold;
    site->write("lunga.html", runaway);
    site->write("breve.html", bold + "aac" + bold);
    pane->showReplace(site->root());
    QTest::mouseClick(child<QCheckBox>("siteRegularExpression"), Qt::LeftButton);
    QLineEdit *patterns = child<QLineEdit>("sitePatterns");
    patterns->clear();
    QTest::keyClicks(patterns, QStringLiteral("lunga.html breve.html"));
    searchFor(QStringLiteral("<b>|a*a*a*a*a*c"), site->root());
    QTRY_VERIFY(!pane->isSearching());
    const QString said = QStringLiteral("L’espressione regolare è troppo complessa per questo testo: ricerca interrotta");
    QVERIFY2(pane->status().contains(said), qPrintable(pane->status()));
    // breve.html has 10 + 1 + 10 matches, "aac" being the middle one. lunga.html shows only the 10
    // found before the engine stopped.
    QCOMPARE(topLevelTexts(), (QStringList{"breve.html (21)", "lunga.html (10)"}));
    QTreeWidgetItem *stopped = tree()->topLevelItem(1);
    QVERIFY2(stopped->text(1).startsWith(said), qPrintable(stopped->text(1)));
    // Nothing of it can be ticked for replacing.
    QVERIFY(!stopped->data(0, Qt::CheckStateRole).isValid());
    QVERIFY(!stopped->child(0)->data(0, Qt::CheckStateRole).isValid());
    QCOMPARE(tree()->topLevelItem(0)->checkState(0), Qt::Checked);
    QTest::keyClicks(child<QLineEdit>("siteReplaceText"), QStringLiteral("<i>"));
    QSignalSpy replaced(pane.get(), &SiteSearchPane::replaced);
    QTest::mouseClick(child<QPushButton>("siteReplaceButton"), Qt::LeftButton);
    QTRY_COMPARE(replaced.size(), 1);
    QCOMPARE(site->bytes("lunga.html"), runaway);
    // "</b>" does not match the expression and stays, while "aac" becomes "<i>" like the other
    // matches.
    QCOMPARE(site->bytes("breve.html"), QByteArray("<i>x</b>").repeated(10) + "<i>" + QByteArray("<i>x</b>").repeated(10));
    QCOMPARE(pane->status(), QStringLiteral("21 occorrenze sostituite in un file."));
    QCOMPARE(topLevelTexts(), QStringList{"lunga.html (10)"});
}

// The files are written away from the user interface, so "Annulla" reaches the replacing while
// it goes on: the file being written is finished, the others are left as they are and stay
// in the list.
void SiteSearchPaneTest::replacingCanBeCalledOff()
{
    SiteFixture many;
    // A large page first, which keeps the writing busy for a while.
    QByteArray large = "<P>negozio</P>\r\n";
    while (large.size() < 16 * 1024 * 1024)
        large += QByteArray("<P>Una riga qualunque del pagliaio, ripetuta per fare peso</P>\r\n").repeated(1000);
    // Files are listed and written in name order, so this one comes first and the forty small ones
    // wait behind it.
    many.write("a.html", large);
    for (int i = 0; i < 40; ++i)
        many.write(QStringLiteral("b%1.html").arg(i, 2, 10, QChar(u'0')), "<P>negozio</P>\n");
    pane->showReplace(many.root());
    searchFor(QStringLiteral("negozio"), many.root());
    QTRY_VERIFY(!pane->isSearching());
    QCOMPARE(tree()->topLevelItemCount(), 41);
    QTest::keyClicks(child<QLineEdit>("siteReplaceText"), QStringLiteral("bar"));
    QSignalSpy replaced(pane.get(), &SiteSearchPane::replaced);
    QTest::mouseClick(child<QPushButton>("siteReplaceButton"), Qt::LeftButton);
    // Checked straight after the click: the replacing must still be going on, or there would be
    // nothing to call off.
    QVERIFY(pane->isReplacing());
    QVERIFY(child<QProgressBar>("siteSearchProgress")->isVisible());
    QVERIFY(!child<QPushButton>("siteSearchButton")->isEnabled());
    QPushButton *cancel = child<QPushButton>("siteCancelButton");
    QVERIFY(cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    // The button goes off at once, but the replacing ends only when the file in hand is written,
    // which the replaced signal tells.
    QVERIFY(!cancel->isEnabled());
    QTRY_COMPARE(replaced.size(), 1);
    QVERIFY(!pane->isReplacing());
    QVERIFY(!child<QProgressBar>("siteSearchProgress")->isVisible());
    QVERIFY(child<QPushButton>("siteSearchButton")->isEnabled());
    const auto summary = replaced.first().first().value<SiteReplace::Summary>();
    // How many files were written before the stop depends on timing, so the test asks for at least
    // one left and for the two counts to add up to 41. If only a.html was written, files is 1 and
    // notDone is 40.
    QVERIFY2(summary.notDone >= 1, qPrintable(pane->status()));
    QCOMPARE(summary.files + summary.notDone, 41);
    QVERIFY2(pane->status().contains(QStringLiteral("Sostituzione interrotta: ")), qPrintable(pane->status()));
    QVERIFY(many.bytes("a.html").startsWith("<P>bar</P>\r\n"));
    // The last file in the order is the one sure to be untouched if anything was left.
    QCOMPARE(many.bytes("b39.html"), QByteArray("<P>negozio</P>\n"));
    // What was left stays to be replaced.
    QCOMPARE(tree()->topLevelItemCount(), summary.notDone);
    // The remaining files keep their order: with 40 left, b39.html is at index 39.
    QCOMPARE(tree()->topLevelItem(summary.notDone - 1)->text(0), QStringLiteral("b39.html (1)"));
}

// Makes a main() with a QApplication, which widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SiteSearchPaneTest)
#include "tst_sitesearchpane.moc"
