// The program's side of the start-up figures: a copy of app/main.cpp up to the main window's
// first paint after the splash, linked like the program, timing each step. Keep it in step
// with main(): a line added there before the first paint belongs here too.
// Prints "ready" once painted, then "application=... instance=... mainwindow=... splash=...
// paint=... webengine=..." (milliseconds, and the web engine's helper processes).

#include "application.h"
#include "commandline.h"
#include "mainwindow.h"
#include "singleinstance.h"
#include "startupwindow.h"
#include "websandbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

void say(const QString &words)
{
    std::printf("%s\n", qPrintable(words));
    std::fflush(stdout);
}

// Children of this process that are the web engine's helpers.
int webEngineChildren()
{
    int count = 0;
    const QString self = QString::number(getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // pid (comm) state ppid ...: comm may hold spaces, so read after the last ')'.
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> rest = line.mid(close + 2).split(' ');
        const QByteArray comm = line.mid(line.indexOf('(') + 1, close - line.indexOf('(') - 1);
        if (rest.size() > 1 && rest[1] == self.toLatin1() && comm.startsWith("QtWebEngine"))
            ++count;
    }
    return count;
}

using Clock = std::chrono::steady_clock;

// Milliseconds since mark, which moves to now.
double lap(Clock::time_point &mark)
{
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - mark).count();
    mark = now;
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    Clock::time_point mark = Clock::now();
    WebSandbox::applyForThisProcess();
    if (Quillora::asksForHelpOrVersion(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillora::configureApplication(app);
    const QStringList files = Quillora::filesFromCommandLine(QCoreApplication::arguments());
    const double application = lap(mark);

    // A program answering on the socket would take the start over: nothing would be painted.
    if (SingleInstance::handOver(files)) {
        std::fprintf(stderr, "a running program answered on %s\n", qPrintable(SingleInstance::socketPath()));
        return 1;
    }
    SingleInstance instance;
    instance.listen();
    const double handOver = lap(mark);

    MainWindow mainWindow;
    QObject::connect(&instance, &SingleInstance::filesReceived, &mainWindow, &MainWindow::openFromOutside);
    const double window = lap(mark);
    {
        StartupWindow startup;
        startup.run(mainWindow);
    }
    const double splash = lap(mark);
    mainWindow.repaint();
    const double paint = lap(mark);
    say(QStringLiteral("ready"));
    say(QStringLiteral("application=%1 instance=%2 mainwindow=%3 splash=%4 paint=%5 webengine=%6")
            .arg(application).arg(handOver).arg(window).arg(splash).arg(paint).arg(webEngineChildren()));
    return 0;
}
