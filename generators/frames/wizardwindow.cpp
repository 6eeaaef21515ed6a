/*
 * Gives the wizard windows their common title-bar style and centres them each time they go from
 * hidden to visible.
 */
#include "wizardwindow.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

WizardWindow::WizardWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
}

void WizardWindow::setVisible(bool visible)
{
    // A window already up stays where the user moved it.
    if (visible && !isVisible()) {
        // Settles the size first, since centring uses rect().
        if (layout())
            layout()->activate();
        QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen)
            move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::setVisible(visible);
}
