#pragma once

#include <QDialog>

class QTimer;

// Form13, the splash: shown modally during start-up, in front of the main window, which it
// shows first. It closes itself at the first tick of Timer1.
class SplashWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SplashWindow(QWidget &mainWindow);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void timer1Tick();

    QWidget &mainWindow;
    QTimer *Timer1;
    QTimer *Timer2;
};
