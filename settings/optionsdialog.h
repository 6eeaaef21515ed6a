#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class WritingAidsDialog;

// "Opzioni": the editor font name and size. The stored values are the settings for the whole
// run; the two combo boxes are only a working copy while the dialog is open. Hidden, never
// destroyed, when it closes.
class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    // browserPathsDialog is shown modally by "Percorso dei Browser".
    explicit OptionsDialog(QDialog *browserPathsDialog, QWidget *parent = nullptr);

    QString storedFontName() const { return fontNameHolder; }
    QString storedFontSize() const { return fontSizeHolder; }
    // Start-up: the values read from the settings files (or the defaults) go into the stored
    // values and the boxes.
    void setStoredFont(const QString &name, const QString &size);

    // "Aiuti alla scrittura" opens this dialog modally; without one the button is hidden.
    void setWritingAidsDialog(WritingAidsDialog *dialog);

    // Refreshes the boxes from the stored values and shows the dialog modally.
    void showOptions();

Q_SIGNALS:
    // "OK" stored and wrote the choice and hid the dialog; the caller applies it to the editor
    // of the selected tab.
    void fontChosen(const QString &name, double pointSize);

private:
    void updateSample();
    void accept() override;

    QString fontNameHolder;
    QString fontSizeHolder;
    QDialog *browserPathsDialog;
    QPushButton *aidsButton;
    QComboBox *Combo1;
    QComboBox *Combo2;
    QLabel *Label3;
};
