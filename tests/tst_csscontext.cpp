/*
 * Checks the logic behind the completion on plain bytes, with no editor. CssContext::at() takes
 * the page text up to the caret and reports what is being typed there; candidates() turns that
 * result into the names to offer. The last test checks the property and colour tables for order,
 * letter case and lookup. Text in the data rows stops where the caret would be, so an unclosed
 * brace or quote means the caret is still inside it.
 */
#include "csscontext.h"
#include "cssproperties.h"

#include <QTest>

#include <cstring>

// The data tables carry both enums as column types, so the meta-type system has to know them.
Q_DECLARE_METATYPE(CssContext::Kind)
Q_DECLARE_METATYPE(CssContext::Where)

// What the CSS completion offers at a place in a page: where CSS is written, whether a name
// or a value is being typed, and the names that complete it.
class CssContextTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void contexts_data();
    void contexts();
    void candidates_data();
    void candidates();
    void tableIsSortedAndWhole();
};

// The rows fall into two groups: places where CSS is being written, then places where nothing may
// be offered. Those in the second group expect None, Nowhere and an empty prefix and property,
// except for the number row, which is still a value.
void CssContextTest::contexts_data()
{
    using K = CssContext::Kind;
    using W = CssContext::Where;
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<CssContext::Kind>("kind");
    QTest::addColumn<CssContext::Where>("where");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("property");

    QTest::newRow("name in a block") << QByteArray("<STYLE>\r\nbody {\r\n  col") << K::Property << W::StyleBlock << QByteArray("col") << QByteArray();
    QTest::newRow("name not begun") << QByteArray("<style>\np { ") << K::Property << W::StyleBlock << QByteArray() << QByteArray();
    QTest::newRow("next name") << QByteArray("<style>p { color: red; back") << K::Property << W::StyleBlock << QByteArray("back") << QByteArray();
    QTest::newRow("value") << QByteArray("<style>p { color: r") << K::Value << W::StyleBlock << QByteArray("r") << QByteArray("color");
    // The property comes back in lower case, Font-Weight as font-weight, while the prefix keeps
    // the case it was typed in.
    QTest::newRow("value not begun") << QByteArray("<style>p { Font-Weight:") << K::Value << W::StyleBlock << QByteArray() << QByteArray("font-weight");
    // The prefix is only the word at the caret: after 1px sol it is sol, and the property is still
    // border.
    QTest::newRow("second value") << QByteArray("<style>p { border: 1px sol") << K::Value << W::StyleBlock << QByteArray("sol") << QByteArray("border");
    // The colon of a:hover stands before the brace, so it must not be taken for the end of a
    // property name.
    QTest::newRow("selector with a colon") << QByteArray("<style>a:hover { text-de") << K::Property << W::StyleBlock << QByteArray("text-de") << QByteArray();
    // Two braces are open here. The first belongs to the media rule and holds selectors; the
    // second holds the declarations.
    QTest::newRow("in a media rule") << QByteArray("<style>@media screen {\n  p { text-al") << K::Property << W::StyleBlock << QByteArray("text-al") << QByteArray();
    QTest::newRow("after a rule") << QByteArray("<style>p { color: red }\nh1 { mar") << K::Property << W::StyleBlock << QByteArray("mar") << QByteArray();
    QTest::newRow("STYLE with attributes") << QByteArray("<STYLE TYPE=\"text/css\">\nP { displ") << K::Property << W::StyleBlock << QByteArray("displ") << QByteArray();
    QTest::newRow("attribute, double quotes") << QByteArray("<P STYLE=\"color: bl") << K::Value << W::StyleAttribute << QByteArray("bl") << QByteArray("color");
    QTest::newRow("attribute, single quotes") << QByteArray("<div class=a style='margin: 0; fl") << K::Property << W::StyleAttribute << QByteArray("fl") << QByteArray();
    QTest::newRow("attribute, first name") << QByteArray("<p style=\"") << K::Property << W::StyleAttribute << QByteArray() << QByteArray();

    QTest::newRow("selector") << QByteArray("<style>\nbod") << K::None << W::Nowhere << QByteArray() << QByteArray();
    QTest::newRow("at-rule") << QByteArray("<style>\n@media scr") << K::None << W::Nowhere << QByteArray() << QByteArray();
    QTest::newRow("comment") << QByteArray("<style>p { /* col") << K::None << W::Nowhere << QByteArray() << QByteArray();
    QTest::newRow("string") << QByteArray("<style>p { content: \"no") << K::None << W::Nowhere << QByteArray() << QByteArray();
    QTest::newRow("in url()") << QByteArray("<style>p { background: url(im") << K::None << W::Nowhere << QByteArray() << QByteArray();
    QTest::newRow("after the block") << QByteArray("<style>p { }</style>\n<P>col") << K::None << W::Nowhere << QByteArray() << QByteArray();
    // A number counts as a value with the prefix 1. That no name is offered for it is decided
    // later, in candidates().
    QTest::newRow("number") << QByteArray("<style>p { width: 1") << K::Value << W::StyleBlock << QByteArray("1") << QByteArray("width");
    QTest::newRow("another attribute") << QByteArray("<P TITLE=\"color: r") << K::None << W::Nowhere << QByteArray() << QByteArray();
    QTest::newRow("after the attribute") << QByteArray("<P STYLE=\"color: red\" al") << K::None << W::Nowhere << QByteArray() << QByteArray();
    QTest::newRow("page text") << QByteArray("<P>color: r") << K::None << W::Nowhere << QByteArray() << QByteArray();
    // The brace and the word style inside a script look like CSS but must not count as it.
    QTest::newRow("script") << QByteArray("<script>var style = { col") << K::None << W::Nowhere << QByteArray() << QByteArray();
}

void CssContextTest::contexts()
{
    QFETCH(QByteArray, before);
    QFETCH(CssContext::Kind, kind);
    QFETCH(CssContext::Where, where);
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, property);
    const CssContext context = CssContext::at(before);
    QCOMPARE(context.kind, kind);
    QCOMPARE(context.where, where);
    QCOMPARE(context.prefix, prefix);
    // The length must match the prefix in each row, so it is 0 when no word has been begun.
    QCOMPARE(context.wordLength, prefix.size());
    QCOMPARE(context.property, property);
    // The prefix must be the exact tail of the text, in its typed case, so that it covers what
    // stands before the caret.
    if (kind != CssContext::Kind::None)
        QVERIFY(before.endsWith(prefix));
}

// Expected lists are compared whole, so a row fixes the order of the names as well as which ones
// appear.
void CssContextTest::candidates_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("expected");

    // The name color is left out because it does not begin with colu.
    QTest::newRow("properties") << QByteArray("<style>p { colu")
                                << QStringList{"column-count", "column-gap", "columns"};
    QTest::newRow("properties in any case") << QByteArray("<style>p { TEXT-T")
                                            << QStringList{"text-transform"};
    // The general keywords inherit, initial and unset are sorted in among the property's own, not
    // added at the end.
    QTest::newRow("keywords") << QByteArray("<style>p { text-align: ")
                              << QStringList{"center", "end", "inherit", "initial", "justify", "left", "right", "start", "unset"};
    QTest::newRow("shared keywords") << QByteArray("<p style=\"border-top-style: d")
                                     << QStringList{"dashed", "dotted", "double"};
    QTest::newRow("colours") << QByteArray("<p style=\"color: re")
                             << QStringList{"rebeccapurple", "red"};
    // Both styles and colours are values of border, yet the prefix ins leaves inset alone.
    QTest::newRow("keywords and colours") << QByteArray("<style>p { border: ins")
                                          << QStringList{"inset"};
    // Font names keep their capitals, unlike the lower-case property names.
    QTest::newRow("font names as written") << QByteArray("<style>p { font-family: Ve")
                                           << QStringList{"Verdana"};
    QTest::newRow("property without keywords") << QByteArray("<style>p { opacity: ")
                                               << QStringList{"inherit", "initial", "unset"};
    // A property missing from the table still gets the general keywords. The prefix i keeps
    // inherit and initial and drops unset.
    QTest::newRow("unknown property") << QByteArray("<style>p { -moz-thing: i")
                                      << QStringList{"inherit", "initial"};
    // Some keywords are digits, so 4 finds 400 for font-weight, while 1 finds nothing for width in
    // the next row.
    QTest::newRow("numbers among the keywords") << QByteArray("<style>p { font-weight: 4") << QStringList{"400"};
    QTest::newRow("a number") << QByteArray("<style>p { width: 1") << QStringList{};
    QTest::newRow("nothing matches") << QByteArray("<style>p { colz") << QStringList{};
}

void CssContextTest::candidates()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, expected);
    QCOMPARE(CssContext::at(before).candidates(), expected);
}

void CssContextTest::tableIsSortedAndWhole()
{
    const auto all = CssProperties::all();
    // A lower bound, which also stops the loop below from passing on an empty table.
    QVERIFY(all.size() > 100);
    for (size_t i = 0; i < all.size(); ++i) {
        // Strictly less rules out duplicates as well as wrong order, and a failure prints the name
        // that is out of place.
        if (i > 0)
            QVERIFY2(std::strcmp(all[i - 1].name, all[i].name) < 0, all[i].name);
        // Looking up the name in capitals shows that find() ignores case. The pointers are
        // compared, so the result must be the very entry that all() exposes, not a copy.
        QCOMPARE(CssProperties::find(QByteArray(all[i].name).toUpper()), &all[i]);
        QCOMPARE(QByteArray(all[i].name), QByteArray(all[i].name).toLower());
    }
    QCOMPARE(CssProperties::find("no-such-property"), nullptr);
    const auto colours = CssProperties::colourNames();
    // The 148 names of CSS colours, transparent and currentcolor.
    QCOMPARE(colours.size(), size_t(150));
    // Starts at 1 because each name is compared with the one before it.
    for (size_t i = 1; i < colours.size(); ++i)
        QVERIFY2(std::strcmp(colours[i - 1], colours[i]) < 0, colours[i]);
    // Every property a page commonly uses is there.
    for (const char *name : {"color", "background-color", "font-family", "margin", "padding", "border", "display",
                             "position", "width", "text-align", "float", "z-index"})
        QVERIFY2(CssProperties::find(name), name);
}

// Nothing here opens a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(CssContextTest)
#include "tst_csscontext.moc"
