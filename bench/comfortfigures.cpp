// Figures 18a to 18c: what the everyday comfort of the editor costs on large pages: auto-indent,
// word wrap and folding on, against the same with them off, in the same run.

#include "benchsupport.h"
#include "fixtures.h"
#include "probes.h"

#include "application.h"
#include "documenteditor.h"
#include "mainwindow.h"
#include "workspace.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace Bench;

namespace {

Fixtures::Files &files() { return Fixtures::Files::instance(); }

void setComfort(DocumentEditor *editor, bool on)
{
    editor->setAutoIndent(on);
    editor->setWordWrap(on);
    editor->setFolding(on);
}

// Every editor of the window has the comfort on or off, those made later too.
void giveComfort(Window &window, bool on)
{
    for (DocumentEditor *editor : window.workspace().madeEditors())
        setComfort(editor, on);
    QObject::connect(&window.workspace(), &Workspace::editorMade, &window.workspace(),
                     [on](DocumentEditor *editor) { setComfort(editor, on); });
}

// A page of about size bytes, written once.
QString pageOf(qsizetype size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pagina-%1.html").arg(size));
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Fixtures::page(size, 18)) < 0)
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// Starts this program as the comfort probe and reads the words it prints.
QMap<QString, double> runComfortProbe(const QString &path, bool on)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--probe=") + Probes::openToIdleComfort, path,
                   on ? QStringLiteral("on") : QStringLiteral("off")});
    if (!process.waitForFinished(180000) || process.exitCode() != 0)
        qFatal("the comfort probe failed: %s", process.readAllStandardError().constData());
    QMap<QString, double> values;
    for (const QByteArray &word : process.readAllStandardOutput().simplified().split(' ')) {
        const qsizetype equals = word.indexOf('=');
        if (equals > 0)
            values[QString::fromLatin1(word.left(equals))] = word.mid(equals + 1).toDouble();
    }
    return values;
}

// One key with its repaint, undone afterwards outside the timing.
double timedKey(DocumentEditor *editor, int key, int undoKey, Qt::KeyboardModifiers undoModifiers = {})
{
    const auto start = Clock::now();
    typeKey(editor, key);
    paintHighlighted(editor);
    const double seconds = secondsSince(start);
    QCoreApplication::processEvents();
    typeKey(editor, undoKey, undoModifiers);
    paintHighlighted(editor);
    QCoreApplication::processEvents();
    return seconds;
}

enum class Place { Start, Middle, End };

// The caret at the end of an indented line near the start, in the middle or at the end of the
// page, its screen painted.
void goTo(DocumentEditor *editor, Place place)
{
    if (place == Place::End) {
        typeKey(editor, Qt::Key_End, Qt::ControlModifier);
        typeKey(editor, Qt::Key_Up);
        typeKey(editor, Qt::Key_Up);
    } else {
        editor->goToLine(place == Place::Start ? 3 : editor->lineCount() / 2);
    }
    typeKey(editor, Qt::Key_End);
    paintHighlighted(editor);
    QCoreApplication::processEvents();
}

// 18a. A typed letter, and an Enter that keeps the line's indentation, with their repaint, at
// the start, in the middle and at the end of the 50 MB page with auto-indent, wrap and folding
// on, against the same in a second window of the same page with them off, the two in turns.
void keyWithComfort(benchmark::State &state)
{
    OpenedDocument on(files().large());
    OpenedDocument off(files().large());
    setComfort(on.editor, true);
    setComfort(off.editor, false);
    finishIdleWork(on.window);
    finishIdleWork(off.window);
    constexpr Place places[] = {Place::Start, Place::Middle, Place::End};
    constexpr const char *names[] = {"start", "middle", "end"};
    std::vector<double> letterOn[3], letterOff[3], enterOn[3], enterOff[3];
    for (auto _ : state) {
        double total = 0;
        for (int i = 0; i < 3; ++i) {
            goTo(on.editor, places[i]);
            goTo(off.editor, places[i]);
            letterOff[i].push_back(timedKey(off.editor, Qt::Key_A, Qt::Key_Backspace));
            letterOn[i].push_back(timedKey(on.editor, Qt::Key_A, Qt::Key_Backspace));
            enterOff[i].push_back(timedKey(off.editor, Qt::Key_Return, Qt::Key_Z, Qt::ControlModifier));
            enterOn[i].push_back(timedKey(on.editor, Qt::Key_Return, Qt::Key_Z, Qt::ControlModifier));
            total += letterOn[i].back();
        }
        state.SetIterationTime(total / 3);
    }
    double worst = 0, value = 0, base = 0;
    QStringList notes;
    for (int i = 0; i < 3; ++i) {
        const double letter = ms(median(letterOn[i])), letterBase = ms(median(letterOff[i]));
        const double enter = ms(median(enterOn[i])), enterBase = ms(median(enterOff[i]));
        const double ratio = std::max(letter / letterBase, enter / enterBase);
        if (ratio > worst) {
            worst = ratio;
            value = letter / letterBase >= enter / enterBase ? letter : enter;
            base = letter / letterBase >= enter / enterBase ? letterBase : enterBase;
        }
        notes << QStringLiteral("%1: letter %2 / %3 ms, Enter %4 / %5 ms")
                     .arg(QLatin1String(names[i]))
                     .arg(letter, 0, 'f', 2).arg(letterBase, 0, 'f', 2).arg(enter, 0, 'f', 2).arg(enterBase, 0, 'f', 2);
    }
    if (on.editor->isWordWrapApplied())
        state.SkipWithError("the 50 MB page was wrapped");
    notes << QStringLiteral("wrap asked for, held back above %1 MB").arg(DocumentEditor::wrapLimit / (1024 * 1024));
    Figure figure{"18a", "Key + repaint at the start, middle and end of the 50 MB page, auto-indent, wrap and folding on",
                  value, base, "ms", "the same key with them off, in turns", "<= 1.1x", worst <= 1.1,
                  notes.join(QStringLiteral("; "))};
    figure.ratio = worst;
    report(state, figure);
}
BENCHMARK(keyWithComfort)->Name("18a_key_with_comfort_50MB")->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// 18b. Open of the 50 MB page until the process is idle, each in a fresh process, with folding
// and wrap on, against the same with them off, in turns.
void openWithComfort(benchmark::State &state)
{
    std::vector<double> on, off;
    for (auto _ : state) {
        off.push_back(runComfortProbe(files().large(), false).value(QStringLiteral("idle")));
        const QMap<QString, double> run = runComfortProbe(files().large(), true);
        if (run.value(QStringLiteral("wrapped")) != 0)
            state.SkipWithError("the 50 MB page was wrapped");
        on.push_back(run.value(QStringLiteral("idle")));
        state.SetIterationTime(on.back() / 1000);
    }
    const double value = median(on), base = median(off);
    report(state, {"18b", "Open 50 MB page until the process is idle, folding and wrap on", value, base, "ms",
                   "the same open with them off", "<= 1.2x", value <= 1.2 * base,
                   QStringLiteral("wrap held back above %1 MB").arg(DocumentEditor::wrapLimit / (1024 * 1024))});
}
BENCHMARK(openWithComfort)->Name("18b_open_to_idle_with_comfort_50MB")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// 18c. The largest page that wraps: a page just under the wrap limit opened until the process
// is idle with wrap and folding on, against the same with them off. The component lays out
// every line of it to wrap it, in idle time.
void openWrapped(benchmark::State &state)
{
    const QString path = pageOf(DocumentEditor::wrapLimit - 4096);
    std::vector<double> on, off, firstScreen;
    for (auto _ : state) {
        off.push_back(runComfortProbe(path, false).value(QStringLiteral("idle")));
        const QMap<QString, double> run = runComfortProbe(path, true);
        if (run.value(QStringLiteral("wrapped")) != 1)
            state.SkipWithError("the page was not wrapped");
        on.push_back(run.value(QStringLiteral("idle")));
        firstScreen.push_back(run.value(QStringLiteral("firstscreen")));
        state.SetIterationTime(on.back() / 1000);
    }
    const double value = median(on), base = median(off);
    report(state, {"18c", "Open a 1 MB page until the process is idle, wrap and folding on (wrapped)", value,
                   base, "ms", "the same open with them off", "<= 1000 ms", value <= 1000,
                   QStringLiteral("first screen %1 ms").arg(median(firstScreen), 0, 'f', 1)});
}
BENCHMARK(openWrapped)->Name("18c_open_to_idle_wrapped_1MB")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

namespace Probes {

int openToIdleComfortProbe(int &argc, char **argv, const QString &path, bool on)
{
    QApplication app(argc, argv);
    Quillora::configureApplication(app);
    Window window;
    giveComfort(window, on);
    paint(window.workspace().activeEditor());
    QCoreApplication::processEvents();
    {
        const QByteArray bytes = readAndCheck(path);   // warms the file cache, as 1b does
    }
    const auto start = Clock::now();
    DocumentEditor *editor = window.open(path);
    paintHighlighted(editor);
    const double firstScreen = secondsSince(start) * 1000;
    const Idle idle = waitUntilIdle(start);
    std::printf("ready\nidle=%g firstscreen=%g reached=%d wrapped=%d\n", idle.seconds * 1000, firstScreen,
                idle.reached ? 1 : 0, editor->isWordWrapApplied() ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

} // namespace Probes
