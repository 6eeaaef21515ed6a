/*
 * Runs searches over a small site on disk and checks the files found, their matches and lines, and
 * the counts in the summary. Several tests go through run(), which starts a SiteSearcher, gathers
 * what its signals bring and returns when the search has finished; others call
 * SiteSearch::matchesIn() on a text in memory or drive the searcher themselves. The site is
 * written once in initTestCase() and shared, so the expected 7 matches in 6 files hold only while
 * no test changes it on disk. Tests that need other files build a SiteFixture of their own.
 */
#include "documenteditor.h"
#include "editorpages.h"
#include "sitefiles.h"
#include "sitefixture.h"
#include "sitesearch.h"
#include "sitesearcher.h"

#include <QSignalSpy>

#include <map>

// Finding a text in the files of a site: every kind of file in its own encoding, the files
// skipped and why, the lines of the matches, pages open in an editor, and a search cancelled.
class SiteSearchTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void findsInEveryKindOfFile();
    void queryDecidesWhatMatches_data();
    void queryDecidesWhatMatches();
    void skippedFilesAreCountedWithTheirReason();
    void linesCountEveryKindOfLineBreak_data();
    void linesCountEveryKindOfLineBreak();
    void longLineIsShownAroundItsMatch();
    void openPageIsSearchedInItsEditor();
    void nothingArrivesAfterACancel();
    void badQueryDoesNotStart_data();
    void badQueryDoesNotStart();
    void expressionGivingUpIsReported();
    void fileInsideFolder_data();
    void fileInsideFolder();

private:
    // Runs a search to its end; the files with matches by path relative to the site, and
    // the summary.
    struct Outcome
    {
        // The map sorts by path, so the names can be compared with a fixed list whatever the order
        // in which the files arrive.
        std::map<QString, SiteSearch::FileResult> files;
        // Keeps its default values when the search does not finish in time.
        SiteSearcher::Summary summary;
        int progressReports = 0;
    };
    Outcome run(const SiteSearch::Query &query, const OpenPages *pages = nullptr) const;
    SiteSearch::Query query(const QString &pattern, DocumentSearch::Options options = {}) const;
    void writeSite();

    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<SiteFixture> site;
};

void SiteSearchTest::initTestCase()
{
    config = TestSupport::isolateFolders();
    site = std::make_unique<SiteFixture>();
    writeSite();
}

// The same word in a page of each encoding and line break the editor reads, a style sheet, a
// script, and in files the search must leave alone.
void SiteSearchTest::writeSite()
{
    site->write("index.html", "<HTML>\r\n<BODY>\r\n<P>La Città di Roma</P>\r\n</BODY>\r\n</HTML>\r\n");
    site->write("sub/vecchia.htm", "<P>prima riga\n<P>la citt\xE0 \xE8 bella\n");   // Windows-1252
    site->write("sub/bom.html", "\xEF\xBB\xBF<P>CITTÀ con BOM</P>\n");
    // The mark FF FE announces little endian, so the low byte of each character goes first. The
    // line breaks of this page are single CRs.
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : QStringLiteral("uno\rdue\rtre città\r"))
        utf16.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    site->write("sub/deep/utf16.html", utf16);
    site->write("stile.css", "/* città */\nbody { color: red }\n");
    // The only file with two matches when case is ignored. With one in each of the other five that
    // gives 7 in 6 files.
    site->write("script.js", "var s = 'città';\nvar t = 'Città';\n");
    // Outside the default patterns, but a query that names *.txt must find it.
    site->write("note.txt", "città in a file of another kind\n");
    site->write(".nascosta/pagina.html", "città in a hidden folder\n");
    // Searched without a match in the shared site. The test of the open page types one into its
    // editor and does not save it, so the file stays as it is here.
    site->write("altro.html", "<P>nulla da trovare qui</P>\n");
}

SiteSearch::Query SiteSearchTest::query(const QString &pattern, DocumentSearch::Options options) const
{
    SiteSearch::Query q;
    q.folder = site->root();
    q.patterns = SiteFiles::defaultPatterns();
    q.pattern = pattern;
    q.options = options;
    return q;
}

SiteSearchTest::Outcome SiteSearchTest::run(const SiteSearch::Query &q, const OpenPages *pages) const
{
    // Declared before the searcher, so that it is destroyed after it: the slots below write into
    // it by reference.
    Outcome outcome;
    SiteSearcher searcher;
    QSignalSpy finished(&searcher, &SiteSearcher::finished);
    // The connections are made before start(), so that no early result is lost.
    connect(&searcher, &SiteSearcher::found, this, [&](const SiteSearch::FileResult &file) {
        outcome.files[QDir(q.folder).relativeFilePath(file.path)] = file;
    });
    connect(&searcher, &SiteSearcher::progress, this, [&] { ++outcome.progressReports; });
    // On failure QVERIFY returns without a value, which run() cannot do because it returns an
    // Outcome. Inside the lambda it leaves only the lambda, and the failure is still recorded.
    [&] { QVERIFY(searcher.start(q, pages)); }();
    // wait() is true only for a signal that comes while it waits. One that came earlier is already
    // in the spy, so a false answer counts as a failure only when the spy is empty.
    if (!finished.wait(20000) && finished.isEmpty())
        qWarning("the search did not finish");
    if (!finished.isEmpty())
        outcome.summary = finished.first().first().value<SiteSearcher::Summary>();
    return outcome;
}

// The text of a match, read back from the file's text as the editor holds it.
static QString matched(const SiteSearch::FileResult &file, const SiteSearch::Match &match)
{
    // The offsets of a match count bytes of the decoded UTF-8 text, not of the file. In
    // sub/vecchia.htm "città" goes from 20 to 26 there, while on disk it takes five bytes, 20 to
    // 25, so the file has to be decoded before slicing.
    const QByteArray text = TextCodec::decode(TestSupport::readBytes(file.path)).utf8;
    return QString::fromUtf8(text.sliced(match.start, match.end - match.start));
}

void SiteSearchTest::findsInEveryKindOfFile()
{
    const Outcome outcome = run(query(QStringLiteral("città")));
    QStringList found;
    for (const auto &[name, file] : outcome.files)
        found << name;
    QCOMPARE(found, (QStringList{"index.html", "script.js", "stile.css", "sub/bom.html", "sub/deep/utf16.html",
                                 "sub/vecchia.htm"}));
    QCOMPARE(outcome.summary.matches, 7);
    QCOMPARE(outcome.summary.filesWithMatches, 6);
    QCOMPARE(outcome.summary.searched, 7);   // altro.html too, not note.txt nor the hidden folder
    QCOMPARE(outcome.summary.skipped(), 0);
    QVERIFY(outcome.progressReports >= 1);

    struct Expected { const char *file; int line; QString text; QString lineText; TextCodec::Encoding encoding; };
    const Expected expected[] = {
        {"index.html", 3, QStringLiteral("Città"), QStringLiteral("<P>La Città di Roma</P>"), TextCodec::Encoding::Utf8},
        {"sub/vecchia.htm", 2, QStringLiteral("città"), QStringLiteral("<P>la città è bella"), TextCodec::Encoding::Windows1252},
        {"sub/bom.html", 1, QStringLiteral("CITTÀ"), QStringLiteral("<P>CITTÀ con BOM</P>"), TextCodec::Encoding::Utf8WithBom},
        {"sub/deep/utf16.html", 3, QStringLiteral("città"), QStringLiteral("tre città"), TextCodec::Encoding::Utf16LE},
        {"stile.css", 1, QStringLiteral("città"), QStringLiteral("/* città */"), TextCodec::Encoding::Utf8},
    };
    for (const Expected &e : expected) {
        // at() throws for a missing name; the comparison of the whole list above has already ended
        // the test in that case.
        const SiteSearch::FileResult &file = outcome.files.at(QString::fromLatin1(e.file));
        QCOMPARE(file.matches.size(), size_t(1));
        const SiteSearch::Match &match = file.matches.front();
        QCOMPARE(match.line, e.line);
        QCOMPARE(matched(file, match), e.text);
        QCOMPARE(match.lineText, e.lineText);
        // shownStart and shownLength count characters of the QString lineText, unlike start and
        // end, which count UTF-8 bytes. For "<P>la città è bella" they are 6 and 5.
        QCOMPARE(match.lineText.mid(match.shownStart, match.shownLength), e.text);
        QCOMPARE(file.encoding, e.encoding);
        QVERIFY(!file.openPage);
    }
    const SiteSearch::FileResult &script = outcome.files.at(QStringLiteral("script.js"));
    QCOMPARE(script.matches.size(), size_t(2));
    QCOMPARE(script.matches[1].line, 2);
}

void SiteSearchTest::queryDecidesWhatMatches_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("regularExpression");
    QTest::addColumn<QString>("patterns");
    QTest::addColumn<int>("matches");
    QTest::addColumn<int>("files");

    // The patterns are joined into one string for the column, and the test splits them again with
    // parsePatterns(), so both directions are used here.
    const QString all = SiteFiles::joinPatterns(SiteFiles::defaultPatterns());
    QTest::newRow("either case") << "città" << false << false << false << all << 7 << 6;
    // Only the lower case spelling counts: sub/vecchia.htm, sub/deep/utf16.html, stile.css and the
    // first line of script.js.
    QTest::newRow("case sensitive") << "città" << true << false << false << all << 4 << 4;
    // The "à" must count as a letter, so that "citt" is part of a longer word and is not found.
    // The next row finds the same text without the option.
    QTest::newRow("whole word") << "citt" << false << true << false << all << 0 << 0;
    QTest::newRow("part of a word") << "citt" << false << false << false << all << 7 << 6;
    // Case is ignored in expressions too: [a-z]+ has to take the "ITT" of "CITTÀ" for the count to
    // reach 7.
    QTest::newRow("regular expression") << "c[a-z]+à" << false << false << true << all << 7 << 6;
    QTest::newRow("style sheets only") << "città" << false << false << false << "*.css" << 1 << 1;
    // Letter case in file patterns does not matter, but the whole extension does: "*.HTM" takes
    // sub/vecchia.htm and none of the .html pages. One match there and two in script.js make 3 in
    // 2 files.
    QTest::newRow("patterns in capitals") << "città" << false << false << false << "*.HTM *.JS" << 3 << 2;
    QTest::newRow("another kind of file") << "città" << false << false << false << "*.txt" << 1 << 1;
}

void SiteSearchTest::queryDecidesWhatMatches()
{
    QFETCH(QString, pattern);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, wholeWord);
    QFETCH(bool, regularExpression);
    QFETCH(QString, patterns);
    QFETCH(int, matches);
    QFETCH(int, files);
    DocumentSearch::Options options;
    options.caseSensitive = caseSensitive;
    options.wholeWord = wholeWord;
    options.regularExpression = regularExpression;
    SiteSearch::Query q = query(pattern, options);
    q.patterns = SiteFiles::parsePatterns(patterns);
    const Outcome outcome = run(q);
    QCOMPARE(outcome.summary.matches, matches);
    QCOMPARE(outcome.summary.filesWithMatches, files);
    QCOMPARE(int(outcome.files.size()), files);
}

void SiteSearchTest::skippedFilesAreCountedWithTheirReason()
{
    SiteFixture other;
    other.write("buona.html", "<P>parola</P>\n");
    // The length is given because the constructor from a C string would stop at the first zero
    // byte, after "GIF89a". The 15 bytes include the word searched for, which must not be counted.
    other.write("immagine.html", QByteArray("GIF89a\0\0parola\0", 15));
    other.sparse("enorme.html", SiteSearch::largestFile + 1);
    other.unreadable("rotta.html");
    SiteSearch::Query q = query(QStringLiteral("parola"));
    // query() points at the shared site, so the folder has to be changed before the search.
    q.folder = other.root();
    const Outcome outcome = run(q);
    QCOMPARE(outcome.summary.searched, 1);
    QCOMPARE(outcome.summary.matches, 1);
    QCOMPARE(outcome.summary.binary, 1);
    QCOMPARE(outcome.summary.tooLarge, 1);
    QCOMPARE(outcome.summary.unreadable, 1);
    QCOMPARE(outcome.summary.skipped(), 3);
    QStringList skipped;
    for (const SiteSearch::FileResult &file : outcome.summary.skippedFiles) {
        skipped << QFileInfo(file.path).fileName();
        QVERIFY2(!file.reason.isEmpty(), qPrintable(file.path));
    }
    // The skipped files come sorted by name and not in the order they were written above. The
    // checks by index that follow rely on it.
    QCOMPARE(skipped, (QStringList{"enorme.html", "immagine.html", "rotta.html"}));
    QCOMPARE(outcome.summary.skippedFiles[0].reason, QStringLiteral("è più grande di 64 MB"));
    QCOMPARE(outcome.summary.skippedFiles[1].reason, QStringLiteral("non è un file di testo"));
}

void SiteSearchTest::linesCountEveryKindOfLineBreak_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("lines");

    QTest::newRow("LF") << QByteArray("x\nx\n\nx") << QList<int>{1, 2, 4};
    QTest::newRow("CR LF") << QByteArray("x\r\n\r\nx\r\nx") << QList<int>{1, 3, 4};
    QTest::newRow("CR") << QByteArray("\rx\r\rx") << QList<int>{2, 4};
    QTest::newRow("mixed") << QByteArray("x\r\nx\rx\nx\n\rx") << QList<int>{1, 2, 3, 4, 6};
    QTest::newRow("several on a line") << QByteArray("xx x\nx") << QList<int>{1, 1, 1, 2};
}

void SiteSearchTest::linesCountEveryKindOfLineBreak()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, lines);
    const DocumentSearch search(QStringLiteral("x"), {});
    QList<int> found;
    for (const SiteSearch::Match &match : SiteSearch::matchesIn(text, search)) {
        found << match.line;
        QCOMPARE(match.lineText.mid(match.shownStart, match.shownLength), QStringLiteral("x"));
    }
    QCOMPARE(found, lines);
}

void SiteSearchTest::longLineIsShownAroundItsMatch()
{
    // A page minified onto one line of a megabyte, accented letters all along it.
    QByteArray text;
    while (text.size() < (1 << 20))
        text += "<td>perché</td>";
    // One cell is 16 bytes, as "é" takes two, so the text is exactly 1048576 bytes long and this
    // is 524289. The word goes in just after the "<" of a cell, where it splits no character.
    const qsizetype at = text.size() / 2 + 1;
    text.insert(at, "TROVAMI");
    const DocumentSearch search(QStringLiteral("trovami"), {});
    const std::vector<SiteSearch::Match> matches = SiteSearch::matchesIn(text, search);
    QCOMPARE(matches.size(), size_t(1));
    const SiteSearch::Match &match = matches.front();
    QCOMPARE(match.line, 1);
    QCOMPARE(match.start, at);
    // The limit is in UTF-8 bytes, so the line is converted back before it is measured; its length
    // as a QString would be smaller wherever there is an "é".
    QVERIFY(match.lineText.toUtf8().size() <= SiteSearch::shownLineBytes);
    QCOMPARE(match.lineText.mid(match.shownStart, match.shownLength), QStringLiteral("TROVAMI"));
    QVERIFY(match.lineText.contains(QStringLiteral("perché")));
    // A cut between the two bytes of an "é" would be decoded as the replacement character, so both
    // ends of the excerpt have to fall between characters.
    QVERIFY(!match.lineText.contains(QChar::ReplacementCharacter));
}

void SiteSearchTest::openPageIsSearchedInItsEditor()
{
    DocumentEditor editor;
    QVERIFY(!editor.loadFile(site->path("altro.html")).has_value());
    // An edit not saved: the file has no match, the page has one.
    editor.setSelStart(0);
    editor.setSelText(QStringLiteral("<H1>Città nuova</H1>\r\n"));
    EditorPages pages([&editor] { return QList<DocumentEditor *>{&editor}; });
    const Outcome outcome = run(query(QStringLiteral("città")), &pages);
    // Checked first, because at() on the next line throws when the file is not in the map.
    QVERIFY(outcome.files.count(QStringLiteral("altro.html")));
    const SiteSearch::FileResult &file = outcome.files.at(QStringLiteral("altro.html"));
    QVERIFY(file.openPage);
    QCOMPARE(file.matches.size(), size_t(1));
    QCOMPARE(file.matches.front().line, 1);
    // The offsets of the match fit the editor as they are: after "<H1>" the word goes from byte 4
    // to byte 10.
    editor.selectBytes(file.matches.front().start, file.matches.front().end);
    QCOMPARE(editor.selText(), QStringLiteral("Città"));
    // The 7 of the site plus the one typed into the page.
    QCOMPARE(outcome.summary.matches, 8);
}

void SiteSearchTest::nothingArrivesAfterACancel()
{
    // A site big enough that the search is still running when it is cancelled.
    SiteFixture big;
    // Each page has at least 200 KB, so the 300 written below come to some 60 MB.
    QByteArray page;
    while (page.size() < 200 * 1024)
        page += "<P>Una riga qualunque con la parola cercata: ago</P>\r\n";
    for (int i = 0; i < 300; ++i)
        big.write(QStringLiteral("pagine/p%1.html").arg(i, 3, 10, QChar(u'0')), page);
    SiteSearcher searcher;
    QSignalSpy finished(&searcher, &SiteSearcher::finished);
    int afterCancel = 0;
    bool cancelled = false;
    connect(&searcher, &SiteSearcher::found, this, [&](const SiteSearch::FileResult &file) {
        // The slot stays connected during the second search as well, so results are told apart by
        // folder: only those from the big site are late.
        if (cancelled && file.path.startsWith(big.root()))
            ++afterCancel;
        if (!cancelled) {
            cancelled = true;
            // The cancel is made from inside the slot for the first result, while the searcher is
            // emitting it, and isRunning() must be false as soon as it returns.
            searcher.cancel();
            QVERIFY(!searcher.isRunning());
        }
    });
    SiteSearch::Query q = query(QStringLiteral("ago"));
    q.folder = big.root();
    QVERIFY(searcher.start(q));
    QTRY_VERIFY(cancelled);
    // A search after it runs to its end; nothing of the one cancelled arrives meanwhile.
    QSignalSpy found(&searcher, &SiteSearcher::found);
    // Started on the same searcher, with nothing in between to wait for the end of the cancelled
    // search.
    QVERIFY(searcher.start(query(QStringLiteral("città"))));
    QVERIFY(finished.wait(20000));
    // The spy has watched since before the first search, so a single signal means that the
    // cancelled one never reported an end.
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().value<SiteSearcher::Summary>().matches, 7);
    QCOMPARE(afterCancel, 0);
    // This spy was made after the cancel and sees the second search alone: one signal for each of
    // the 6 files with a match.
    QCOMPARE(found.size(), 6);
}

void SiteSearchTest::badQueryDoesNotStart_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("regularExpression");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");

    // An empty folder in a row means that the shared site is kept.
    QTest::newRow("nothing to look for") << "" << false << "" << "Scrivere il testo da cercare.";
    QTest::newRow("expression that does not compile") << "(città" << true << "" << "Espressione regolare non valida";
    QTest::newRow("no such folder") << "città" << false << "/nessuna/cartella" << "La cartella “/nessuna/cartella” non esiste.";
}

void SiteSearchTest::badQueryDoesNotStart()
{
    QFETCH(QString, pattern);
    QFETCH(bool, regularExpression);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    DocumentSearch::Options options;
    options.regularExpression = regularExpression;
    SiteSearch::Query q = query(pattern, options);
    if (!folder.isEmpty())
        q.folder = folder;
    SiteSearcher searcher;
    // run() cannot be used here, since it takes a refused start for a failure.
    QVERIFY(!searcher.start(q));
    QVERIFY(!searcher.isRunning());
    // Only the beginning is compared, so that a message may go on with details after the expected
    // words.
    QVERIFY2(searcher.errorMessage().startsWith(message), qPrintable(searcher.errorMessage()));
}

// The engine gives up on a long run of letters: each file it gave up on is reported with why,
// even one with no match before the run, so that no search passes for one that read it all.
void SiteSearchTest::expressionGivingUpIsReported()
{
    SiteFixture runaway;
    const QByteArray bold = QByteArray("<b>x</b>").repeated(10);
    // Ten matches before the run are kept. The ten after it are never reached, because the engine
    // stops at the run.
    runaway.write("lunga.html", bold + QByteArray(30000, 'a') + bold);
    // The run comes first, so there is no match at all and the file is reported only because the
    // engine gave up on it.
    runaway.write("sub/sola.html", QByteArray(30000, 'a') + bold);
    runaway.write("breve.html", bold + "aac" + bold);
    DocumentSearch::Options options;
    options.regularExpression = true;
    SiteSearch::Query q = query(QStringLiteral("<b>|a*a*a*a*a*c"), options);
    q.folder = runaway.root();
    const Outcome outcome = run(q);
    // All three files arrive through found(), including the one without matches.
    QCOMPARE(outcome.files.size(), size_t(3));
    const QString said = QStringLiteral("L’espressione regolare è troppo complessa per questo testo: ricerca interrotta");
    QCOMPARE(outcome.files.at(QStringLiteral("lunga.html")).gaveUp, said);
    QCOMPARE(outcome.files.at(QStringLiteral("lunga.html")).matches.size(), size_t(10));
    QCOMPARE(outcome.files.at(QStringLiteral("sub/sola.html")).gaveUp, said);
    QCOMPARE(outcome.files.at(QStringLiteral("sub/sola.html")).matches.size(), size_t(0));
    QCOMPARE(outcome.files.at(QStringLiteral("breve.html")).gaveUp, QString());
    QCOMPARE(outcome.files.at(QStringLiteral("breve.html")).matches.size(), size_t(21));
    QCOMPARE(outcome.summary.gaveUp, 2);
    QCOMPARE(outcome.summary.filesWithMatches, 2);
    // 10 from lunga.html, none from sub/sola.html and 21 from breve.html, where "aac" matches as
    // well.
    QCOMPARE(outcome.summary.matches, 31);
}

void SiteSearchTest::fileInsideFolder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("inside");
    QTest::newRow("in it") << "/sito/index.html" << "/sito" << true;
    QTest::newRow("below it") << "/sito/sub/a.html" << "/sito" << true;
    // Comparing only the start of the path would take "/sito2" for part of "/sito": the name of
    // the folder has to end at a separator.
    QTest::newRow("a folder of a longer name") << "/sito2/index.html" << "/sito" << false;
    QTest::newRow("the folder itself") << "/sito" << "/sito" << false;
    QTest::newRow("elsewhere") << "/altro/index.html" << "/sito" << false;
    // The root already ends in a separator, so adding another one before comparing would wrongly
    // leave this file out.
    QTest::newRow("the root") << "/index.html" << "/" << true;
}

void SiteSearchTest::fileInsideFolder()
{
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QFETCH(bool, inside);
    QCOMPARE(SiteFiles::isInside(file, folder), inside);
}

// The include below brings in the code moc generates for the class, which needs the full
// definition above it.
QTEST_MAIN(SiteSearchTest)
#include "tst_sitesearch.moc"
