// Figure 3h: keys as the user feels them, measured from outside the program. The page is shown
// by a probe process on an X server of the benchmark's own; XTest types into it and XDamage
// says when its window was redrawn; the probe's CPU time is read from /proc: in ticks to tell
// when it is idle, as the kernel counts it per thread in nanoseconds for the cost of a key.

#include "benchsupport.h"
#include "fixtures.h"
#include "keyprobe.h"
#include "probes.h"
#include "virtualscreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <unistd.h>

using namespace Bench;
using Fixtures::files;

namespace {

// utime + stime of a process, in seconds.
double processCpu(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// CPU time of every thread of a process, in seconds, as the scheduler counts it (nanoseconds):
// the first field of each thread's schedstat. A thread that ends takes its time with it, which
// a key's few milliseconds do not see, since the pool keeps its threads for half a minute.
double processCpuPrecise(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    qint64 nanoseconds = 0;
    for (const QString &thread : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks + QLatin1Char('/') + thread + QStringLiteral("/schedstat"));
        if (schedstat.open(QIODevice::ReadOnly))
            nanoseconds += schedstat.readAll().split(' ').value(0).toLongLong();
    }
    return double(nanoseconds) / 1e9;
}

// Waits until the process's CPU time has not moved for 300 ms, two minutes at most.
void waitIdle(qint64 pid)
{
    const auto start = Clock::now();
    double cpu = processCpu(pid);
    auto still = Clock::now();
    while (secondsSince(start) < 120 && secondsSince(still) < 0.3) {
        QThread::msleep(10);
        const double now = processCpu(pid);
        if (now != cpu) {
            cpu = now;
            still = Clock::now();
        }
    }
}

struct Served
{
    std::vector<double> keys;   // key to the first redraw
    std::vector<double> cpu;    // the probe's CPU from the key until it was idle again
    bool typed = true;
};

// Shows path in a probe and types a letter at the start of the page, then Backspace, count times.
Served typeFromOutside(const VirtualScreen &screen, const QString &path, int count)
{
    Served served;
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.setProcessEnvironment(screen.environment());
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe=") + Probes::servePage, path});
    unsigned window = 0;
    qint64 pid = 0;
    while (!window && probe.waitForReadyRead(60000))
        while (probe.canReadLine()) {
            const QByteArray line = probe.readLine().trimmed();
            if (!line.startsWith("window="))
                continue;
            for (const QByteArray &word : line.split(' ')) {
                if (word.startsWith("window="))
                    window = word.mid(7).toUInt();
                if (word.startsWith("pid="))
                    pid = word.mid(4).toLongLong();
            }
        }
    if (window && pid) {
        KeyProbe keys(screen.name(), window);
        waitIdle(pid);
        for (int i = 0; i < count && keys.isReady(); ++i) {
            const double before = processCpuPrecise(pid);
            const std::optional<double> typed = keys.type(0x61);   // XK_a
            waitIdle(pid);
            served.typed = served.typed && typed;
            if (typed) {
                served.keys.push_back(*typed);
                served.cpu.push_back(processCpuPrecise(pid) - before);
            }
            keys.type(0xff08);   // XK_BackSpace
            waitIdle(pid);
        }
        served.typed = served.typed && keys.isReady();
    } else {
        served.typed = false;
    }
    probe.kill();
    probe.waitForFinished(5000);
    return served;
}

void keyFromOutside(benchmark::State &state)
{
    VirtualScreen screen;
    Served large, small;
    for (auto _ : state) {
        if (screen.started()) {
            small = typeFromOutside(screen, files().small(), 10);
            large = typeFromOutside(screen, files().large(), 20);
        }
        state.SetIterationTime(median(large.keys));
    }
    if (!screen.started() || !large.typed || !small.typed || large.keys.empty())
        state.SkipWithError("the keys typed from outside did not all redraw the window");
    const double value = ms(median(large.keys)), p90 = ms(percentile(large.keys, 0.9));
    const double cpu = ms(median(large.cpu)), smallCpu = ms(median(small.cpu));
    report(state, {"3h", "A key at the start of the 50 MB page, from outside (XTest to XDamage)",
                   value, ms(median(small.keys)), "ms", "the same in the 1 KB page",
                   "median <= 3, p90 <= 5, CPU <= 5 ms", value <= 3 && p90 <= 5 && cpu <= 5,
                   QStringLiteral("p90 %1 ms; the probe's CPU per key until idle: median %2 ms, "
                                  "p90 %3 ms (1 KB page: %4 ms)")
                       .arg(p90, 0, 'f', 2).arg(cpu, 0, 'f', 2)
                       .arg(ms(percentile(large.cpu, 0.9)), 0, 'f', 2).arg(smallCpu, 0, 'f', 2)});
}
BENCHMARK(keyFromOutside)->Name("3h_key_from_outside_xcb")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
