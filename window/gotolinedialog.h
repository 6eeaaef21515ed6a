#pragma once

#include <QDialog>

class QSpinBox;

// goToLineDialog: asks for a line of the document, counted as in its file, from 1 to count.
class GoToLineDialog : public QDialog
{
    Q_OBJECT
public:
    GoToLineDialog(int current, int count, QWidget *parent = nullptr);

    int line() const;

private:
    QSpinBox *lineNumber;
};
