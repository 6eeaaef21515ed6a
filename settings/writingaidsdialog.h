#pragma once

#include "writingaids.h"

#include <QDialog>

#include <array>

class QCheckBox;

// "Aiuti alla scrittura", opened from "Opzioni": switches for the helpers while writing
// HTML. "OK" stores the choice and hands it over; "Annulla" forgets what was changed.
class WritingAidsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WritingAidsDialog(QWidget *parent = nullptr);

    WritingAids stored() const { return aids; }
    void setStored(const WritingAids &value) { aids = value; }
    // Shows the stored choice modally.
    void showAids();

Q_SIGNALS:
    void aidsChosen(const WritingAids &aids);

private:
    void accept() override;

    WritingAids aids;
    std::array<QCheckBox *, 5> boxes{};
};
