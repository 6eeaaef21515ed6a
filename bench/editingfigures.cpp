// Figures 1 to 6 and 9: the program's own code paths on a shown main window, each iteration
// timing the figure and, right beside it, its baseline.

#include "benchsupport.h"
#include "fixtures.h"

#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "mainwindow.h"
#include "savedcopy.h"
#include "snippet.h"
#include "tablemarkup.h"
#include "workspace.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTabBar>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintillabase.h>
#undef signals
#undef slots

#include <cstring>

#include <unistd.h>

using namespace Bench;
using Fixtures::files;
using Sci = QsciScintillaBase;

namespace {

void settle()
{
    QCoreApplication::processEvents();
}

// Opens path until its first screen is painted highlighted, against reading and checking the
// same bytes; the medians in milliseconds.
std::pair<double, double> timeOpen(benchmark::State &state, const QString &path)
{
    std::vector<double> opens, reads;
    for (auto _ : state) {
        {
            const auto start = Clock::now();
            const QByteArray bytes = readAndCheck(path);
            reads.push_back(secondsSince(start));
            benchmark::DoNotOptimize(bytes.constData());
        }
        Window window;
        const auto start = Clock::now();
        DocumentEditor *editor = window.open(path);
        const bool styled = paintHighlighted(editor);
        opens.push_back(secondsSince(start));
        state.SetIterationTime(opens.back());
        if (!styled)
            state.SkipWithError("the first screen was never highlighted");
    }
    return {ms(median(opens)), ms(median(reads))};
}

// 1. Open of the 50 MB page until its first screen is painted highlighted.
void openLarge(benchmark::State &state)
{
    const QString path = files().large();
    const auto [value, base] = timeOpen(state, path);
    report(state, {"1", "Open 50 MB page to its first highlighted screen", value, base, "ms",
                   "read the same bytes and check them as UTF-8", "<= 2x", value <= 2 * base, {}});
}
BENCHMARK(openLarge)->Name("1_open_50MB")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// 2. Ctrl+End right after the open, until the last screen is painted highlighted.
void ctrlEnd(benchmark::State &state)
{
    std::vector<double> large, small;
    bool atEnd = true;
    const auto once = [&](const QString &path) {
        OpenedDocument document(path);
        const auto start = Clock::now();
        typeKey(document.editor, Qt::Key_End, Qt::ControlModifier);
        const bool styled = paintHighlighted(document.editor);
        const double seconds = secondsSince(start);
        atEnd = atEnd && styled
                && send(document.editor, Sci::SCI_GETCURRENTPOS) == send(document.editor, Sci::SCI_GETLENGTH);
        return seconds;
    };
    for (auto _ : state) {
        small.push_back(once(files().small()));
        large.push_back(once(files().large()));
        state.SetIterationTime(large.back());
    }
    if (!atEnd)
        state.SkipWithError("Ctrl+End did not end on a highlighted last screen");
    const double value = ms(median(large)), base = ms(median(small));
    report(state, {"2", "Ctrl+End on the 50 MB page to its last screen highlighted", value, base,
                   "ms", "the same in the 1 KB page", "<= 300 ms", value <= 300, {}});
}
BENCHMARK(ctrlEnd)->Name("2_ctrl_end_50MB")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// 3. One key with its repaint at the end of the 50 MB page and of the 1 KB page. Each key is
// undone afterwards, outside the timing, so that every iteration starts from the same text.
void keyAtEnd(benchmark::State &state, int key, int undoKey, const char *id, const char *what)
{
    OpenedDocument large(files().large());
    OpenedDocument small(files().small());
    for (DocumentEditor *editor : {large.editor, small.editor}) {
        typeKey(editor, Qt::Key_End, Qt::ControlModifier);
        paintHighlighted(editor);
    }
    settle();
    std::vector<double> inLarge, inSmall;
    const auto once = [&](DocumentEditor *editor, std::vector<double> &times) {
        const auto start = Clock::now();
        typeKey(editor, key);
        paintHighlighted(editor);
        times.push_back(secondsSince(start));
        settle();
        typeKey(editor, undoKey);
        paintHighlighted(editor);
        settle();
    };
    for (auto _ : state) {
        once(small.editor, inSmall);
        once(large.editor, inLarge);
        state.SetIterationTime(inLarge.back());
    }
    const double value = ms(median(inLarge)), base = ms(median(inSmall));
    // The first key is the first edit since the open: it finds no room in the text buffer.
    const QString first = inLarge.empty() ? QString()
        : QStringLiteral("the first one after the open: %1 ms; what is above the 1 KB page is the component's gap "
                         "buffer moving to a place far from the last edit, left as it is").arg(ms(inLarge.front()), 0, 'f', 1);
    report(state, {id, what, value, base, "ms", "the same at the end of the 1 KB page",
                   "<= 2x and < 2 ms", value <= 2 * base && value < 2, first});
}
BENCHMARK_CAPTURE(keyAtEnd, typed, int(Qt::Key_A), int(Qt::Key_Backspace), "3a",
                  "Typed key + repaint at the end of the 50 MB page")
    ->Name("3a_typed_key_end_50MB")->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keyAtEnd, left, int(Qt::Key_Left), int(Qt::Key_Right), "3b",
                  "Left arrow + repaint at the end of the 50 MB page")
    ->Name("3b_left_arrow_end_50MB")->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

TableOptions wizardTable()
{
    TableOptions options;
    options.background = QStringLiteral("Bianco");
    options.borderColour = QStringLiteral("Blu");
    options.borderWidth = QStringLiteral("1");
    options.cellSpacing = QStringLiteral("2");
    options.cellPadding = QStringLiteral("3");
    options.rows.clear();
    for (int r = 0; r < 6; ++r)
        options.rows << QStringList{QStringLiteral("Città %1").arg(r), QStringLiteral("perché"),
                                    QStringLiteral("più"), QStringLiteral("%1,50 €").arg(r)};
    return options;
}

// 4. The table wizard's block inserted at the caret, which the user has just put at another
// place of the page (a third and two thirds down, in turn), with the repaint.
void tableAtCaret(benchmark::State &state)
{
    OpenedDocument large(files().large());
    OpenedDocument small(files().small());
    const QString block = buildTableMarkup(wizardTable());
    std::vector<double> inLarge, inSmall;
    int turn = 0;
    const auto once = [&](OpenedDocument &document, std::vector<double> &times) {
        DocumentEditor *editor = document.editor;
        const long lines = send(editor, Sci::SCI_GETLINECOUNT);
        send(editor, Sci::SCI_GOTOPOS, send(editor, Sci::SCI_POSITIONFROMLINE, lines * (1 + turn % 2) / 3));
        paintHighlighted(editor);
        settle();
        Workspace &workspace = document.window.workspace();
        const auto start = Clock::now();
        insertSnippet(workspace.codice(workspace.selectedTab()), block, 0, false);
        paintHighlighted(editor);
        times.push_back(secondsSince(start));
        settle();
    };
    for (auto _ : state) {
        once(small, inSmall);
        once(large, inLarge);
        state.SetIterationTime(inLarge.back());
        ++turn;
    }
    const double value = ms(median(inLarge)), base = ms(median(inSmall));
    const QString first = inLarge.empty() ? QString()
        : QStringLiteral("the first one after the open: %1 ms; what is above the 1 KB page is the component's gap "
                         "buffer moving to a place far from the last edit, left as it is").arg(ms(inLarge.front()), 0, 'f', 1);
    report(state, {"4", "insertSnippet of a table-wizard block in the 50 MB page", value, base,
                   "ms", "the same in the 1 KB page", "<= 2x", value <= 2 * base, first});
}
BENCHMARK(tableAtCaret)->Name("4_insert_table_50MB")->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

enum class Edit {
    None,                 // at the save point: answered without comparing, so it cannot fail
    Back,                 // a letter typed and deleted again, asked at once
    BackOnceCompressed,   // the same, asked once the saved copies are compressed in idle time
};

// What the quit walk asks of each slot, against memcmp of the same two texts.
void changeTest(benchmark::State &state, Edit edit, const char *id, const char *what)
{
    Window window;
    openFourteen(window, files().tenMegabyte());
    Workspace &workspace = window.workspace();
    std::vector<double> tests, compares;
    bool anyChanged = false;
    for (auto _ : state) {
        std::vector<std::pair<QByteArrayView, QByteArray>> texts;
        for (int slot = 1; slot <= Workspace::slotCount; ++slot) {
            DocumentEditor *editor = workspace.codice(slot);
            texts.emplace_back(editor->utf8(), workspace.document(slot).savedText());
        }
        auto start = Clock::now();
        int differing = 0;
        for (const auto &[text, saved] : texts)
            differing += text.size() != saved.size() || std::memcmp(text.data(), saved.constData(), saved.size());
        compares.push_back(secondsSince(start));
        benchmark::DoNotOptimize(differing);

        if (edit != Edit::None) {
            // A letter typed in the middle and deleted again: the text is the saved one, but
            // the editor is no longer at its save point.
            for (int slot = 1; slot <= Workspace::slotCount; ++slot) {
                DocumentEditor *editor = workspace.codice(slot);
                const long middle = send(editor, Sci::SCI_GETLENGTH) / 2;
                viewOf(editor)->SendScintilla(Sci::SCI_INSERTTEXT, middle, "a");
                send(editor, Sci::SCI_DELETERANGE, middle, 1);
            }
        }
        if (edit == Edit::BackOnceCompressed) {
            finishIdleWork(window);
            for (int slot = 1; slot <= Workspace::slotCount; ++slot)
                if (workspace.document(slot).savedCopy().needsCompacting())
                    state.SkipWithError("a saved copy was not compressed in idle time");
        }
        start = Clock::now();
        for (int slot = 1; slot <= workspace.tabStrip()->count(); ++slot)
            anyChanged = workspace.document(slot).isChanged() || anyChanged;
        tests.push_back(secondsSince(start));
        state.SetIterationTime(tests.back());
    }
    if (anyChanged)
        state.SkipWithError("an unchanged document was found changed");
    const double value = ms(median(tests)), base = ms(median(compares));
    report(state, {id, what, value, base, "ms", "memcmp of the same fourteen pairs of texts",
                   "<= 3x", value <= 3 * base,
                   edit == Edit::None ? QStringLiteral("cannot fail: at the save point nothing is compared")
                                      : QString()});
}
BENCHMARK_CAPTURE(changeTest, unchanged, Edit::None, "5",
                  "Quit walk's change test, 14 unchanged 10 MB documents")
    ->Name("5_change_test_14x10MB")->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(changeTest, edited_back, Edit::Back, "5b",
                  "The same after a letter typed and deleted in each")
    ->Name("5b_change_test_edited_back_14x10MB")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(changeTest, edited_back_compressed, Edit::BackOnceCompressed, "5c",
                  "The same once the saved copies are compressed (idle time)")
    ->Name("5c_change_test_compressed_14x10MB")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// 6. Save of the 50 MB page after a letter typed in its middle, against QSaveFile writing the
// same bytes beside it and putting them on the disk before it commits, as a save must so that
// a power cut after "Salva" cannot leave an empty file.
void saveLarge(benchmark::State &state)
{
    const QString path = files().folder() + QStringLiteral("/salva.html");
    const QString plainPath = files().folder() + QStringLiteral("/salva-qsavefile.html");
    QFile::remove(path);
    if (!QFile::copy(files().large(), path))
        qFatal("cannot copy the 50 MB page");
    OpenedDocument document(path);
    DocumentEditor *editor = document.editor;
    Workspace &workspace = document.window.workspace();
    const int slot = workspace.activeDoc();
    std::vector<double> saves, writes;
    bool saved = true;
    for (auto _ : state) {
        send(editor, Sci::SCI_GOTOPOS, send(editor, Sci::SCI_GETLENGTH) / 2);
        typeKey(editor, Qt::Key_A);
        paintHighlighted(editor);
        settle();
        {
            const QByteArray bytes = editor->utf8().toByteArray();
            const auto start = Clock::now();
            QSaveFile file(plainPath);
            const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
                                 && file.flush() && ::fdatasync(file.handle()) == 0 && file.commit();
            writes.push_back(secondsSince(start));
            if (!written)
                qFatal("QSaveFile could not write %s", qPrintable(plainPath));
        }
        const auto start = Clock::now();
        document.window.main().fileCommands()->save(workspace.activeDocument());
        saves.push_back(secondsSince(start));
        state.SetIterationTime(saves.back());
        saved = saved && !workspace.document(slot).isChanged() && QFileInfo(path).size() == editor->utf8().size();
        settle();
    }
    if (!saved)
        state.SkipWithError("Save did not write the document");
    const double value = ms(median(saves)), base = ms(median(writes));
    report(state, {"6", "Save of the 50 MB page", value, base, "ms",
                   "QSaveFile writing the same bytes to the disk", "<= 1.5x", value <= 1.5 * base, {}});
}
BENCHMARK(saveLarge)->Name("6_save_50MB")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// 9a. The 5 MB page on one line: open to the first highlighted screen.
void openMinified(benchmark::State &state)
{
    const QString path = files().minified();
    const auto [value, base] = timeOpen(state, path);
    report(state, {"9a", "Open 5 MB single-line page, ready (first highlighted screen)", value,
                   base, "ms", "read the same bytes and check them as UTF-8", "<= 1000 ms",
                   value <= 1000, {}});
}
BENCHMARK(openMinified)->Name("9a_open_minified_5MB")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// 9b/9c. A typed key with its repaint on the single line, where the caret is after opening
// (its start) and at its end, against the same in the 1 KB page. The key is deleted again
// outside the timing.
void keyMinified(benchmark::State &state, bool atEnd, const char *id, const char *what)
{
    OpenedDocument minified(files().minified());
    OpenedDocument small(files().small());
    if (atEnd)
        for (DocumentEditor *editor : {minified.editor, small.editor}) {
            typeKey(editor, Qt::Key_End, Qt::ControlModifier);
            paintHighlighted(editor);
        }
    settle();
    std::vector<double> inMinified, inSmall;
    bool editable = true;
    const auto once = [&](DocumentEditor *editor, std::vector<double> &times) {
        const long length = send(editor, Sci::SCI_GETLENGTH);
        const auto start = Clock::now();
        typeKey(editor, Qt::Key_A);
        paintHighlighted(editor);
        times.push_back(secondsSince(start));
        const long caret = send(editor, Sci::SCI_GETCURRENTPOS);
        editable = editable && send(editor, Sci::SCI_GETLENGTH) == length + 1
                   && caret > 0 && send(editor, Sci::SCI_GETCHARAT, caret - 1) == 'a';
        settle();
        typeKey(editor, Qt::Key_Backspace);
        paintHighlighted(editor);
        settle();
    };
    for (auto _ : state) {
        once(small.editor, inSmall);
        once(minified.editor, inMinified);
        state.SetIterationTime(inMinified.back());
    }
    const double value = ms(median(inMinified)), base = ms(median(inSmall));
    const double p90 = ms(percentile(inMinified, 0.9));
    report(state, {id, what, value, base, "ms", "the same typed key in the 1 KB page",
                   "<= 50 ms, p90 <= 10 ms, editable", value <= 50 && p90 <= 10 && editable,
                   QStringLiteral("p90 %1 ms; editable: %2")
                       .arg(p90, 0, 'f', 1)
                       .arg(editable ? QStringLiteral("yes") : QStringLiteral("NO"))});
}
BENCHMARK_CAPTURE(keyMinified, start, false, "9b",
                  "Typed key + repaint on the 5 MB line, at its start")
    ->Name("9b_typed_key_minified_start")->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(keyMinified, end, true, "9c",
                  "Typed key + repaint on the 5 MB line, at its end")
    ->Name("9c_typed_key_minified_end")->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
