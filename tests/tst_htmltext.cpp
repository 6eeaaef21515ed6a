/*
 * Exercises the byte-level HTML helpers behind the editor's typing aids: the element and reference
 * tables, the closing tag to add after a start tag, completion at the caret, and the matching of
 * tags, brackets and quotes. Each helper gets plain bytes, mostly the text before the caret, and
 * its result is compared with a row of a data table. No window or editor is involved. The tables
 * are checked for their sort order first, and completion later draws names of the same kinds. In
 * the matching tests marker characters stand for positions and are taken out before the call.
 */
#include "closingtag.h"
#include "completioncontext.h"
#include "htmlelements.h"
#include "namedreferences.h"
#include "tagmatch.h"

#include <QTest>

#include <algorithm>

using Kind = CompletionContext::Kind;
// Lets the enum be a column type for QTest::addColumn and QFETCH, which pass their values through
// the meta-type system.
Q_DECLARE_METATYPE(CompletionContext::Kind)

class HtmlTextTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tablesAreSortedAndKnown();
    // Qt Test pairs slots by name: closingTag_data fills the table, then closingTag runs once per
    // row. Renaming one of a pair without the other breaks that link.
    void closingTag_data();
    void closingTag();
    void completionContext_data();
    void completionContext();
    void completionCandidates_data();
    void completionCandidates();
    void tagMatch_data();
    void tagMatch();
    void tagMatchIsBounded();
    void partner_data();
    void partner();
};

void HtmlTextTest::tablesAreSortedAndKnown()
{
    // qstrcmp compares bytes, so the order required here is byte order and not that of a locale.
    // An entry added to the table has to go in at its byte position.
    const auto elements = HtmlElements::all();
    QVERIFY(std::is_sorted(elements.begin(), elements.end(), [](const auto &a, const auto &b) {
        return qstrcmp(a.name, b.name) < 0;
    }));
    // Looked up by a name put in lower case: the table's are.
    for (const HtmlElement &element : elements)
        QCOMPARE(QByteArray(element.name).toLower(), QByteArray(element.name));
    // Two failed lookups would compare equal as well, so the next line also requires that textarea
    // is really found.
    QVERIFY(HtmlElements::find("TextArea") == HtmlElements::find("textarea"));
    QVERIFY(HtmlElements::find("textarea") && HtmlElements::isVoid("Br") && !HtmlElements::find("blockquotes"));
    const auto references = NamedReferences::all();
    // In byte order capitals come before small letters: Egrave belongs ahead of egrave, however
    // far apart that puts them.
    QVERIFY(std::is_sorted(references.begin(), references.end(), [](const auto &a, const auto &b) {
        return qstrcmp(a.name, b.name) < 0;
    }));
    // Pins the size of the table, so adding or dropping an entry means changing this number too.
    QCOMPARE(references.size(), 2125);
    // The characters of a reference are stored as UTF-8: é is the two bytes c3 a9.
    QCOMPARE(QByteArray(NamedReferences::find("eacute")->characters), QByteArray("\xc3\xa9"));
    QCOMPARE(QByteArray(NamedReferences::find("amp")->characters), QByteArray("&"));
    // Unlike element names, reference names are case sensitive, so a mixed spelling of amp must
    // not be found.
    QVERIFY(!NamedReferences::find("AMp"));
    for (const char *name : {"BR", "hr", "Img", "INPUT", "meta", "link", "area", "base", "col",
                             "param", "frame", "embed", "source", "wbr", "track"})
        QVERIFY2(HtmlElements::isVoid(name), name);
    // Elements with content answer false, and so does nosuch, which is no HTML element: an unknown
    // name counts as one that needs an end tag.
    for (const char *name : {"b", "P", "table", "section", "video", "frameset", "nosuch"})
        QVERIFY2(!HtmlElements::isVoid(name), name);
    QVERIFY(HtmlElements::find("TABLE"));
    QVERIFY(HtmlElements::find("canvas"));
    QVERIFY(HtmlElements::find("acronym"));
    // A known name with one more letter must fail, so the lookup has to compare whole names and
    // not just a common beginning.
    QVERIFY(!HtmlElements::find("tablex"));
}

// The first column is the text up to the caret, the second what should be added there. An empty
// closing means that nothing is to be added.
void HtmlTextTest::closingTag_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("closing");
    // The end tag repeats the name as it was typed: <B> gives </B>, and <Div> further down gives
    // </Div>.
    QTest::newRow("upper") << QByteArray("<B>") << QByteArray("</B>");
    QTest::newRow("lower") << QByteArray("text <p>") << QByteArray("</p>");
    QTest::newRow("mixed") << QByteArray("<Div>") << QByteArray("</Div>");
    QTest::newRow("attributes") << QByteArray("<TABLE BORDER=\"2\" WIDTH=5>") << QByteArray("</TABLE>");
    // A > inside quotes does not end the tag. Taking the one in x>y for the end would leave y"> as
    // plain text and no tag to close.
    QTest::newRow("quoted >") << QByteArray("<a title=\"x>y\">") << QByteArray("</a>");
    // The nearest < before the caret can be part of a value. Searching back to it alone would find
    // y as the element's name instead of a.
    QTest::newRow("quoted <") << QByteArray("<a title='x<y'>") << QByteArray("</a>");
    QTest::newRow("unknown") << QByteArray("<my-card>") << QByteArray("</my-card>");
    // A tag may run over several lines, and it is the last one that gets closed: ul here, although
    // p is still open too.
    QTest::newRow("after lines") << QByteArray("<p>\r\n<ul\r\n class=a>") << QByteArray("</ul>");
    // Void elements have no end tag, whatever the case or attributes. The text between the
    // brackets also serves as the row's name, which is why BR and br can both be listed.
    for (const char *name : {"BR", "HR", "IMG SRC=\"a.png\"", "INPUT", "META", "LINK", "AREA",
                             "BASE", "COL", "PARAM", "FRAME", "EMBED", "SOURCE", "WBR", "track", "br"})
        QTest::newRow(name) << "<" + QByteArray(name) + ">" << QByteArray();
    QTest::newRow("end tag") << QByteArray("<b>x</b>") << QByteArray();
    // span is not void; the slash before > is what rules out an end tag here.
    QTest::newRow("self closed") << QByteArray("<span/>") << QByteArray();
    QTest::newRow("comment") << QByteArray("<!-- a -->") << QByteArray();
    QTest::newRow("doctype") << QByteArray("<!DOCTYPE html>") << QByteArray();
    QTest::newRow("instruction") << QByteArray("<?xml version=\"1.0\"?>") << QByteArray();
    QTest::newRow("no tag") << QByteArray("a > b") << QByteArray();
    // The tag is already complete at the first >, so the second is text and must not close b
    // again.
    QTest::newRow("after a tag") << QByteArray("<b>>") << QByteArray();
    // A < followed by a space opens no tag, so the > after b ends nothing.
    QTest::newRow("lone <") << QByteArray("a < b>") << QByteArray();
    QTest::newRow("not at the end") << QByteArray("<b") << QByteArray();
}

void HtmlTextTest::closingTag()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, closing);
    QCOMPARE(ClosingTag::after(before), closing);
}

// The element column is filled for attributes alone, since the attributes on offer depend on the
// tag they stand in. The prefix is the part of the word already typed, in its own case.
void HtmlTextTest::completionContext_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<QByteArray>("element");
    QTest::newRow("after <") << QByteArray("text <") << Kind::Element << QByteArray() << QByteArray();
    QTest::newRow("element typed") << QByteArray("<TA") << Kind::Element << QByteArray("TA") << QByteArray();
    QTest::newRow("end tag") << QByteArray("<b>x</") << Kind::Element << QByteArray() << QByteArray();
    QTest::newRow("attribute") << QByteArray("<IMG ") << Kind::Attribute << QByteArray() << QByteArray("IMG");
    // The space inside the quoted value must not start a new attribute name: the word being typed
    // is al, and it belongs to img.
    QTest::newRow("attribute typed") << QByteArray("<img src=\"a b\" al") << Kind::Attribute
                                     << QByteArray("al") << QByteArray("img");
    QTest::newRow("next line") << QByteArray("<td\r\n  col") << Kind::Attribute << QByteArray("col") << QByteArray("td");
    // An open quote puts the caret inside a value, where neither elements nor attributes are
    // offered.
    QTest::newRow("in a value") << QByteArray("<img alt=\"a b") << Kind::None << QByteArray() << QByteArray();
    QTest::newRow("after a tag") << QByteArray("<p>hello w") << Kind::None << QByteArray() << QByteArray();
    QTest::newRow("in an end tag") << QByteArray("</p ") << Kind::None << QByteArray() << QByteArray();
    QTest::newRow("in a comment") << QByteArray("<!-- a b") << Kind::None << QByteArray() << QByteArray();
    // A reference may begin right after a letter: caff& is on its way to becoming caffè.
    QTest::newRow("reference") << QByteArray("caff&") << Kind::Reference << QByteArray() << QByteArray();
    QTest::newRow("reference typed") << QByteArray("a &egr") << Kind::Reference << QByteArray("egr") << QByteArray();
    QTest::newRow("plain text") << QByteArray("plain") << Kind::None << QByteArray() << QByteArray();
}

void HtmlTextTest::completionContext()
{
    QFETCH(QByteArray, before);
    QFETCH(Kind, kind);
    QFETCH(QByteArray, prefix);
    QFETCH(QByteArray, element);
    const CompletionContext context = CompletionContext::at(before);
    QCOMPARE(context.kind, kind);
    QCOMPARE(context.prefix, prefix);
    QCOMPARE(context.wordLength, prefix.size());
    QCOMPARE(context.element, element);
}

// The lists are samples and not the full result: the names in includes must be offered, those in
// excludes must not, and any others are left open.
void HtmlTextTest::completionCandidates_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("includes");
    QTest::addColumn<QStringList>("excludes");
    // Capitals typed so far call for capitals in the names. TD and B drop out because they do not
    // begin with TA, table because of its case.
    QTest::newRow("elements") << QByteArray("<TA")
                              << QStringList{"TABLE"} << QStringList{"TD", "table", "B"};
    QTest::newRow("lower elements") << QByteArray("<ta")
                                    << QStringList{"table"} << QStringList{"TABLE", "td"};
    // With no letter typed there is no case to follow, and the names come in capitals.
    QTest::newRow("all elements") << QByteArray("<")
                                  << QStringList{"A", "VIDEO", "FRAMESET", "WBR"} << QStringList{"a"};
    // With no attribute letter typed, the case follows the element's name. CLASS and ONCLICK are
    // valid on any element, while HREF and COLSPAN belong to others than IMG.
    QTest::newRow("img attributes") << QByteArray("<IMG ")
                                    << QStringList{"SRC", "ALT", "WIDTH", "CLASS", "ONCLICK"}
                                    << QStringList{"HREF", "COLSPAN"};
    QTest::newRow("td attributes") << QByteArray("<td col")
                                   << QStringList{"colspan"} << QStringList{"class", "src"};
    // For references case is part of the name, so eg leaves out Egrave instead of changing its
    // case.
    QTest::newRow("references") << QByteArray("&eg")
                                << QStringList{"egrave", "egs"} << QStringList{"Egrave", "eacute"};
    QTest::newRow("references case") << QByteArray("&E")
                                     << QStringList{"Egrave", "ETH"} << QStringList{"egrave"};
}

void HtmlTextTest::completionCandidates()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, includes);
    QFETCH(QStringList, excludes);
    QStringList names = CompletionContext::at(before).candidates();
    QVERIFY(std::is_sorted(names.begin(), names.end()));
    // removeDuplicates returns how many entries it took out, so 0 means that no name is offered
    // twice. It changes the list, hence a variable that is not const.
    QCOMPARE(names.removeDuplicates(), 0);
    for (const QString &name : includes)
        QVERIFY2(names.contains(name), qPrintable(name + " missing from " + names.join(' ')));
    for (const QString &name : excludes)
        QVERIFY2(!names.contains(name), qPrintable(name));
}

void HtmlTextTest::tagMatch_data()
{
    // The caret is at "|"; the expected start and end tags are shown as [ ] in expected.
    QTest::addColumn<QByteArray>("text");
    // An empty expected means that no pair is to be found.
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("inside") << QByteArray("<p><b>x|y</b></p>") << QByteArray("<p>[<b>]xy[</b>]</p>");
    QTest::newRow("on start tag") << QByteArray("<p><b|>xy</b></p>") << QByteArray("<p>[<b>]xy[</b>]</p>");
    QTest::newRow("on end tag") << QByteArray("<p><b>xy</b></|p>") << QByteArray("[<p>]<b>xy</b>[</p>]");
    // The inner </div> has to be counted against the inner <div>. Otherwise the caret behind it
    // would seem to lie outside the pair that encloses it.
    QTest::newRow("nested same") << QByteArray("<div a=1><div>x</div>|</div>")
                                 << QByteArray("[<div a=1>]<div>x</div>[</div>]");
    QTest::newRow("any case") << QByteArray("<TD>a|</td>") << QByteArray("[<TD>]a[</td>]");
    // li has no end tag here and must be passed over, so that </ul> still finds its <ul>.
    QTest::newRow("lines") << QByteArray("<ul>\r\n<li>\r\n|x\r\n</ul>") << QByteArray("[<ul>]\r\n<li>\r\nx\r\n[</ul>]");
    QTest::newRow("void inside") << QByteArray("<p>a<br>|b</p>") << QByteArray("[<p>]a<br>b[</p>]");
    QTest::newRow("comment") << QByteArray("<b>x<!-- </b> -->|</b>") << QByteArray("[<b>]x<!-- </b> -->[</b>]");
    // Script content is not markup: the </div> within it must not close the outer div.
    QTest::newRow("script") << QByteArray("<div><script>if (a</div>) x;</script>|</div>")
                            << QByteArray("[<div>]<script>if (a</div>) x;</script>[</div>]");
    QTest::newRow("quoted >") << QByteArray("<a title=\"1>0\">|x</a>") << QByteArray("[<a title=\"1>0\">]x[</a>]");
    // On a void tag there is no pair at all; the p around it is not offered in its place.
    QTest::newRow("on void") << QByteArray("<p><b|r></p>") << QByteArray();
    QTest::newRow("unclosed") << QByteArray("<p>a|") << QByteArray();
    QTest::newRow("outside") << QByteArray("<b>x</b> |y") << QByteArray();
}

void HtmlTextTest::tagMatch()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    // The index of the bar is the caret offset once the bar is gone, since the text before it does
    // not move.
    const qsizetype caret = text.indexOf('|');
    text.remove(caret, 1);
    const auto pair = TagMatch::around(text, caret);
    if (expected.isEmpty()) {
        QVERIFY(!pair);
        return;
    }
    QVERIFY(pair);
    QByteArray shown = text;
    // The brackets go in from back to front, so that an insertion does not shift the offsets still
    // to be used. For <p><b>xy</b></p> they go in at 12, 8, 6 and 3. The end offsets point just
    // past the tag.
    shown.insert(pair->closeEnd, ']').insert(pair->closeStart, '[');
    shown.insert(pair->openEnd, ']').insert(pair->openStart, '[');
    QCOMPARE(shown, expected);
}

// The editor hands a window of the page around the caret: an element that reaches beyond
// it is not matched, one inside it is, wherever the window lies in a big page.
void HtmlTextTest::tagMatchIsBounded()
{
    // The filler is 29 bytes a line, 580000 in all, on both sides of the b element. That puts the
    // caret at 580009, and the slice below stays inside the page as long as the window is no
    // larger.
    const QByteArray filler = QByteArray("<p>Testo di riempimento.</p>\n").repeated(20000);
    const QByteArray page = "<body>" + filler + "<b>x</b>" + filler + "</body>";
    const qsizetype caret = page.indexOf("x</b>");
    const qsizetype from = caret - TagMatch::window;
    const QByteArrayView piece = QByteArrayView(page).sliced(from, 2 * TagMatch::window);
    // Offsets passed in and returned count from the start of the piece; adding from turns them
    // back into page offsets.
    const auto pair = TagMatch::around(piece, caret - from);
    QVERIFY(pair);
    // <b> takes the 3 bytes before the caret, and x with </b> the 5 bytes from it on.
    QCOMPARE(pair->openStart + from, caret - 3);
    QCOMPARE(pair->closeEnd + from, caret + 5);
    // Adding 4 puts the caret behind a </p>, between two paragraphs. What encloses it is body,
    // whose tags lie outside the piece, so there is no match.
    QVERIFY(!TagMatch::around(piece, piece.indexOf("</p>\n<p>") + 4));
}

void HtmlTextTest::partner_data()
{
    // The character at "|" and the one expected to pair with it, "^" (none: no partner).
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("round") << QByteArray("f|((a) b^)");
    QTest::newRow("round back") << QByteArray("f^((a) b|)");
    QTest::newRow("square") << QByteArray("|[[]^]");
    QTest::newRow("curly") << QByteArray("p ^{ color: red |}");
    QTest::newRow("angle") << QByteArray("|<b title=\"x\"^> y");
    // Quotes pair up within a tag, and the second value uses the other kind to show that they are
    // not mixed up.
    QTest::newRow("opening quote") << QByteArray("<a href=|\"x y^\" title='z'>");
    QTest::newRow("closing quote") << QByteArray("<a href=\"x\" title=^'z|'>");
    // In running text an apostrophe is no quote and has no partner.
    QTest::newRow("quote in text") << QByteArray("<p>it|'s</p>");
    QTest::newRow("unmatched") << QByteArray("a |( b");
    QTest::newRow("letter") << QByteArray("|a()");
}

void HtmlTextTest::partner()
{
    QFETCH(QByteArray, text);
    qsizetype at = text.indexOf('|');
    text.remove(at, 1);
    // Stays -1 when the row has no ^, which is also what partnerOf must return when there is no
    // partner.
    qsizetype expected = text.indexOf('^');
    if (expected >= 0) {
        text.remove(expected, 1);
        // Taking out a ^ that stands before the bar moves the character one place to the left. In
        // "round back" the bar is at 8 and the ^ at 1, so at becomes 7, the closing bracket.
        if (expected < at)
            --at;
    }
    QCOMPARE(TagMatch::partnerOf(text, at), expected);
}

// The guiless main runs the tests under a QCoreApplication, which is enough for helpers that work
// on bytes. The moc include below is needed because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(HtmlTextTest)
#include "tst_htmltext.moc"
