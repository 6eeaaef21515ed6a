// Figures 10 and 11: what the recovery journal costs while typing, in time and in bytes.

#include "benchsupport.h"
#include "fixtures.h"

#include "document.h"
#include "documentjournal.h"
#include "documenteditor.h"
#include "journalkeeper.h"
#include "mainwindow.h"
#include "workspace.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace Bench;

namespace {

Fixtures::Files &files() { return Fixtures::Files::instance(); }

// The journals stop hearing of the window's documents: what typing costs without them.
void journalOff(Window &window)
{
    Workspace &workspace = window.workspace();
    for (int slot = 1; slot <= workspace.docCount(); ++slot) {
        Document &page = workspace.document(slot);
        if (DocumentJournal *journal = page.journal()) {
            QObject::disconnect(&page.editor(), nullptr, journal, nullptr);
            QObject::disconnect(&page, nullptr, journal, nullptr);
        }
    }
}

// Puts the caret at the end and types a first letter, so that the document is changed and
// its journal started before anything is timed; returns the milliseconds of that first key.
double startTyping(DocumentEditor *editor)
{
    typeKey(editor, Qt::Key_End, Qt::ControlModifier);
    paintHighlighted(editor);
    QCoreApplication::processEvents();
    const auto start = Clock::now();
    typeKey(editor, Qt::Key_X);
    paintHighlighted(editor);
    QCoreApplication::processEvents();
    return secondsSince(start) * 1000;
}

// A typed key at the end, its repaint and the event loop turn after it, in which the journal
// hands the key's record to its thread; the key is then deleted again, untimed.
double timedKey(DocumentEditor *editor)
{
    const auto start = Clock::now();
    typeKey(editor, Qt::Key_A);
    paintHighlighted(editor);
    QCoreApplication::processEvents();
    const double seconds = secondsSince(start);
    typeKey(editor, Qt::Key_Backspace);
    paintHighlighted(editor);
    QCoreApplication::processEvents();
    return seconds;
}

// 10. A typed key at the end of a page with the journal on, against the same with it off, both
// in the same run, the two windows taking turns.
void keyWithJournal(benchmark::State &state, bool large, const char *id, const char *what)
{
    const QString path = large ? files().large() : files().small();
    OpenedDocument on(path);
    OpenedDocument off(path);
    journalOff(off.window);
    const double firstKey = startTyping(on.editor);
    const double firstKeyOff = startTyping(off.editor);
    std::vector<double> withJournal, without;
    for (auto _ : state) {
        without.push_back(timedKey(off.editor));
        withJournal.push_back(timedKey(on.editor));
        state.SetIterationTime(withJournal.back());
    }
    on.window.main().journalKeeper()->waitUntilWritten();
    if (on.window.workspace().activeDocument().journalPath().isEmpty())
        state.SkipWithError("the typed document has no journal");
    const double value = median(withJournal) * 1000, base = median(without) * 1000;
    report(state, {id, what, value, base, "ms", "the same key with the journal off",
                   "<= 0.2 ms more", value - base <= 0.2,
                   QStringLiteral("%1 ms more; the first key, which starts the journal: %2 ms (%3 ms without it)")
                       .arg(value - base, 0, 'f', 3).arg(firstKey, 0, 'f', 1).arg(firstKeyOff, 0, 'f', 1)});
}
BENCHMARK_CAPTURE(keyWithJournal, large, true, "12a", "Typed key + repaint at the end of the 50 MB page, journal on")
    ->Name("12a_key_journal_50MB")->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keyWithJournal, small, false, "12b", "Typed key + repaint at the end of the 1 KB page, journal on")
    ->Name("12b_key_journal_1KB")->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// Bytes the journal grows by per typed key, once it has started.
double bytesPerKey(const QString &path, int keys)
{
    OpenedDocument document(path);
    startTyping(document.editor);
    JournalKeeper *keeper = document.window.main().journalKeeper();
    const int slot = document.window.workspace().activeDoc();
    keeper->waitUntilWritten();
    const QString journal = document.window.workspace().document(slot).journalPath();
    const qint64 before = QFileInfo(journal).size();
    for (int i = 0; i < keys; ++i) {
        typeKey(document.editor, Qt::Key_A);
        QCoreApplication::processEvents();
    }
    keeper->waitUntilWritten();
    return double(QFileInfo(journal).size() - before) / keys;
}

// 11. Bytes written to the journal per typed key in the 50 MB page, against the 1 KB page.
void journalBytes(benchmark::State &state)
{
    constexpr int keys = 500;
    double large = 0, small = 0;
    for (auto _ : state) {
        large = bytesPerKey(files().large(), keys);
        small = bytesPerKey(files().small(), keys);
        state.SetIterationTime(1);
    }
    report(state, {"13", "Journal bytes per typed key in the 50 MB page", large, small, "bytes",
                   "the same in the 1 KB page", "<= 64 bytes, as in the 1 KB page", large <= 64 && large == small,
                   QStringLiteral("over %1 keys").arg(keys)});
}
BENCHMARK(journalBytes)->Name("13_journal_bytes_per_key")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
