#include "application.h"
#include "mainwindow.h"
#include "startupwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Quillora::configureApplication(app);

    MainWindow mainWindow;
    {
        StartupWindow startup;
        startup.run(mainWindow);
    }
    mainWindow.offerRecovery();
    return app.exec();
}
