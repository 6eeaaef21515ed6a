#include "documenteditor.h"
#include "mainwindow.h"
#include "settingsfile.h"
#include "startupsession.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <sys/stat.h>

using TestSupport::ModalAnswers;

// "Riapri i documenti all'avvio" through the real window: the pages open when the program last
// ended normally come back at the next start, as files named on the command line do; the
// switch off, or a session that names files gone since, and a switch that cannot be stored.
class StartupSessionTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void switchIsInTheFileMenuAndOffAtFirst();
    void pagesOfTheLastNormalEndReopen_data();
    void pagesOfTheLastNormalEndReopen();
    void anAbnormalEndLeavesTheLastSession();
    void missingFilesAreListedInOneMessage();
    void switchedOffNothingReopens();
    void switchThatCannotBeStoredStaysOff();

private:
    QAction *sessionSwitch() const
    {
        return window->findChild<QAction *>(QStringLiteral("reopensession"));
    }
    // A new start of the program: a fresh window, shown through the splash, handed files as
    // main() hands it those of the command line. The documents' folder stays.
    void restart(const QStringList &commandLine = {})
    {
        startWindow();
        window->openAtStartUp(commandLine);
    }
    void startWindow()
    {
        window.reset();
        window = std::make_unique<MainWindow>();
        window->setEndOfProgram([] {});
        StartupWindow startup;
        startup.run(*window);
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    // Ends the program normally, through "Esci", with nothing to save.
    void exitNormally()
    {
        ModalAnswers answers;
        trigger("exit");
        QCOMPARE(answers.unexpected, QStringList());
    }
    QStringList openedCaptions() const
    {
        QStringList captions;
        for (int slot = 1; slot <= workspace()->docCount(); ++slot)
            captions << workspace()->caption(slot);
        return captions;
    }
    std::unique_ptr<QTemporaryDir> config;
};

void StartupSessionTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
    QVERIFY(StartupSession::path().startsWith(SettingsFiles::folder()));
}

void StartupSessionTest::init()
{
    QFile::remove(StartupSession::path());
    openWindow(Start::ThroughSplash);
}

void StartupSessionTest::cleanup()
{
    closeWindow();
    ::chmod(QFile::encodeName(SettingsFiles::folder()).constData(), 0755);
}

void StartupSessionTest::switchIsInTheFileMenuAndOffAtFirst()
{
    QAction *item = sessionSwitch();
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Riapri i documenti all'avvio"));
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    auto *fileMenu = window->menuBar()->findChild<QMenu *>(QStringLiteral("file"));
    QVERIFY(fileMenu);
    QVERIFY(fileMenu->actions().contains(item));

    // Off at first: the pages of a normal end do not come back.
    openAndSelect(QStringLiteral("uno.htm"), "<P>uno</P>");
    exitNormally();
    restart();
    QCOMPARE(openedCaptions(), QStringList{QStringLiteral("Nuovo documento")});
    QVERIFY(!sessionSwitch()->isChecked());
}

void StartupSessionTest::pagesOfTheLastNormalEndReopen_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("commandLine");
    QTest::newRow("Esci") << QStringLiteral("exit") << QStringList{};
    QTest::newRow("window closed") << QStringLiteral("close") << QStringList{};
    QTest::newRow("with a file on the command line") << QStringLiteral("exit") << QStringList{"riga.htm"};
    QTest::newRow("a page of the session on the command line") << QStringLiteral("exit") << QStringList{"due.htm"};
}

void StartupSessionTest::pagesOfTheLastNormalEndReopen()
{
    QFETCH(QString, end);
    QFETCH(QStringList, commandLine);
    sessionSwitch()->trigger();
    QVERIFY(sessionSwitch()->isChecked());
    const QString first = openAndSelect(QStringLiteral("uno.htm"), "<P>uno</P>");
    const QString second = openAndSelect(QStringLiteral("due.htm"), "<P>due</P>");
    clickTab(2);
    // A new page without a file, and one typed in but left unsaved: the file is what comes back.
    trigger("new");
    workspace()->codice(2)->setText(QStringLiteral("<P>cambiato</P>"));
    ModalAnswers answers;
    answers.press(QMessageBox::No);   // uno.htm, changed: not saved
    if (end == u"exit") {
        trigger("exit");
    } else {
        QVERIFY(window->close());
    }
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());

    QStringList paths;
    for (const QString &name : std::as_const(commandLine))
        paths << (QFile::exists(files->filePath(name)) ? files->filePath(name) : fixture(name, "<P>riga</P>"));
    restart(paths);
    QStringList expected{QStringLiteral("Nuovo documento"), first, second};
    for (const QString &path : std::as_const(paths)) {
        if (!expected.contains(path))
            expected << path;
    }
    QCOMPARE(openedCaptions(), expected);
    QCOMPARE(workspace()->codice(2)->text(), QStringLiteral("<P>uno</P>"));
    QCOMPARE(workspace()->codice(3)->text(), QStringLiteral("<P>due</P>"));
    // As from the command line: the last page named is shown, and typing goes into it.
    const int shown = paths.isEmpty() ? 3 : int(expected.indexOf(paths.last())) + 1;
    QCOMPARE(workspace()->selectedTab(), shown);
    QCOMPARE(workspace()->activeDoc(), shown);
    QTRY_COMPARE(QApplication::focusWidget(), workspace()->codice(shown)->focusProxy());
    QVERIFY(sessionSwitch()->isChecked());
}

void StartupSessionTest::anAbnormalEndLeavesTheLastSession()
{
    sessionSwitch()->trigger();
    const QString first = openAndSelect(QStringLiteral("uno.htm"), "uno");
    exitNormally();
    restart();
    openAndSelect(QStringLiteral("due.htm"), "due");
    // The program goes without ending normally: the next start has the pages of the last end.
    restart();
    QCOMPARE(openedCaptions(), (QStringList{QStringLiteral("Nuovo documento"), first}));
}

void StartupSessionTest::missingFilesAreListedInOneMessage()
{
    sessionSwitch()->trigger();
    const QString first = openAndSelect(QStringLiteral("uno.htm"), "uno");
    const QString second = openAndSelect(QStringLiteral("due.htm"), "due");
    const QString third = openAndSelect(QStringLiteral("tre.htm"), "tre");
    exitNormally();
    QVERIFY(QFile::remove(first));
    QVERIFY(QFile::remove(third));

    startWindow();
    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    window->openAtStartUp({});
    QTRY_VERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages.size(), 1);
    const QString message = answers.messages.first();
    QVERIFY2(message.contains(first) && message.contains(third) && !message.contains(second), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("non esistono più")), qPrintable(message));
    QCOMPARE(openedCaptions(), (QStringList{QStringLiteral("Nuovo documento"), second}));
    QCOMPARE(workspace()->selectedTab(), 2);
}

void StartupSessionTest::switchedOffNothingReopens()
{
    sessionSwitch()->trigger();
    openAndSelect(QStringLiteral("uno.htm"), "uno");
    exitNormally();
    restart();
    QCOMPARE(workspace()->docCount(), 2);
    sessionSwitch()->trigger();
    QVERIFY(!sessionSwitch()->isChecked());
    exitNormally();
    restart();
    QCOMPARE(openedCaptions(), QStringList{QStringLiteral("Nuovo documento")});
    QVERIFY(!sessionSwitch()->isChecked());
}

void StartupSessionTest::switchThatCannotBeStoredStaysOff()
{
    TestSupport::PermissionsApply permissions;
    QVERIFY(QDir().mkpath(SettingsFiles::folder()));
    QVERIFY(::chmod(QFile::encodeName(SettingsFiles::folder()).constData(), 0555) == 0);
    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    sessionSwitch()->trigger();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QVERIFY2(answers.messages.value(0).startsWith(QStringLiteral("Impossibile salvare le impostazioni")),
             qPrintable(answers.messages.value(0)));
    QVERIFY(!sessionSwitch()->isChecked());
    ::chmod(QFile::encodeName(SettingsFiles::folder()).constData(), 0755);
    openAndSelect(QStringLiteral("uno.htm"), "uno");
    exitNormally();
    restart();
    QCOMPARE(workspace()->docCount(), 1);
}

QTEST_MAIN(StartupSessionTest)
#include "tst_startupsession.moc"
