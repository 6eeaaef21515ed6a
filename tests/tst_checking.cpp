/*
 * Tests the HTML checker and the spelling code without any window. HtmlCheck::run is called
 * directly for positions, order and the cap, while HtmlChecker is driven through its finished
 * signal to show that a replaced or cancelled check stays silent. TextWords is tested on what
 * counts as a word in a page and where it lies. Speller is tested with the installed Italian
 * dictionary and with personal word lists kept in a temporary folder shared by the tests.
 */
#include "htmlcheck.h"
#include "htmlchecker.h"
#include "speller.h"
#include "textwords.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Lets the findings travel inside a QVariant, which is how QSignalSpy keeps the arguments of a
// signal.
Q_DECLARE_METATYPE(std::vector<HtmlFinding>)

class CheckingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void htmlCheck_data();
    void htmlCheck();
    void findingsAreCapped();
    void cancelledCheckNeverArrives();
    void textWords_data();
    void textWords();
    void spelling_data();
    void spelling();
    void suggestions();
    void personalDictionary();
    void personalDictionaryUnwritable();

private:
    QTemporaryDir dir;
};

void CheckingTest::initTestCase()
{
    qRegisterMetaType<std::vector<HtmlFinding>>();
    QVERIFY(dir.isValid());
    // When this function fails Qt Test runs none of the others, so an absent dictionary gives one
    // clear message instead of many misleading spelling failures.
    QVERIFY2(Speller().isAvailable(), "the Italian hunspell dictionary is missing");
}

void CheckingTest::htmlCheck_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("atOffset");   // the page's text from the finding's offset on
    const QByteArray head = "<!DOCTYPE html>\r\n<html><head><title>t</title></head>\r\n<body>\r\n";
    // Column 10, counting from 1: the p tag takes 1 to 3, "bello" 4 to 8 and the space 9.
    QTest::newRow("missing alt") << head + "<p>bello <img src=\"a.png\"></p>\r\n</body></html>\r\n"
                                 << 4 << 10 << "<img> lacks \"alt\" attribute" << QByteArray("<img");
    // Columns count characters, not bytes. The accented letter takes two bytes and the euro sign
    // three, so the tag is at column 13 but at byte 16 of its line.
    QTest::newRow("after accents") << head + "<p>perch\xc3\xa9 \xe2\x82\xac <zork></p>\r\n</body></html>\r\n"
                                   << 4 << 13 << "<zork>" << QByteArray("<zork>");
    // Written out without head, whose lines end in CR LF, so that plain LF endings are counted
    // too. The stray closing tag opens the fifth line.
    QTest::newRow("LF lines") << QByteArray("<!DOCTYPE html>\n<html><head><title>t</title></head>\n<body>\n"
                                            "<p>a\n</b></p></body></html>\n")
                              << 5 << 1 << "discarding unexpected </b>" << QByteArray("</b>");
}

void CheckingTest::htmlCheck()
{
    QFETCH(QByteArray, page);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, message);
    QFETCH(QByteArray, atOffset);
    const std::atomic_bool cancelled = false;
    const std::vector<HtmlFinding> findings = HtmlCheck::run(page, cancelled);
    // A page may give other findings as well, so the expected one is looked up by part of its
    // message.
    const auto found = std::find_if(findings.begin(), findings.end(), [&](const HtmlFinding &f) {
        return f.message.contains(message);
    });
    // Gathered only to be printed when the expected finding is absent.
    QStringList all;
    for (const HtmlFinding &f : findings)
        all << QStringLiteral("%1:%2 %3").arg(f.line).arg(f.column).arg(f.message);
    QVERIFY2(found != findings.end(), qPrintable(all.join(u'\n')));
    // Listed in the order of the page.
    QVERIFY(std::is_sorted(findings.begin(), findings.end(), [](const HtmlFinding &a, const HtmlFinding &b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    }));
    QCOMPARE(found->line, line);
    QCOMPARE(found->column, column);
    QVERIFY(found->message.startsWith(QStringLiteral("Avviso: "))
            || found->message.startsWith(QStringLiteral("Errore: ")));
    // The offset is an index into the decoded text, not into the UTF-8 bytes. In the row with
    // accents the two differ by three at the tag, so a byte offset would fail here.
    QVERIFY2(QString::fromUtf8(page).mid(found->offset).startsWith(QString::fromUtf8(atOffset)),
             qPrintable(QString::fromUtf8(page).mid(found->offset, 20)));
}

void CheckingTest::findingsAreCapped()
{
    // Holds 50 more unknown tags than the limit, so the cap is certain to be reached.
    const QByteArray page = "<html><head><title>t</title></head><body>"
        + QByteArray("<zork>\n").repeated(HtmlCheck::maxFindings + 50) + "</body></html>";
    const std::atomic_bool cancelled = false;
    const auto findings = HtmlCheck::run(page, cancelled);
    // The extra entry is the last one, a notice that states the limit, and not one more finding.
    QCOMPARE(int(findings.size()), HtmlCheck::maxFindings + 1);
    QVERIFY(findings.back().message.contains(QString::number(HtmlCheck::maxFindings)));
}

// A check replaced by another never reports: only the second page's findings arrive.
void CheckingTest::cancelledCheckNeverArrives()
{
    HtmlChecker checker;
    QSignalSpy spy(&checker, &HtmlChecker::finished);
    // At 27 bytes a line this makes about 5.4 million bytes, enough work for the check to be still
    // running when the next start replaces it.
    const QByteArray big = "<html><head><title>t</title></head><body>"
        + QByteArray("<p>riga <zork>x</zork></p>\n").repeated(200000) + "</body></html>";
    checker.start(big);
    QVERIFY(checker.isRunning());
    checker.start("<html><head><title>t</title></head><body><p>a</b></p></body></html>");
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, 20000);
    QVERIFY(!checker.isRunning());
    const auto findings = spy.at(0).at(0).value<std::vector<HtmlFinding>>();
    // The count alone would not tell whose result arrived. The unknown tag occurs only in the
    // first page and the stray closing tag only in the second.
    QVERIFY(std::none_of(findings.begin(), findings.end(),
                         [](const HtmlFinding &f) { return f.message.contains("zork"); }));
    QVERIFY(std::any_of(findings.begin(), findings.end(),
                        [](const HtmlFinding &f) { return f.message.contains("</b>"); }));
    // And a cancel alone drops the one running.
    checker.start(big);
    checker.cancel();
    // The checker must count as idle as soon as cancel returns, with no event loop run in between.
    QVERIFY(!checker.isRunning());
    checker.start("<p>");
    QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 2, 20000);
    // The wait above ends as soon as the second signal arrives. This leaves time for a late one
    // from the cancelled check, which would bring the count to three.
    QTest::qWait(200);
    QCOMPARE(spy.size(), 2);
}

void CheckingTest::textWords_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("tags") << QByteArray("<P ALIGN=center>Il <B>gatto</B> dorme.</P>")
                          << QStringList{"Il", "gatto", "dorme"};
    // Text inside attributes is not checked, not even an alt text made of real words.
    QTest::newRow("attribute values") << QByteArray("<img alt=\"cane nero\" src='x.png'>sole")
                                      << QStringList{"sole"};
    QTest::newRow("comment") << QByteArray("uno <!-- due tre --> quattro") << QStringList{"uno", "quattro"};
    QTest::newRow("script") << QByteArray("a <SCRIPT>var pippo = \"ciao\";</SCRIPT> b")
                            << QStringList{"a", "b"};
    QTest::newRow("style") << QByteArray("<style>p { color: red }</style>rosso") << QStringList{"rosso"};
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE html>testo") << QStringList{"testo"};
    // Named, decimal and hexadecimal references are all decoded inside a word: 236 is ì and
    // hexadecimal E0 is à.
    QTest::newRow("references") << QByteArray("perch&eacute; &egrave; cos&#236; citt&#xE0;")
                                << QStringList{"perché", "è", "così", "città"};
    QTest::newRow("accents") << QByteArray("perch\xc3\xa9 \xc3\xa8 cos\xc3\xac") << QStringList{"perché", "è", "così"};
    // An apostrophe between letters belongs to the word, while quotes around one are dropped. The
    // literal is split before "acqua" because its first letter is a hexadecimal digit and would be
    // read as part of the escape.
    QTest::newRow("apostrophes") << QByteArray("dell'anno l\xe2\x80\x99""acqua 'ciao'")
                                 << QStringList{"dell'anno", "l\u2019acqua", "ciao"};
    // A run containing a digit or an underscore is skipped whole, so "h2o" does not leave "h" and
    // "o" behind.
    QTest::newRow("codes") << QByteArray("h2o abc_def 2026 vero") << QStringList{"vero"};
    // References that stand for a space or a symbol end a word, and so does a hyphen.
    QTest::newRow("separators") << QByteArray("rosso&nbsp;verde&amp;blu, semi-serio")
                                << QStringList{"rosso", "verde", "blu", "semi", "serio"};
}

void CheckingTest::textWords()
{
    QFETCH(QByteArray, html);
    QFETCH(QStringList, words);
    QStringList found;
    for (const TextWord &word : TextWords::in(html)) {
        found << word.word;
        // The offsets cover the word as written in the page.
        const QString written = QString::fromUtf8(html.sliced(word.start, word.end - word.start));
        // A word written with a reference differs from its decoded form, so there the ampersand is
        // accepted as the explanation. For the others the bytes from start up to, but not
        // including, end must be the word itself.
        QVERIFY2(written == word.word || written.contains(u'&'), qPrintable(written));
        // Guards against a start placed too late, inside a word. In the last row the byte before
        // "verde" is the semicolon of the reference.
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
    // The straight and the typographic apostrophe must give the same answer, since TextWords
    // passes on whichever one the page has.
    QTest::newRow("elision") << "dell'anno" << true;
    QTest::newRow("typographic elision") << "dell\u2019anno" << true;
    QTest::newRow("wrong") << "cazza" << false;
    QTest::newRow("typo") << "perchè" << false;
    QTest::newRow("english") << "window" << false;
}

void CheckingTest::spelling()
{
    QFETCH(QString, word);
    QFETCH(bool, correct);
    // No test creates none.txt, so the verdict comes from the Italian dictionary alone.
    const Speller speller(Speller::dictionaryFolder() + "/it_IT", dir.filePath("none.txt"));
    QCOMPARE(speller.isCorrect(word), correct);
}

void CheckingTest::suggestions()
{
    const Speller speller(Speller::dictionaryFolder() + "/it_IT", dir.filePath("none.txt"));
    // Only presence in the list is required, not first place, because the ranking belongs to the
    // dictionary library.
    QVERIFY(speller.suggestions("perchè").contains("perché"));
    QVERIFY(speller.suggestions("gelatto").contains("gelato"));
}

void CheckingTest::personalDictionary()
{
    // Neither subfolder exists yet, so adding the first word has to create them.
    const QString path = dir.filePath("dati/quillora/personale.txt");
    {
        Speller speller(Speller::dictionaryFolder() + "/it_IT", path);
        // Shows that the Italian dictionary does not know the word; otherwise the later checks
        // would prove nothing.
        QVERIFY(!speller.isCorrect("Quillora"));
        // An empty optional means that the word was saved; otherwise it holds the text of the
        // error.
        QCOMPARE(speller.addToPersonal("Quillora"), std::nullopt);
        QCOMPARE(speller.addToPersonal("Zuvetto"), std::nullopt);
        QVERIFY(speller.isCorrect("Quillora"));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One word a line, in the order added, with a line break after the last too, so that another
    // word can simply be appended.
    QCOMPARE(file.readAll(), QByteArray("Quillora\nZuvetto\n"));
    // A new object knows only what is in the file, so this proves that the words outlast the one
    // that added them.
    const Speller again(Speller::dictionaryFolder() + "/it_IT", path);
    QVERIFY(again.isCorrect("Quillora"));
    QVERIFY(again.isCorrect("Zuvetto"));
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
    Speller speller(Speller::dictionaryFolder() + "/it_IT", folder + "/file/personale.txt");
    const auto error = speller.addToPersonal("Quillora");
    QVERIFY(error);
    // The message has to name the file, so that the user can tell which one could not be written.
    QVERIFY2(error->contains("personale.txt"), qPrintable(*error));
    // Still taken for the rest of the run.
    QVERIFY(speller.isCorrect("Quillora"));
}

// A core application is enough, as no widget is used, and it still provides the event loop that
// the finished signal is waited for in.
QTEST_GUILESS_MAIN(CheckingTest)
#include "tst_checking.moc"
