/*
 * Checks that the attributes of a start tag are read correctly, whether quoted, unquoted or
 * without a value, and that character references in a value are decoded. TagScanner::readTag fills
 * a Tag, which TagAttributes then walks with next or searches with find. An Attribute gives its
 * name and value back only when handed the bytes it was read from. Each function ending in _data
 * fills a table, and Qt Test runs its namesake once per row.
 */
#include "tagattributes.h"

#include <QTest>

// The attributes of a start tag as a browser reads them, and character references in values.
class TagAttributesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsEachKindOfValue_data();
    void readsEachKindOfValue();
    void findsByNameInAnyCase();
    void decodesReferences_data();
    void decodesReferences();
};

void TagAttributesTest::readsEachKindOfValue_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<QStringList>("expected");   // name=value, [name] alone, ! for a value left open

    QTest::newRow("double quotes") << QByteArray("<A HREF=\"a b.html\">") << QStringList{"HREF=a b.html"};
    QTest::newRow("single quotes") << QByteArray("<img src='x\"y.png' alt=\"\">") << QStringList{"src=x\"y.png", "alt="};
    QTest::newRow("unquoted") << QByteArray("<TD WIDTH=50% BGCOLOR=#FFFFFF>") << QStringList{"WIDTH=50%", "BGCOLOR=#FFFFFF"};
    QTest::newRow("blanks around =") << QByteArray("<a  href = \"x\"\r\n\ttarget =_top >") << QStringList{"href=x", "target=_top"};
    QTest::newRow("names alone") << QByteArray("<INPUT TYPE=checkbox CHECKED DISABLED>")
                                 << QStringList{"TYPE=checkbox", "[CHECKED]", "[DISABLED]"};
    // The slash that closes the tag must not turn up as an attribute, whether it follows a quote
    // directly or, as in the next row, a blank.
    QTest::newRow("self-closed") << QByteArray("<br class=\"x\"/>") << QStringList{"class=x"};
    QTest::newRow("unquoted before />") << QByteArray("<img src=a.png />") << QStringList{"src=a.png"};
    QTest::newRow("> in a quoted value") << QByteArray("<a title=\"a>b\" href=x>") << QStringList{"title=a>b", "href=x"};
    QTest::newRow("unfinished, value open") << QByteArray("<P STYLE=\"color: r") << QStringList{"STYLE=color: r!"};
    // Only a value with an opening quote counts as left open. Here the bytes just end, so the
    // value is cen, closed must be true and no ! is expected.
    QTest::newRow("unfinished, unquoted") << QByteArray("<P ALIGN=cen") << QStringList{"ALIGN=cen"};
    QTest::newRow("none") << QByteArray("<HR>") << QStringList{};
}

void TagAttributesTest::readsEachKindOfValue()
{
    QFETCH(QByteArray, tag);
    QFETCH(QStringList, expected);
    TagScanner::Tag read;
    QVERIFY(TagScanner::readTag(tag, 0, read));
    TagAttributes attributes(tag, read);
    TagAttributes::Attribute attribute;
    QStringList found;
    while (attributes.next(attribute)) {
        const QString name = QString::fromLatin1(attribute.name(tag));
        // This tells an empty value from none: alt="" gives "alt=", while CHECKED gives
        // "[CHECKED]".
        if (attribute.hasValue())
            found << name + u'=' + QString::fromLatin1(attribute.value(tag)) + (attribute.closed ? "" : "!");
        else
            found << u'[' + name + u']';
    }
    QCOMPARE(found, expected);
}

void TagAttributesTest::findsByNameInAnyCase()
{
    const QByteArray tag = "<A NAME=\"x\" Href='pagina.html'>";
    TagScanner::Tag read;
    QVERIFY(TagScanner::readTag(tag, 0, read));
    TagAttributes::Attribute href;
    QVERIFY(TagAttributes::find(tag, read, "href", href));
    QCOMPARE(href.value(tag), QByteArrayView("pagina.html"));
    QCOMPARE(href.quote, '\'');
    // The two offsets leave the quotes out, so the slice between them is exactly the value.
    QCOMPARE(tag.sliced(href.valueStart, href.valueEnd - href.valueStart), QByteArray("pagina.html"));
    QVERIFY(!TagAttributes::find(tag, read, "src", href));
}

void TagAttributesTest::decodesReferences_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("decoded");

    QTest::newRow("none") << QByteArray("pagina.html?a=1") << "pagina.html?a=1";
    QTest::newRow("amp") << QByteArray("p.html?a=1&amp;b=2") << "p.html?a=1&b=2";
    QTest::newRow("decimal and hexadecimal") << QByteArray("&#38;&#x26;&#X41;&#8364;") << "&&A€";
    QTest::newRow("named") << QByteArray("citt&agrave; &eacute;") << "città é";
    // Without its semicolon a reference stays as written when = follows, which keeps a query
    // parameter named copy from becoming a © sign. In the next row a blank follows &amp, and it is
    // decoded.
    QTest::newRow("without ; before =") << QByteArray("?a=1&copy=2") << "?a=1&copy=2";
    QTest::newRow("without ; at the end") << QByteArray("a &amp b") << "a & b";
    QTest::newRow("unknown") << QByteArray("&nessuno; &") << "&nessuno; &";
    // The last code point is 0x10FFFF, so this number is one too high and gives the replacement
    // character.
    QTest::newRow("beyond Unicode") << QByteArray("&#x110000;") << QString(QChar(0xFFFD));
}

void TagAttributesTest::decodesReferences()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, decoded);
    QCOMPARE(QString::fromUtf8(TagAttributes::decodeReferences(value)), decoded);
}

QTEST_GUILESS_MAIN(TagAttributesTest)
#include "tst_tagattributes.moc"
