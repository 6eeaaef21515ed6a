// The addresses of local pages in the previews: each an origin of its own, each still its file.

#include "localpagescheme.h"
#include "unitsupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

class LocalPageSchemeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void addresses();
    void typesWithoutTheDesktopsDatabase_data();
    void typesWithoutTheDesktopsDatabase();
    void onlyRegularFilesAreServed();
};

void LocalPageSchemeTest::initTestCase()
{
    // A desktop whose MIME database cannot be found: the data folders name nothing there.
    qputenv("XDG_DATA_DIRS", QByteArrayLiteral("/nonexistent-data-dir"));
    qputenv("XDG_DATA_HOME", QByteArrayLiteral("/nonexistent-data-home"));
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

void LocalPageSchemeTest::typesWithoutTheDesktopsDatabase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("page") << "pagina.htm" << QByteArray("text/html");
    QTest::newRow("page, long suffix") << "Pagina.HTML" << QByteArray("text/html");
    QTest::newRow("style sheet") << "stile.css" << QByteArray("text/css");
    QTest::newRow("script") << "codice.js" << QByteArray("text/javascript");
    QTest::newRow("picture") << "logo.png" << QByteArray("image/png");
    QTest::newRow("drawing") << "logo.svg" << QByteArray("image/svg+xml");
    QTest::newRow("unknown") << "dati.xyz" << QByteArray("application/octet-stream");
}

void LocalPageSchemeTest::typesWithoutTheDesktopsDatabase()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, type);
    QCOMPARE(LocalPageScheme::contentType(name), type);
}

void LocalPageSchemeTest::onlyRegularFilesAreServed()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString page = folder.filePath(QStringLiteral("pagina.htm"));
    QFile written(page);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write("<P>ciao</P>");
    written.close();
    QObject owner;
    QIODevice *served = LocalPageScheme::openFile(page, &owner);
    QVERIFY(served);
    QCOMPARE(served->readAll(), QByteArray("<P>ciao</P>"));

    // A named pipe with no writer would hold up the opening; a device would never end.
    const QString pipe = folder.filePath(QStringLiteral("tubo.htm"));
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QVERIFY(!LocalPageScheme::openFile(pipe, &owner));
    QVERIFY(!LocalPageScheme::openFile(QStringLiteral("/dev/zero"), &owner));
    QVERIFY(!LocalPageScheme::openFile(folder.path(), &owner));
    QVERIFY(!LocalPageScheme::openFile(folder.filePath(QStringLiteral("manca.htm")), &owner));
}

QTEST_MAIN(LocalPageSchemeTest)
#include "tst_localpagescheme.moc"
