// Local pages in the previews get a base in their folder, put where the browser reads it
// first, without changing how the page is laid out.

#include "localpagescheme.h"
#include "testsupport.h"

#include <QStringDecoder>
#include <QStringEncoder>

class LocalPageSchemeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void withBase_data();
    void withBase();
    void withBaseInUtf16_data();
    void withBaseInUtf16();
    void addresses();
};

namespace {
const QUrl folder = QUrl::fromLocalFile(QStringLiteral("/home/utente/sito \"nuovo\"/"));
const QByteArray base = "<base href=\"file:///home/utente/sito%20%22nuovo%22/\">";
} // namespace

void LocalPageSchemeTest::withBase_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QByteArray>("expected");   // @ where the base goes; none: unchanged
    QTest::newRow("head") << QByteArray("<html><head><title>t</title></head>") << QByteArray("<html><head>@<title>t</title></head>");
    QTest::newRow("upper case, link first") << QByteArray("<HTML><HEAD><LINK href=\"a.css\"></HEAD>")
                                           << QByteArray("<HTML><HEAD>@<LINK href=\"a.css\"></HEAD>");
    QTest::newRow("head with attributes") << QByteArray("<!DOCTYPE html><html><head lang=\"it\"><meta charset=\"utf-8\">")
                                         << QByteArray("<!DOCTYPE html><html><head lang=\"it\">@<meta charset=\"utf-8\">");
    QTest::newRow("no head") << QByteArray("<html lang=it><body>x") << QByteArray("<html lang=it>@<body>x");
    QTest::newRow("document type only") << QByteArray("<!DOCTYPE html>\r\n<p>x") << QByteArray("<!DOCTYPE html>@\r\n<p>x");
    QTest::newRow("a header is no head") << QByteArray("<header>h</header><img src=a.png>")
                                        << QByteArray("@<header>h</header><img src=a.png>");
    QTest::newRow("fragment") << QByteArray("<P>perch\xE9</P>") << QByteArray("@<P>perch\xE9</P>");
    QTest::newRow("empty") << QByteArray() << QByteArray("@");
    QTest::newRow("own base") << QByteArray("<head><BASE href=\"http://esempio.it/\"></head>") << QByteArray();
    QTest::newRow("own base, no attributes") << QByteArray("<html><head><base>") << QByteArray();
}

void LocalPageSchemeTest::withBase()
{
    QFETCH(QByteArray, html);
    QFETCH(QByteArray, expected);
    const QByteArray result = LocalPageScheme::withBase(html, folder);
    QCOMPARE(result, expected.isEmpty() ? html : QByteArray(expected).replace("@", base));
}

void LocalPageSchemeTest::withBaseInUtf16_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bom");
    QTest::newRow("little endian") << int(QStringConverter::Utf16LE) << QByteArray("\xFF\xFE");
    QTest::newRow("big endian") << int(QStringConverter::Utf16BE) << QByteArray("\xFE\xFF");
}

void LocalPageSchemeTest::withBaseInUtf16()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, bom);
    const auto as = QStringConverter::Encoding(encoding);
    const QByteArray html = bom + QByteArray(QStringEncoder(as).encode(QStringLiteral("<html><head><title>città</title>")));
    const QByteArray result = LocalPageScheme::withBase(html, folder);
    QVERIFY(result.startsWith(bom));
    QCOMPARE(QString(QStringDecoder(as).decode(result.mid(2))),
             u"<html><head>" + QString::fromLatin1(base) + u"<title>città</title>");
}

void LocalPageSchemeTest::addresses()
{
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/home/utente/perché così.htm"));
    const QUrl first = LocalPageScheme::pageUrl(file);
    const QUrl second = LocalPageScheme::pageUrl(file);
    QVERIFY(LocalPageScheme::isPageUrl(first));
    QVERIFY(!LocalPageScheme::isPageUrl(file));
    QCOMPARE(first.scheme(), QStringLiteral("quillora-page"));
    QVERIFY(first.host() != second.host());   // each page an origin of its own
    QCOMPARE(first.path(), file.path());
    QCOMPARE(LocalPageScheme::fileUrl(first), file);
    QCOMPARE(LocalPageScheme::fileUrl(second), file);
}

QTEST_MAIN(LocalPageSchemeTest)
#include "tst_localpagescheme.moc"
