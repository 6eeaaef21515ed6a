// The baseline of figure 14b: the first page of a session in a bare QWebEngineView, in a
// program that links the web engine as usual (it is set up while the application starts,
// before the timing). Prints "ready" once the page has loaded and "firstpreview=..." (ms).

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QUrl>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s page.htm\n", argv[0]);
        return 2;
    }
    QMainWindow window;
    window.showMaximized();
    QCoreApplication::processEvents();

    bool loaded = false;
    QElapsedTimer clock;
    clock.start();
    auto *view = new QWebEngineView(&window);
    QObject::connect(view, &QWebEngineView::loadFinished, [&loaded](bool ok) { loaded = ok; });
    window.setCentralWidget(view);
    view->load(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    while (!loaded) {
        if (clock.elapsed() > 60000) {
            std::fprintf(stderr, "the page never loaded\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double elapsed = clock.nsecsElapsed() / 1e6;
    std::printf("ready\nfirstpreview=%f\n", elapsed);
    std::fflush(stdout);
    return 0;
}
