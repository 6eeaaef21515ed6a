// Figure 14: the live preview, from the last key typed to the new page drawn in the pane, for a
// 100 KB page; against setHtml of the same page into a bare web view, to its drawing.

#include "benchsupport.h"
#include "fixtures.h"

#include "documenteditor.h"
#include "livepreview.h"
#include "mainwindow.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

using namespace Bench;

namespace {

constexpr int waitLimit = 30000;   // ms; a page that takes longer counts as never drawn

double ms(double seconds) { return seconds * 1000; }

QString hundredKilobytePage()
{
    const QString path = QDir(Fixtures::Files::instance().folder()).filePath(QStringLiteral("anteprima-100KB.htm"));
    if (!QFileInfo::exists(path)) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(Fixtures::page(100 * 1000, 10)) < 0)
            qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// Waits until the page has drawn a frame after what it holds now: the second animation frame
// from here comes after a frame was produced. In the script world of the program, not the page's.
bool waitDrawn(QWebEnginePage *page, int mark)
{
    const QString title = QStringLiteral("disegnata %1").arg(mark);
    QEventLoop loop;
    bool drawn = false;
    QTimer::singleShot(waitLimit, &loop, &QEventLoop::quit);
    QObject::connect(page, &QWebEnginePage::titleChanged, &loop, [&](const QString &now) {
        if (now == title) {
            drawn = true;
            loop.quit();
        }
    });
    page->runJavaScript(QStringLiteral("requestAnimationFrame(() => requestAnimationFrame(() => "
                                       "{ document.title = '%1'; }))").arg(title),
                        QWebEngineScript::ApplicationWorld);
    loop.exec();
    return drawn;
}

// 14. A key typed in the middle of a 100 KB page with the live preview on, until the pane has
// drawn the new text; the pause before the pane refreshes is taken off the figure.
void livePreviewKey(benchmark::State &state)
{
    const QString path = hundredKilobytePage();
    const QByteArray bytes = readAndCheck(path);
    const QUrl base = QUrl::fromLocalFile(QFileInfo(path).absolutePath() + u'/');

    Window window;
    DocumentEditor *editor = window.open(path);
    window.main().setLivePreview(true);
    LivePreview *pane = window.main().livePreview();
    {
        QSignalSpy first(pane, &LivePreview::refreshed);
        if (!first.wait(waitLimit)) {
            state.SkipWithError("the live preview never showed the page");
            return;
        }
    }
    QWebEnginePage *page = pane->findChild<QWebEngineView *>()->page();
    editor->setSelStart(int(editor->text().size() / 2));

    QWebEngineView bare;
    bare.resize(pane->size());
    bare.show();

    std::vector<double> keys, bareLoads;
    int mark = 0;
    bool drawn = true;
    for (auto _ : state) {
        QSignalSpy refreshed(pane, &LivePreview::refreshed);
        const auto start = Clock::now();
        typeKey(editor, Qt::Key_A);
        drawn = drawn && refreshed.wait(waitLimit) && waitDrawn(page, ++mark);
        keys.push_back(secondsSince(start) - LivePreview::pause / 1000.0);
        state.SetIterationTime(keys.back());

        QSignalSpy loaded(&bare, &QWebEngineView::loadFinished);
        const auto bareStart = Clock::now();
        bare.setHtml(QString::fromUtf8(bytes), base);
        drawn = drawn && loaded.wait(waitLimit) && waitDrawn(bare.page(), ++mark);
        bareLoads.push_back(secondsSince(bareStart));
    }
    if (!drawn)
        state.SkipWithError("a page was never drawn");
    const double value = ms(median(keys)), baseline = ms(median(bareLoads));
    report(state, {"14", "Live preview: last key to the pane drawn, 100 KB page, after the 300 ms pause",
                   value, baseline, "ms", "setHtml of the same page into a bare QWebEngineView, to its drawing",
                   "<= 150 ms, <= 1.1x", value <= 150 && value <= 1.1 * baseline,
                   QStringLiteral("the pause itself: %1 ms").arg(LivePreview::pause)});
}
BENCHMARK(livePreviewKey)->Name("14_live_preview_key_100KB")->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
