/*
 * Makes a tiny frameless tool window whose run() builds a splash for the main window and returns
 * when its exec() does.
 */
#include "startupwindow.h"

#include "splashwindow.h"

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
    splash.exec();
}
