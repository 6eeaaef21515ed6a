/*
 * Shows one check box for each row of a table and moves the states through pointers to members.
 * showAids fills the boxes from the held value, and accept reads them back, saves and emits;
 * cancelling leaves the held value as it was.
 */
#include "writingaidsdialog.h"

#include "messages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Switch
{
    const char *name;
    const char *caption;
    // Names the member, not an object: aids.*value reaches it in whichever WritingAids is at hand.
    bool WritingAids::*value;
};

// Row i drives boxes[i], so the number of rows must match the size of that array in the header.
constexpr Switch switches[] = {
    {"autoClose", QT_TRANSLATE_NOOP("WritingAidsDialog", "Chiudi i tag automaticamente"), &WritingAids::autoClose},
    {"completion", QT_TRANSLATE_NOOP("WritingAidsDialog", "Suggerisci tag, attributi ed entità"), &WritingAids::completion},
    {"tagMatching", QT_TRANSLATE_NOOP("WritingAidsDialog", "Evidenzia i tag corrispondenti"), &WritingAids::tagMatching},
    {"spellCheck", QT_TRANSLATE_NOOP("WritingAidsDialog", "Controllo ortografico (italiano)"), &WritingAids::spellCheck},
    {"autoIndent", QT_TRANSLATE_NOOP("WritingAidsDialog", "Mantieni il rientro andando a capo"), &WritingAids::autoIndent},
};

} // namespace

WritingAidsDialog::WritingAidsDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("writingAidsDialog"));
    setWindowTitle(tr("Aiuti alla scrittura"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = new QCheckBox(tr(switches[i].caption), this);
        boxes[i]->setObjectName(QString::fromLatin1(switches[i].name));
        layout->addWidget(boxes[i]);
    }
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("aidsOk"));
    buttons->addButton(tr("Annulla"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("aidsCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &WritingAidsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &WritingAidsDialog::reject);
}

void WritingAidsDialog::showAids()
{
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(aids.*switches[i].value);
    exec();
}

void WritingAidsDialog::accept()
{
    for (std::size_t i = 0; i < boxes.size(); ++i)
        aids.*switches[i].value = boxes[i]->isChecked();
    // A failed save does not hold the choice back: the dialog closes, the message follows, and
    // aidsChosen still goes out with the new values.
    const auto error = aids.save();
    QDialog::accept();
    if (error)
        Messages::error(parentWidget(), *error);
    Q_EMIT aidsChosen(aids);
}
