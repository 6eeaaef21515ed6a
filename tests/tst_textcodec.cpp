#include "textcodec.h"

#include <QTest>

using namespace TextCodec;

class TextCodecTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void windows1252Text();
    void unencodable();
};

void TextCodecTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineBreak>("lineBreak");

    QByteArray every1252Byte;
    for (int b = 1; b < 256; ++b)
        every1252Byte.append(char(b));

    QTest::newRow("empty") << QByteArray() << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("crlf") << QByteArray("<P>uno</P>\r\n<P>due</P>\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("lf") << QByteArray("<P>uno</P>\n<P>due</P>\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("cr") << QByteArray("uno\rdue\r") << Encoding::Utf8 << LineBreak::Cr;
    QTest::newRow("mixed") << QByteArray("uno\ndue\r\ntre\r") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("utf8") << QByteArray("perché così \xE2\x82\xAC \xF0\x9F\x98\x80\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBFperch\xC3\xA9\n") << Encoding::Utf8WithBom << LineBreak::Lf;
    QTest::newRow("bom only") << QByteArray("\xEF\xBB\xBF") << Encoding::Utf8WithBom << LineBreak::CrLf;
    QTest::newRow("1252") << QByteArray("perch\xE9 \x80 \x93virgolette\x94\r\n") << Encoding::Windows1252 << LineBreak::CrLf;
    QTest::newRow("1252 every byte") << every1252Byte << Encoding::Windows1252 << LineBreak::Lf;
    QTest::newRow("1252 undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D") << Encoding::Windows1252 << LineBreak::CrLf;
    QTest::newRow("bom then 1252") << QByteArray("\xEF\xBB\xBF\xE9") << Encoding::Windows1252 << LineBreak::CrLf;
    QTest::newRow("nul byte") << QByteArray("a\0b\r\n", 5) << Encoding::Utf8 << LineBreak::CrLf;
}

void TextCodecTest::roundTrip()
{
    QFETCH(QByteArray, file);
    QFETCH(Encoding, encoding);
    QFETCH(LineBreak, lineBreak);

    const Decoded decoded = decode(file);
    QCOMPARE(decoded.encoding, encoding);
    QCOMPARE(decoded.lineBreak, lineBreak);
    QVERIFY(QByteArrayView(decoded.utf8).isValidUtf8());
    const auto encoded = encode(decoded.utf8, decoded.encoding);
    QVERIFY(encoded);
    QCOMPARE(*encoded, file);
}

void TextCodecTest::windows1252Text()
{
    const Decoded decoded = decode(QByteArray("\x80 caff\xE8 \x9C \x81"));
    QCOMPARE(QString::fromUtf8(decoded.utf8), QStringLiteral("€ caffè œ \u0081"));
}

void TextCodecTest::unencodable()
{
    QVERIFY(!encode(QByteArray("\xC5\x82"), Encoding::Windows1252));            // ł
    QVERIFY(!encode(QByteArray("\xF0\x9F\x98\x80"), Encoding::Windows1252));    // an emoji
    QCOMPARE(*encode(QByteArray("\xE2\x82\xAC"), Encoding::Windows1252), QByteArray("\x80"));
}

QTEST_APPLESS_MAIN(TextCodecTest)
#include "tst_textcodec.moc"
