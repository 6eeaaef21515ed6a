/*
 * Tests the HTML check, the nesting count that guards its parser, the splitting of a page into
 * words and the Italian spell checker. The check is tried in three ways: called directly in this
 * process, through the asynchronous checker that runs a helper program, and in a child process
 * that is this same executable started with an option. For that reason main() is written out: with
 * the option it checks its standard input and prints the findings, otherwise it runs the tests. A
 * test with a _data function runs once for each row, and the tests share one temporary folder.
 */
#include "htmlcheck.h"
#include "htmlchecker.h"
#include "htmlnesting.h"
#include "speller.h"
#include "textwords.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>

// QSignalSpy keeps the arguments of a signal as QVariants, and the tests read the findings back
// with value(); the vector has to be a metatype for that.
Q_DECLARE_METATYPE(std::vector<HtmlFinding>)

class CheckingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void htmlCheck_data();
    void htmlCheck();
    void findingsAreCapped();
    void commonFaults_data();
    void commonFaults();
    void unknownCodeInTheLibrarysWords();
    void nesting_data();
    void nesting();
    void checkInAChild_data();
    void checkInAChild();
    void cancelledCheckNeverArrives();
    void killedCheckSaysSo();
    void textWords_data();
    void textWords();
    void spelling_data();
    void spelling();
    void suggestions();
    void personalDictionary();
    void personalDictionaryUnwritable();

private:
    // Lives as long as the test object, so a file written by one test is still there in the next.
    // The tests that write here use subfolders of their own ("figlio", "dati", "chiusa"); a shared
    // one would let a test see what another left.
    QTemporaryDir dir;
};

void CheckingTest::initTestCase()
{
    // Registered at run time too, before the first spy on finished() is built.
    qRegisterMetaType<std::vector<HtmlFinding>>();
    QVERIFY(dir.isValid());
    // A failure here keeps the test functions from running, so a missing dictionary is told once
    // instead of failing each spelling test for a reason that is not its own.
    QVERIFY2(Speller().isAvailable(), "the Italian hunspell dictionary is missing");
}

// Each row gives a page, the place where a finding must be, a part of its message, and the text
// that must stand in the page at the finding's offset.
void CheckingTest::htmlCheck_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("atOffset");   // the page's text from the finding's offset on
    const QByteArray head = "<!DOCTYPE html>\r\n<html><head><title>t</title></head>\r\n<body>\r\n";
    // Nine characters stand before the img tag on its line, so it begins at column 10.
    QTest::newRow("missing alt") << head + "<p>bello <img src=\"a.png\"></p>\r\n</body></html>\r\n"
                                 << 4 << 10 << "<img> non ha l’attributo \"alt\"" << QByteArray("<img");
    // Columns count characters, not bytes of UTF-8. Twelve characters come before the zork tag,
    // hence column 13; they take 15 bytes, since é needs two and € three, and a count of bytes
    // would say 16.
    QTest::newRow("after accents") << head + "<p>perch\xc3\xa9 \xe2\x82\xac <zork></p>\r\n</body></html>\r\n"
                                   << 4 << 13 << "<zork>" << QByteArray("<zork>");
    QTest::newRow("LF lines") << QByteArray("<!DOCTYPE html>\n<html><head><title>t</title></head>\n<body>\n"
                                            "<p>a\n</b></p></body></html>\n")
                              << 5 << 1 << "</b> inatteso, scartato" << QByteArray("</b>");
    // As deep as the check goes, and one level more: that page is not handed to the parser.
    const QByteArray nested = "<html><body>" + QByteArray("<div>").repeated(HtmlCheck::maxNesting);
    // The page is a single line, so the column just after the last div is the page's size plus
    // one. The stray end tag put there has to be reported as such, which shows that a page exactly
    // at the limit is still parsed.
    QTest::newRow("nested to the limit") << nested + "</b>x" << 1 << int(nested.size()) + 1
                                         << "</b> inatteso, scartato" << QByteArray("</b>");
    // With one div more the finding is about the nesting, and it points at the start tag that goes
    // past the limit, not at the start of the page.
    QTest::newRow("nested past the limit")
        << nested + "<div>x" << 1 << int(nested.size()) + 1
        << QStringLiteral("Elementi annidati troppo in profondit\u00e0 (oltre %1 livelli): controllo non eseguito")
               .arg(HtmlCheck::maxNesting)
        << QByteArray("<div>x");
}

// Takes the first finding that contains the row's message, as a page may give others besides, and
// then checks its line, column, prefix and offset. The whole list must be in page order too.
void CheckingTest::htmlCheck()
{
    QFETCH(QByteArray, page);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, message);
    QFETCH(QByteArray, atOffset);
    // The flag is how a running check is told to stop. It stays false here, so the check goes to
    // its end.
    const std::atomic_bool cancelled = false;
    const std::vector<HtmlFinding> findings = HtmlCheck::run(page, cancelled);
    const auto found = std::find_if(findings.begin(), findings.end(), [&](const HtmlFinding &f) {
        return f.message.contains(message);
    });
    // All the findings, with their places, go into the failure message, so that a changed wording
    // can be recognised from the test's output.
    QStringList all;
    for (const HtmlFinding &f : findings)
        all << QStringLiteral("%1:%2 %3").arg(f.line).arg(f.column).arg(f.message);
    // Leaves the test when nothing matched, so found may be dereferenced from here on.
    QVERIFY2(found != findings.end(), qPrintable(all.join(u'\n')));
    // Listed in the order of the page.
    QVERIFY(std::is_sorted(findings.begin(), findings.end(), [](const HtmlFinding &a, const HtmlFinding &b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    }));
    QCOMPARE(found->line, line);
    QCOMPARE(found->column, column);
    QVERIFY(found->message.startsWith(QStringLiteral("Avviso: "))
            || found->message.startsWith(QStringLiteral("Errore: ")));
    // The offset is an index into the decoded text, as QString counts it, not into the UTF-8
    // bytes. In the row with accents the two differ by three, and mixing them up would miss the
    // tag.
    QVERIFY2(QString::fromUtf8(page).mid(found->offset).startsWith(QString::fromUtf8(atOffset)),
             qPrintable(QString::fromUtf8(page).mid(found->offset, 20)));
}

// The page has fifty faulty tags more than are listed. The result is then maxFindings entries and
// one last entry that names the limit, so code that takes the size of the list from maxFindings
// has to allow for one more.
void CheckingTest::findingsAreCapped()
{
    const QByteArray page = "<html><head><title>t</title></head><body>"
        + QByteArray("<zork>\n").repeated(HtmlCheck::maxFindings + 50) + "</body></html>";
    const std::atomic_bool cancelled = false;
    const auto findings = HtmlCheck::run(page, cancelled);
    QCOMPARE(int(findings.size()), HtmlCheck::maxFindings + 1);
    QVERIFY(findings.back().message.contains(QString::number(HtmlCheck::maxFindings)));
}

// What pages written by hand get wrong, each told in Italian, in the program's own words.
void CheckingTest::commonFaults_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("message");
    // Supplies the doctype and the title, whose absence has rows of its own below. Rows that leave
    // out the tail are about how the page ends, such as a comment still open at the last
    // character.
    const QByteArray head = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";
    const QByteArray tail = "\n</body></html>\n";
    QTest::newRow("no doctype") << QByteArray("<html><head><title>t</title></head><body><p>x</p></body></html>")
                                << "Avviso: manca la dichiarazione <!DOCTYPE>";
    QTest::newRow("no title") << QByteArray("<!DOCTYPE html><html><head></head><body><p>x</p></body></html>")
                              << "Avviso: manca l’elemento title";
    QTest::newRow("end tag missing before another") << head + "<div><b>x</div>" + tail
                                                    << "Avviso: manca </b> prima di </div>";
    QTest::newRow("end tag missing at the end") << head + "<div>x"
                                                << "Avviso: manca </div>";
    QTest::newRow("end tag of nothing open") << head + "<p>x</i></p>" + tail
                                             << "Avviso: </i> inatteso, scartato";
    QTest::newRow("text where none may be") << head + "<select><option>a</option>testo</select>" + tail
                                            << "Avviso: testo inatteso, scartato";
    QTest::newRow("unknown element") << head + "<zork>x</zork>" + tail
                                     << "Errore: <zork> non è un elemento conosciuto";
    QTest::newRow("misplaced element") << head + "<table><p>y</p><tr><td>z</td></tr></table>" + tail
                                       << "Avviso: <p> non è ammesso negli elementi <table>";
    QTest::newRow("content after the body") << head + "<p>x</p></body></html>dopo<p>altro"
                                            << "Avviso: c’è del contenuto dopo la fine del body";
    QTest::newRow("nested form") << head + "<form><form></form></form>" + tail
                                 << "Avviso: <form> non dovrebbe essere annidato";
    QTest::newRow("nested emphasis") << head + "<b><b>x</b></b>" + tail << "Avviso: enfasi annidata <b>";
    QTest::newRow("unescaped ampersand") << head + "<p>AT&T</p>" + tail
                                         << "Avviso: & non codificato o entità sconosciuta \"&T\"";
    QTest::newRow("unknown entity") << head + "<p>a &zork; b</p>" + tail
                                    << "Avviso: & non codificato o entità sconosciuta \"&zork\"";
    QTest::newRow("entity without semicolon") << head + "<p>&copy 2024</p>" + tail
                                              << "Avviso: l’entità \"&copy\" non finisce con ';'";
    QTest::newRow("invalid character reference") << head + "<p>&#150;</p>" + tail
                                                 << "Avviso: riferimento numerico a carattere non valido 150, sostituito";
    QTest::newRow("half a surrogate pair") << head + "<p>&#xD800;</p>" + tail
                                           << "Avviso: surrogato alto U+D800 senza il surrogato basso che lo segue, "
                                              "sostituito con U+FFFD";
    QTest::newRow("attribute value") << head + "<p align=\"middle\">x</p>" + tail
                                     << "Avviso: <p>: l’attributo \"align\" ha il valore non valido \"middle\"";
    QTest::newRow("attribute without its value") << head + "<img src=\"x.png\" alt=\"x\" usemap>" + tail
                                                 << "Avviso: <img>: l’attributo \"usemap\" non ha valore";
    QTest::newRow("required attribute") << head + "<img src=\"x.png\">" + tail
                                        << "Avviso: <img> non ha l’attributo \"alt\"";
    QTest::newRow("quote not closed") << head + "<p title=\"x>y</p><p title=\"z\">w</p>" + tail
                                      << "Avviso: <p>: a un attributo manca la virgoletta di chiusura";
    QTest::newRow("equals sign without a name") << head + "<p = \"x\">y</p>" + tail
                                                << "Avviso: <p>: '=' inatteso, ci vuole il nome di un attributo";
    QTest::newRow("obsolete element") << head + "<dir><li>x</li></dir>" + tail
                                      << "Avviso: elemento obsoleto <dir>, sostituito con <ul>";
    QTest::newRow("empty element") << head + "<p></p>" + tail << "Avviso: <p> vuoto, scartato";
    QTest::newRow("comment not closed") << head + "<p>x</p><!-- commento"
                                        << "Errore: il documento finisce prima della fine del commento";
}

// Compares whole messages, prefix included, where htmlCheck() accepts a part: one changed word or
// quotation mark in the Italian fails the row. Further findings on the same page are let through.
void CheckingTest::commonFaults()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, message);
    const std::atomic_bool cancelled = false;
    const std::vector<HtmlFinding> findings = HtmlCheck::run(page, cancelled);
    QStringList all;
    for (const HtmlFinding &f : findings)
        all << f.message;
    QVERIFY2(all.contains(message), qPrintable(all.join(u'\n')));
}

// A message the program has no words for, from a later version of the library: the library's
// own English, after the program's "Avviso: ", as it reaches the program from the helper.
void CheckingTest::unknownCodeInTheLibrarysWords()
{
    // The message field is not set: the text compared below is put together on the way through
    // toBytes() and fromBytes(), so the kind and the library's text both have to survive the trip.
    HtmlFinding later;
    later.line = 3;
    later.column = 7;
    later.kind = HtmlFinding::Kind::Warning;
    later.code = "SOMETHING_A_LATER_LIBRARY_SAYS";
    later.arguments = QStringList{QStringLiteral("<p>")};
    later.libraryText = QStringLiteral("<p> says something new");
    const auto received = HtmlCheck::fromBytes(HtmlCheck::toBytes({later}));
    // The result may hold nothing, so it is tested before it is dereferenced.
    QVERIFY(received);
    QCOMPARE(received->size(), size_t(1));
    QCOMPARE(received->front().message, QStringLiteral("Avviso: <p> says something new"));
    QCOMPARE(received->front().line, 3);
    QCOMPARE(received->front().column, 7);
}

// The depth column is the exact greatest depth of the page. Where a row repeats its fragment a
// thousand times and the depth stays small, an element wrongly left open would add up and show.
void CheckingTest::nesting_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("depth");
    // What closes an element without its end tag, as pages written by hand leave them.
    QTest::newRow("paragraphs") << QByteArray("<p>a<p>b<div>c<p>d</div>").repeated(1000) << 2;
    // The levels are ul, li, ol, li, which makes four. The second li closes the first, and the end
    // of a list closes its last item, so the next repeat starts again from nothing.
    QTest::newRow("list items") << QByteArray("<ul><li>a<li>b<ol><li>c</ol></ul>").repeated(1000) << 4;
    QTest::newRow("cells and rows") << QByteArray("<table><tr><td>a<td>b<tr><td>c</table>").repeated(1000) << 3;
    QTest::newRow("definitions") << QByteArray("<dl><dt>a<dd>b<dt>c</dl>").repeated(1000) << 2;
    QTest::newRow("headings, links") << QByteArray("<h1>a<a href=x>b<h2><a href=y>c").repeated(1000) << 2;
    QTest::newRow("misnested text tags") << QByteArray("<b><i>x</b></i>").repeated(1000) << 2;
    QTest::newRow("a block's end closes text tags") << QByteArray("<div><b><i>x</div>").repeated(1000) << 3;
    // None of these adds a level, html and body included. So maxNesting div elements inside html
    // and body are still within the limit.
    QTest::newRow("empty, void and ignored") << QByteArray("<html><body><div/><br><img src=x><title>t</title>") << 0;
    QTest::newRow("comments and scripts hold no tags")
        << QByteArray("<!-- <div><div> --><script>document.write('<div><div>')</script><style>x</style>") << 1;
    QTest::newRow("attribute values hold no tags") << QByteArray("<div title=\"<div>\">x</div>") << 1;
    // What does not close what it seems to, so that the parser goes on nesting.
    QTest::newRow("stray end tags") << QByteArray("<div></span></zork>").repeated(10) << 10;
    // The end tag of b does not reach past the open div, so both stay open in each repeat: 10
    // times 2 is 20.
    QTest::newRow("a text tag's end leaves a block open") << QByteArray("<b><div></b>").repeated(10) << 20;
    // The end tag stands in a cell and its div is outside the table, so it closes nothing. Four
    // levels stay open in each repeat, 40 in all.
    QTest::newRow("a block's end stops at a cell") << QByteArray("<div><table><tr><td></div>").repeated(10) << 40;
    QTest::newRow("names of no element") << QByteArray("<xmp><zork>").repeated(10) << 20;
}

// Two calls pin the depth down: nothing lies deeper than depth, which gives -1, and something lies
// deeper than depth - 1, which gives its position. At depth 0 there is no smaller limit to try.
void CheckingTest::nesting()
{
    QFETCH(QByteArray, page);
    QFETCH(int, depth);
    QCOMPARE(HtmlNesting::firstDeeperThan(page, depth), qsizetype(-1));
    if (depth > 0)
        QVERIFY(HtmlNesting::firstDeeperThan(page, depth - 1) >= 0);
}

// The finding column holds the beginning of the line printed by the child, "line:column message".
// For the deep page the column is 12 characters of html and body, 5 for each div, and one: a limit
// of 100 would give 513. For the missing helper the text runs up to the path, which lies in
// lib/quillora below the folder of the program.
void CheckingTest::checkInAChild_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("elsewhere");   // the child is a copy of this program in a folder of its own
    QTest::addColumn<QString>("finding");
    // Deep enough to exhaust the parser's stack in a thread of the program's pool; the finding
    // is at the start tag past the limit.
    QTest::newRow("nested too deep") << "<html><body>" + QByteArray("<div>").repeated(150000) + "x" << false
                                     << QStringLiteral("1:%1 Errore: Elementi annidati troppo in profondit\u00e0")
                                            .arg(12 + 5 * HtmlCheck::maxNesting + 1);
    // No helper program beside it.
    QTest::newRow("helper missing") << QByteArray("<p>x</p>") << true
                                    << "1:1 Errore: Impossibile eseguire il controllo dell\u2019HTML: il programma "
                                       "quillora-htmlcheck non \u00e8 installato ("
                                       + QFileInfo(dir.filePath("figlio/lib/quillora/quillora-htmlcheck")).absoluteFilePath();
}

// A check run as the program runs it, in a child that prints what it found: the child ends
// normally, with the one finding that says why there is no check.
void CheckingTest::checkInAChild()
{
    QFETCH(QByteArray, page);
    QFETCH(bool, elsewhere);
    QFETCH(QString, finding);
    QString program = QCoreApplication::applicationFilePath();
    if (elsewhere) {
        // The copy goes into a folder where nothing is installed beside it, so the helper cannot
        // be found from there.
        const QString copy = dir.filePath(QStringLiteral("figlio/") + QFileInfo(program).fileName());
        QVERIFY(QDir().mkpath(QFileInfo(copy).absolutePath()));
        // QFile::copy() does not overwrite, so a copy already there is used as it is. The
        // permissions are copied too, which lets the copy be started.
        QVERIFY(QFile::exists(copy) || QFile::copy(program, copy));
        program = copy;
    }
    QProcess child;
    child.setProgram(program);
    child.setArguments({QStringLiteral("--check-standard-input")});
    // Warnings of the child go to the error output of the test, apart from the lines counted
    // below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    child.write(page);
    // The child reads its input to the end before it checks, and without this it would go on
    // waiting.
    child.closeWriteChannel();
    // Longer than the 50 seconds the child gives itself, so a check that hangs ends as exit code 2
    // and not as a timeout here.
    QVERIFY(child.waitForFinished(60000));
    // A crash, such as a stack overflow in the parser, shows up here; the exit code means
    // something only after a normal exit.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QStringList said = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().startsWith(finding), qPrintable(said.first()));
}

// A check replaced by another never reports: only the second page's findings arrive.
void CheckingTest::cancelledCheckNeverArrives()
{
    HtmlChecker checker;
    QSignalSpy spy(&checker, &HtmlChecker::finished);
    // Large enough to be still at work when the second start() comes. Its faults name zork, while
    // the next page has a stray end tag of b, so a message tells which page it belongs to.
    const QByteArray big = "<html><head><title>t</title></head><body>"
        + QByteArray("<p>riga <zork>x</zork></p>\n").repeated(200000) + "</body></html>";
    checker.start(big);
    QVERIFY(checker.isRunning());
    checker.start("<html><head><title>t</title></head><body><p>a</b></p></body></html>");
    // The macro runs the event loop while it waits, and finished() needs that loop to arrive.
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 20000);
    QVERIFY(!checker.isRunning());
    const auto findings = spy.at(0).at(0).value<std::vector<HtmlFinding>>();
    QVERIFY(std::none_of(findings.begin(), findings.end(),
                         [](const HtmlFinding &f) { return f.message.contains("zork"); }));
    QVERIFY(std::any_of(findings.begin(), findings.end(),
                        [](const HtmlFinding &f) { return f.message.contains("</b>"); }));
    // And a cancel alone drops the one running.
    checker.start(big);
    checker.cancel();
    // A cancelled check counts as over at once, without waiting for the event loop.
    QVERIFY(!checker.isRunning());
    checker.start("<p>");
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, 20000);
    // A report from one of the dropped checks could still come after the awaited one, so the
    // signals are counted again a little later.
    QTest::qWait(200);
    QCOMPARE(spy.size(), 2);
}

// The check's own process ended by something else than a cancel: the check finishes all the
// same, with one finding saying it did not get to the end.
void CheckingTest::killedCheckSaysSo()
{
    HtmlChecker checker;
    QSignalSpy spy(&checker, &HtmlChecker::finished);
    // Tens of thousands of attributes keep the library at work for seconds.
    QByteArray tag = "<p";
    for (int i = 0; i < 60000; ++i)
        tag += " a" + QByteArray::number(i) + "=1";
    checker.start(tag + ">x</p>");
    // The helper program's process that is a child of this one.
    const auto helper = [] {
        const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
        for (const QString &process : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(process));
            // Not all folders in /proc are processes, and a process may end between the listing
            // and the opening of its file.
            if (!process.front().isDigit() || !stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray fields = stat.readAll();
            // The line holds the process number, the name in parentheses, the state and the
            // parent's number. The name may contain spaces and parentheses itself, so the split
            // starts two characters after the last closing one: "12 (a b) S 7" gives "S" and "7",
            // and the parent is value(1).
            const QList<QByteArray> afterName = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
            // The parent alone is not enough: a child that has not yet replaced itself with the
            // helper still shows this program as its executable.
            if (afterName.value(1) == self
                && QFileInfo(QStringLiteral("/proc/%1/exe").arg(process)).symLinkTarget() == HtmlChecker::helperPath())
                return pid_t(process.toInt());
        }
        return pid_t(0);
    };
    pid_t child = 0;
    // The helper takes a moment to appear, so the search is repeated. It has to succeed before
    // kill() is reached, as process number 0 there would mean this program's whole process group.
    QTRY_VERIFY((child = helper()) > 0);
    // SIGKILL cannot be caught, so the helper has no chance to report anything; the checker has to
    // learn it from the end of the process.
    QVERIFY(::kill(child, SIGKILL) == 0);
    QTRY_COMPARE(spy.size(), 1);
    QVERIFY(!checker.isRunning());
    const auto findings = spy.at(0).at(0).value<std::vector<HtmlFinding>>();
    QCOMPARE(findings.size(), size_t(1));
    QCOMPARE(findings.front().message, QStringLiteral("Errore: Il controllo dell\u2019HTML si \u00e8 interrotto prima della fine."));
}

void CheckingTest::textWords_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("tags") << QByteArray("<P ALIGN=center>Il <B>gatto</B> dorme.</P>")
                          << QStringList{"Il", "gatto", "dorme"};
    QTest::newRow("attribute values") << QByteArray("<img alt=\"cane nero\" src='x.png'>sole")
                                      << QStringList{"sole"};
    QTest::newRow("comment") << QByteArray("uno <!-- due tre --> quattro") << QStringList{"uno", "quattro"};
    QTest::newRow("script") << QByteArray("a <SCRIPT>var pippo = \"ciao\";</SCRIPT> b")
                            << QStringList{"a", "b"};
    QTest::newRow("style") << QByteArray("<style>p { color: red }</style>rosso") << QStringList{"rosso"};
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE html>testo") << QStringList{"testo"};
    QTest::newRow("references") << QByteArray("perch&eacute; &egrave; cos&#236; citt&#xE0;")
                                << QStringList{"perché", "è", "così", "città"};
    QTest::newRow("accents") << QByteArray("perch\xc3\xa9 \xc3\xa8 cos\xc3\xac") << QStringList{"perché", "è", "così"};
    // The literal is split after the escape because a and c are hexadecimal digits and would be
    // read as part of it. An apostrophe inside a word belongs to it, straight or typographic,
    // while those around a word are dropped.
    QTest::newRow("apostrophes") << QByteArray("dell'anno l\xe2\x80\x99""acqua 'ciao'")
                                 << QStringList{"dell'anno", "l\u2019acqua", "ciao"};
    // A run of characters with a digit or an underscore is left out whole: "h2o" gives neither "h"
    // nor "o".
    QTest::newRow("codes") << QByteArray("h2o abc_def 2026 vero") << QStringList{"vero"};
    // References to characters that are not letters divide words, and so does a hyphen.
    QTest::newRow("separators") << QByteArray("rosso&nbsp;verde&amp;blu, semi-serio")
                                << QStringList{"rosso", "verde", "blu", "semi", "serio"};
}

void CheckingTest::textWords()
{
    QFETCH(QByteArray, html);
    QFETCH(QStringList, words);
    QStringList found;
    for (const TextWord &word : TextWords::in(html)) {
        // The offsets count bytes of the page, with the end excluded, so they can be used on the
        // QByteArray directly.
        found << word.word;
        // The offsets cover the word as written in the page.
        const QString written = QString::fromUtf8(html.sliced(word.start, word.end - word.start));
        // A word written with references differs from its decoded form and is let through: the
        // first one of the "references" row has six letters but takes 13 bytes in the page.
        QVERIFY2(written == word.word || written.contains(u'&'), qPrintable(written));
        // A word must not begin in the middle of a longer one.
        QVERIFY(word.start == 0 || !QChar(html[word.start - 1]).isLetter());
    }
    QCOMPARE(found, words);
}

void CheckingTest::spelling_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("correct");
    QTest::newRow("plain") << "casa" << true;
    QTest::newRow("accent") << "perché" << true;
    QTest::newRow("capital") << "Roma" << true;
    QTest::newRow("elision") << "dell'anno" << true;
    QTest::newRow("typographic elision") << "dell\u2019anno" << true;
    QTest::newRow("wrong") << "cazza" << false;
    // Differs from the accepted word above only in the accent, grave instead of acute.
    QTest::newRow("typo") << "perchè" << false;
    QTest::newRow("english") << "window" << false;
}

void CheckingTest::spelling()
{
    QFETCH(QString, word);
    QFETCH(bool, correct);
    // The second path is the personal word list. No test adds words to this one, so the Italian
    // dictionary alone decides.
    const Speller speller(Speller::dictionaryFolder() + "/it_IT", dir.filePath("none.txt"));
    QCOMPARE(speller.isCorrect(word), correct);
}

void CheckingTest::suggestions()
{
    const Speller speller(Speller::dictionaryFolder() + "/it_IT", dir.filePath("none.txt"));
    QVERIFY(speller.suggestions("perchè").contains("perché"));
    QVERIFY(speller.suggestions("gelatto").contains("gelato"));
}

void CheckingTest::personalDictionary()
{
    // The folders of this path do not exist yet, so the first addToPersonal() has to make them.
    const QString path = dir.filePath("dati/quillora/personale.txt");
    {
        Speller speller(Speller::dictionaryFolder() + "/it_IT", path);
        // Shows that the Italian dictionary does not know the word; otherwise the checks below
        // would prove nothing.
        QVERIFY(!speller.isCorrect("Quillora"));
        // No value means that the word was saved; an error comes back as text.
        QCOMPARE(speller.addToPersonal("Quillora"), std::nullopt);
        QCOMPARE(speller.addToPersonal("Zuvetto"), std::nullopt);
        QVERIFY(speller.isCorrect("Quillora"));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One word a line, in the order they were added, each line ended, the last one too.
    QCOMPARE(file.readAll(), QByteArray("Quillora\nZuvetto\n"));
    // A second speller on the same path gets the words from the file alone, the first one being
    // gone with its block.
    const Speller again(Speller::dictionaryFolder() + "/it_IT", path);
    QVERIFY(again.isCorrect("Quillora"));
    QVERIFY(again.isCorrect("Zuvetto"));
    // Personal words are taken as they stand, and no other ending is accepted.
    QVERIFY(!again.isCorrect("Zuvetta"));
}

void CheckingTest::personalDictionaryUnwritable()
{
    const QString folder = dir.filePath("chiusa");
    QVERIFY(QDir().mkpath(folder));
    // A file where the folder should be: nothing can be written there, even as root.
    QFile blocker(folder + "/file");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path goes through a regular file as if it were a folder, so neither the folder nor the
    // list can be made.
    Speller speller(Speller::dictionaryFolder() + "/it_IT", folder + "/file/personale.txt");
    const auto error = speller.addToPersonal("Quillora");
    QVERIFY(error);
    // The message has to name the file, so that the user can tell which one could not be written.
    QVERIFY2(error->contains("personale.txt"), qPrintable(*error));
    // Still taken for the rest of the run.
    QVERIFY(speller.isCorrect("Quillora"));
}

namespace {

// The child of checkInAChild: checks the page on its standard input and prints what was found,
// a finding a line.
int checkStandardInput()
{
    QFile in;
    // The exit codes tell failures apart in checkInAChild(): 3 when the input cannot be opened, 2
    // when the check does not finish in time, 0 once the findings are printed.
    if (!in.open(stdin, QIODevice::ReadOnly))
        return 3;
    HtmlChecker checker;
    std::vector<HtmlFinding> findings;
    bool done = false;
    // Called from the event loop that qWaitFor() runs below. It copies the findings, which are
    // needed after the signal is over.
    QObject::connect(&checker, &HtmlChecker::finished, [&](const std::vector<HtmlFinding> &found) {
        findings = found;
        done = true;
    });
    checker.start(in.readAll());
    if (!QTest::qWaitFor([&] { return done; }, 50000))
        return 2;
    for (const HtmlFinding &finding : findings)
        std::printf("%d:%d %s\n", finding.line, finding.column, finding.message.toUtf8().constData());
    return 0;
}

} // namespace

// The application object comes first, as both ways need it: the checker for its events and
// processes, the tests for the program's path.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Looked at before qExec(), which would refuse an option it does not know and print its own
    // report among the findings. Without arguments value(1) is an empty string and the tests run.
    if (app.arguments().value(1) == QLatin1String("--check-standard-input"))
        return checkStandardInput();
    CheckingTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_checking.moc"
