#pragma once

#include "snippettarget.h"
#include "stylesheetmarkup.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;

// "Editor di fogli di stile": font, size, weight, italic, alignment, spacing and colours of
// one style rule, written as a style block at the caret of the editor the lookup names when
// "OK" is pressed. Create it once and show it with exec() at each opening: it is only hidden
// when it closes, so it keeps the user's last choices for the whole run.
class StyleSheetEditor : public QDialog
{
    Q_OBJECT
public:
    StyleSheetEditor(SnippetTargetLookup selectedTabEditor, QWidget *parent = nullptr);

    // The choices as the fields hold them now.
    StyleSheetOptions options() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void accept() override;
    // Back to the defaults, except the weight and the alignment, which stay as chosen.
    void reset();

    SnippetTargetLookup selectedTabEditor;
    QComboBox *Combo1;   // font
    QComboBox *Combo2;   // size
    QComboBox *Combo3;   // text colour
    QComboBox *Combo4;   // spacing
    QComboBox *Combo5;   // background
    QRadioButton *Option1;   // "Normale"
    QRadioButton *Option2;   // "Grassetto"
    QRadioButton *Option3;   // "Centrato"
    QRadioButton *Option4;   // "A destra"
    QRadioButton *Option5;   // "A sinistra"
    QCheckBox *Check1;       // "Corsivo"
};
