#pragma once

#include "writingaids.h"

#include <QDialog>

#include <array>

class EditorLayout;
class QCheckBox;
class QGroupBox;
class QSpinBox;

// "Aiuti alla scrittura", opened from "Opzioni": switches for the helpers while writing
// HTML, and with the editors' layout the width of a tab and what indents. "OK" stores the
// choice and hands it over; "Annulla" forgets what was changed.
class WritingAidsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WritingAidsDialog(QWidget *parent = nullptr);

    WritingAids stored() const { return aids; }
    void setStored(const WritingAids &value) { aids = value; }
    // Where the tab width and the choice of tabs or spaces are read and chosen; without one
    // they are not shown.
    void setEditorLayout(EditorLayout *layout);
    // Shows the stored choice modally.
    void showAids();

Q_SIGNALS:
    void aidsChosen(const WritingAids &aids);

private:
    void accept() override;

    WritingAids aids;
    std::array<QCheckBox *, 5> boxes{};
    EditorLayout *editorLayout = nullptr;
    QGroupBox *tabs;
    QSpinBox *tabWidth;
    QCheckBox *indentWithTabs;
};
