#include "settingsfile.h"
#include "unitsupport.h"

class SettingsFilesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void writeThenRead_data();
    void writeThenRead();
    void missingAndUnreadable();
    void unwritableFolder();
    void fontSize_data();
    void fontSize();

private:
    std::unique_ptr<QTemporaryDir> config;
};

void SettingsFilesTest::initTestCase()
{
    config = TestSupport::isolateFolders();
}

void SettingsFilesTest::init()
{
    QDir(SettingsFiles::folder()).removeRecursively();
}

void SettingsFilesTest::writeThenRead_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("font") << QStringLiteral("MS Sans Serif");
    QTest::newRow("empty") << QString();
    QTest::newRow("path with spaces") << QStringLiteral("/opt/Il mio browser/bin/browser --nuova-finestra");
    QTest::newRow("accents") << QStringLiteral("/home/nicolò/città");
}

void SettingsFilesTest::writeThenRead()
{
    QFETCH(QString, value);
    QCOMPARE(SettingsFiles::write(SettingsFiles::explorerFile, value), std::nullopt);
    QCOMPARE(SettingsFiles::path(SettingsFiles::explorerFile),
             QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME")) + u"/quillora/zuvexplorer.ini");
    QCOMPARE(TestSupport::readBytes(SettingsFiles::path(SettingsFiles::explorerFile)), value.toUtf8());
    QCOMPARE(SettingsFiles::read(SettingsFiles::explorerFile), std::optional<QString>(value));
}

void SettingsFilesTest::missingAndUnreadable()
{
    QCOMPARE(SettingsFiles::read(SettingsFiles::fontNameFile), std::nullopt);
    QDir().mkpath(SettingsFiles::path(SettingsFiles::fontNameFile));   // a folder in its place
    QCOMPARE(SettingsFiles::read(SettingsFiles::fontNameFile), std::nullopt);
    // A hand-edited file keeps its value without the final line break.
    QDir().mkpath(SettingsFiles::folder());
    TestSupport::writeBytes(SettingsFiles::path(SettingsFiles::fontSizeFile), "10\r\n");
    QCOMPARE(SettingsFiles::read(SettingsFiles::fontSizeFile), std::optional<QString>(QStringLiteral("10")));
    TestSupport::writeBytes(SettingsFiles::path(SettingsFiles::navigatorFile), "/opt/nav\xE8");
    QCOMPARE(SettingsFiles::read(SettingsFiles::navigatorFile), std::optional<QString>(QStringLiteral("/opt/navè")));
}

void SettingsFilesTest::unwritableFolder()
{
    QDir().mkpath(SettingsFiles::path(SettingsFiles::fontNameFile));
    const auto error = SettingsFiles::write(SettingsFiles::fontNameFile, QStringLiteral("Arial"));
    QVERIFY(error);
    QCOMPARE(*error, QStringLiteral("Impossibile salvare le impostazioni:\n") + SettingsFiles::path(SettingsFiles::fontNameFile)
                         + u"\n\nIl percorso indica una cartella, non un file.");
}

void SettingsFilesTest::fontSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");   // 0: not a size
    QTest::newRow("8") << QStringLiteral("8") << 8.0;
    QTest::newRow("fraction dot") << QStringLiteral("10.5") << 10.5;
    QTest::newRow("fraction comma") << QStringLiteral("10,5") << 10.5;
    QTest::newRow("spaces") << QStringLiteral(" 12 ") << 12.0;
    QTest::newRow("zero") << QStringLiteral("0") << 0.0;
    QTest::newRow("negative") << QStringLiteral("-4") << 0.0;
    QTest::newRow("word") << QStringLiteral("otto") << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("infinite") << QStringLiteral("inf") << 0.0;
}

void SettingsFilesTest::fontSize()
{
    QFETCH(QString, text);
    QFETCH(double, points);
    const auto size = SettingsFiles::parseFontSize(text);
    QCOMPARE(size.value_or(0.0), points);
}

QTEST_MAIN(SettingsFilesTest)
#include "tst_settingsfiles.moc"
