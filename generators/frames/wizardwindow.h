#pragma once

#include <QDialog>

// A window of the frame wizard: fixed size, a title bar with no buttons, centred on the screen
// whenever it opens. Hidden, never destroyed, when it closes.
class WizardWindow : public QDialog
{
    Q_OBJECT
public:
    explicit WizardWindow(QWidget *parent = nullptr);

    void setVisible(bool visible) override;
};
