/*
 * Saves and loads the editor's layout options through a real settings file and checks what comes
 * back. The configuration is redirected once for the whole run, and the settings folder is deleted
 * before each test and each data row, so a load sees only what that row wrote. The tests cover a
 * load without a file, a full round trip, files with unusable contents, and a save that has
 * nowhere to go.
 */
#include "editoroptions.h"
#include "settingsfile.h"
#include "testsupport.h"

#include <QSettings>

// The editor's layout choices kept beside the settings files.
class EditorOptionsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void defaultsWithoutAFile();
    void roundTrip_data();
    void roundTrip();
    void unusableValuesGiveTheDefaults_data();
    void unusableValuesGiveTheDefaults();
    void unwritableFolderIsReported();

private:
    // QTemporaryDir deletes its directory when destroyed, so it is held here until the last test
    // has run.
    std::unique_ptr<QTemporaryDir> config;
};

void EditorOptionsTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void EditorOptionsTest::init()
{
    // Qt Test calls this before each data row too, so a file left by one row can't supply values
    // to the next.
    QDir(SettingsFiles::folder()).removeRecursively();
}

void EditorOptionsTest::defaultsWithoutAFile()
{
    // What the editor does when nobody has chosen: a tab is a tab, eight columns wide, lines
    // are not wrapped and nothing folds.
    const EditorOptions options = EditorOptions::load();
    QCOMPARE(options.tabWidth, 8);
    QVERIFY(options.indentWithTabs);
    QVERIFY(!options.wordWrap);
    QVERIFY(!options.folding);
    // Loading only reads: it must not leave a file of defaults behind.
    QVERIFY(!QFile::exists(EditorOptions::path()));
}

void EditorOptionsTest::roundTrip_data()
{
    QTest::addColumn<int>("tabWidth");
    QTest::addColumn<bool>("indentWithTabs");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<bool>("folding");
    QTest::newRow("spaces, 2") << 2 << false << false << true;
    QTest::newRow("spaces, 4, wrapped") << 4 << false << true << true;
    QTest::newRow("tabs, 3, no folding") << 3 << true << true << false;
    // Both ends of the range are themselves valid: the greatest width and 1 must come back as
    // saved, not be replaced by 8.
    QTest::newRow("widest") << EditorOptions::maxTabWidth << true << false << false;
    QTest::newRow("narrowest") << 1 << false << true << false;
}

void EditorOptionsTest::roundTrip()
{
    QFETCH(int, tabWidth);
    QFETCH(bool, indentWithTabs);
    QFETCH(bool, wordWrap);
    QFETCH(bool, folding);
    EditorOptions options;
    options.tabWidth = tabWidth;
    options.indentWithTabs = indentWithTabs;
    options.wordWrap = wordWrap;
    options.folding = folding;
    QCOMPARE(options.save(), std::nullopt);
    // A field that was not stored would come back as its default, and each of the four has a row
    // that differs from it, such as width 2 against 8.
    QCOMPARE(EditorOptions::load(), options);
    QCOMPARE(QFileInfo(EditorOptions::path()).dir().absolutePath(), QDir(SettingsFiles::folder()).absolutePath());
    // Kept apart from the four one-value files, which stay as they were.
    for (const QLatin1StringView file : {SettingsFiles::fontNameFile, SettingsFiles::fontSizeFile,
                                         SettingsFiles::explorerFile, SettingsFiles::navigatorFile})
        QVERIFY(!QFile::exists(SettingsFiles::path(file)));
}

void EditorOptionsTest::unusableValuesGiveTheDefaults_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("zero width") << QByteArray("[General]\nlarghezzaTabulazione=0\n");
    QTest::newRow("negative width") << QByteArray("[General]\nlarghezzaTabulazione=-4\n");
    QTest::newRow("too wide") << QByteArray("[General]\nlarghezzaTabulazione=400\n");
    QTest::newRow("not a number") << QByteArray("[General]\nlarghezzaTabulazione=otto\n");
    QTest::newRow("not an ini file") << QByteArray("\x01\x02\xff garbage");
}

void EditorOptionsTest::unusableValuesGiveTheDefaults()
{
    QFETCH(QByteArray, file);
    // init() has removed the folder, and writing a file does not create its parent.
    QDir().mkpath(SettingsFiles::folder());
    TestSupport::writeBytes(EditorOptions::path(), file);
    QCOMPARE(EditorOptions::load(), EditorOptions{});
}

void EditorOptionsTest::unwritableFolderIsReported()
{
    // A file where the configuration folder should be: nothing can be written under it.
    QDir().mkpath(QFileInfo(SettingsFiles::folder()).path());
    TestSupport::writeBytes(SettingsFiles::folder(), "not a folder");
    EditorOptions options;
    options.tabWidth = 2;
    const std::optional<QString> error = options.save();
    QVERIFY(error);
    QVERIFY2(error->contains(QDir::toNativeSeparators(EditorOptions::path())), qPrintable(*error));
    // init() removes directories, not a plain file of that name, so it is taken away here.
    QFile::remove(SettingsFiles::folder());
}

QTEST_MAIN(EditorOptionsTest)
#include "tst_editoroptions.moc"
