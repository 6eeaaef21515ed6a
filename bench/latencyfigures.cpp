// Figures 3c to 3e, 3g and 3i: keys as the user feels them in the 50 MB page, at its start, its
// middle and its end, with the CPU each costs until the program is idle again, and the first
// keys after an open, typed while the program is still busy with the page it has just shown.

#include "benchsupport.h"
#include "fixtures.h"

#include "documenteditor.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintillabase.h>
#undef signals
#undef slots

using namespace Bench;
using Fixtures::files;
using Sci = QsciScintillaBase;

namespace {

enum class Where { Start, Middle, End };

void placeCaret(DocumentEditor *editor, Where where)
{
    if (where == Where::Start)
        typeKey(editor, Qt::Key_Home, Qt::ControlModifier);
    else if (where == Where::End)
        typeKey(editor, Qt::Key_End, Qt::ControlModifier);
    else
        send(editor, Sci::SCI_GOTOLINE, send(editor, Sci::SCI_GETLINECOUNT) / 2);
    paintHighlighted(editor);
}

struct KeyCosts
{
    std::vector<double> times;   // key to its repaint, highlighted
    std::vector<double> cpu;     // CPU from the key until the process is idle again
    bool typed = true;           // every key went into the text
};

// One letter typed with its repaint, from a program at rest; then deleted again, outside the
// timing, so that every key finds the same text.
void timeKey(DocumentEditor *editor, KeyCosts &costs)
{
    waitUntilIdle(Clock::now(), 0.2);
    const double cpuBefore = cpuSeconds();
    const auto start = Clock::now();
    typeKey(editor, Qt::Key_A);
    paintHighlighted(editor);
    costs.times.push_back(secondsSince(start));
    const double cpuOfKey = cpuSeconds() - cpuBefore;
    // The work set going by the key until the process is idle, every thread's.
    const Idle idle = waitUntilIdle(start, 0.2);
    costs.cpu.push_back(cpuOfKey + idle.work);
    const long caret = send(editor, Sci::SCI_GETCURRENTPOS);
    costs.typed = costs.typed && caret > 0 && send(editor, Sci::SCI_GETCHARAT, caret - 1) == 'a';
    typeKey(editor, Qt::Key_Backspace);
    paintHighlighted(editor);
}

void keyWithCpu(benchmark::State &state, Where where, const char *id, const char *what,
                double medianGoal)
{
    OpenedDocument large(files().large());
    OpenedDocument small(files().small());
    for (OpenedDocument *document : {&large, &small}) {
        finishIdleWork(document->window);
        placeCaret(document->editor, where);
    }
    KeyCosts inLarge, inSmall;
    for (auto _ : state) {
        timeKey(small.editor, inSmall);
        timeKey(large.editor, inLarge);
        state.SetIterationTime(inLarge.times.back());
    }
    if (!inLarge.typed || !inSmall.typed)
        state.SkipWithError("a typed key did not go into the text");
    const double value = ms(median(inLarge.times)), base = ms(median(inSmall.times));
    const double p90 = ms(percentile(inLarge.times, 0.9)), cpu = ms(median(inLarge.cpu));
    const bool met = value <= medianGoal && p90 <= 5 && cpu <= 5;
    report(state, {id, what, value, base, "ms", "the same key in the 1 KB page",
                   QStringLiteral("median <= %1, p90 <= 5, CPU <= 5 ms").arg(medianGoal), met,
                   QStringLiteral("p90 %1 ms; CPU per key until idle: median %2 ms, p90 %3 ms "
                                  "(1 KB page: %4 ms)")
                       .arg(p90, 0, 'f', 2).arg(cpu, 0, 'f', 2)
                       .arg(ms(percentile(inLarge.cpu, 0.9)), 0, 'f', 2)
                       .arg(ms(median(inSmall.cpu)), 0, 'f', 2)});
}
BENCHMARK_CAPTURE(keyWithCpu, start, Where::Start, "3c",
                  "Typed key + repaint at the start of the 50 MB page", 3.0)
    ->Name("3c_typed_key_start_50MB")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keyWithCpu, middle, Where::Middle, "3d",
                  "Typed key + repaint in the middle of the 50 MB page", 3.0)
    ->Name("3d_typed_key_middle_50MB")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keyWithCpu, end, Where::End, "3e",
                  "Typed key + repaint at the end of the 50 MB page, with its CPU", 3.0)
    ->Name("3e_typed_key_end_cpu_50MB")->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

struct FirstKeys
{
    double first = 0;
    std::vector<double> following;
};

// Opens path and, as soon as its first screen is painted highlighted, types a letter, after
// what the event loop had waiting then (as a key from outside arrives, behind it); then one
// every interval milliseconds, each timed from the moment it is due, so that whatever the
// program is busy with then delays it as it delays the user's key.
FirstKeys firstKeys(const QString &path, int following, int interval = 80)
{
    Window window;
    DocumentEditor *editor = window.open(path);
    paintHighlighted(editor);
    const auto start = Clock::now();
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            typeKey(editor, Qt::Key_A);
            paintHighlighted(editor);
            loop.quit();
        });
        loop.exec();
    }
    FirstKeys keys{secondsSince(start), {}};
    for (int i = 0; i < following; ++i) {
        const auto due = Clock::now() + std::chrono::milliseconds(interval);
        QEventLoop loop;
        QTimer::singleShot(interval, Qt::PreciseTimer, &loop, [&] {
            typeKey(editor, Qt::Key_A);
            paintHighlighted(editor);
            keys.following.push_back(secondsSince(due));
            loop.quit();
        });
        loop.exec();
    }
    if (send(editor, Sci::SCI_GETCHARAT, following) != 'a')
        qFatal("the keys typed after opening %s did not go into the text", qPrintable(path));
    return keys;
}

void firstKeysAfterOpen(benchmark::State &state)
{
    std::vector<double> small, large, huge, following;
    for (auto _ : state) {
        small.push_back(firstKeys(files().small(), 0).first);
        const FirstKeys inLarge = firstKeys(files().large(), 10);
        large.push_back(inLarge.first);
        following.insert(following.end(), inLarge.following.begin(), inLarge.following.end());
        huge.push_back(firstKeys(files().huge(), 0).first);
        state.SetIterationTime(large.back());
    }
    const double base = ms(median(small));
    const double next = ms(median(following));
    report(state, {"3g", "Keys typed every 80 ms after the first key after an open, due to repaint", next, base, "ms",
                   "the first key after opening the 1 KB page", "<= 5 ms", next <= 5,
                   QStringLiteral("p90 %1 ms, worst %2 ms; the first key itself, in this process: 50 MB %3 ms, "
                                  "200 MB %4 ms (3f times it from outside)")
                       .arg(ms(percentile(following, 0.9)), 0, 'f', 1)
                       .arg(ms(percentile(following, 1.0)), 0, 'f', 1)
                       .arg(ms(median(large)), 0, 'f', 1).arg(ms(median(huge)), 0, 'f', 1)});
}
BENCHMARK(firstKeysAfterOpen)->Name("3g_keys_after_open")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The second after the first key, with a key due every 10 ms: the longest any of them waits
// is the longest the program holds the user up with what the first change sets going (the
// recovery journal takes the page's text then).
void keysInTheSecondAfterTheFirst(benchmark::State &state)
{
    constexpr int keys = 100, interval = 10;
    std::vector<double> small, large, huge;
    for (auto _ : state) {
        small = firstKeys(files().small(), keys, interval).following;
        large = firstKeys(files().large(), keys, interval).following;
        huge = firstKeys(files().huge(), keys, interval).following;
        state.SetIterationTime(percentile(large, 1.0));
    }
    const double worstLarge = ms(percentile(large, 1.0)), worstHuge = ms(percentile(huge, 1.0));
    const double value = std::max(worstLarge, worstHuge), base = ms(percentile(small, 1.0));
    const double p90 = ms(std::max(percentile(large, 0.9), percentile(huge, 0.9)));
    // The timer a key is due by is itself late by a few milliseconds now and then: the worst
    // is held against the same keys in the small page.
    report(state, {"3i", "The longest a key waits in the second after the first (50 MB and 200 MB pages)",
                   value, base, "ms", "the same in the 1 KB page", "p90 <= 5 ms, worst <= 2x",
                   p90 <= 5 && value <= 2 * base,
                   QStringLiteral("keys due every %1 ms; 50 MB: worst %2 ms, p90 %3 ms; 200 MB: worst %4 ms, "
                                  "p90 %5 ms")
                       .arg(interval).arg(worstLarge, 0, 'f', 1).arg(ms(percentile(large, 0.9)), 0, 'f', 1)
                       .arg(worstHuge, 0, 'f', 1).arg(ms(percentile(huge, 0.9)), 0, 'f', 1)});
}
BENCHMARK(keysInTheSecondAfterTheFirst)->Name("3i_keys_after_the_first")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
