// The addresses of local pages in the previews: each an origin of its own, each still its file.

#include "localpagescheme.h"
#include "testsupport.h"

class LocalPageSchemeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addresses();
};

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

    // Each address made is good for one page, and only those.
    QVERIFY(LocalPageScheme::claim(second));
    QVERIFY(!LocalPageScheme::claim(second));
    QVERIFY(LocalPageScheme::claim(first));
    QUrl chosen = first;
    chosen.setHost(QStringLiteral("scelto"));
    QVERIFY(!LocalPageScheme::claim(chosen));
    QVERIFY(!LocalPageScheme::claim(file));
    const QUrl base = LocalPageScheme::baseUrl(file);
    QVERIFY(LocalPageScheme::isPageUrl(base));
    QCOMPARE(LocalPageScheme::fileUrl(base), file);
    QVERIFY(!LocalPageScheme::claim(base));

    // The file shown under each origin made, whatever path a page's script gives its address.
    QUrl moved = first;
    moved.setPath(QStringLiteral("/altrove/altro.htm"));
    QCOMPARE(LocalPageScheme::pageFile(moved), file.toLocalFile());
    QCOMPARE(LocalPageScheme::pageFile(base), file.toLocalFile());
    QCOMPARE(LocalPageScheme::pageFile(LocalPageScheme::pageUrl(file, LocalPageScheme::Kind::Frame)), file.toLocalFile());
    QCOMPARE(LocalPageScheme::pageFile(chosen), QString());
    QCOMPARE(LocalPageScheme::pageFile(file), QString());
}

QTEST_MAIN(LocalPageSchemeTest)
#include "tst_localpagescheme.moc"
