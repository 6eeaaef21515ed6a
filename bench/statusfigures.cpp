// Figure 19: what the status bar under the documents costs a key in the 50 MB page.

#include "benchsupport.h"
#include "fixtures.h"

#include "documenteditor.h"
#include "mainwindow.h"

#include <QCoreApplication>
#include <QStatusBar>

using namespace Bench;

namespace {

Fixtures::Files &files() { return Fixtures::Files::instance(); }

// One key with its repaint and two turns of the event loop after it: in the first the bar reads
// the caret's place and changes its field, in the second the window draws what changed, as it
// would for the user. Undone afterwards outside the timing.
double timedKey(DocumentEditor *editor)
{
    const auto start = Clock::now();
    typeKey(editor, Qt::Key_A);
    paintHighlighted(editor);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const double seconds = secondsSince(start);
    typeKey(editor, Qt::Key_Backspace);
    paintHighlighted(editor);
    QCoreApplication::processEvents();
    return seconds;
}

void setShown(QStatusBar *bar, DocumentEditor *editor, bool shown)
{
    bar->setVisible(shown);
    QCoreApplication::processEvents();
    paintHighlighted(editor);
    QCoreApplication::processEvents();
}

// 19. A typed key at the start and at the end of the 50 MB page with the status bar shown,
// against the same key with the bar hidden (it then reads nothing), in turns.
void keyWithStatusBar(benchmark::State &state)
{
    OpenedDocument large(files().large());
    DocumentEditor *editor = large.editor;
    auto *bar = large.window.main().findChild<QStatusBar *>(QStringLiteral("documentStatus"));
    std::vector<double> on[2], off[2];
    bool shownFirst = false;
    for (auto _ : state) {
        for (int end = 0; end < 2; ++end) {
            typeKey(editor, end ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
            paintHighlighted(editor);
            QCoreApplication::processEvents();
            // Shown or hidden, the editor's height changes: laid out and drawn again, and a
            // first key untimed, before the key timed. The two take turns at going first.
            for (const bool shown : {shownFirst, !shownFirst}) {
                setShown(bar, editor, shown);
                timedKey(editor);
                (shown ? on : off)[end].push_back(timedKey(editor));
            }
        }
        shownFirst = !shownFirst;
        state.SetIterationTime(on[1].back());
    }
    bar->show();
    double ratio[2], value[2], base[2];
    for (int end = 0; end < 2; ++end) {
        value[end] = ms(median(on[end]));
        base[end] = ms(median(off[end]));
        ratio[end] = value[end] / base[end];
    }
    const int worse = ratio[1] >= ratio[0] ? 1 : 0;
    report(state, {"19", "Typed key + repaint in the 50 MB page with the status bar shown (the worse of start and end)",
                   value[worse], base[worse], "ms", "the same key with the bar hidden", "<= 1.1x at the start and at the end",
                   ratio[0] <= 1.1 && ratio[1] <= 1.1,
                   QStringLiteral("start %1 ms against %2 ms (%3x), end %4 ms against %5 ms (%6x)")
                       .arg(value[0], 0, 'f', 2).arg(base[0], 0, 'f', 2).arg(ratio[0], 0, 'f', 2)
                       .arg(value[1], 0, 'f', 2).arg(base[1], 0, 'f', 2).arg(ratio[1], 0, 'f', 2)});
}
BENCHMARK(keyWithStatusBar)->Name("19_key_with_status_bar_50MB")->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace
