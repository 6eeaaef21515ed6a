// Figures 15a and 15b: the helpers while writing HTML on the 50 MB page, each iteration
// timing the figure and, beside it, its baseline.

#include "benchsupport.h"
#include "fixtures.h"

#include "documenteditor.h"
#include "htmlcheckpane.h"
#include "mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>

using namespace Bench;

namespace {

Fixtures::Files &files() { return Fixtures::Files::instance(); }

void setAids(DocumentEditor *editor, bool on)
{
    editor->setAutoClose(on);
    editor->setCompletion(on);
    editor->setTagMatching(on);
    editor->setSpellCheck(on);
}

// One key with its repaint, undone afterwards outside the timing.
double timedKey(DocumentEditor *editor, int key, int undoKey)
{
    const auto start = Clock::now();
    typeKey(editor, key);
    paintHighlighted(editor);
    const double seconds = secondsSince(start);
    QCoreApplication::processEvents();
    typeKey(editor, undoKey);
    paintHighlighted(editor);
    QCoreApplication::processEvents();
    return seconds;
}

// 15a. A typed key with its repaint at the end of the 50 MB page with every helper on (end
// tags, completion, matching tags, spelling), against the same key with them all off, in
// turns. The spelling of the screen runs when the screen has stayed still; its cost is noted.
void keyWithAids(benchmark::State &state)
{
    OpenedDocument large(files().large());
    DocumentEditor *editor = large.editor;
    typeKey(editor, Qt::Key_End, Qt::ControlModifier);
    paintHighlighted(editor);
    // Inside the last element, where matching has tags to pair.
    typeKey(editor, Qt::Key_Up);
    typeKey(editor, Qt::Key_Up);
    typeKey(editor, Qt::Key_End);
    paintHighlighted(editor);
    std::vector<double> on, off, spelling;
    for (auto _ : state) {
        setAids(editor, false);
        off.push_back(timedKey(editor, Qt::Key_A, Qt::Key_Backspace));
        setAids(editor, true);
        on.push_back(timedKey(editor, Qt::Key_A, Qt::Key_Backspace));
        const auto start = Clock::now();
        editor->checkSpellingNow();
        spelling.push_back(secondsSince(start));
        state.SetIterationTime(on.back());
    }
    setAids(editor, false);
    const double value = ms(median(on)), base = ms(median(off));
    report(state, {"15a", "Typed key + repaint at the end of the 50 MB page, every helper on", value, base,
                   "ms", "the same key with the helpers off", "<= 1.5x and <= 3 ms",
                   value <= 1.5 * base && value <= 3,
                   QStringLiteral("spelling of the screen afterwards: %1 ms").arg(ms(median(spelling)), 0, 'f', 2)});
}
BENCHMARK(keyWithAids)->Name("15a_key_with_helpers_50MB")->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

// 15b. Keys typed while "Controlla HTML" checks the 50 MB page in the background: the slowest
// and the median key with its repaint, against the same keys with no check running.
void keyDuringCheck(benchmark::State &state)
{
    OpenedDocument large(files().large());
    DocumentEditor *editor = large.editor;
    HtmlCheckPane *pane = large.window.main().htmlCheckPane();
    QAction *check = large.window.main().menuBar()->findChild<QAction *>(QStringLiteral("checkhtml"));
    typeKey(editor, Qt::Key_End, Qt::ControlModifier);
    paintHighlighted(editor);
    std::vector<double> during, idle, checks;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i)
            idle.push_back(timedKey(editor, Qt::Key_A, Qt::Key_Backspace));
        const auto start = Clock::now();
        check->trigger();
        while (pane->isChecking()) {
            during.push_back(timedKey(editor, Qt::Key_A, Qt::Key_Backspace));
            QCoreApplication::processEvents();
        }
        checks.push_back(secondsSince(start));
        state.SetIterationTime(checks.back());
        pane->close();
    }
    const double value = ms(median(during)), base = ms(median(idle));
    const double slowest = during.empty() ? 0 : ms(*std::max_element(during.begin(), during.end()));
    report(state, {"15b", "Typed key + repaint while the HTML check runs on the 50 MB page", value, base,
                   "ms", "the same key with no check running", "<= 5 ms, the slowest too",
                   !during.empty() && slowest <= 5,
                   QStringLiteral("%1 keys during the check, the slowest %2 ms; the check took %3 s")
                       .arg(during.size()).arg(slowest, 0, 'f', 1).arg(median(checks), 0, 'f', 1)});
}
BENCHMARK(keyDuringCheck)->Name("15b_key_during_html_check_50MB")->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
