#pragma once

#include <QWidget>

// Form15: the invisible window the program starts with. run() shows the splash modally and
// returns when it has closed; the start-up window itself is never shown.
class StartupWindow : public QWidget
{
    Q_OBJECT
public:
    StartupWindow();
    void run(QWidget &mainWindow);
};
