// Figures 7 and 8 need a process of their own each time: start-up is timed from the launch of
// a fresh process, and memory is counted where nothing else has been allocated and freed.
// The benchmark program starts itself with --probe=... for that (see probes.cpp).

#include "benchsupport.h"
#include "fixtures.h"
#include "probes.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

using namespace Bench;

namespace {

struct ProbeRun
{
    double secondsToReady = 0;
    QMap<QString, double> values;   // the "name=value" words the probe printed
};

// Starts this program as the given probe and waits for it to end; the time runs from the
// launch to the probe's "ready" line.
ProbeRun runProbe(const QString &mode, const QStringList &arguments = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto start = Clock::now();
    process.start(QCoreApplication::applicationFilePath(),
                  QStringList{QStringLiteral("--probe=") + mode} + arguments);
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
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("the probe %s failed:\n%s", qPrintable(mode), output.constData());
    for (const QByteArray &word : output.simplified().split(' ')) {
        const qsizetype equals = word.indexOf('=');
        if (equals > 0)
            run.values[QString::fromLatin1(word.left(equals))] = word.mid(equals + 1).toDouble();
    }
    return run;
}

double megabytes(double bytes) { return bytes / 1e6; }

// 7. Start-up to a usable main window: from launching the program to the first paint of the
// main window after the splash closed, against a bare Qt main window's process.
void startup(benchmark::State &state)
{
    std::vector<double> program, bare;
    QMap<QString, std::vector<double>> steps;
    double webEngineProcesses = 0;
    for (auto _ : state) {
        bare.push_back(runProbe(Probes::startupBaseline).secondsToReady);
        const ProbeRun run = runProbe(Probes::startup);
        program.push_back(run.secondsToReady);
        for (auto it = run.values.cbegin(); it != run.values.cend(); ++it)
            steps[it.key()].push_back(it.value());
        webEngineProcesses = std::max(webEngineProcesses, run.values.value(QStringLiteral("webengine")));
        state.SetIterationTime(program.back());
    }
    const double value = ms(median(program)), base = ms(median(bare));
    QString note = QStringLiteral("web engine processes after start-up: %1; inside main():")
                       .arg(webEngineProcesses);
    for (const char *step : {"application", "mainwindow", "splash", "paint"})
        note += QStringLiteral(" %1 %2 ms").arg(QLatin1String(step))
                    .arg(median(steps.value(QLatin1String(step))), 0, 'f', 1);
    report(state, {"7", "Start-up to a usable main window (first paint after the splash)", value,
                   base, "ms", "a bare Qt main window process to its first paint",
                   "<= 300 ms, no web engine", value <= 300 && webEngineProcesses == 0, note});
}
BENCHMARK(startup)->Name("7_startup")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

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
