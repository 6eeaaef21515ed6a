/*
 * Builds a small form around one spin box, whose range keeps the answer within the document; the
 * caller reads line() once the dialog has been accepted.
 */
#include "gotolinedialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

GoToLineDialog::GoToLineDialog(int current, int count, QWidget *parent)
    : QDialog(parent), lineNumber(new QSpinBox(this))
{
    setObjectName(QStringLiteral("goToLineDialog"));
    setWindowTitle(tr("Vai alla riga"));
    lineNumber->setObjectName(QStringLiteral("lineNumber"));
    lineNumber->setRange(1, std::max(count, 1));
    lineNumber->setValue(current);
    lineNumber->selectAll();
    auto *label = new QLabel(tr("Numero di riga (da 1 a %1):").arg(std::max(count, 1)), this);
    label->setBuddy(lineNumber);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annulla"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(lineNumber);
    layout->addWidget(buttons);
}

int GoToLineDialog::line() const
{
    return lineNumber->value();
}
