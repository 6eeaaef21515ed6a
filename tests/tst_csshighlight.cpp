/*
 * Feeds pages as raw bytes to CssHighlight::spans() and compares what it marks with a table. Each
 * expected entry pairs the marked text with its kind, so the test cuts every returned span out of
 * the page first, and a wrong start or length shows up as wrong text. The order and number of
 * spans count too.
 */
#include "csshighlight.h"

#include <QTest>

using CssHighlight::Kind;
using CssHighlight::Span;

class CssHighlightTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void spans_data();
    void spans();
};

void CssHighlightTest::spans_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QList<QPair<QByteArray, int>>>("expected");
    using L = QList<QPair<QByteArray, int>>;
    const auto k = [](Kind kind) { return int(kind); };

    QTest::newRow("no style") << QByteArray("<P>a { b: c }</P>") << L{};
    QTest::newRow("rule") << QByteArray("<STYLE>body { color: red; }</STYLE>")
                          << L{{"body", k(Kind::Selector)}, {"color", k(Kind::Property)}, {"red", k(Kind::Value)}};
    QTest::newRow("lower case tag, attributes, comment")
        << QByteArray("<style type=\"text/css\">/* c */ h1, h2 {margin:0 auto}</style><P>x:y</P>")
        << L{{"/* c */", k(Kind::Comment)}, {"h1, h2", k(Kind::Selector)}, {"margin", k(Kind::Property)},
             {"0 auto", k(Kind::Value)}};
    // A quoted font name is a String, not a Value, and the semicolon ends the at-rule, so p is a
    // selector again.
    QTest::newRow("at-rule and string") << QByteArray("<STYLE>@import \"a.css\";\r\np{font-family:'X Y'}</STYLE>")
                                        << L{{"@import", k(Kind::AtRule)}, {"\"a.css\"", k(Kind::String)},
                                             {"p", k(Kind::Selector)}, {"font-family", k(Kind::Property)},
                                             {"'X Y'", k(Kind::String)}};
    // STYLE at the start of a longer tag name does not open a block.
    QTest::newRow("not a style tag") << QByteArray("<STYLESHEET>a{b:c}</STYLESHEET>") << L{};
    QTest::newRow("two blocks") << QByteArray("<STYLE>a{}</STYLE><B>b{}</B><STYLE>c{}</STYLE>")
                                << L{{"a", k(Kind::Selector)}, {"c", k(Kind::Selector)}};
    QTest::newRow("unclosed comment") << QByteArray("<STYLE>/* aperto") << L{{"/* aperto", k(Kind::Comment)}};
    // Positions count UTF-8 bytes: the accented letter takes two, so this selector is 7 bytes long
    // for 6 characters.
    QTest::newRow("accented selector") << QByteArray("<STYLE>.città{x:y}</STYLE>")
                                       << L{{".città", k(Kind::Selector)}, {"x", k(Kind::Property)}, {"y", k(Kind::Value)}};
}

void CssHighlightTest::spans()
{
    QFETCH(QByteArray, html);
    using L = QList<QPair<QByteArray, int>>;
    // The alias is needed because a comma inside the type would split the macro's arguments.
    QFETCH(L, expected);
    L found;
    for (const Span &span : CssHighlight::spans(html))
        found.append({html.mid(span.start, span.length), int(span.kind)});
    QCOMPARE(found, expected);
}

QTEST_APPLESS_MAIN(CssHighlightTest)
#include "tst_csshighlight.moc"
