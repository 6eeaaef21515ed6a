// The baseline of the start-up figures: a bare Qt main window, in a program that links only
// Qt Widgets, so that it pays for nothing the editor loads. Prints "ready" once painted.

#include <QApplication>
#include <QMainWindow>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quillora"));
    window.showMaximized();
    QCoreApplication::processEvents();
    window.repaint();
    std::printf("ready\n");
    std::fflush(stdout);
    return 0;
}
