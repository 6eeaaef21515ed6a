// bench/startupprobe.cpp copies main() up to the first paint: a line added before it goes there too.

#include "application.h"
#include "commandline.h"
#include "mainwindow.h"
#include "singleinstance.h"
#include "startupwindow.h"
#include "websandbox.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Read by the web engine when it starts, so it must be set before anything else.
    WebSandbox::applyForThisProcess();
    if (Quillora::asksForHelpOrVersion(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillora::configureApplication(app);
    const QStringList files = Quillora::filesFromCommandLine(QCoreApplication::arguments());

    // A program already running for this user opens the files in its own window. One that
    // does not answer is left alone: this one then runs by itself, without taking the socket.
    if (SingleInstance::handOver(files))
        return 0;
    SingleInstance instance;
    instance.listen();

    MainWindow mainWindow;
    QObject::connect(&instance, &SingleInstance::filesReceived, &mainWindow, &MainWindow::openFromOutside);
    {
        StartupWindow startup;
        startup.run(mainWindow);
    }
    mainWindow.offerRecovery();
    mainWindow.openAtStartUp(files);
    return app.exec();
}
