#include "splashwindow.h"

#include "artwork.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr QSize splashSize(315, 202);   // 4725 by 3030 twips
}

SplashWindow::SplashWindow(QWidget &mainWindow)
    : QDialog(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), mainWindow(mainWindow),
      Timer1(new QTimer(this)), Timer2(new QTimer(this))
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(QStringLiteral("Form13"));
    setFixedSize(splashSize);
    auto *picture = new QLabel(this);
    picture->setPixmap(Artwork::splashPicture(splashSize));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picture);

    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(2500);
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::timer1Tick);
    connect(Timer2, &QTimer::timeout, this, [this] {
        activateWindow();
        setFocus(Qt::OtherFocusReason);
    });
    // Loading the splash shows the main window, which has already run its load step.
    mainWindow.showMaximized();
}

void SplashWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The timers run from the showing on, so that the first tick always finds the splash shown.
    if (!Timer1->isActive() && !Timer2->isActive()) {
        Timer1->start();
        Timer2->start();
    }
}

void SplashWindow::timer1Tick()
{
    Timer1->stop();
    Timer2->stop();
    accept();
    mainWindow.show();
    mainWindow.raise();
    mainWindow.activateWindow();
}
