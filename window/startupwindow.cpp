#include "startupwindow.h"

#include "splashwindow.h"

#include <QEventLoop>
#include <QTimer>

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
    // The splash's own activation, asked for when it was shown, can reach the window system
    // after the main window's, and its hiding then leaves no window active: the keys would go
    // nowhere. Once what the splash set going has been handled, the main window is made active.
    QTimer::singleShot(0, &mainWindow, [&mainWindow] {
        if (mainWindow.isVisible() && !mainWindow.isActiveWindow())
            mainWindow.activateWindow();
    });
}
