/*
 * Checks the storage below the dialogs: small settings files that hold one value each, the atomic
 * writing of files, and the parsing of a font size. Reads give an optional value and writes an
 * optional error text, so an empty optional means "nothing usable" from a read and "success" from
 * a write. The editor options, the startup session and the recent files list are tested along with
 * them against odd files left in their place. All tests work in a temporary configuration whose
 * settings folder is removed before each of them.
 */
#include "atomicfile.h"
#include "editoroptions.h"
#include "recentfiles.h"
#include "settingsfile.h"
#include "startupsession.h"
#include "unitsupport.h"

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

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
    void oddFilesInTheirPlace_data();
    void oddFilesInTheirPlace();
    void atomicWriteLeavesOddTargetsAlone();
    void fontSize_data();
    void fontSize();

private:
    // Keeps the temporary folders alive until the test object is destroyed.
    std::unique_ptr<QTemporaryDir> config;
};

void SettingsFilesTest::initTestCase()
{
    config = TestSupport::isolateFolders();
}

void SettingsFilesTest::init()
{
    // The folder itself goes, not just its files: a test that places files by hand has to create
    // it first, while writeThenRead relies on the write to do so.
    QDir(SettingsFiles::folder()).removeRecursively();
}

void SettingsFilesTest::writeThenRead_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("font") << QStringLiteral("MS Sans Serif");
    // An empty value is still a value: the read must return an empty string, not the nullopt of a
    // missing file.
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
    // Compares raw bytes, so nothing may be added, not even a final line break; the accented
    // letters are stored as UTF-8.
    QCOMPARE(TestSupport::readBytes(SettingsFiles::path(SettingsFiles::explorerFile)), value.toUtf8());
    QCOMPARE(SettingsFiles::read(SettingsFiles::explorerFile), std::optional<QString>(value));
}

void SettingsFilesTest::missingAndUnreadable()
{
    QCOMPARE(SettingsFiles::read(SettingsFiles::fontNameFile), std::nullopt);
    // mkpath creates a folder with the file's name, and any parents it needs, so the path exists
    // but cannot be read as a file.
    QDir().mkpath(SettingsFiles::path(SettingsFiles::fontNameFile));   // a folder in its place
    QCOMPARE(SettingsFiles::read(SettingsFiles::fontNameFile), std::nullopt);
    // A hand-edited file keeps its value without the final line break.
    QDir().mkpath(SettingsFiles::folder());
    TestSupport::writeBytes(SettingsFiles::path(SettingsFiles::fontSizeFile), "10\r\n");
    QCOMPARE(SettingsFiles::read(SettingsFiles::fontSizeFile), std::optional<QString>(QStringLiteral("10")));
    // A lone E8 byte at the end is not valid UTF-8, but it is è in Latin-1; the read must fall
    // back to that instead of losing the letter.
    TestSupport::writeBytes(SettingsFiles::path(SettingsFiles::navigatorFile), "/opt/nav\xE8");
    QCOMPARE(SettingsFiles::read(SettingsFiles::navigatorFile), std::optional<QString>(QStringLiteral("/opt/navè")));
}

void SettingsFilesTest::unwritableFolder()
{
    QDir().mkpath(SettingsFiles::path(SettingsFiles::fontNameFile));
    const auto error = SettingsFiles::write(SettingsFiles::fontNameFile, QStringLiteral("Arial"));
    // The check stops the test before the error is dereferenced, should the write have reported
    // success.
    QVERIFY(error);
    QCOMPARE(*error, QStringLiteral("Impossibile salvare le impostazioni:\n") + SettingsFiles::path(SettingsFiles::fontNameFile)
                         + u"\n\nIl percorso indica una cartella, non un file.");
}

void SettingsFilesTest::oddFilesInTheirPlace_data()
{
    // What another program may leave where a settings file should be: a named pipe nobody
    // writes to, which would make a read wait for ever, or a link to one elsewhere.
    QTest::addColumn<bool>("linked");
    QTest::newRow("named pipe") << false;
    QTest::newRow("link to a named pipe") << true;
}

void SettingsFilesTest::oddFilesInTheirPlace()
{
    QFETCH(bool, linked);
    // mkfifo and link create no folders, so the parent has to exist first.
    QDir().mkpath(SettingsFiles::folder());
    QTemporaryDir elsewhere;
    const QStringList paths{SettingsFiles::path(SettingsFiles::fontNameFile), EditorOptions::path(), StartupSession::path(),
                            RecentFiles::defaultStorePath()};
    QStringList pipes;
    for (const QString &path : paths) {
        // Without a link the pipe stands at the settings path itself. With one, it gets the same
        // file name in the other folder and the settings path only points to it.
        const QString pipe = linked ? elsewhere.filePath(QFileInfo(path).fileName()) : path;
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (linked) {
            QVERIFY(QFile::link(pipe, path));
            pipes << pipe;
        }
    }
    // A read that waits is the fault; the alarm turns it into a failure.
    std::signal(SIGALRM, [](int) { std::_Exit(3); });
    ::alarm(20);
    // Opening a pipe for reading normally waits for a writer. The alarm covers everything up to
    // alarm(0): after 20 seconds the process ends with status 3. The reads here must act as if the
    // files were missing: no font, default tab width, no reopening and empty lists.
    QCOMPARE(SettingsFiles::read(SettingsFiles::fontNameFile), std::nullopt);
    const EditorOptions options = EditorOptions::load();
    QCOMPARE(options.tabWidth, EditorOptions().tabWidth);
    QVERIFY(!StartupSession::reopens());
    QVERIFY(StartupSession::documents().isEmpty());
    QVERIFY(RecentFiles(RecentFiles::defaultStorePath()).paths().isEmpty());
    // Written over, the odd file gives way to the settings; what a link led to stays as it was.
    QCOMPARE(StartupSession::setReopens(true), std::nullopt);
    QVERIFY(StartupSession::reopens());
    // A separate object does the reading, so the page has to pass through the file and not just
    // through memory.
    RecentFiles(RecentFiles::defaultStorePath()).add(QStringLiteral("/tmp/pagina.htm"));
    QCOMPARE(RecentFiles(RecentFiles::defaultStorePath()).paths(), QStringList{QStringLiteral("/tmp/pagina.htm")});
    QCOMPARE(SettingsFiles::write(SettingsFiles::fontNameFile, QStringLiteral("Arial")), std::nullopt);
    QCOMPARE(SettingsFiles::read(SettingsFiles::fontNameFile), std::optional<QString>(QStringLiteral("Arial")));
    EditorOptions wider;
    wider.tabWidth = 8;
    QCOMPARE(wider.save(), std::nullopt);
    QCOMPARE(EditorOptions::load().tabWidth, 8);
    ::alarm(0);
    // The list is empty in the row without links, where the pipes stood at the settings paths and
    // have been replaced by now.
    for (const QString &pipe : std::as_const(pipes)) {
        struct stat info {};
        // lstat does not follow links, so it reports what stands at this path: it must still be
        // the pipe.
        QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &info), 0);
        QVERIFY2(S_ISFIFO(info.st_mode), qPrintable(pipe));
    }
}

// An atomic write puts a new file in the old one's place: at the end of a link, only a regular
// file is replaced, never a named pipe or a device.
void SettingsFilesTest::atomicWriteLeavesOddTargetsAlone()
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("tubo"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString link = dir.filePath(QStringLiteral("collegamento"));
    QVERIFY(QFile::link(pipe, link));
    // The refusal must be the same for the pipe itself and for the link that leads to it.
    for (const QString &path : {pipe, link}) {
        const std::optional<QString> reason = AtomicFile::write(path, "testo");
        QVERIFY(reason);
        QVERIFY2(reason->contains(QStringLiteral("Non è un file normale")), qPrintable(*reason));
    }
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(pipe).constData(), &info), 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    // A link to a regular file keeps leading to it, with the new text.
    const QString page = dir.filePath(QStringLiteral("pagina.htm"));
    TestSupport::writeBytes(page, "vecchio");
    const QString pageLink = dir.filePath(QStringLiteral("pagina-collegata.htm"));
    QVERIFY(QFile::link(page, pageLink));
    // Renaming a new file onto the link would replace the link and leave the old text in the page,
    // so the write has to go to the link's target. The two checks below cover both halves: new
    // text in the page, link still a link.
    QCOMPARE(AtomicFile::write(pageLink, "nuovo"), std::nullopt);
    QCOMPARE(TestSupport::readBytes(page), QByteArray("nuovo"));
    QVERIFY(QFileInfo(pageLink).isSymLink());
}

void SettingsFilesTest::fontSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("points");   // 0: not a size
    QTest::newRow("8") << QStringLiteral("8") << 8.0;
    QTest::newRow("fraction dot") << QStringLiteral("10.5") << 10.5;
    // Comma and dot are both accepted as decimal sign: "10,5" and "10.5" give the same 10.5.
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
    // A refused text gives no value and is turned into 0 here to match the table: "otto" gives
    // nullopt, hence 0.0. No valid size can be confused with it, since 0 itself is refused.
    QCOMPARE(size.value_or(0.0), points);
}

QTEST_MAIN(SettingsFilesTest)
#include "tst_settingsfiles.moc"
