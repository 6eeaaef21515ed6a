// The baseline of figure 14b: the first page of a session in a bare QWebEngineView, in a
// program that links the web engine as usual (it is set up while the application starts,
// before the timing). Prints "ready" once the page has loaded and "firstpreview=..." (ms).

#include "firstpage.h"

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
    return FirstPage::waitAndReport(loaded, clock);
}
