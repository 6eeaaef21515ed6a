#include "document.h"
#include "documenteditor.h"
#include "journalfolder.h"
#include "journalformat.h"
#include "journalkeeper.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "workspace.h"

#include <QDirIterator>
#include <QMap>
#include <QScopeGuard>

#include <sys/stat.h>
#include <unistd.h>

using TestSupport::ModalAnswers;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Everything under folder, links not followed: each entry's kind, mode and bytes or target.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        QByteArray entry = QByteArray::number(status.st_mode, 8) + ' ' + QByteArray::number(status.st_uid) + ' ';
        if (S_ISLNK(status.st_mode))
            entry += QFile::encodeName(QFileInfo(path).symLinkTarget());
        else if (S_ISREG(status.st_mode))
            entry += readBytes(path);
        entries.insert(path.mid(folder.size()), entry);
    }
    return entries;
}

// A folder of the user's with files and subfolders, the kind a link could point to.
void fillVictim(const QString &folder)
{
    QDir().mkpath(folder + QStringLiteral("/lettere/vecchie"));
    writeBytes(folder + QStringLiteral("/tesi.htm"), "<P>capitolo uno</P>\n");
    writeBytes(folder + QStringLiteral("/lettere/nonna.txt"), "Cara nonna,\n");
    writeBytes(folder + QStringLiteral("/lettere/vecchie/1999.txt"), QByteArray(3000, 'v'));
    // Named as the program names its own things, in case a link leads there.
    QDir().mkpath(folder + QStringLiteral("/4244-abcdef01"));
    writeBytes(folder + QStringLiteral("/4244-abcdef01/000001.journal"), "non un diario");
}

QByteArray journalWith(const QByteArray &text)
{
    return JournalFormat::header() + JournalFormat::documentRecord({})
         + JournalFormat::textRecord(text);
}

// Collects what the program says on standard error while it lives.
struct ErrorOutput
{
    ErrorOutput()
    {
        said().clear();
        previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            said() << text;
        });
    }
    ~ErrorOutput() { qInstallMessageHandler(previous); }
    static QStringList &said()
    {
        static QStringList lines;
        return lines;
    }
    int mentions(const QString &what) const
    {
        int count = 0;
        for (const QString &line : said())
            count += line.contains(what) ? 1 : 0;
        return count;
    }
    QtMessageHandler previous;
};

} // namespace

class RecoveryFolderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void onlyItsOwnFoldersGo_data();
    void onlyItsOwnFoldersGo();
    void foldersAndJournalsAreTheUsersOnly_data();
    void foldersAndJournalsAreTheUsersOnly();
    void linkPlantedAfterTheCheckLeadsNowhere();

private:
    // A start of the program and a quit, with some typing in between.
    void startTypeAndQuit();

    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<QTemporaryDir> place;   // the data folder and the user's other folders
    QString data;
    QString victim;
};

void RecoveryFolderTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void RecoveryFolderTest::init()
{
    place = std::make_unique<QTemporaryDir>();
    data = place->filePath(QStringLiteral("data"));
    victim = place->filePath(QStringLiteral("Documenti"));
    qputenv("XDG_DATA_HOME", data.toUtf8());
    fillVictim(victim);
}

void RecoveryFolderTest::cleanup()
{
    place.reset();
}

void RecoveryFolderTest::startTypeAndQuit()
{
    ModalAnswers answers;
    {
        MainWindow window;
        window.setEndOfProgram([] {});
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.offerRecovery();
        QTest::keyClicks(window.workspace()->codice(1)->focusProxy(), QStringLiteral("<P>testo"));
        window.journalKeeper()->waitUntilWritten();
    }
    QCOMPARE(answers.unexpected, QStringList());
}

void RecoveryFolderTest::onlyItsOwnFoldersGo_data()
{
    // What is planted, by name, in the recovery folder: "link" a link to the user's folder,
    // "plain" a folder of files, "foreign" a folder named as the program's but another
    // user's, "mixed" a folder of the program's holding what it never writes; "rootlink" makes
    // the recovery folder itself a link, "open" makes it writable by everybody.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("told");   // said once on standard error
    QTest::newRow("link named as a folder of the program") << "link" << "4242-cafebabe" << "4242-cafebabe";
    QTest::newRow("link with another name") << "link" << "Documenti" << "Documenti";
    QTest::newRow("folder of copies") << "plain" << "copia-di-sicurezza" << "copia-di-sicurezza";
    QTest::newRow("folder of another user") << "foreign" << "4243-deadbeef" << "4243-deadbeef";
    QTest::newRow("folder of the program with other things") << "mixed" << "4245-0badcafe" << "4245-0badcafe";
    QTest::newRow("recovery folder is a link") << "rootlink" << "" << "recovery";
    QTest::newRow("recovery folder writable by all") << "open" << "4246-12345678" << "recovery";
}

void RecoveryFolderTest::onlyItsOwnFoldersGo()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, told);

    const QString root = JournalFolder::root();
    QVERIFY(root.startsWith(data));
    QVERIFY(QDir().mkpath(QFileInfo(root).path()));
    if (kind == QLatin1String("rootlink")) {
        QVERIFY(QFile::link(victim, root));
    } else {
        QVERIFY(QDir().mkpath(root));
        const QString planted = root + u'/' + name;
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(victim, planted));
        } else if (kind == QLatin1String("open")) {
            // A folder of the program's own, left by a copy that ended, in a recovery folder
            // anybody could have put things in.
            QVERIFY(QDir().mkpath(planted));
            writeBytes(planted + QStringLiteral("/000001.journal"), journalWith("<P>perso</P>"));
            QVERIFY(::chmod(QFile::encodeName(root).constData(), 0777) == 0);
        } else {
            QVERIFY(QDir().mkpath(planted + QStringLiteral("/sotto")));
            writeBytes(planted + QStringLiteral("/sotto/dati.bin"), QByteArray(100, 'd'));
            writeBytes(planted + QStringLiteral("/appunti.txt"), "appunti\n");
            if (kind == QLatin1String("mixed"))
                QVERIFY(QFile::link(victim + QStringLiteral("/tesi.htm"), planted + QStringLiteral("/000002.journal")));
            if (kind == QLatin1String("foreign")) {
                if (::geteuid() != 0)
                    QSKIP("Only the administrator can give a folder to another user.");
                for (const QString &path : QStringList{planted + QStringLiteral("/sotto/dati.bin"), planted + QStringLiteral("/sotto"),
                                            planted + QStringLiteral("/appunti.txt"), planted})
                    QVERIFY(::lchown(QFile::encodeName(path).constData(), 4321, 4321) == 0);
            }
        }
    }
    const QMap<QString, QByteArray> dataBefore = snapshot(data);
    const QMap<QString, QByteArray> victimBefore = snapshot(victim);
    QVERIFY(victimBefore.size() >= 7);

    ErrorOutput errors;
    startTypeAndQuit();
    startTypeAndQuit();
    QCOMPARE(snapshot(victim), victimBefore);
    QCOMPARE(snapshot(data), dataBefore);
    // Said once a start.
    QCOMPARE(errors.mentions(told), 2);
}

void RecoveryFolderTest::foldersAndJournalsAreTheUsersOnly_data()
{
    QTest::addColumn<int>("mask");
    QTest::newRow("umask 000") << 0;
    QTest::newRow("umask 777") << 0777;
}

void RecoveryFolderTest::foldersAndJournalsAreTheUsersOnly()
{
    QFETCH(int, mask);
    // Nothing of the data folder exists yet: the program makes every folder on the way.
    qputenv("XDG_DATA_HOME", (data + QStringLiteral("/nuova/dati")).toUtf8());
    const mode_t saved = ::umask(mode_t(mask));
    const auto restore = qScopeGuard([saved] { ::umask(saved); });
    QString folder;
    QString journal;
    QStringList made;
    {
        MainWindow window;
        window.show();
        QTest::keyClicks(window.workspace()->codice(1)->focusProxy(), QStringLiteral("<P>testo"));
        window.journalKeeper()->waitUntilWritten();
        folder = window.journalKeeper()->folderPath();
        journal = window.workspace()->document(1).journalPath();
        QVERIFY(!journal.isEmpty());
        for (QString path = folder; path != data; path = QFileInfo(path).path())
            made << path;
        QCOMPARE(made.size(), 5);   // nuova, dati, quillora, recovery and its own
        const auto modeOf = [](const QString &path) {
            struct stat status {};
            return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : mode_t(0);
        };
        for (const QString &path : made)
            QVERIFY2(modeOf(path) == (S_IFDIR | 0700), qPrintable(path));
        for (const QString &path : QStringList{journal, folder + QStringLiteral(".lock")})
            QVERIFY2(modeOf(path) == (S_IFREG | 0600), qPrintable(path));
    }
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".lock")));
}

void RecoveryFolderTest::linkPlantedAfterTheCheckLeadsNowhere()
{
    // A folder left by a copy that ended is taken; then, before it is removed, its name comes
    // to stand for a link to the user's folder. What goes is the folder taken, not what the
    // name now leads to.
    const QString root = JournalFolder::root();
    const QString left = root + QStringLiteral("/4247-facefeed");
    QVERIFY(QDir().mkpath(left));
    writeBytes(left + QStringLiteral("/000001.journal"), journalWith("<P>uno</P>"));
    const QMap<QString, QByteArray> victimBefore = snapshot(victim);

    std::vector<std::unique_ptr<JournalFolder>> taken = JournalFolder::takeAbandoned();
    QCOMPARE(taken.size(), size_t(1));
    QCOMPARE(taken[0]->journals().size(), 1);
    const QString moved = root + QStringLiteral("/spostata");
    QVERIFY(QDir().rename(left, moved));
    QVERIFY(QFile::link(victim, left));
    QCOMPARE(taken[0]->journals().size(), 1);
    taken[0]->remove();
    taken.clear();

    QCOMPARE(snapshot(victim), victimBefore);
    QVERIFY(QFileInfo(left).isSymLink());
    QVERIFY(!QFileInfo::exists(moved + QStringLiteral("/000001.journal")));
}

QTEST_MAIN(RecoveryFolderTest)
#include "tst_recoveryfolder.moc"
