#pragma once

#include "frameset.h"
#include "snippettarget.h"
#include "wizardwindow.h"

#include <array>

class FrameSizeWindow;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// Step 1 of the frame wizard, "Frame Wizard -Step 1-": source, name and scrolling of each of
// the two frames, the resize choice and the layout. Its "Avanti ->" leads to one of the two
// step-2 windows, which it owns and which are shown without modality; their "Avanti ->" writes
// the frameset into the editor selectedTabEditor returns at that moment, replacing its
// selection and leaving the caret after the block. All three windows keep their entries for
// as long as they live; closing only hides them.
class FrameWizard : public WizardWindow
{
    Q_OBJECT
public:
    // parent: the main window, over which all three windows stand.
    explicit FrameWizard(SnippetTargetLookup selectedTabEditor, QWidget *parent = nullptr);

    // Shows step 1 modally, also when it is already up without modality.
    int exec() override;

private:
    void next();
    void generate(Frameset::Layout layout, const QString &firstPercent, const QString &secondPercent);
    Frameset::Options options() const;

    SnippetTargetLookup selectedTabEditor;
    std::array<QLineEdit *, 2> sourceBoxes;   // Text1, Text2
    std::array<QLineEdit *, 2> nameBoxes;     // Text3, Text4
    // Option1 to Option3 for the first frame, Option4 to Option6 for the second, in the order
    // of Frameset::scrollingChoices.
    std::array<std::array<QRadioButton *, 3>, 2> scrollingButtons;
    QRadioButton *Option7;
    QRadioButton *Option8;
    QCheckBox *Check1;
    FrameSizeWindow *Form10;
    FrameSizeWindow *Form12;
};
