// Figures 3f, 3h and 3j: keys as the user feels them, measured from outside the program. The
// page is opened by a probe process on an X server of the benchmark's own; XTest types into it
// and XDamage says when its window was redrawn; the probe's CPU time is read from /proc: in
// ticks to tell when it is idle, as the kernel counts it per thread in nanoseconds for the
// cost of a key.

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

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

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

// A probe showing the main window on the benchmark's X server, typed into from outside.
class Served
{
public:
    Served(const VirtualScreen &screen, const QString &path)
    {
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.setProcessEnvironment(screen.environment());
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe=") + Probes::servePage, path});
        unsigned window = 0;
        for (const QByteArray &word : waitFor("window=").split(' ')) {
            if (word.startsWith("window="))
                window = word.mid(7).toUInt();
            if (word.startsWith("pid="))
                pid = word.mid(4).toLongLong();
        }
        if (window && pid)
            keys = std::make_unique<KeyProbe>(screen.name(), window);
    }
    ~Served()
    {
        keys.reset();
        probe.kill();
        probe.waitForFinished(5000);
    }
    bool isReady() const { return keys && keys->isReady(); }
    qint64 processId() const { return pid; }
    KeyProbe &keyProbe() { return *keys; }

    // Tells the probe to do something and waits for its answer, a minute at most.
    bool ask(const QByteArray &command, const QByteArray &answer)
    {
        probe.write(command + '\n');
        return !waitFor(answer).isEmpty();
    }

private:
    QByteArray waitFor(const QByteArray &start)
    {
        for (;;) {
            while (probe.canReadLine()) {
                const QByteArray line = probe.readLine().trimmed();
                if (line.startsWith(start))
                    return line;
            }
            if (!probe.waitForReadyRead(60000))
                return {};
        }
    }

    QProcess probe;
    std::unique_ptr<KeyProbe> keys;
    qint64 pid = 0;
};

// The first key after an open, from outside: pressed as soon as the probe has painted the
// page's first screen and the server has seen that paint, timed to the window's next change.
std::optional<double> firstKeyAfterOpen(const VirtualScreen &screen, const QString &path)
{
    Served served(screen, path);
    if (!served.isReady())
        return std::nullopt;
    waitIdle(served.processId());
    if (!served.ask("open", "drawn"))
        return std::nullopt;
    served.keyProbe().waitForChange(100);   // the first screen itself
    return served.keyProbe().type(0x61);    // XK_a
}

struct Keys
{
    std::vector<double> times;   // key to the first redraw
    std::vector<double> cpu;     // the probe's CPU from the key until it was idle again
};

struct Typed
{
    Keys start, middle, end;     // twenty keys at each place, in that order, after the open
    bool typed = true;
};

// Opens path in a probe and types twenty letters at its start, then twenty in the middle and
// twenty at the end, each from a program at rest; each key's CPU counts every thread's time
// from the key until the process is idle again.
Typed typeFromOutside(const VirtualScreen &screen, const QString &path, int count = 20)
{
    Typed typed;
    Served served(screen, path);
    if (!served.isReady() || !served.ask("open", "drawn")) {
        typed.typed = false;
        return typed;
    }
    const qint64 pid = served.processId();
    waitIdle(pid);
    for (auto [keys, place] : {std::pair{&typed.start, "start"}, {&typed.middle, "middle"}, {&typed.end, "end"}}) {
        if (!served.ask(place, "placed")) {
            typed.typed = false;
            break;
        }
        waitIdle(pid);
        for (int i = 0; i < count; ++i) {
            const double before = processCpuPrecise(pid);
            const std::optional<double> time = served.keyProbe().type(0x61);   // XK_a
            waitIdle(pid);
            typed.typed = typed.typed && time;
            if (time) {
                keys->times.push_back(*time);
                keys->cpu.push_back(processCpuPrecise(pid) - before);
            }
        }
    }
    return typed;
}

double mean(const std::vector<double> &values)
{
    double sum = 0;
    for (const double value : values)
        sum += value;
    return values.empty() ? 0 : sum / double(values.size());
}

double sum(const std::vector<double> &values)
{
    return mean(values) * double(values.size());
}

void keyFromOutside(benchmark::State &state)
{
    VirtualScreen screen;
    Typed small, large, huge;
    for (auto _ : state) {
        if (screen.started()) {
            small = typeFromOutside(screen, files().small());
            large = typeFromOutside(screen, files().large());
            huge = typeFromOutside(screen, files().huge());
        }
        state.SetIterationTime(median(large.start.times));
    }
    if (!screen.started() || !large.typed || !small.typed || !huge.typed || large.start.times.empty())
        state.SkipWithError("the keys typed from outside did not all redraw the window");
    const double value = ms(median(large.start.times)), p90 = ms(percentile(large.start.times, 0.9));
    // The CPU per key as the user pays it: the mean of the first keys, the first of them too.
    const double cpuStart = ms(mean(large.start.cpu)), cpuMiddle = ms(mean(large.middle.cpu));
    const double cpuEnd = ms(mean(large.end.cpu));
    const double worstCpu = std::max({cpuStart, cpuMiddle, cpuEnd, ms(mean(huge.start.cpu)),
                                      ms(mean(huge.middle.cpu)), ms(mean(huge.end.cpu))});
    const auto firstTwenty = [](const Typed &typed) { return ms(sum(typed.start.cpu)); };
    report(state, {"3h", "A key at the start of the 50 MB page, from outside (XTest to XDamage)",
                   value, ms(median(small.start.times)), "ms", "the same in the 1 KB page",
                   "median <= 3, p90 <= 5, CPU <= 5 ms", value <= 3 && p90 <= 5 && worstCpu <= 5,
                   QStringLiteral("p90 %1 ms; the probe's CPU per key until idle, mean of the first 20 keys "
                                  "after the open at the start / middle / end: 50 MB %2 / %3 / %4 ms, "
                                  "200 MB %5 / %6 / %7 ms, 1 KB %8 / %9 / %10 ms; the first 20 keys: "
                                  "1 KB %11 ms, 50 MB %12 ms, 200 MB %13 ms")
                       .arg(p90, 0, 'f', 2).arg(cpuStart, 0, 'f', 2).arg(cpuMiddle, 0, 'f', 2)
                       .arg(cpuEnd, 0, 'f', 2).arg(ms(mean(huge.start.cpu)), 0, 'f', 2)
                       .arg(ms(mean(huge.middle.cpu)), 0, 'f', 2).arg(ms(mean(huge.end.cpu)), 0, 'f', 2)
                       .arg(ms(mean(small.start.cpu)), 0, 'f', 2).arg(ms(mean(small.middle.cpu)), 0, 'f', 2)
                       .arg(ms(mean(small.end.cpu)), 0, 'f', 2).arg(firstTwenty(small), 0, 'f', 1)
                       .arg(firstTwenty(large), 0, 'f', 1).arg(firstTwenty(huge), 0, 'f', 1)});
    // The first key in the middle, after the keys at the start: the first to reach that part
    // of the page since it was stored.
    const auto firstInMiddle = [](const Typed &typed) { return typed.middle.times.empty() ? 0 : ms(typed.middle.times.front()); };
    const double middle = std::max(firstInMiddle(large), firstInMiddle(huge));
    report(state, {"3j", "The first key in the middle of the page after typing at its start, from outside",
                   middle, firstInMiddle(small), "ms", "the same in the 1 KB page", "<= 5 ms", middle <= 5,
                   QStringLiteral("50 MB: %1 ms, 200 MB: %2 ms")
                       .arg(firstInMiddle(large), 0, 'f', 2).arg(firstInMiddle(huge), 0, 'f', 2)});
}
BENCHMARK(keyFromOutside)->Name("3h_key_from_outside_xcb")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Figure 3f: the first key after an open as the user types it, from outside, in the 50 MB and
// the 200 MB page, against the 1 KB page.
void firstKeyFromOutside(benchmark::State &state)
{
    VirtualScreen screen;
    std::vector<double> small, large, huge;
    bool typed = screen.started();
    for (auto _ : state) {
        for (auto [times, path] : {std::pair{&small, files().small()}, {&large, files().large()}, {&huge, files().huge()}}) {
            const std::optional<double> key = typed ? firstKeyAfterOpen(screen, path) : std::nullopt;
            typed = typed && key;
            if (key)
                times->push_back(*key);
        }
        state.SetIterationTime(large.empty() ? 0 : large.back());
    }
    if (!typed)
        state.SkipWithError("a first key typed from outside did not redraw the window");
    const double value = ms(std::max(median(large), median(huge))), base = ms(median(small));
    report(state, {"3f", "The first key after an open, from outside (50 MB and 200 MB pages, the worse)", value,
                   base, "ms", "the first key after opening the 1 KB page", "<= 5 ms, the slowest too",
                   value <= 5 && ms(std::max(percentile(large, 1.0), percentile(huge, 1.0))) <= 5,
                   QStringLiteral("pressed as the first screen is drawn; 50 MB: median %1 ms, slowest %2 ms; "
                                  "200 MB: median %3 ms, slowest %4 ms; %5 opens each")
                       .arg(ms(median(large)), 0, 'f', 1).arg(ms(percentile(large, 1.0)), 0, 'f', 1)
                       .arg(ms(median(huge)), 0, 'f', 1).arg(ms(percentile(huge, 1.0)), 0, 'f', 1)
                       .arg(large.size())});
}
BENCHMARK(firstKeyFromOutside)->Name("3f_first_key_from_outside_xcb")->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

} // namespace
