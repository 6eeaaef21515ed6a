// Figures 7 and 8 need a process of their own each time: start-up is timed from the launch of
// a fresh process, and memory is counted where nothing else has been allocated and freed.
// For memory the benchmark program starts itself with --probe=... (see probes.cpp); start-up
// launches two programs of their own built beside it, so that each loads only what it names:
// a copy of main() linked like the program, and a bare Qt Widgets window.

#include "benchsupport.h"
#include "fixtures.h"
#include "probes.h"
#include "virtualscreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

#include <unistd.h>

using namespace Bench;

namespace {

struct ProbeRun
{
    double secondsToReady = 0;
    QMap<QString, double> values;   // the "name=value" words the probe printed
};

// Starts program and waits for it to end; the time runs from the launch to its "ready" line.
ProbeRun runProgram(const QString &program, const QStringList &arguments,
                    const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    const auto start = Clock::now();
    process.start(program, arguments);
    ProbeRun run;
    QByteArray output;
    while (process.waitForReadyRead(120000) || process.state() == QProcess::Running) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            if (line == "ready\n" && run.secondsToReady == 0)
                run.secondsToReady = secondsSince(start);
            output += line;
        }
        if (process.state() != QProcess::Running)
            break;
    }
    process.waitForFinished(120000);
    output += process.readAll();
    // Its standard error goes on to ours, less what the offscreen platform says of every window.
    QByteArray errors;
    for (const QByteArray &line : process.readAllStandardError().split('\n'))
        if (!line.isEmpty() && !isOffscreenChatter(QString::fromLocal8Bit(line)))
            errors += line + '\n';
    std::fputs(errors.constData(), stderr);
    // One that could not start (not built, say) ends "normally" too, but never got ready.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || run.secondsToReady == 0)
        qFatal("%s %s failed (%s):\n%s", qPrintable(program), qPrintable(arguments.join(u' ')),
               qPrintable(process.errorString()), output.constData());
    for (const QByteArray &word : output.simplified().split(' ')) {
        const qsizetype equals = word.indexOf('=');
        if (equals > 0)
            run.values[QString::fromLatin1(word.left(equals))] = word.mid(equals + 1).toDouble();
    }
    return run;
}

// Starts this program as the given probe.
ProbeRun runProbe(const QString &mode, const QStringList &arguments)
{
    return runProgram(QCoreApplication::applicationFilePath(),
                      QStringList{QStringLiteral("--probe=") + mode} + arguments,
                      QProcessEnvironment::systemEnvironment());
}

// Starts one of the programs built next to this one.
ProbeRun runBeside(const char *name, const QProcessEnvironment &environment, const QStringList &arguments = {})
{
    return runProgram(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(name), arguments, environment);
}

double megabytes(double bytes) { return bytes / 1e6; }

// Whether the figure's X server runs; if not, the figure is skipped with the reason.
bool startedOrSkipped(benchmark::State &state, const VirtualScreen &screen)
{
    if (screen.started())
        return true;
    state.SkipWithError("Xvfb did not start");
    for (auto _ : state) {
    }
    return false;
}

struct Startup
{
    double program = 0, bare = 0;   // medians, ms
    double webEngineProcesses = 0;
    QString steps;                  // before main() and the steps inside it, medians
};

// Launches the program and a baseline (a program built beside it) in turn, each iteration,
// in environment.
Startup timeStartup(benchmark::State &state, const QProcessEnvironment &environment, const char *baseline)
{
    // The steps the start-up probe times inside main(), in their order.
    static constexpr const char *insideMain[] = {"application", "instance", "mainwindow", "splash", "paint"};
    std::vector<double> program, bare, beforeMain;
    QMap<QString, std::vector<double>> steps;
    Startup startup;
    for (auto _ : state) {
        bare.push_back(runBeside(baseline, environment).secondsToReady);
        const ProbeRun run = runBeside("quillora_startup_probe", environment);
        program.push_back(run.secondsToReady);
        // What is left of the time to "ready" went before main(): the launch, loading the
        // libraries, their static constructors.
        double inside = 0;
        for (const char *step : insideMain) {
            const double value = run.values.value(QLatin1String(step));
            steps[QLatin1String(step)].push_back(value);
            inside += value;
        }
        beforeMain.push_back(ms(run.secondsToReady) - inside);
        startup.webEngineProcesses = std::max(startup.webEngineProcesses, run.values.value(QStringLiteral("webengine")));
        state.SetIterationTime(program.back());
    }
    startup.program = ms(median(program));
    startup.bare = ms(median(bare));
    startup.steps = QStringLiteral("before main(): %1 ms; inside main():").arg(median(beforeMain), 0, 'f', 1);
    for (const char *step : insideMain)
        startup.steps += QStringLiteral(" %1 %2 ms").arg(QLatin1String(step))
                             .arg(median(steps.value(QLatin1String(step))), 0, 'f', 1);
    return startup;
}

// 7. Start-up to a usable main window: from launching a copy of main() linked like the program
// to the first paint of the main window after the splash closed, against a bare Qt main
// window in a program that links only Qt Widgets.
void startup(benchmark::State &state)
{
    const Startup s = timeStartup(state, QProcessEnvironment::systemEnvironment(), "quillora_bare_window");
    report(state, {"7", "Start-up to a usable main window (first paint after the splash)", s.program,
                   s.bare, "ms", "a bare Qt main window, a program of its own that links only Qt Widgets, to its first paint",
                   "<= 300 ms, no web engine", s.program <= 300 && s.webEngineProcesses == 0,
                   QStringLiteral("web engine processes after start-up: %1; ").arg(s.webEngineProcesses) + s.steps});
}
BENCHMARK(startup)->Name("7_startup")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// 7b. The same start-up on the xcb platform under Xvfb, as on a desktop, against a main
// window showing one editing component with one line of text, on the same server: both load a
// font and the component for the first time.
void startupXcb(benchmark::State &state)
{
    VirtualScreen screen;
    if (!startedOrSkipped(state, screen))
        return;
    const Startup s = timeStartup(state, screen.environment(), "quillora_bare_editor");
    report(state, {"7b", "Start-up on xcb under Xvfb, to the first paint after the splash", s.program,
                   s.bare, "ms", "a main window with one QScintilla editor holding one line, on the same server",
                   "<= 1.5x", s.program <= 1.5 * s.bare, s.steps});
}
BENCHMARK(startupXcb)->Name("7b_startup_xcb")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// 14b. The first preview of a session, on xcb under Xvfb: the web engine is loaded then, as a
// module, with the OpenGL context it shares its pictures through; against the first page of a
// bare web view in a program that links the engine and so set all that up at its start.
void firstPreview(benchmark::State &state)
{
    VirtualScreen screen;
    if (!startedOrSkipped(state, screen))
        return;
    QProcessEnvironment environment = screen.environment();
    // As in the tests: the engine's sandbox cannot run as root, and the bare view does not
    // turn it off by itself as the program does.
    if (geteuid() == 0)
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    const QString page = QDir(Fixtures::Files::instance().folder()).filePath(QStringLiteral("prima-anteprima.htm"));
    QFile file(page);
    if (!file.open(QIODevice::WriteOnly) || file.write(Fixtures::page(20 * 1000, 10)) < 0)
        qFatal("cannot write %s", qPrintable(page));
    file.close();
    std::vector<double> program, bare;
    for (auto _ : state) {
        bare.push_back(runBeside("quillora_bare_webview", environment, {page}).values.value(QStringLiteral("firstpreview")));
        program.push_back(runBeside("quillora_firstpreview_probe", environment, {page}).values.value(QStringLiteral("firstpreview")));
        state.SetIterationTime(program.back() / 1000);
    }
    const double value = median(program), baseline = median(bare);
    report(state, {"14b", "First preview of a session on xcb, \"Anteprima\" to the page loaded", value,
                   baseline, "ms", "the first page of a bare QWebEngineView, the engine set up at start",
                   "<= 500 ms", value <= 500,
                   QStringLiteral("loading the engine and its OpenGL context is part of the figure")});
}
BENCHMARK(firstPreview)->Name("14b_first_preview_xcb")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// 1b, 1c and 8c. Open to idle as seen from outside (the process's CPU time still for 300 ms),
// in a fresh process: the 50 MB page, and the 200 MB page with the memory it keeps.
void openToIdle(benchmark::State &state)
{
    std::vector<double> large, largeRead, huge, hugeRead, perByte;
    ProbeRun hugeRun;
    bool reached = true;
    for (auto _ : state) {
        const ProbeRun largeRun = runProbe(Probes::openToIdle, {Fixtures::Files::instance().large()});
        large.push_back(largeRun.values.value(QStringLiteral("idle")));
        largeRead.push_back(largeRun.values.value(QStringLiteral("read")));
        hugeRun = runProbe(Probes::openToIdle, {Fixtures::Files::instance().huge()});
        huge.push_back(hugeRun.values.value(QStringLiteral("idle")));
        hugeRead.push_back(hugeRun.values.value(QStringLiteral("read")));
        perByte.push_back((hugeRun.values.value(QStringLiteral("opened"))
                           - hugeRun.values.value(QStringLiteral("before")))
                          / hugeRun.values.value(QStringLiteral("file")));
        reached = reached && largeRun.values.value(QStringLiteral("reached")) == 1
                  && hugeRun.values.value(QStringLiteral("reached")) == 1;
        state.SetIterationTime(large.back() / 1000);
    }
    const QString never = reached ? QString() : QStringLiteral("; still busy after two minutes");
    const double value = median(large), base = median(largeRead);
    report(state, {"1b", "Open 50 MB page until the process is idle", value, base, "ms",
                   "read the same bytes and check them as UTF-8", "<= 1000 ms",
                   value <= 1000 && reached, never.mid(2)});
    const double hugeValue = median(huge), hugeBase = median(hugeRead);
    report(state, {"1c", "Open 200 MB page until the process is idle", hugeValue, hugeBase, "ms",
                   "read the same bytes and check them as UTF-8", "<= 4000 ms",
                   hugeValue <= 4000 && reached, never.mid(2)});
    const double bytes = median(perByte);
    Figure memory{"8c", "Resident size added by the 200 MB page, once idle",
                  megabytes(bytes * hugeRun.values.value(QStringLiteral("file"))),
                  megabytes(hugeRun.values.value(QStringLiteral("file"))), "MB", "the file's size",
                  "<= 2.5 bytes per byte", bytes <= 2.5, {}};
    memory.ratio = bytes;
    report(state, memory);
}
BENCHMARK(openToIdle)->Name("1b_open_to_idle")->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// 8a. Resident size added by opening the 50 MB page, against the file's size.
void memoryLarge(benchmark::State &state)
{
    const QString path = Fixtures::Files::instance().large();
    ProbeRun run;
    for (auto _ : state) {
        run = runProbe(Probes::memoryLarge, {path});
        state.SetIterationTime(run.secondsToReady);
    }
    const double added = run.values.value(QStringLiteral("opened")) - run.values.value(QStringLiteral("before"));
    const double afterEnd = run.values.value(QStringLiteral("styled")) - run.values.value(QStringLiteral("before"));
    const double justOpened = run.values.value(QStringLiteral("justopened")) - run.values.value(QStringLiteral("before"));
    const double file = run.values.value(QStringLiteral("file"));
    report(state, {"8a", "Resident size added by opening the 50 MB page", megabytes(added),
                   megabytes(file), "MB", "the file's size", "<= 2.5x", added <= 2.5 * file,
                   QStringLiteral("once idle work is done; right after the open: %1 MB; after Ctrl+End "
                                  "styled the whole page: %2 MB added")
                       .arg(megabytes(justOpened), 0, 'f', 1)
                       .arg(megabytes(afterEnd), 0, 'f', 1)});
}
BENCHMARK(memoryLarge)->Name("8a_memory_50MB")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// 8b. Fourteen 10 MB pages open at once: the whole process's resident size.
void memoryFourteen(benchmark::State &state)
{
    const QStringList paths = Fixtures::Files::instance().tenMegabyte();
    ProbeRun run;
    for (auto _ : state) {
        run = runProbe(Probes::memoryFourteen, paths);
        state.SetIterationTime(run.secondsToReady);
    }
    const double total = run.values.value(QStringLiteral("opened"));
    const double before = run.values.value(QStringLiteral("before"));
    const double files = run.values.value(QStringLiteral("files"));
    Figure figure{"8b", "Resident size with fourteen 10 MB pages open", megabytes(total),
                  megabytes(before), "MB",
                  "the program with no page open; ratio: size added / size of the pages",
                  "< 1000 MB", total < 1e9, {}};
    figure.ratio = (total - before) / files;
    report(state, figure);
}
BENCHMARK(memoryFourteen)->Name("8b_memory_14x10MB")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
