#include "probes.h"

#include "benchsupport.h"

#include "application.h"
#include "documenteditor.h"
#include "mainwindow.h"
#include "filecommands.h"
#include "workspace.h"

#include <QApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTimer>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintillabase.h>
#undef signals
#undef slots

#include <unistd.h>

#include <cstdio>
#include <memory>

using namespace Bench;

namespace Probes {

namespace {

// Flushed line by line because standard output into a pipe is block-buffered: the parent times the
// arrival of "ready", and the page server does not exit by itself to flush it.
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
    // Read before the idle work, so that it can be compared with the size once that work is done.
    const qint64 justOpened = residentBytes();
    finishIdleWork(window);
    const qint64 opened = residentBytes();
    // Printed before the jump to the end, so the time to "ready" leaves out the styling that the
    // jump causes.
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
        // The scope frees these bytes before the open, so they are not held beside the page when
        // its memory is read.
        const QByteArray bytes = readAndCheck(path);
    }
    const double read = msSince(start);
    start = Clock::now();
    DocumentEditor *editor = window.open(path);
    paintHighlighted(editor);
    const double firstScreen = msSince(start);
    // It gets the same start as the first screen, so both times count from the open and the idle
    // time includes the first paint.
    const Idle idle = waitUntilIdle(start);
    const qint64 opened = residentBytes();
    say(QStringLiteral("ready"));
    // Times go out in milliseconds, so 0.85 idle seconds print as idle=850; reached=0 tells the
    // parent that the process never came to rest.
    say(QStringLiteral("read=%1 firstscreen=%2 idle=%3 reached=%4 before=%5 opened=%6 file=%7")
            .arg(read).arg(firstScreen).arg(idle.seconds * 1000).arg(idle.reached ? 1 : 0)
            .arg(before).arg(opened).arg(QFileInfo(path).size()));
    return 0;
}

// Tells once, as soon as the editor's screen has been painted by the event loop, that it was;
// the window reaches the server right after.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *viewport) { viewport->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        // Painted here, and said at once, before the event loop goes on to whatever waits.
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        say(QStringLiteral("drawn"));
        return true;
    }
};

// Shows the window and, told so on its standard input, opens path as the user does ("open":
// it says "drawn" once the event loop has painted its first screen) or puts the caret at the
// start, in the middle or at the end of the page ("start", "middle", "end": it says "placed").
int servePageProbe(int &argc, char **argv, const QString &path)
{
    QApplication app(argc, argv);
    Quillora::configureApplication(app);
    Window window;
    window.main().activateWindow();
    DocumentEditor *editor = window.workspace().activeEditor();
    editor->giveFocus();
    QCoreApplication::processEvents();
    say(QStringLiteral("ready"));
    say(QStringLiteral("window=%1 pid=%2").arg(window.main().winId()).arg(getpid()));
    std::unique_ptr<FirstPaint> firstPaint;
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &app, [&] {
        char line[64] = {};
        const ssize_t got = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (got <= 0) {
            commands.setEnabled(false);
            return;
        }
        const QByteArray command = QByteArray(line, int(got)).trimmed();
        if (command == "open") {
            if (!window.main().fileCommands()->openPath(path))
                qFatal("cannot open %s", qPrintable(path));
            const int slot = window.workspace().docCount();
            window.workspace().tabStrip()->setCurrentIndex(slot - 1);
            editor = window.workspace().codice(slot);
            // A still caret: only what a key does changes the window's pixels.
            send(editor, QsciScintillaBase::SCI_SETCARETPERIOD, 0);
            editor->giveFocus();
            firstPaint = std::make_unique<FirstPaint>(viewOf(editor)->viewport());
        } else if (command == "start" || command == "middle" || command == "end") {
            if (command == "start")
                typeKey(editor, Qt::Key_Home, Qt::ControlModifier);
            else if (command == "end")
                typeKey(editor, Qt::Key_End, Qt::ControlModifier);
            else
                send(editor, QsciScintillaBase::SCI_GOTOLINE, send(editor, QsciScintillaBase::SCI_GETLINECOUNT) / 2);
            QTimer::singleShot(0, [] { say(QStringLiteral("placed")); });
        }
    });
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
    // The total lets growth be set against the bytes opened: fourteen files of 10,000,000 bytes
    // give files=140000000.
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
