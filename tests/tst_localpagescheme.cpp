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
}

QTEST_MAIN(LocalPageSchemeTest)
#include "tst_localpagescheme.moc"
