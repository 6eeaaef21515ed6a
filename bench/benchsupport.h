#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <vector>

class DocumentEditor;
class MainWindow;
class QsciScintillaBase;
class Workspace;

namespace Bench {

using Clock = std::chrono::steady_clock;

inline double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline double ms(double seconds) { return seconds * 1000; }

// The offscreen platform says, for every window shown, which window calls it ignores.
inline bool isOffscreenChatter(QStringView message)
{
    return message.startsWith(QLatin1String("This plugin does not support"));
}

double median(std::vector<double> values);

// The component inside a document editor, to look at what it has styled and drawn.
QsciScintillaBase *viewOf(DocumentEditor *editor);

// A message to the component inside a document editor.
long send(DocumentEditor *editor, unsigned int message, unsigned long wParam = 0, long lParam = 0);

// Draws the editor's visible screen now, synchronously.
void paint(DocumentEditor *editor);

// Draws the visible screen, and again until every character on it is styled (the lexer may
// style in idle time). False when that did not happen within a minute.
bool paintHighlighted(DocumentEditor *editor);

// Whether every character on the editor's visible screen has been styled.
bool screenStyled(DocumentEditor *editor);

// Sends a key press and release to the editor, as typing does.
void typeKey(DocumentEditor *editor, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Reads path whole and checks it as UTF-8: what opening a file costs at the least.
QByteArray readAndCheck(const QString &path);

// Resident set size of this process, in bytes.
qint64 residentBytes();

// User and system CPU time of this process, all its threads, in seconds.
double cpuSeconds();

// The value below which a share of the values lies (0.9: the 90th percentile).
double percentile(std::vector<double> values, double share);

// When the process went idle as seen from outside: its CPU time stopped moving for
// quietSeconds. The event loop runs meanwhile. Gives the time from start to the last moment
// it was busy, and the CPU it spent on work of its own until then.
struct Idle
{
    double seconds = 0;
    // The CPU of the slices of 10 ms in which the process did work of its own: more than the
    // quarter millisecond the benchmark's own waking up costs.
    double work = 0;
    bool reached = false;   // false when it was still busy after maxSeconds
};
Idle waitUntilIdle(Clock::time_point start, double quietSeconds = 0.3, double maxSeconds = 120);

// A shown main window of the program with its own settings folder.
class Window
{
public:
    Window();
    ~Window();

    MainWindow &main() { return *window; }
    Workspace &workspace();
    // Opens path as the user does (Open, then the new tab selected) and returns its editor.
    DocumentEditor *open(const QString &path);

private:
    std::unique_ptr<MainWindow> window;
};

// A main window with path open, selected and its first screen painted highlighted.
struct OpenedDocument
{
    explicit OpenedDocument(const QString &path);
    Window window;
    DocumentEditor *editor;
};

// Lets the program finish what it does once a page is open (loading by pieces, compressing
// the saved copies), for at most half a minute.
void finishIdleWork(Window &window);

// Fourteen pages in the fourteen slots. Slot 1 holds a document from the start, so the first
// page is loaded into it and saved as Save would; the others are opened.
void openFourteen(Window &window, const QStringList &paths);

// One line of the summary. ratio is value / baseline; the verdict is decided by the figure.
struct Figure
{
    QString id;          // "1", "3a", ...: the summary is sorted by it
    QString title;
    double value = 0;
    double baseline = 0;
    QString unit;        // "ms", "MB" ...
    QString baselineTitle;
    QString goal;
    bool met = false;
    QString note;
    double ratio = -1;   // value / baseline unless given
};

// Puts the figure into the benchmark's counters and keeps it for the summary.
void report(benchmark::State &state, const Figure &figure);
void printSummary();

} // namespace Bench
