#pragma once

// What the two programs of figure 14b share: waiting for the first page to load, in the
// event loop, and saying how long it took from clock's start.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>

namespace FirstPage {

// Runs the event loop until loaded is true; prints "ready" and "firstpreview=<ms>" and gives
// the exit code: 0, or 1 when the page did not load within a minute.
inline int waitAndReport(const bool &loaded, const QElapsedTimer &clock)
{
    while (!loaded) {
        if (clock.elapsed() > 60000) {
            std::fprintf(stderr, "the page never loaded\n");
            return 1;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    std::printf("ready\nfirstpreview=%f\n", clock.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    return 0;
}

} // namespace FirstPage
