/*
 * Feeds file names to a real main window by each route the tests name, then compares slots,
 * captions, selected tab, text and message boxes with what is expected. Most tests use a window in
 * this process, opened afresh by init() and closed by cleanup(). Where a name or request could
 * block or flood the receiver, the window runs in a ChildWindow process, which main() provides
 * when this executable gets the child's mode as first argument. startProgram() runs the built
 * program itself, as the second start or as the one to be killed. They share one socket path, so
 * each test must leave it free.
 */
#include "childwindow.h"
#include "commandline.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "mainwindow.h"
#include "singleinstance.h"
#include "startupwindow.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QDataStream>
#include <QDropEvent>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QUrl>

#include <csignal>
#include <string_view>

#include <sys/stat.h>
#include <unistd.h>

using TestSupport::ModalAnswers;

// Files that reach the main window from outside: the command line, a second start of the
// program, and drops.
class OutsideFilesTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    // QTest calls this once, then init() and cleanup() around every data row, so no row sees the
    // documents of another.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name, which QTest then runs
    // once for each row.
    void commandLineFilesOpen_data();
    void commandLineFilesOpen();
    void moreFilesThanSlots();
    void secondStartHandsItsFilesOver_data();
    void secondStartHandsItsFilesOver();
    void killedProgramLeavesNoObstacle();
    void filesWaitForAnOpenDialog();
    void droppedFilesOpen_data();
    void droppedFilesOpen();
    void otherDragsAreLeftAlone();
    void unreadableNamesAreToldOnce_data();
    void unreadableNamesAreToldOnce();
    void secondStartRequestIsBounded_data();
    void secondStartRequestIsBounded();
    void commandLineIsBounded();
    void onlyRegularFilesOpen_data();
    void onlyRegularFilesOpen();
    void linkToARegularFileOpens();
    void fileAlreadyOpenSelectsItsTab_data();
    void fileAlreadyOpenSelectsItsTab();

private:
    // Returns at once, without waiting for the process to be up. The caller adds the result to
    // programs, so that cleanup() ends it even when a check fails halfway. Relative arguments are
    // resolved by the new process against the folder of the test's files, its working directory.
    QProcess *startProgram(const QStringList &arguments)
    {
        auto *program = new QProcess(this);
        // The child gets this process's environment as it is now, with just the platform replaced
        // so that it needs no display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program->setProcessEnvironment(environment);
        program->setWorkingDirectory(files->path());
        // What the program writes to standard error appears in the test's own output.
        program->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program->start(QStringLiteral(QUILLORA_EXECUTABLE), arguments);
        return program;
    }
    // Makes a real connection, because a socket file may outlast the process that made it and its
    // presence proves nothing. The connection closes on return without sending a request.
    static bool someoneListens()
    {
        QLocalSocket socket;
        socket.connectToServer(SingleInstance::socketPath());
        return socket.waitForConnected(1000);
    }
    // Owns the isolated configuration folder for the whole run; the folder goes when the test
    // object does.
    std::unique_ptr<QTemporaryDir> config;
    // Programs started by the current test, to be ended and deleted in cleanup().
    QList<QProcess *> programs;
};

void OutsideFilesTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void OutsideFilesTest::init()
{
    // Started the way the program starts: the splash has come and gone.
    openWindow(Start::ThroughSplash);
}

void OutsideFilesTest::cleanup()
{
    // A failed QVERIFY or QCOMPARE leaves the test function at once, so programs still running are
    // ended here and not in the tests. Each is waited for after the kill, since a QProcess should
    // not be destroyed while its process runs.
    for (QProcess *program : std::as_const(programs)) {
        if (program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished();
        }
        delete program;
    }
    programs.clear();
    // A killed program cannot remove its socket file, and one left here would stand in the way of
    // the next test's listen().
    QLocalServer::removeServer(SingleInstance::socketPath());
    // Some tests make the folder of their files the current one; this leaves it again, so that no
    // later test starts from there.
    QDir::setCurrent(QDir::rootPath());
    closeWindow();
}

void OutsideFilesTest::commandLineFilesOpen_data()
{
    // The names given; '!' marks one that does not exist. selected: the slot shown afterwards.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("selected");
    QTest::newRow("all readable") << QStringList{"uno.htm", "due.htm"} << 3;
    // Slot 1 holds the document the window starts with, and files follow from slot 2. Here uno.htm
    // takes 2, the missing name takes none and tre.htm takes 3, so 3 is selected.
    QTest::newRow("unreadable in the middle") << QStringList{"uno.htm", "!manca.htm", "tre.htm"} << 3;
    QTest::newRow("unreadable last") << QStringList{"uno.htm", "due.htm", "!manca.htm"} << 3;
    // With nothing opened, the starting document in slot 1 stays selected.
    QTest::newRow("only unreadable") << QStringList{"!manca.htm"} << 1;
    QTest::newRow("none") << QStringList{} << 1;
}

// Derives the arguments, the expected captions and the expected messages from one list of names.
// No row has more than one missing name, so the message is the one for a single file;
// unreadableNamesAreToldOnce() covers the one for several.
void OutsideFilesTest::commandLineFilesOpen()
{
    QFETCH(QStringList, names);
    QFETCH(int, selected);
    // The first argument is the program's own name, which must not be taken for a file.
    QStringList arguments{QStringLiteral("quillora")};
    QStringList expectedPaths;
    QStringList expectedMessages;
    // Each name is a copy, because the mark is stripped from it before use.
    for (QString name : names) {
        const bool missing = name.startsWith(u'!');
        name.remove(u'!');
        if (missing)
            expectedMessages << u"Impossibile aprire il file:\n" + files->filePath(name) + u"\n\nIl file non esiste.";
        else
            expectedPaths << fixture(name, "<P>" + name.toUtf8() + "</P>");
        arguments << name;   // relative to the current folder, as typed
    }
    // Must come before filesFromCommandLine(), which makes the relative names absolute against the
    // current folder.
    QDir::setCurrent(files->path());
    ModalAnswers answers;
    for (qsizetype i = 0; i < expectedMessages.size(); ++i)
        answers.press(QMessageBox::Ok);
    // The answers are queued before this call because the boxes come up during it: the checks
    // below follow directly, with no waiting.
    window->openFromOutside(Quillora::filesFromCommandLine(arguments));
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages, expectedMessages);
    QCOMPARE(workspace()->docCount(), 1 + expectedPaths.size());
    // File i of those that exist belongs in slot 2 + i, so a missing name in between must leave no
    // gap.
    for (qsizetype i = 0; i < expectedPaths.size(); ++i) {
        QCOMPARE(workspace()->caption(2 + i), expectedPaths.at(i));
        QCOMPARE(workspace()->codice(2 + i)->text(),
                 u"<P>" + QFileInfo(expectedPaths.at(i)).fileName() + u"</P>");
    }
    QCOMPARE(workspace()->selectedTab(), selected);
    QCOMPARE(workspace()->activeDoc(), selected);
    QVERIFY(workspace()->codice(selected)->isVisible());
    // What is typed next goes into the document shown.
    QTRY_COMPARE(QApplication::focusWidget(), workspace()->codice(selected)->focusProxy());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xy"));
    QVERIFY(workspace()->codice(selected)->text().startsWith(u"xy"));
}

// Slot 1 is taken from the start, so slotCount - 1 files fit and three are left over; one message
// must do for all three.
void OutsideFilesTest::moreFilesThanSlots()
{
    QStringList paths;
    for (int i = 1; i <= Workspace::slotCount + 2; ++i)
        paths << fixture(QStringLiteral("p%1.htm").arg(i), "x");
    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    window->openFromOutside(paths);
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages, QStringList{"Troppi documenti già aperti, chiuderne qualcuno e riprovare"});
    QCOMPARE(workspace()->docCount(), Workspace::slotCount);
    // paths.at(0) is in slot 2, so the last slot holds the path at slotCount - 2. With ten slots,
    // twelve files would be given, nine would fit, and paths.at(8) would be in slot 10.
    QCOMPARE(workspace()->caption(Workspace::slotCount), paths.at(Workspace::slotCount - 2));
    QCOMPARE(workspace()->selectedTab(), Workspace::slotCount);
}

void OutsideFilesTest::secondStartHandsItsFilesOver_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one file") << QStringList{"consegnato.htm"};
    QTest::newRow("two files") << QStringList{"primo.htm", "secondo.htm"};
    QTest::newRow("no file: the window comes to the front") << QStringList{};
}

// This process plays the program already running: it listens on the socket and passes what arrives
// to its window. The second start is the real executable, which must hand over its names and exit
// with 0.
void OutsideFilesTest::secondStartHandsItsFilesOver()
{
    QFETCH(QStringList, names);
    SingleInstance instance;
    QVERIFY(instance.listen());
    connect(&instance, &SingleInstance::filesReceived, window.get(), &MainWindow::openFromOutside);
    QStringList paths;
    for (const QString &name : std::as_const(names))
        paths << fixture(name, "<H1>" + name.toUtf8() + "</H1>");
    // Minimized first, so that coming back to the front can be observed; in the row without files
    // it is the one visible effect.
    window->setWindowState(Qt::WindowMinimized);
    // Named relative to the second program's folder: it sends the absolute paths.
    QProcess *second = startProgram(names);
    programs << second;
    // This process answers from its event loop, which waitForFinished() would hold up.
    QTRY_COMPARE_WITH_TIMEOUT(second->state(), QProcess::NotRunning, 30000);
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QTRY_VERIFY(!window->windowState().testFlag(Qt::WindowMinimized));
    QVERIFY(window->isVisible());
    QCOMPARE(workspace()->docCount(), 1 + paths.size());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QCOMPARE(workspace()->caption(2 + i), paths.at(i));
        QCOMPARE(workspace()->codice(2 + i)->text(), u"<H1>" + names.at(i) + u"</H1>");
    }
    // Without files this is 1 + 0, the starting document.
    QCOMPARE(workspace()->selectedTab(), 1 + paths.size());
}

// Kills a running program so that its socket file stays behind, then checks that neither handing
// over nor a new start is misled by that file.
void OutsideFilesTest::killedProgramLeavesNoObstacle()
{
    const QString path = fixture(QStringLiteral("dopo.htm"), "dopo");
    QProcess *first = startProgram({});
    programs << first;
    QVERIFY(first->waitForStarted());
    // waitForStarted() says just that the process exists; the socket comes up later, so it is
    // polled for. Killing before that would leave no file to test with.
    QTRY_VERIFY_WITH_TIMEOUT(someoneListens(), 30000);
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished());
    QVERIFY(QFileInfo::exists(SingleInstance::socketPath()));   // left behind
    QVERIFY(!someoneListens());
    // handOver() must report failure here, for that is what tells a new start to run by itself
    // instead of exiting.
    QVERIFY(!SingleInstance::handOver({path}));

    // The next start finds nobody to hand its file to, runs by itself, and takes the socket.
    QProcess *second = startProgram({path});
    programs << second;
    QVERIFY(second->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(someoneListens(), 30000);
    // A second start that had handed its file over would have exited. Running here, and again
    // after the successful handOver() from this process, shows that it took over the socket.
    QCOMPARE(second->state(), QProcess::Running);
    QVERIFY(SingleInstance::handOver({path}));
    QCOMPARE(second->state(), QProcess::Running);
}

// Calls openFromOutside() from within a modal dialog's own event loop. The files must wait until
// the dialog has closed and then open without being handed over again.
void OutsideFilesTest::filesWaitForAnOpenDialog()
{
    const QString path = fixture(QStringLiteral("attesa.htm"), "attesa");
    // Starts at a value no document count can have, so a callback that did not run cannot pass for
    // a count of 1.
    int whileOpen = -1;
    ModalAnswers answers;
    answers.then([&](QWidget *dialog) {
        window->openFromOutside({path});
        // Runs the event loop while the dialog is still open, giving a postponed opening every
        // chance to come too early.
        QTest::qWait(300);
        whileOpen = workspace()->docCount();
        QCOMPARE(workspace()->activeDoc(), 1);
        // Closing the dialog lets trigger() return. The variables captured by reference are still
        // alive until then.
        static_cast<QDialog *>(dialog)->reject();
    });
    trigger("option");
    QVERIFY(answers.allUsed());
    QCOMPARE(whileOpen, 1);
    // The opening happens from the event loop after the dialog is gone, hence the polling.
    QTRY_COMPARE(workspace()->docCount(), 2);
    QCOMPARE(workspace()->caption(2), path);
    QCOMPARE(workspace()->selectedTab(), 2);
}

void OutsideFilesTest::droppedFilesOpen_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("window") << QStringLiteral("window");
    QTest::newRow("editor") << QStringLiteral("editor");
    QTest::newRow("tab strip") << QStringLiteral("tabs");
}

// Drops two local files with a web address between them. The address must be passed over silently:
// two documents are added and no box appears.
void OutsideFilesTest::droppedFilesOpen()
{
    QFETCH(QString, target);
    // sendEvent() delivers to exactly the widget named, with no search for the one under the
    // pointer. For the editor that is its focus proxy, the inner widget that gets the input.
    QWidget *widget = target == u"window" ? static_cast<QWidget *>(window.get())
                    : target == u"editor" ? workspace()->codice(1)->focusProxy()
                                          : static_cast<QWidget *>(workspace()->tabStrip());
    const QString first = fixture(QStringLiteral("primo.htm"), "1");
    const QString second = fixture(QStringLiteral("secondo.htm"), "2");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(first), QUrl(QStringLiteral("https://example.org/pagina.htm")),
                  QUrl::fromLocalFile(second)});
    const QPoint at = widget->rect().center();
    // In a real drag the drop reaches just a widget that accepted the enter event, so that one
    // goes first and must be accepted. Move is offered along with copy to see which the window
    // chooses.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    ModalAnswers answers;
    QApplication::sendEvent(widget, &drop);
    QVERIFY(drop.isAccepted());
    // A move would tell the source of the drag that it may delete its files.
    QCOMPARE(drop.dropAction(), Qt::CopyAction);   // the files stay where they are
    QTRY_COMPARE(workspace()->docCount(), 3);
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(workspace()->caption(2), first);
    QCOMPARE(workspace()->caption(3), second);
    QCOMPARE(workspace()->selectedTab(), 3);
    QCOMPARE(workspace()->codice(1)->text(), QString());   // nothing was dropped into the text
    QVERIFY(QFile::exists(first) && QFile::exists(second));
}

// Text and a web address, with no local file among them, must be refused both on entering and on
// dropping.
void OutsideFilesTest::otherDragsAreLeftAlone()
{
    QMimeData data;
    data.setText(QStringLiteral("<B>testo</B>"));
    data.setUrls({QUrl(QStringLiteral("https://example.org/"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    // Marked as ignored beforehand, so isAccepted() can be true afterwards only if the window
    // accepted it.
    enter.ignore();
    QApplication::sendEvent(window.get(), &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    drop.ignore();
    QApplication::sendEvent(window.get(), &drop);
    QVERIFY(!drop.isAccepted());
    // Runs pending events, so that an opening put off until after the drop would show in the
    // count.
    QTest::qWait(0);
    QCOMPARE(workspace()->docCount(), 1);
}

void OutsideFilesTest::unreadableNamesAreToldOnce_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("missing");
    for (const char *way : {"command line", "second start", "drop"}) {
        // 200 is beyond the ten names a message lists, 3 is within them.
        QTest::addRow("%s, 200 missing", way) << QString::fromLatin1(way) << 200;
        QTest::addRow("%s, 3 missing", way) << QString::fromLatin1(way) << 3;
    }
}

// Sends the same names by each route and expects the same result: both existing files open, and
// one box tells of all the missing ones.
void OutsideFilesTest::unreadableNamesAreToldOnce()
{
    QFETCH(QString, way);
    QFETCH(int, missing);
    // Missing names, with two files that are there among them.
    QStringList names;
    for (int i = 1; i <= missing; ++i)
        names << QStringLiteral("manca%1.htm").arg(i);
    // Neither existing file is first or last. With 3 missing the order becomes manca1, primo,
    // manca2, secondo, manca3, so opening must go on past failures on both sides.
    names.insert(1, QStringLiteral("primo.htm"));
    names.insert(names.size() - 1, QStringLiteral("secondo.htm"));
    const QString first = fixture(QStringLiteral("primo.htm"), "1");
    const QString second = fixture(QStringLiteral("secondo.htm"), "2");
    QStringList paths;
    for (const QString &name : std::as_const(names))
        paths << files->filePath(name);

    // With 200 missing, ten are listed and the message ends with "e altri 190."; with 3, all are
    // listed and that ending is left out.
    const int listed = std::min(missing, 10);
    QString expected = QStringLiteral("Impossibile aprire %1 file:\n").arg(missing);
    for (int i = 1; i <= listed; ++i)
        expected += u'\n' + files->filePath(QStringLiteral("manca%1.htm").arg(i)) + u": Il file non esiste.";
    if (missing > listed)
        expected += QStringLiteral("\n\ne altri %1.").arg(missing - listed);

    ModalAnswers answers;
    // A single answer is queued, whatever the number of missing names: a second box would have
    // none.
    answers.press(QMessageBox::Ok);
    if (way == u"command line") {
        QDir::setCurrent(files->path());
        window->openFromOutside(Quillora::filesFromCommandLine(QStringList{QStringLiteral("quillora")} + names));
    } else if (way == u"second start") {
        // Listens just within this branch. The sender's exit is awaited before the instance goes,
        // and with it the socket.
        SingleInstance instance;
        QVERIFY(instance.listen());
        connect(&instance, &SingleInstance::filesReceived, window.get(), &MainWindow::openFromOutside);
        QProcess *program = startProgram(names);
        programs << program;
        QTRY_COMPARE_WITH_TIMEOUT(program->state(), QProcess::NotRunning, 30000);
        QCOMPARE(program->exitCode(), 0);
    } else {
        // The data is gone at the end of this branch, before the opening is waited for, so the
        // window has to take the paths out of it during the event.
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : std::as_const(paths))
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &enter);
        QDropEvent drop(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &drop);
    }
    QTRY_COMPARE(workspace()->docCount(), 3);
    QTRY_VERIFY(answers.allUsed());
    // Time for a second box, which would be one too many, to appear before the messages are
    // compared.
    QTest::qWait(100);
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages, QStringList{expected});
    QCOMPARE(workspace()->caption(2), first);
    QCOMPARE(workspace()->caption(3), second);
    QCOMPARE(workspace()->selectedTab(), 3);
}

void OutsideFilesTest::secondStartRequestIsBounded_data()
{
    // request: what reaches the socket, packed as a second start packs it, its names relative
    // to the folder of the test's files.
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("answered");    // the sender hears that it was taken
    QTest::addColumn<int>("documents");    // open afterwards
    QTest::addColumn<int>("missing");      // names told as missing, in one message
    QTest::addColumn<QByteArray>("note");  // on standard error
    // Writes the values one after the other in QDataStream's format. The inner call gives the list
    // of names: a 32-bit count, then each name as its length in bytes and its UTF-16 text. The
    // outer call puts the length of that block before it. For "vero.htm" alone the inner block is
    // 4 + 4 + 16 = 24 bytes and the request 28.
    const auto pack = [](const auto &...values) {
        QByteArray bytes;
        QDataStream into(&bytes, QIODevice::WriteOnly);
        (into << ... << values);
        return bytes;
    };
    // The overlong name is passed over without costing the one after it: vero.htm opens, making
    // two documents.
    QTest::newRow("a name of two million characters")
        << pack(pack(QStringList{QString(2'000'000, u'a'), QStringLiteral("vero.htm")})) << true << 2 << 0
        << QByteArray("2000000 caratteri");
    QStringList many;
    for (int i = 1; i <= 1500; ++i)
        many << QStringLiteral("manca%1.htm").arg(i);
    // Just the first 1000 names are looked at. None of them exists, so the message counts 1000 and
    // not 1500.
    QTest::newRow("1500 names") << pack(pack(many)) << true << 1 << 1000 << QByteArray("oltre i primi 1000");
    // The count is written by hand before a single name, which reads like a list claiming
    // 4294967280 entries. The name that is there must still open.
    QTest::newRow("a count far beyond the names that follow")
        << pack(pack(quint32(0xFFFFFFF0), QStringLiteral("vero.htm"))) << true << 2 << 0 << QByteArray("incompleta");
    // The outer length claims 2147483632 bytes while four follow. Such a request must be turned
    // down from its length, neither awaited nor answered.
    QTest::newRow("a request said to be of 2 GB")
        << pack(quint32(0x7FFFFFF0), quint32(1)) << false << 1 << 0 << QByteArray("2147483632 byte");
}

// Writes the raw bytes to the socket itself, since handOver() would produce just well-formed
// requests. The receiving window runs in a child, so that a crash or an endless wait there becomes
// a failed check here.
void OutsideFilesTest::secondStartRequestIsBounded()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, answered);
    QFETCH(int, documents);
    QFETCH(int, missing);
    QFETCH(QByteArray, note);
    const QString real = fixture(QStringLiteral("vero.htm"), "<P>vero</P>");
    QDir::setCurrent(files->path());   // the child's folder, where the names lead
    ChildWindow child;
    QVERIFY(child.start({}));
    QLocalSocket socket;
    socket.connectToServer(SingleInstance::socketPath());
    QVERIFY(socket.waitForConnected(5000));
    QCOMPARE(socket.write(request), request.size());
    QVERIFY(socket.waitForBytesWritten(30000));
    // The receiver confirms with the single byte "y". When it gives none, waitForReadyRead()
    // returns false and read() is not reached.
    const bool answer = socket.waitForReadyRead(30000) && socket.read(1) == "y";
    QCOMPARE(answer, answered);
    // The confirmation says just that the request was taken; the state is asked for after the
    // child has reported receiving the files.
    if (answered)
        QVERIFY(child.waitFor("received"));
    const std::optional<ChildWindow::State> state = child.state();
    QVERIFY(state);   // still there, and answering
    QCOMPARE(state->docCount, documents);
    if (documents > 1)
        QCOMPARE(state->captions.last(), QFileInfo(real).fileName());
    if (missing)
        QVERIFY(child.messages.size() == 1
                && child.messages[0].startsWith(QStringLiteral("Impossibile aprire %1 file:").arg(missing)));
    else
        QCOMPARE(child.messages, QStringList());
    // Standard error comes through a pipe of its own and may lag behind the state, so it is
    // polled.
    QTRY_VERIFY2(child.errorOutput().contains(note), child.errorOutput().constData());
}

// The name of 5000 characters is dropped and does not count towards the limit: of the 1200 that
// follow, p1.htm to p1000.htm remain. None has to exist, for this step makes paths and opens
// nothing.
void OutsideFilesTest::commandLineIsBounded()
{
    QStringList arguments{QStringLiteral("quillora"), QString(5000, u'b')};
    for (int i = 1; i <= 1200; ++i)
        arguments << QStringLiteral("p%1.htm").arg(i);
    // Both warnings must be announced before the call. QTest also fails the test if an announced
    // message does not come, so these lines check that the user is told.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("5000 caratteri")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("oltre i primi 1000")));
    const QStringList paths = Quillora::filesFromCommandLine(arguments);
    QCOMPARE(paths.size(), 1000);
    QCOMPARE(paths.constFirst(), QDir::current().absoluteFilePath(QStringLiteral("p1.htm")));
    QCOMPARE(paths.constLast(), QDir::current().absoluteFilePath(QStringLiteral("p1000.htm")));
}

void OutsideFilesTest::onlyRegularFilesOpen_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("kind");
    // Four routes with seven kinds each, and four kinds for a recent document, give 32 rows. "link
    // to /dev/zero" does not begin with a slash and so stays among the four.
    for (const char *way : {"command line", "second start", "Apri documento HTML", "drop", "recent document"})
        for (const char *kind : {"/dev/zero", "/dev/urandom", "block device", "named pipe", "socket",
                                 "link to a named pipe", "link to /dev/zero"}) {
            // A recent document was a file of the user's: something else takes its name.
            if (way == std::string_view("recent document") && (kind[0] == '/' || kind == std::string_view("block device")))
                continue;
            QTest::addRow("%s, %s", way, kind) << QString::fromLatin1(way) << QString::fromLatin1(kind);
        }
}

// Hands over a path that exists but is no regular file and expects one message naming what it is,
// no new document, and a receiver that still answers.
void OutsideFilesTest::onlyRegularFilesOpen()
{
    QFETCH(QString, way);
    QFETCH(QString, kind);
    // Made for every row, though it matters just to the one whose link points to it; the row for a
    // plain pipe makes its own at path.
    const QString pipe = files->filePath(QStringLiteral("tubo.html"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // For the /dev kinds the name of the kind is itself the path; the other kinds replace it
    // below.
    QString path = kind;
    if (kind == u"block device") {
        path = QStringLiteral("/dev/loop0");
        struct stat info{};
        // A block device is not made here but must already exist; where there is none the row is
        // skipped.
        if (::stat("/dev/loop0", &info) != 0 || !S_ISBLK(info.st_mode))
            QSKIP("no block device to name here");
    } else if (!kind.startsWith(u'/')) {
        path = files->filePath(way == u"recent document" ? QStringLiteral("recente.html") : QStringLiteral("speciale.html"));
    }
    // What the path is, made where the file of the recent document was once it has been opened.
    QLocalServer socket;
    QString reason;
    // Creates the special file at path and sets the reason expected for it. Each route calls it at
    // its own moment: before the child could open the path, or, for a recent document, after the
    // regular file has been removed.
    const auto make = [&] {
        if (kind.startsWith(u"/dev/")) {
            reason = QStringLiteral("Non è un file normale: è un dispositivo a caratteri.");
        } else if (kind == u"block device") {
            reason = QStringLiteral("Non è un file normale: è un dispositivo a blocchi.");
        } else if (kind == u"named pipe") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            reason = QStringLiteral("Non è un file normale: è una pipe con nome (FIFO).");
        } else if (kind == u"socket") {
            // listen() creates the socket file. The server is declared outside this function
            // because closing it would remove the file before the child is asked to open it.
            QVERIFY(socket.listen(path));
            reason = QStringLiteral("Non è un file normale: è un socket.");
        } else {
            // Both kinds of link end up here. The expected reason names what the link leads to as
            // well as its target.
            const bool toPipe = kind.endsWith(u"pipe");
            const QString target = toPipe ? pipe : QStringLiteral("/dev/zero");
            QVERIFY(QFile::link(target, path));
            reason = u"Non è un file normale: è un collegamento simbolico a "
                     + (toPipe ? QStringLiteral("una pipe con nome (FIFO)") : QStringLiteral("un dispositivo a caratteri"))
                     + u" (" + target + u").";
        }
    };

    // The window that receives the name runs in a child: a read that never ends, or an open
    // that waits for a writer, is then a timeout or an exit status here.
    ChildWindow child;
    if (way == u"command line") {
        make();
        QVERIFY(child.start({path}));
    } else if (way == u"second start") {
        make();
        // The child has to be up before the second start, which would otherwise find nobody to
        // hand its file to.
        QVERIFY(child.start({}));
        QProcess *second = startProgram({path});
        programs << second;
        // Waiting without an event loop is fine here: the receiver is another process, unlike in
        // secondStartHandsItsFilesOver().
        QVERIFY(second->waitForFinished(30000));
        QCOMPARE(second->exitCode(), 0);   // handed over
        QVERIFY(child.waitFor("received"));
    } else if (way == u"recent document") {
        // A regular file is opened first, into slot 2, and closed again to get it among the recent
        // documents. Its name is then given to the special file, and the recent entry leads there.
        fixture(QFileInfo(path).fileName(), "<P>recente</P>");
        QVERIFY(child.start({path}));
        QVERIFY(child.command("select 2"));
        QVERIFY(child.command("trigger close"));
        QVERIFY(path.startsWith(files->path() + u'/'));   // only ever the test's own file
        QVERIFY(QFile::remove(path));
        make();
        QVERIFY(child.command("trigger recent1"));
    } else {
        make();
        QVERIFY(child.start({}));
        QVERIFY(child.command((way == u"drop" ? "drop " : "open ") + ChildWindow::hex(path)));
        // A drop may be dealt with after its event has returned, so the message is waited for
        // before the state is read.
        if (way == u"drop")
            QVERIFY(child.waitFor("message"));
    }
    const QString expected = u"Impossibile aprire il file:\n" + path + u"\n\n" + reason;
    const std::optional<ChildWindow::State> state = child.state();
    QVERIFY(state);   // still there, and answering
    QCOMPARE(child.messages, QStringList{expected});
    QCOMPARE(state->docCount, 1);
    QCOMPARE(child.process.state(), QProcess::Running);
}

// The counterpart to the refused links: one that leads to a regular file opens, and the caption
// keeps the link's path, not the target's.
void OutsideFilesTest::linkToARegularFileOpens()
{
    const QString target = fixture(QStringLiteral("vero.htm"), "<P>vero</P>");
    const QString link = files->filePath(QStringLiteral("collegamento.htm"));
    QVERIFY(QFile::link(target, link));
    ModalAnswers answers;
    window->openFromOutside({link});
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(workspace()->docCount(), 2);
    QCOMPARE(workspace()->caption(2), link);
    QCOMPARE(workspace()->codice(2)->text(), QStringLiteral("<P>vero</P>"));
}

void OutsideFilesTest::fileAlreadyOpenSelectsItsTab_data()
{
    // The names handed over ("uno" and "due" are open in slots 2 and 3, "tre" is not), by a
    // drop or else as the command line and a second start hand them; the slot shown after.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<int>("docCount");
    QTest::addColumn<int>("selected");
    QTest::newRow("the same path") << QStringList{"uno.htm"} << false << 3 << 2;
    // Resolves to uno.htm, so the count stays at 3: the starting document and the two already
    // open.
    QTest::newRow("spelt another way") << QStringList{"sotto/../uno.htm"} << false << 3 << 2;
    QTest::newRow("a link to it") << QStringList{"link-a-uno.htm"} << false << 3 << 2;
    QTest::newRow("dropped") << QStringList{"due.htm"} << true << 3 << 3;
    // The last name decides the selection: tre.htm opens in slot 4, then uno.htm brings back slot
    // 2. The next row has them the other way round and ends on 4.
    QTest::newRow("a new one, then an open one") << QStringList{"tre.htm", "uno.htm"} << false << 4 << 2;
    QTest::newRow("an open one, then a new one") << QStringList{"uno.htm", "tre.htm"} << true << 4 << 4;
}

void OutsideFilesTest::fileAlreadyOpenSelectsItsTab()
{
    QFETCH(QStringList, names);
    QFETCH(bool, dropped);
    QFETCH(int, docCount);
    QFETCH(int, selected);
    const QString uno = fixture(QStringLiteral("uno.htm"), "<P>uno</P>");
    fixture(QStringLiteral("due.htm"), "<P>due</P>");
    fixture(QStringLiteral("tre.htm"), "<P>tre</P>");
    // The folder has to exist, or the path "sotto/../uno.htm" would lead nowhere.
    QVERIFY(QDir(files->path()).mkdir(QStringLiteral("sotto")));
    QVERIFY(QFile::link(uno, files->filePath(QStringLiteral("link-a-uno.htm"))));
    // Opened in this order, uno.htm is in slot 2 and due.htm in slot 3, the numbers the table
    // relies on.
    QVERIFY(window->fileCommands()->openPath(uno));
    QVERIFY(window->fileCommands()->openPath(files->filePath(QStringLiteral("due.htm"))));
    // Typed into and not saved: a second reading would show the file instead.
    workspace()->codice(2)->setSelStart(3);
    // Position 3 is just after "<P>", so the text becomes "<P>non salvato uno</P>", while the file
    // still has "<P>uno</P>".
    workspace()->codice(2)->setSelText(QStringLiteral("non salvato "));
    QStringList paths;
    // Joined as spelt, so "sotto/../" is still in the path when the window gets it.
    for (const QString &name : names)
        paths << files->path() + u'/' + name;
    ModalAnswers answers;
    if (dropped) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QWidget *editor = workspace()->codice(1)->focusProxy();
        const QPoint at = editor->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(editor, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(editor, &drop);
        QVERIFY(drop.isAccepted());
    } else {
        window->openFromOutside(paths);
    }
    // A drop may open its files after the event has returned, so the selection is polled; the
    // checks below rely on it having settled.
    QTRY_COMPARE(workspace()->selectedTab(), selected);
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(workspace()->docCount(), docCount);
    QCOMPARE(workspace()->activeDoc(), selected);
    // Slot 2 keeps the path it was opened with, even when the file was named again through a link
    // or another spelling.
    QCOMPARE(workspace()->caption(2), uno);
    QCOMPARE(workspace()->codice(2)->text(), QStringLiteral("<P>non salvato uno</P>"));
    QCOMPARE(workspace()->codice(3)->text(), QStringLiteral("<P>due</P>"));
    if (docCount == 4)
        QCOMPARE(workspace()->caption(4), files->filePath(QStringLiteral("tre.htm")));
}

int main(int argc, char *argv[])
{
    // Needed by both roles: the arguments are read through it, and the child's window needs an
    // application too.
    QApplication app(argc, argv);
    // Decided before QTest sees the arguments, which it would otherwise read as its own options.
    // mid(2) leaves out the program's name and the mode, passing on just what is meant for the
    // child.
    if (app.arguments().value(1) == ChildWindow::mode)
        return ChildWindow::run(app.arguments().mid(2));
    OutsideFilesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_outsidefiles.moc"
