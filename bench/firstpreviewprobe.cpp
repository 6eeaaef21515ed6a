// The program's side of figure 14b: the first preview of a session, in a process linked like
// the program, so that the web engine is loaded as the program loads it: at this first page.
// Shows the main window, opens the page given and runs "Anteprima" on it, then prints "ready"
// once the page has loaded and "firstpreview=..." (milliseconds from the command).

#include "application.h"
#include "firstpage.h"
#include "mainwindow.h"
#include "previewbrowser.h"
#include "websandbox.h"
#include "workspace.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTabBar>

#include <cstdio>

int main(int argc, char *argv[])
{
    WebSandbox::applyForThisProcess();
    QApplication app(argc, argv);
    Quillora::configureApplication(app);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s page.htm\n", argv[0]);
        return 2;
    }
    MainWindow window;
    window.show();
    QCoreApplication::processEvents();
    window.openFromOutside({QString::fromLocal8Bit(argv[1])});
    QTabBar *tabs = window.workspace()->tabStrip();
    tabs->setCurrentIndex(tabs->count() - 1);
    QCoreApplication::processEvents();

    bool loaded = false;
    QObject::connect(window.previewBrowser(), &PreviewBrowser::loadFinished, [&loaded](bool ok) { loaded = ok; });
    QElapsedTimer clock;
    clock.start();
    window.findChild<QAction *>(QStringLiteral("browse"))->trigger();
    return FirstPage::waitAndReport(loaded, clock);
}
