#include "startupwindow.h"

#include "splashwindow.h"

#include <QEventLoop>

StartupWindow::StartupWindow()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(QStringLiteral("Form15"));
    resize(6, 6);   // 90 by 90 twips
}

void StartupWindow::run(QWidget &mainWindow)
{
    SplashWindow splash(mainWindow);
    splash.setWindowModality(Qt::ApplicationModal);
    // Not QDialog::exec(): showing a window may already handle events, and a first tick that
    // closes the splash before exec's own loop starts would leave that loop waiting for good.
    QEventLoop wait;
    connect(&splash, &QDialog::finished, &wait, &QEventLoop::quit);
    splash.show();
    if (splash.isVisible())
        wait.exec();
}
