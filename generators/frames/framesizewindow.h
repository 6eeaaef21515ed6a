#pragma once

#include "frameset.h"
#include "wizardwindow.h"

#include <QString>

class QFrame;
class QLineEdit;

// Step 2 of the frame wizard, "Frame Wizard -Step 2-": the two frames' sizes in percent with
// their buttons, and a preview of the split. Form10 for side-by-side frames, Form12 for
// stacked ones; each keeps its own sizes. Shown without modality.
class FrameSizeWindow : public WizardWindow
{
    Q_OBJECT
public:
    FrameSizeWindow(Frameset::Layout layout, QWidget *parent = nullptr);

    Frameset::Layout layout() const { return spec.layout; }

Q_SIGNALS:
    // "Avanti ->": write the frameset with these sizes, as they stand in the boxes. The window
    // hides itself once the handlers have run.
    void generateRequested(const QString &firstPercent, const QString &secondPercent);
    // "<- Indietro": this window has hidden itself; step 1 should come back.
    void backRequested();

private:
    void press(Frameset::SizeButton button);
    void resizePreview(int firstPercent);

    const Frameset::LayoutSpec &spec;
    QLineEdit *Text1;
    QLineEdit *Text2;
    QFrame *Picture2;
    QFrame *Picture1;
};
