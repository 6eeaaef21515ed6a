#include "application.h"
#include "mainwindow.h"
#include "startupwindow.h"
#include "websandbox.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Read by the web engine when it starts, so it must be set before anything else.
    WebSandbox::applyForThisProcess();
    QApplication app(argc, argv);
    Quillora::configureApplication(app);

    MainWindow mainWindow;
    {
        StartupWindow startup;
        startup.run(mainWindow);
    }
    return app.exec();
}
