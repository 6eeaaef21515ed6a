/*
 * Drives the real main window for the benchmarks, reads time, CPU and memory, and gathers the
 * results into a table. Window and OpenedDocument bring a page on screen, while send(), paint()
 * and typeKey() reach the editing component through viewOf(). The waits run the Qt event loop,
 * because styling and the program's idle work go on inside it. A page that cannot be opened ends
 * the process through qFatal(), so no figure is taken from it. report() fills a map shared by the
 * whole process, which printSummary() reads, so the summary comes last.
 */
#include "benchsupport.h"

#include "document.h"
#include "documenteditor.h"
#include "documentfile.h"
#include "filecommands.h"
#include "mainwindow.h"
#include "savedcopy.h"
#include "workspace.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTabBar>
#include <QTest>

// The component's header uses the plain words signals and slots; the macros let it compile where
// Qt's own keywords are turned off, and are undefined again right after it.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintillabase.h>
#undef signals
#undef slots

#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace Bench {

// Sorts its own copy, so the caller's order is kept. An even count averages the middle two: {4, 1,
// 3, 2} gives 2.5. No values give 0.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Relies on the document editor naming the component as its focus proxy; a change there stops
// every benchmark that looks inside the editor.
QsciScintillaBase *viewOf(DocumentEditor *editor)
{
    auto *view = qobject_cast<QsciScintillaBase *>(editor->focusProxy());
    if (!view)
        qFatal("the document editor has no editing component as its focus proxy");
    return view;
}

long send(DocumentEditor *editor, unsigned int message, unsigned long wParam, long lParam)
{
    return viewOf(editor)->SendScintilla(message, wParam, lParam);
}

void paint(DocumentEditor *editor)
{
    // repaint() draws before it returns, while update() would only queue the drawing and leave it
    // out of the timing.
    viewOf(editor)->viewport()->repaint();
}

bool screenStyled(DocumentEditor *editor)
{
    using Sci = QsciScintillaBase;
    QsciScintillaBase *view = viewOf(editor);
    const long lineCount = view->SendScintilla(Sci::SCI_GETLINECOUNT);
    const long firstVisible = view->SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    const long onScreen = view->SendScintilla(Sci::SCI_LINESONSCREEN);
    const long lastLine = std::min(
        lineCount - 1, long(view->SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, firstVisible + onScreen)));
    const long end = view->SendScintilla(Sci::SCI_GETLINEENDPOSITION, lastLine);
    return view->SendScintilla(Sci::SCI_GETENDSTYLED) >= end;
}

bool paintHighlighted(DocumentEditor *editor)
{
    const auto start = Clock::now();
    paint(editor);
    while (!screenStyled(editor)) {
        if (secondsSince(start) > 60)
            return false;
        QCoreApplication::processEvents();
        // Drawn again only once the styling has reached the end of the screen, so the extra cost
        // is a single paint.
        if (screenStyled(editor))
            paint(editor);
    }
    return true;
}

void typeKey(DocumentEditor *editor, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(viewOf(editor), Qt::Key(key), modifiers);
}

QByteArray readAndCheck(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QByteArray bytes = file.readAll();
    if (!QByteArrayView(bytes).isValidUtf8())
        qFatal("%s is not UTF-8", qPrintable(path));
    return bytes;
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is the resident size in pages, so it is multiplied by the page
    // size.
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // Nearest rank, with no interpolation: 0.9 of 15 values is 13.5, rounded up to the 14th value,
    // index 13.
    const auto index = std::size_t(std::ceil(share * double(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

Idle waitUntilIdle(Clock::time_point start, double quietSeconds, double maxSeconds)
{
    // The kernel counts CPU time in ticks of 10 ms: busy is a slice of 10 ms with more than a
    // millisecond of CPU, or a few milliseconds gathered since the last busy moment. A slice
    // of less than ownTurn is the benchmark's own waking up (0.05 to 0.2 ms, more when the
    // machine is slow), no work of the program's: it gathers nothing.
    constexpr double slice = 0.010, busyInSlice = 0.001, busyGathered = 0.004, ownTurn = 0.00025;
    Idle idle;
    auto lastBusy = Clock::now();
    double previous = cpuSeconds(), gathered = 0;
    // Stands as the result if no slice turns out busy.
    idle.seconds = secondsSince(start);
    // One timer for every slice: a loop and a timer made for each would cost more than the
    // slices of an idle program.
    QEventLoop loop;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(int(slice * 1000));
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const double now = cpuSeconds(), used = now - previous;
        previous = now;
        if (used > ownTurn) {
            idle.work += used;
            gathered += used;
        }
        // Small amounts add up: slices of 0.6 ms are each under the limit, but the seventh brings
        // the sum to 4.2 ms and counts as busy.
        if (used > busyInSlice || gathered > busyGathered) {
            lastBusy = Clock::now();
            gathered = 0;
            idle.seconds = secondsSince(start);
        }
        // The quiet time is tested first, so a process that falls quiet just at the limit still
        // counts as idle. The quiet stretch itself is not part of idle.seconds.
        if (std::chrono::duration<double>(Clock::now() - lastBusy).count() >= quietSeconds) {
            idle.reached = true;
            loop.quit();
        } else if (secondsSince(start) >= maxSeconds) {
            loop.quit();
        }
    });
    tick.start();
    loop.exec();
    return idle;
}

Window::Window() : window(std::make_unique<MainWindow>())
{
    window->show();
    window->activateWindow();
    QCoreApplication::processEvents();
}

// Defined here because the unique_ptr needs the complete MainWindow to delete it, and the header
// only declares that class.
Window::~Window() = default;

Workspace &Window::workspace()
{
    return *window->workspace();
}

DocumentEditor *Window::open(const QString &path)
{
    if (!window->fileCommands()->openPath(path))
        qFatal("cannot open %s", qPrintable(path));
    // Slots count from 1 and tabs from 0: after a third document, slot 3 is tab 2.
    const int slot = workspace().docCount();
    workspace().tabStrip()->setCurrentIndex(slot - 1);
    return workspace().codice(slot);
}

// The window member must stay declared before editor, since it has to exist when open() is called
// to initialise editor.
OpenedDocument::OpenedDocument(const QString &path) : editor(window.open(path))
{
    if (!paintHighlighted(editor))
        qFatal("the first screen of %s was never styled", qPrintable(path));
    QCoreApplication::processEvents();
}

void finishIdleWork(Window &window)
{
    const auto start = Clock::now();
    const auto busy = [&window] {
        for (int slot = 1; slot <= window.workspace().docCount(); ++slot)
            if (window.workspace().codice(slot)->isLoading()
                || window.workspace().document(slot).savedCopy().needsCompacting())
                return true;
        return false;
    };
    // Each round handles events for at most 50 ms, so that the limit of 30 seconds is checked in
    // between. Running out of time is not reported.
    while (busy() && secondsSince(start) < 30)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Needs at least one path, and opens as many as it is given. Each page is painted as it opens, so
// that its first screen is drawn before the next one comes.
void openFourteen(Window &window, const QStringList &paths)
{
    Workspace &workspace = window.workspace();
    const DocumentFile::ReadResult read = DocumentFile::read(paths.first());
    if (!read.content)
        qFatal("cannot load %s", qPrintable(paths.first()));
    workspace.document(1).load(*read.content, paths.first());
    DocumentEditor *first = workspace.codice(1);
    paint(first);
    for (qsizetype i = 1; i < paths.size(); ++i)
        paint(window.open(paths.at(i)));
    QCoreApplication::processEvents();
}

namespace {

// Sorted as text, so "10" comes before "2".
std::map<QString, Figure> &figures()
{
    static std::map<QString, Figure> all;
    return all;
}

double ratioOf(const Figure &figure)
{
    // A negative ratio means none was given. A baseline of zero then yields 0 instead of a
    // division by zero.
    if (figure.ratio >= 0)
        return figure.ratio;
    return figure.baseline > 0 ? figure.value / figure.baseline : 0;
}

} // namespace

void report(benchmark::State &state, const Figure &figure)
{
    state.counters["figure"] = figure.value;
    state.counters["baseline"] = figure.baseline;
    state.counters["ratio"] = ratioOf(figure);
    state.counters["goal_met"] = figure.met ? 1 : 0;
    state.SetLabel(QString(figure.id + u' ' + figure.unit).toStdString());
    // A figure reported again under the same id replaces the earlier one, so the summary shows the
    // last run.
    figures()[figure.id] = figure;
}

void printSummary()
{
    if (figures().empty())
        return;
    std::printf("\n%-4s %-62s %12s %12s %8s  %-22s %s\n", "fig", "what (baseline)", "figure",
                "baseline", "ratio", "goal", "verdict");
    for (const auto &[id, f] : figures()) {
        const QString ratio = QString::number(ratioOf(f), 'f', 2) + u'x';
        std::printf("%-4s %-62s %9.3f %-2s %9.3f %-2s %8s  %-22s %s\n", qPrintable(id),
                    qPrintable(f.title), f.value, qPrintable(f.unit), f.baseline,
                    qPrintable(f.unit), qPrintable(ratio), qPrintable(f.goal),
                    f.met ? "met" : "MISSED");
        std::printf("     (%s)%s%s\n", qPrintable(f.baselineTitle), f.note.isEmpty() ? "" : "  ",
                    qPrintable(f.note));
    }
    std::fflush(stdout);
}

} // namespace Bench
