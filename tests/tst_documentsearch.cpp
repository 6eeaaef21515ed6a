/*
 * Checks DocumentSearch from the outside: it builds a search from a pattern and three flags, runs
 * findAll over UTF-8 text and compares what comes back. Table-driven tests take their rows from
 * the matching _data slot, while the others hold their input inline. Matches come back as byte
 * ranges, which a helper turns into text so that the tables can list readable strings. Further
 * tests cover replacement texts, patterns that don't compile and expressions that fail while
 * matching.
 */
#include "documentsearch.h"

#include <QTest>

using Match = DocumentSearch::Match;
// Makes the type known to Qt's meta-type system, through which addColumn and QFETCH carry it from
// table to test.
Q_DECLARE_METATYPE(DocumentSearch::Options)

namespace {

// The flags are positional and all bool, so a swapped pair still compiles: keep the order case,
// word, expression when adding rows.
DocumentSearch::Options options(bool caseSensitive, bool wholeWord, bool regularExpression)
{
    DocumentSearch::Options o;
    o.caseSensitive = caseSensitive;
    o.wholeWord = wholeWord;
    o.regularExpression = regularExpression;
    return o;
}

// The matched texts, read back from the byte offsets.
QStringList matchedTexts(const QByteArray &text, const std::vector<Match> &matches)
{
    QStringList texts;
    // The end offset is exclusive, so the length is end - start. sliced() needs both offsets
    // inside the text, and a range that cut a multi-byte letter would decode to something other
    // than the expected string.
    for (const Match &m : matches)
        texts << QString::fromUtf8(text.sliced(m.start, m.end - m.start));
    return texts;
}

} // namespace

class DocumentSearchTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs a slot with its table by the _data suffix: it runs the table first, then the
    // test once per row. Rename both together.
    void findsEachMatch_data();
    void findsEachMatch();
    void offsetsAreBytes();
    void replacements_data();
    void replacements();
    void badExpressionIsReported();
    void expressionGivingUpIsReported();
};

void DocumentSearchTest::findsEachMatch_data()
{
    // Column names and types must agree with the QFETCH lines in findsEachMatch.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<DocumentSearch::Options>("options");
    QTest::addColumn<QStringList>("expected");

    const QString page = QStringLiteral("<P>Tab table TABLE tab_1 Città CITTÀ città</P>");
    QTest::newRow("either case, ASCII") << page << "tab" << options(false, false, false)
                                        << QStringList{"Tab", "tab", "TAB", "tab"};
    QTest::newRow("case sensitive") << page << "tab" << options(true, false, false)
                                    << QStringList{"tab", "tab"};
    // The underscore and digit count as word characters, so "tab_1" gives no match, nor does
    // "table"; only "Tab" stands alone.
    QTest::newRow("whole word") << page << "tab" << options(false, true, false) << QStringList{"Tab"};
    QTest::newRow("whole word, case sensitive") << page << "TABLE" << options(true, true, false)
                                                << QStringList{"TABLE"};
    // Case folding has to reach beyond ASCII: folding only a-z would miss "CITTÀ", whose last
    // letter differs from "à".
    QTest::newRow("accented, either case") << page << QStringLiteral("città") << options(false, false, false)
                                           << QStringList{QStringLiteral("Città"), QStringLiteral("CITTÀ"),
                                                          QStringLiteral("città")};
    QTest::newRow("accented, case sensitive") << page << QStringLiteral("città") << options(true, false, false)
                                              << QStringList{QStringLiteral("città")};
    // An accented letter is part of a word: "citt" is not a whole word inside "città".
    QTest::newRow("accented letter ends no word") << page << "citt" << options(false, true, false)
                                                  << QStringList{};
    QTest::newRow("expression") << page << "t[a-z]+e" << options(true, false, true)
                                << QStringList{"table"};
    QTest::newRow("expression, either case") << page << "t[a-z]+e\\b" << options(false, false, true)
                                             << QStringList{"table", "TABLE"};
    // The whole-word rule applies to the text the expression matched, not to the pattern: "tab\w*"
    // takes in all of "tab_1", which then has a boundary at both ends.
    QTest::newRow("expression, whole word") << page << "tab\\w*" << options(false, true, true)
                                            << QStringList{"Tab", "table", "TABLE", "tab_1"};
    // "x*" can match nothing at every position of "abc"; such empty matches are left out.
    QTest::newRow("no empty matches") << "abc" << "x*" << options(false, false, true) << QStringList{};
    // As an expression the dot would also match "axb".
    QTest::newRow("a pattern is not an expression") << "a.b axb" << "a.b" << options(false, false, false)
                                                    << QStringList{"a.b"};
    // The search resumes at the end of the previous match: 0-2, then 2-4, and the fifth "a" is
    // left over.
    QTest::newRow("matches do not overlap") << "aaaaa" << "aa" << options(true, false, false)
                                            << QStringList{"aa", "aa"};
    // Both anchors work at each line, and "$" matches before the CR, so the CR isn't part of the
    // match.
    QTest::newRow("line ends at CR LF") << "uno\r\ndue\r\n" << "^\\w+$" << options(false, false, true)
                                        << QStringList{"uno", "due"};
    // A lone CR ends a line too; otherwise "$" would match only after "due" and the "o" would be
    // missed.
    QTest::newRow("line ends at CR") << "uno\rdue" << "o$" << options(false, false, true)
                                     << QStringList{"o"};
    QTest::newRow("across lines") << "<B>\r\n</B>" << ">\\r\\n<" << options(false, false, true)
                                  << QStringList{">\r\n<"};
}

void DocumentSearchTest::findsEachMatch()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    // This local hides the options() helper for the rest of the function.
    QFETCH(DocumentSearch::Options, options);
    QFETCH(QStringList, expected);

    const DocumentSearch search(pattern, options);
    QVERIFY(search.isValid());
    const QByteArray utf8 = text.toUtf8();
    QCOMPARE(matchedTexts(utf8, search.findAll(utf8).matches), expected);
}

void DocumentSearchTest::offsetsAreBytes()
{
    // "è" and the emoji take two and four bytes; the offsets count them so.
    const QByteArray text = QStringLiteral("è😀 ab è ab").toUtf8();
    // Runs the plain and the expression search alike, since both must report the same offsets.
    for (const bool expression : {false, true}) {
        const DocumentSearch search(QStringLiteral("ab"), options(false, false, expression));
        const std::vector<Match> matches = search.findAll(text).matches;
        // A failed QCOMPARE leaves the function, so the indexing below never goes past the end.
        QCOMPARE(matches.size(), size_t(2));
        // 2 bytes for "è", 4 for the emoji and 1 for the space put "ab" at 7; counted in UTF-16
        // units it would be at 4. The parentheses keep the comma in the braces from splitting the
        // macro's arguments.
        QCOMPARE(matches[0], (Match{7, 9}));
        QCOMPARE(matches[1], (Match{13, 15}));
    }
}

void DocumentSearchTest::replacements_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("expression");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QStringList>("expected");

    // In a plain search the replacement is taken as it stands, backslash included.
    QTest::newRow("literal") << "a1 a2" << "a" << false << "\\1" << QStringList{"\\1", "\\1"};
    // "\0" is the whole match: for "a1", group 2 gives "1", group 1 "a" and the whole "a1", hence
    // "1aa1".
    QTest::newRow("groups") << "a1 b2" << "([a-z])(\\d)" << true << "\\2\\1\\0"
                            << QStringList{"1aa1", "2bb2"};
    QTest::newRow("escapes") << "x" << "x" << true << "\\\\\\n\\t" << QStringList{"\\\r\n\t"};
    QTest::newRow("accented") << QStringLiteral("città") << QStringLiteral("(t+)") << true
                              << QStringLiteral("[\\1]è") << QStringList{QStringLiteral("[tt]è")};
}

void DocumentSearchTest::replacements()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, expression);
    QFETCH(QString, replacement);
    QFETCH(QStringList, expected);

    const DocumentSearch search(pattern, options(true, false, expression));
    const DocumentSearch::Found found = search.findAll(text.toUtf8(), &replacement, "\r\n");
    // Replacements run parallel to matches, one for each.
    QCOMPARE(found.replacements.size(), found.matches.size());
    QStringList replaced;
    for (const QByteArray &r : found.replacements)
        replaced << QString::fromUtf8(r);
    QCOMPARE(replaced, expected);
}

void DocumentSearchTest::badExpressionIsReported()
{
    const DocumentSearch bad(QStringLiteral("ab(c"), options(false, false, true));
    QVERIFY(!bad.isValid());
    // The start of the message is pinned, so rewording it means changing this test.
    QVERIFY2(bad.errorMessage().startsWith(QStringLiteral("Espressione regolare non valida")),
             qPrintable(bad.errorMessage()));
    // Searching with an invalid pattern yields no matches, even where the text equals the pattern.
    QVERIFY(bad.findAll("ab(c").matches.empty());
    // The same characters as a plain pattern are fine.
    QVERIFY(DocumentSearch(QStringLiteral("ab(c"), options(false, false, false)).isValid());
    // An empty pattern is invalid as well, also for a plain search.
    QVERIFY(!DocumentSearch(QString(), options(false, false, false)).isValid());
}

// An expression that backtracks without end over a long run of letters makes the engine give
// up there: the search says so rather than pass for one that found everything.
void DocumentSearchTest::expressionGivingUpIsReported()
{
    const QByteArray bold = QByteArray("<b>x</b>").repeated(10);
    const QByteArray text = bold + QByteArray(30000, 'a') + bold;
    const QString replacement = QStringLiteral("<i>");
    // The run of letters holds no "c", so the engine tries the many ways of sharing the letters
    // among the five "a*" before it can fail. The "<b>" alternative gives ordinary matches before
    // and after the run.
    const DocumentSearch search(QStringLiteral("<b>|a*a*a*a*a*c"), options(false, false, true));
    // The expression compiles; the failure arises only during matching, so it is reported in the
    // result's error and not through isValid().
    QVERIFY(search.isValid());
    const DocumentSearch::Found found = search.findAll(text, &replacement);
    QVERIFY2(found.error.contains(QStringLiteral("troppo complessa")), qPrintable(found.error));
    // The same expression over a text it can finish finds every match and no complaint.
    const QByteArray shorter = bold + "aaac" + bold;
    const DocumentSearch::Found all = search.findAll(shorter, &replacement);
    QCOMPARE(all.error, QString());
    // Ten "<b>" on each side plus "aaac" as one match.
    QCOMPARE(all.matches.size(), size_t(21));
    QCOMPARE(all.replacements.size(), size_t(21));
}

QTEST_APPLESS_MAIN(DocumentSearchTest)
#include "tst_documentsearch.moc"
