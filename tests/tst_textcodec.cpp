/*
 * Checks the way from a file's bytes to UTF-8 text and back. decode works out the encoding and the
 * kind of line break, and encode writes the text in a given encoding, so the two together must
 * return the same bytes, byte order mark included. decodeAs takes the encoding from the caller and
 * can fail, and firstUnencodable tells where encode would fail. The tests share only the sample
 * text and the helper that builds UTF-16 bytes without using the codec.
 */
#include "textcodec.h"

#include <QTest>

using namespace TextCodec;

namespace {

// The UTF-16 bytes of text, byte order mark first, written out by hand.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (const QChar unit : text) {
        // A character beyond U+FFFF is already two units in a QString, so going unit by unit
        // writes its surrogate pair in the right order. For é, U+00E9, high is 00 and low is E9:
        // big endian gives 00 E9, little endian E9 00.
        const char high = char(unit.unicode() >> 8);
        const char low = char(unit.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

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
    void firstUnencodableCharacter_data();
    void firstUnencodableCharacter();
    void decodedAsChosen_data();
    void decodedAsChosen();
};

void TextCodecTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Encoding>("encoding");
    QTest::addColumn<LineBreak>("lineBreak");

    QByteArray every1252Byte;
    // Byte 0 is left out. From 0x80 on the run is not valid UTF-8, which leads to Windows-1252,
    // and byte 0x0A comes before 0x0D, so the first line break in it is an LF.
    for (int b = 1; b < 256; ++b)
        every1252Byte.append(char(b));

    // A file with no line break at all is expected to report CR LF, here and in the other rows
    // without one.
    QTest::newRow("empty") << QByteArray() << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("crlf") << QByteArray("<P>uno</P>\r\n<P>due</P>\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("lf") << QByteArray("<P>uno</P>\n<P>due</P>\n") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("cr") << QByteArray("uno\rdue\r") << Encoding::Utf8 << LineBreak::Cr;
    // Each kind of break occurs once and the first is reported. encode is not told the line break,
    // so the mixture has to survive in the text itself.
    QTest::newRow("mixed") << QByteArray("uno\ndue\r\ntre\r") << Encoding::Utf8 << LineBreak::Lf;
    QTest::newRow("utf8") << QByteArray("perché così \xE2\x82\xAC \xF0\x9F\x98\x80\r\n") << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBFperch\xC3\xA9\n") << Encoding::Utf8WithBom << LineBreak::Lf;
    QTest::newRow("bom only") << QByteArray("\xEF\xBB\xBF") << Encoding::Utf8WithBom << LineBreak::CrLf;
    QTest::newRow("1252") << QByteArray("perch\xE9 \x80 \x93virgolette\x94\r\n") << Encoding::Windows1252 << LineBreak::CrLf;
    QTest::newRow("1252 every byte") << every1252Byte << Encoding::Windows1252 << LineBreak::Lf;
    QTest::newRow("1252 undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D") << Encoding::Windows1252 << LineBreak::CrLf;
    // The lone E9 makes the whole file invalid as UTF-8 in spite of the mark, so the three bytes
    // of the mark are read as Windows-1252 characters and must be written back as such.
    QTest::newRow("bom then 1252") << QByteArray("\xEF\xBB\xBF\xE9") << Encoding::Windows1252 << LineBreak::CrLf;
    // The length is given because a literal passed without one ends at its first NUL.
    QTest::newRow("nul byte") << QByteArray("a\0b\r\n", 5) << Encoding::Utf8 << LineBreak::CrLf;
    QTest::newRow("utf16 le") << utf16(sampleText, false) << Encoding::Utf16LE << LineBreak::CrLf;
    QTest::newRow("utf16 be") << utf16(sampleText, true) << Encoding::Utf16BE << LineBreak::CrLf;
    QTest::newRow("utf16 le lf") << utf16(QStringLiteral("a\nb"), false) << Encoding::Utf16LE << LineBreak::Lf;
    QTest::newRow("utf16 bom only") << QByteArray("\xFF\xFE") << Encoding::Utf16LE << LineBreak::CrLf;
    // The helper adds a mark of its own before the one in the text. Only the first is a mark; the
    // second is a character that has to survive.
    QTest::newRow("utf16 two boms") << utf16(QStringLiteral("\uFEFFx"), true) << Encoding::Utf16BE << LineBreak::CrLf;
    // Not UTF-16 after all: every byte still comes back.
    QTest::newRow("utf16 odd length") << QByteArray("\xFF\xFE<\0P", 5) << Encoding::Windows1252 << LineBreak::CrLf;
    // After the mark, 00 D8 is the high surrogate D800, and the < behind it is no low surrogate.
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
    // The text is UTF-8 whatever the file was, so this must hold for the Windows-1252 and UTF-16
    // rows too.
    QVERIFY(QByteArrayView(decoded.utf8).isValidUtf8());
    const auto encoded = encode(decoded.utf8, decoded.encoding);
    QVERIFY(encoded);
    QCOMPARE(*encoded, file);
}

void TextCodecTest::windows1252Text()
{
    const Decoded decoded = decode(QByteArray("\x80 caff\xE8 \x9C \x81"));
    // Byte 81 has no character in Windows-1252. It becomes the control character of the same
    // number, U+0081, which lets it be written back.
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
    // The helper puts one mark at the front, so this also fails if encode leaves the mark out or
    // writes it twice.
    QCOMPARE(*encoded, utf16(sampleText + u'ł', bigEndian));
}

void TextCodecTest::binary_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("binary");
    QTest::newRow("text") << QByteArray("<P>testo</P>\r\n") << false;
    QTest::newRow("nul in utf8") << QByteArray("<P>\0</P>", 8) << true;
    QTest::newRow("nul in 1252") << QByteArray("\xE8\0\x01\xFF", 4) << true;
    // Without a mark these bytes are not taken for UTF-16, and the zero halves of the units count
    // as NULs. With a mark, as in the rows below, even a real NUL does not make the file binary.
    QTest::newRow("utf16 without bom") << QByteArray("<\0P\0>\0", 6) << true;
    QTest::newRow("utf16 with bom") << utf16(QStringLiteral("<P>"), false) << false;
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
    QCOMPARE(*encode(QByteArray("\xE2\x82\xAC"), Encoding::Windows1252), QByteArray("\x80"));
}

void TextCodecTest::firstUnencodableCharacter_data()
{
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<int>("encoding");
    // The offset counts bytes of the UTF-8 text, not characters, and the line counts from 1.
    QTest::addColumn<qsizetype>("offset");   // -1: every character can be written
    QTest::addColumn<uint>("character");
    QTest::addColumn<qsizetype>("line");
    const int cp1252 = int(Encoding::Windows1252);
    QTest::newRow("all of it fits") << QByteArray("<P>caff\xC3\xA8 \xE2\x82\xAC</P>") << cp1252 << qsizetype(-1) << 0u << qsizetype(0);
    QTest::newRow("first line") << QByteArray("<P>\xC5\x82</P>") << cp1252 << qsizetype(3) << 0x142u << qsizetype(1);
    QTest::newRow("after CR LF and LF") << QByteArray("a\r\nb\nc\xC3\xA8\xC4\x81") << cp1252 << qsizetype(8) << 0x101u << qsizetype(3);
    QTest::newRow("after a CR alone") << QByteArray("a\rb\r\xF0\x9F\x98\x80") << cp1252 << qsizetype(4) << 0x1F600u << qsizetype(3);
    QTest::newRow("UTF-16 writes everything") << QByteArray("\xC5\x82\xF0\x9F\x98\x80") << int(Encoding::Utf16LE) << qsizetype(-1) << 0u << qsizetype(0);
    QTest::newRow("UTF-8 writes everything") << QByteArray("\xC5\x82") << int(Encoding::Utf8WithBom) << qsizetype(-1) << 0u << qsizetype(0);
}

void TextCodecTest::firstUnencodableCharacter()
{
    QFETCH(QByteArray, utf8);
    QFETCH(int, encoding);
    QFETCH(qsizetype, offset);
    QFETCH(uint, character);
    QFETCH(qsizetype, line);
    const std::optional<Unencodable> found = firstUnencodable(utf8, Encoding(encoding));
    QCOMPARE(found.has_value(), offset >= 0);
    // encode must fail exactly when firstUnencodable finds something, so the two cannot drift
    // apart.
    QCOMPARE(encode(utf8, Encoding(encoding)).has_value(), offset < 0);
    if (found) {
        QCOMPARE(found->offset, offset);
        QCOMPARE(uint(found->character), character);
        QCOMPARE(found->line, line);
    }
}

void TextCodecTest::decodedAsChosen_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<int>("lineBreak");
    const int lf = int(LineBreak::Lf), crlf = int(LineBreak::CrLf);
    // Every byte is taken as a character of its own: C3 becomes Ã, which is C3 83 in UTF-8, and A8
    // becomes ¨, which is C2 A8.
    QTest::newRow("UTF-8 read as Windows-1252") << QByteArray("caff\xC3\xA8\n") << int(Encoding::Windows1252) << true << QByteArray("caff\xC3\x83\xC2\xA8\n") << lf;
    // The text and line break of a row that must fail are never compared, as the test returns
    // before them.
    QTest::newRow("Windows-1252 read as UTF-8") << QByteArray("caff\xE8\r\n") << int(Encoding::Utf8) << false << QByteArray() << crlf;
    QTest::newRow("UTF-8, its mark left out") << QByteArray("\xEF\xBB\xBFuno\r\n") << int(Encoding::Utf8) << true << QByteArray("uno\r\n") << crlf;
    QTest::newRow("UTF-8 with BOM, without one") << QByteArray("uno\n") << int(Encoding::Utf8WithBom) << true << QByteArray("uno\n") << lf;
    QTest::newRow("UTF-16 LE without its mark") << QByteArray("u\0n\0\n\0", 6) << int(Encoding::Utf16LE) << true << QByteArray("un\n") << lf;
    QTest::newRow("UTF-16 BE, its mark left out") << QByteArray("\xFE\xFF\0u\0\xE8", 6) << int(Encoding::Utf16BE) << true << QByteArray("u\xC3\xA8") << crlf;
    QTest::newRow("UTF-16 of an odd length") << QByteArray("u\0n") << int(Encoding::Utf16LE) << false << QByteArray() << crlf;
    QTest::newRow("UTF-16 with a lone surrogate") << QByteArray("\0\xD8u\0", 4) << int(Encoding::Utf16LE) << false << QByteArray() << crlf;
}

void TextCodecTest::decodedAsChosen()
{
    QFETCH(QByteArray, file);
    QFETCH(int, encoding);
    QFETCH(bool, decoded);
    QFETCH(QByteArray, utf8);
    QFETCH(int, lineBreak);
    const std::optional<Decoded> result = decodeAs(file, Encoding(encoding));
    QCOMPARE(result.has_value(), decoded);
    if (!result)
        return;
    QCOMPARE(result->utf8, utf8);
    // The result carries the encoding asked for, even where the file's mark says otherwise: UTF-8
    // chosen for a file with a mark stays Utf8, not Utf8WithBom.
    QCOMPARE(int(result->encoding), encoding);
    QCOMPARE(int(result->lineBreak), lineBreak);
}

QTEST_APPLESS_MAIN(TextCodecTest)
#include "tst_textcodec.moc"
