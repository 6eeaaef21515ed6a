// Figures 10 and 11: finding and replacing in the 50 MB page through the find bar, each
// iteration timing the figure and, beside it, its baseline.

#include "benchsupport.h"
#include "fixtures.h"

#include "documenteditor.h"
#include "mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintillabase.h>
#undef signals
#undef slots

#include <cstring>

using namespace Bench;
using Sci = QsciScintillaBase;

namespace {

Fixtures::Files &files() { return Fixtures::Files::instance(); }

template <typename T> T *barWidget(MainWindow &window, const char *name)
{
    T *widget = window.findChild<QWidget *>(QStringLiteral("findBar"))->findChild<T *>(QString::fromLatin1(name));
    if (!widget)
        qFatal("no %s in the find bar", name);
    return widget;
}

QAction *menuItem(MainWindow &window, const char *name)
{
    return window.menuBar()->findChild<QAction *>(QString::fromLatin1(name));
}

// The search that cannot cost less: memmem over the same bytes, case and all.
double memmemSeconds(QByteArrayView text, QByteArrayView pattern)
{
    const auto start = Clock::now();
    const void *hit = memmem(text.data(), size_t(text.size()), pattern.data(), size_t(pattern.size()));
    const double seconds = secondsSince(start);
    benchmark::DoNotOptimize(hit);
    return seconds;
}

// 10. "Trova successivo" from the top of the 50 MB page to a word near its end, right after
// an edit (so that nothing found before is of use), with the repaint; the count of matches
// shown in the bar comes with it.
void findNext(benchmark::State &state, bool expression, const char *id, const char *what, double goal)
{
    OpenedDocument document(files().large());
    DocumentEditor *editor = document.editor;
    MainWindow &window = document.window.main();
    const QByteArray word = "Quillorafindmark";
    editor->utf8();   // the whole page in, not only what has been loaded so far
    send(editor, Sci::SCI_GOTOPOS, send(editor, Sci::SCI_GETLENGTH) * 19 / 20);
    editor->setSelText(QString::fromLatin1(word));
    menuItem(window, "find")->trigger();
    barWidget<QCheckBox>(window, "regularExpression")->setChecked(expression);
    barWidget<QLineEdit>(window, "findText")->setText(expression ? QStringLiteral("quillora[a-z]+mark")
                                                                 : QString::fromLatin1(word).toLower());
    QCoreApplication::processEvents();
    std::vector<double> finds, baselines;
    bool found = true;
    for (auto _ : state) {
        send(editor, Sci::SCI_GOTOPOS, 0);
        editor->setSelText(QStringLiteral("x"));   // an edit: what was found before is stale
        typeKey(editor, Qt::Key_Backspace);
        paintHighlighted(editor);
        QCoreApplication::processEvents();
        baselines.push_back(memmemSeconds(editor->utf8(), word));
        const auto start = Clock::now();
        menuItem(window, "findnext")->trigger();
        paint(editor);
        finds.push_back(secondsSince(start));
        state.SetIterationTime(finds.back());
        found = found && editor->selText() == QString::fromLatin1(word)
                && barWidget<QLabel>(window, "matchCount")->text() == QStringLiteral("1 di 1");
    }
    if (!found)
        state.SkipWithError("the word was not found");
    const double value = ms(median(finds)), base = ms(median(baselines));
    report(state, {id, what, value, base, "ms", "memmem of the same word over the same bytes",
                   QStringLiteral("<= %1 ms").arg(goal), value <= goal, {}});
}
BENCHMARK_CAPTURE(findNext, plain, false, "10a", "Find next (either case) through the 50 MB page, with the count", 50)
    ->Name("10a_find_next_50MB")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(findNext, expression, true, "10b", "Find next, regular expression, through the 50 MB page", 1000)
    ->Name("10b_find_next_expression_50MB")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// 11. "Sostituisci tutto" of 100,000 matches spread over the 50 MB page (a word put at the end
// of every ninth or so line), with the repaint, against QByteArray::replace of the same bytes.
void replaceAll(benchmark::State &state)
{
    constexpr int matches = 100000;
    QByteArray bytes;
    {
        QFile large(files().large());
        if (!large.open(QIODevice::ReadOnly))
            qFatal("cannot read the 50 MB page");
        bytes = large.readAll();
    }
    const qsizetype lines = bytes.count("\r\n");
    const qsizetype step = lines / matches;
    QByteArray marked;
    marked.reserve(bytes.size() + matches * 4);
    qsizetype from = 0;
    int put = 0;
    for (qsizetype line = 0; from < bytes.size(); ++line) {
        qsizetype end = bytes.indexOf("\r\n", from);
        end = end < 0 ? bytes.size() : end;
        marked.append(QByteArrayView(bytes).sliced(from, end - from));
        if (line % step == step - 1 && put < matches) {
            marked.append(" qzx");
            ++put;
        }
        marked.append(QByteArrayView(bytes).sliced(end, std::min<qsizetype>(2, bytes.size() - end)));
        from = end + 2;
    }
    const QString path = files().folder() + QStringLiteral("/sostituisci.html");
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(marked) != marked.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    OpenedDocument document(path);
    DocumentEditor *editor = document.editor;
    MainWindow &window = document.window.main();
    menuItem(window, "replace")->trigger();
    barWidget<QLineEdit>(window, "findText")->setText(QStringLiteral("qzx"));
    barWidget<QLineEdit>(window, "replaceText")->setText(QStringLiteral("<B>sostituito</B>"));
    QCoreApplication::processEvents();
    std::vector<double> replaces, baselines;
    bool replaced = put == matches;
    for (auto _ : state) {
        {
            QByteArray copy = editor->utf8().toByteArray();
            const auto start = Clock::now();
            copy.replace("qzx", "<B>sostituito</B>");
            baselines.push_back(secondsSince(start));
            benchmark::DoNotOptimize(copy.constData());
        }
        const auto start = Clock::now();
        barWidget<QPushButton>(window, "replaceAllButton")->click();
        paint(editor);
        replaces.push_back(secondsSince(start));
        state.SetIterationTime(replaces.back());
        replaced = replaced && barWidget<QLabel>(window, "matchCount")->text() == QStringLiteral("100000 sostituzioni");
        menuItem(window, "undo")->trigger();   // one step puts every match back
        replaced = replaced && editor->utf8() == marked;
        QCoreApplication::processEvents();
    }
    if (!replaced)
        state.SkipWithError("replace all did not replace the 100,000 matches, or undo did not put them back");
    const double value = ms(median(replaces)), base = ms(median(baselines));
    report(state, {"11", "Replace all of 100,000 matches in the 50 MB page, one undo step", value, base,
                   "ms", "QByteArray::replace of the same bytes", "<= 1000 ms", value <= 1000, {}});
}
BENCHMARK(replaceAll)->Name("11_replace_all_100k_50MB")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
