/*
 * Checks that a file's bytes survive being decoded for editing and encoded again, in UTF-8, UTF-16
 * and Windows-1252. decode() returns UTF-8 text along with the encoding and line break it found,
 * and handing that encoding back to encode() is what restores the original bytes. Other tests look
 * at the decoded text itself, at which files count as binary, and at characters that an encoding
 * cannot hold. The tests share a helper and a sample text but no changing state, so their order
 * does not matter.
 */
#include "textcodec.h"

#include <QTest>

using namespace TextCodec;

namespace {

// The UTF-16 bytes of text, byte order mark first, written out by hand.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    // Walks over UTF-16 units, not characters, so the emoji U+1F600 comes out as its two
    // surrogates, D83D and DE00. In little endian order they become 3D D8 00 DE.
    for (const QChar unit : text) {
        const char high = char(unit.unicode() >> 8);
        const char low = char(unit.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// Mixes accented letters, a character beyond 16 bits, a CRLF and a NUL. QStringLiteral knows its
// length, so the NUL does not end the text.
const QString sampleText = QStringLiteral("<P>perché € \U0001F600</P>\r\n<P>\u0000fine</P>");

} // namespace

class TextCodecTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void windows1252Text();
    void utf16Text_data();
    void utf16Text();
    void binary_data();
    void binary();
    void unencodable();
};

void TextCodecTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineBreak>("lineBreak");

    QByteArray every1252Byte;
    // Starts at 1 because a NUL has a row of its own. Byte 10 comes before byte 13, which is why
    // the row using this expects Lf.
    for (int b = 1; b < 256; ++b)
        every1252Byte.append(char(b));

    // With no line break to go by, CrLf is the expected answer, here and in the other rows without
    // one.
    QTest::newRow("empty") << QByteArray() << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("crlf") << QByteArray("<P>uno</P>\r\n<P>due</P>\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("lf") << QByteArray("<P>uno</P>\n<P>due</P>\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("cr") << QByteArray("uno\rdue\r") << Encoding::Utf8 << LineBreak::Cr;
    // One break of each kind; the expected answer is the kind that comes first.
    QTest::newRow("mixed") << QByteArray("uno\ndue\r\ntre\r") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("utf8") << QByteArray("perché così \xE2\x82\xAC \xF0\x9F\x98\x80\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBFperch\xC3\xA9\n") << Encoding::Utf8WithBom << LineBreak::Lf;
    QTest::newRow("bom only") << QByteArray("\xEF\xBB\xBF") << Encoding::Utf8WithBom << LineBreak::CrLf;
    QTest::newRow("1252") << QByteArray("perch\xE9 \x80 \x93virgolette\x94\r\n") << Encoding::Windows1252 << LineBreak::CrLf;
    QTest::newRow("1252 every byte") << every1252Byte << Encoding::Windows1252 << LineBreak::Lf;
    QTest::newRow("1252 undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D") << Encoding::Windows1252 << LineBreak::CrLf;
    // E9 on its own is not valid UTF-8, so the mark before it no longer counts and its three bytes
    // are kept as Windows-1252 characters.
    QTest::newRow("bom then 1252") << QByteArray("\xEF\xBB\xBF\xE9") << Encoding::Windows1252 << LineBreak::CrLf;
    // The length is given because QByteArray would otherwise stop at the NUL.
    QTest::newRow("nul byte") << QByteArray("a\0b\r\n", 5) << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("utf16 le") << utf16(sampleText, false) << Encoding::Utf16LE << LineBreak::CrLf;
    QTest::newRow("utf16 be") << utf16(sampleText, true) << Encoding::Utf16BE << LineBreak::CrLf;
    QTest::newRow("utf16 le lf") << utf16(QStringLiteral("a\nb"), false) << Encoding::Utf16LE << LineBreak::Lf;
    QTest::newRow("utf16 bom only") << QByteArray("\xFF\xFE") << Encoding::Utf16LE << LineBreak::CrLf;
    // The helper writes the first mark; the second belongs to the text and must not be swallowed
    // with it.
    QTest::newRow("utf16 two boms") << utf16(QStringLiteral("\uFEFFx"), true) << Encoding::Utf16BE << LineBreak::CrLf;
    // Not UTF-16 after all: every byte still comes back.
    QTest::newRow("utf16 odd length") << QByteArray("\xFF\xFE<\0P", 5) << Encoding::Windows1252 << LineBreak::CrLf;
    // The bytes 00 D8 form the high surrogate D800, but "<" follows where a low surrogate is
    // needed.
    QTest::newRow("utf16 lone surrogate") << QByteArray("\xFF\xFE\x00\xD8<\0", 6) << Encoding::Windows1252 << LineBreak::CrLf;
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
    // encode() may return nothing, so this has to pass before the result is dereferenced.
    QVERIFY(encoded);
    QCOMPARE(*encoded, file);
}

void TextCodecTest::windows1252Text()
{
    // Byte 81 has no character in Windows-1252 and becomes U+0081, which keeps it recoverable.
    const Decoded decoded = decode(QByteArray("\x80 caff\xE8 \x9C \x81"));
    QCOMPARE(QString::fromUtf8(decoded.utf8), QStringLiteral("€ caffè œ \u0081"));
}

void TextCodecTest::utf16Text_data()
{
    QTest::addColumn<bool>("bigEndian");
    QTest::newRow("little endian") << false;
    QTest::newRow("big endian") << true;
}

void TextCodecTest::utf16Text()
{
    QFETCH(bool, bigEndian);
    const Decoded decoded = decode(utf16(sampleText, bigEndian));
    QCOMPARE(QString::fromUtf8(decoded.utf8), sampleText);
    // A character typed in the editor is written in the file's own encoding.
    const auto encoded = encode(decoded.utf8 + "\xC5\x82", decoded.encoding);
    QVERIFY(encoded);
    // The added letter is U+0142, so the little endian file ends in 42 01.
    QCOMPARE(*encoded, utf16(sampleText + u'ł', bigEndian));
}

void TextCodecTest::binary_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("binary");
    QTest::newRow("text") << QByteArray("<P>testo</P>\r\n") << false;
    QTest::newRow("nul in utf8") << QByteArray("<P>\0</P>", 8) << true;
    QTest::newRow("nul in 1252") << QByteArray("\xE8\0\x01\xFF", 4) << true;
    QTest::newRow("utf16 without bom") << QByteArray("<\0P\0>\0", 6) << true;
    QTest::newRow("utf16 with bom") << utf16(QStringLiteral("<P>"), false) << false;
    // The NUL in the sample text does not make it binary, because the byte order mark already
    // identified the file as UTF-16.
    QTest::newRow("utf16 holding nul") << utf16(sampleText, true) << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void TextCodecTest::binary()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, binary);
    QCOMPARE(looksBinary(decode(file)), binary);
}

void TextCodecTest::unencodable()
{
    QVERIFY(!encode(QByteArray("\xC5\x82"), Encoding::Windows1252));            // ł
    QVERIFY(!encode(QByteArray("\xF0\x9F\x98\x80"), Encoding::Windows1252));    // an emoji
    // The counterpart to the two refusals: the euro sign does exist in Windows-1252, as the single
    // byte 80.
    QCOMPARE(*encode(QByteArray("\xE2\x82\xAC"), Encoding::Windows1252), QByteArray("\x80"));
}

// The codec works on plain bytes and strings, so no application object is created.
QTEST_APPLESS_MAIN(TextCodecTest)
#include "tst_textcodec.moc"
