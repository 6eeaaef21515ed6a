#include "probes.h"

#include "benchsupport.h"

#include "application.h"
#include "documenteditor.h"
#include "mainwindow.h"
#include "workspace.h"

#include <QApplication>
#include <QFileInfo>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintillabase.h>
#undef signals
#undef slots

#include <unistd.h>

#include <cstdio>

using namespace Bench;

namespace Probes {

namespace {

void say(const QString &words)
{
    std::printf("%s\n", qPrintable(words));
    std::fflush(stdout);
}

double msSince(Clock::time_point start) { return secondsSince(start) * 1000; }

// The resident size of the program with its window shown and painted, before any page.
qint64 residentOnceShown(Window &window)
{
    paint(window.workspace().activeEditor());
    QCoreApplication::processEvents();
    return residentBytes();
}

int memoryLargeProbe(int &argc, char **argv, const QString &path)
{
    QApplication app(argc, argv);
    Quillora::configureApplication(app);
    Window window;
    const qint64 before = residentOnceShown(window);
    DocumentEditor *editor = window.open(path);
    paintHighlighted(editor);
    QCoreApplication::processEvents();
    const qint64 justOpened = residentBytes();
    finishIdleWork(window);
    const qint64 opened = residentBytes();
    say(QStringLiteral("ready"));
    typeKey(editor, Qt::Key_End, Qt::ControlModifier);
    paintHighlighted(editor);
    const qint64 styled = residentBytes();
    say(QStringLiteral("before=%1 opened=%2 styled=%3 file=%4 justopened=%5")
            .arg(before).arg(opened).arg(styled).arg(QFileInfo(path).size()).arg(justOpened));
    return 0;
}

// Opens path and waits until the process is idle as seen from outside: its CPU time still for
// 300 ms. Reading the file beforehand is the baseline, and warms the file cache for the open.
int openToIdleProbe(int &argc, char **argv, const QString &path)
{
    QApplication app(argc, argv);
    Quillora::configureApplication(app);
    Window window;
    const qint64 before = residentOnceShown(window);
    auto start = Clock::now();
    {
        const QByteArray bytes = readAndCheck(path);
    }
    const double read = msSince(start);
    start = Clock::now();
    DocumentEditor *editor = window.open(path);
    paintHighlighted(editor);
    const double firstScreen = msSince(start);
    const Idle idle = waitUntilIdle(start);
    const qint64 opened = residentBytes();
    say(QStringLiteral("ready"));
    say(QStringLiteral("read=%1 firstscreen=%2 idle=%3 reached=%4 before=%5 opened=%6 file=%7")
            .arg(read).arg(firstScreen).arg(idle.seconds * 1000).arg(idle.reached ? 1 : 0)
            .arg(before).arg(opened).arg(QFileInfo(path).size()));
    return 0;
}

int servePageProbe(int &argc, char **argv, const QString &path)
{
    QApplication app(argc, argv);
    Quillora::configureApplication(app);
    Window window;
    DocumentEditor *editor = window.open(path);
    paintHighlighted(editor);
    // A still caret: only what a key does changes the window's pixels.
    send(editor, QsciScintillaBase::SCI_SETCARETPERIOD, 0);
    window.main().activateWindow();
    editor->giveFocus();
    QCoreApplication::processEvents();
    say(QStringLiteral("ready"));
    say(QStringLiteral("window=%1 pid=%2").arg(window.main().winId()).arg(getpid()));
    return app.exec();
}

int memoryFourteenProbe(int &argc, char **argv, const QStringList &paths)
{
    QApplication app(argc, argv);
    Quillora::configureApplication(app);
    Window window;
    const qint64 before = residentOnceShown(window);
    openFourteen(window, paths);
    finishIdleWork(window);
    const qint64 opened = residentBytes();
    qint64 files = 0;
    for (const QString &path : paths)
        files += QFileInfo(path).size();
    say(QStringLiteral("ready"));
    say(QStringLiteral("before=%1 opened=%2 files=%3").arg(before).arg(opened).arg(files));
    return 0;
}

} // namespace

std::optional<int> runIfAsked(int &argc, char **argv)
{
    if (argc < 2 || qstrncmp(argv[1], "--probe=", 8) != 0)
        return std::nullopt;
    const QString mode = QString::fromLocal8Bit(argv[1] + 8);
    QStringList arguments;
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    int qtArgc = 1;   // the probe's own arguments are not Qt's
    if (mode == memoryLarge && arguments.size() == 1)
        return memoryLargeProbe(qtArgc, argv, arguments.first());
    if (mode == openToIdle && arguments.size() == 1)
        return openToIdleProbe(qtArgc, argv, arguments.first());
    if (mode == servePage && arguments.size() == 1)
        return servePageProbe(qtArgc, argv, arguments.first());
    if (mode == openToIdleComfort && arguments.size() == 2)
        return openToIdleComfortProbe(qtArgc, argv, arguments.first(), arguments.last() == u"on");
    if (mode == memoryFourteen && !arguments.isEmpty())
        return memoryFourteenProbe(qtArgc, argv, arguments);
    std::fprintf(stderr, "unknown probe: %s\n", argv[1]);
    return 2;
}

} // namespace Probes
