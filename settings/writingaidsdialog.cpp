#include "writingaidsdialog.h"

#include "editorlayout.h"
#include "messages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

struct Switch
{
    const char *name;
    const char *caption;
    bool WritingAids::*value;
};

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
    tabs = new QGroupBox(tr("Tabulazioni"), this);
    tabWidth = new QSpinBox(tabs);
    tabWidth->setObjectName(QStringLiteral("tabWidth"));
    tabWidth->setRange(1, EditorOptions::maxTabWidth);
    auto *widthLabel = new QLabel(tr("Larghezza della tabulazione, in colonne:"), tabs);
    widthLabel->setBuddy(tabWidth);
    indentWithTabs = new QCheckBox(tr("Rientra con tabulazioni invece che con spazi"), tabs);
    indentWithTabs->setObjectName(QStringLiteral("indentWithTabs"));
    auto *tabsLayout = new QFormLayout(tabs);
    tabsLayout->addRow(widthLabel, tabWidth);
    tabsLayout->addRow(indentWithTabs);
    tabs->hide();
    layout->addWidget(tabs);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("aidsOk"));
    buttons->addButton(tr("Annulla"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("aidsCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &WritingAidsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &WritingAidsDialog::reject);
}

void WritingAidsDialog::setEditorLayout(EditorLayout *value)
{
    editorLayout = value;
    tabs->setVisible(editorLayout != nullptr);
}

void WritingAidsDialog::showAids()
{
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(aids.*switches[i].value);
    if (editorLayout) {
        tabWidth->setValue(editorLayout->options().tabWidth);
        indentWithTabs->setChecked(editorLayout->options().indentWithTabs);
    }
    exec();
}

void WritingAidsDialog::accept()
{
    if (editorLayout) {
        EditorOptions wanted = editorLayout->options();
        wanted.tabWidth = tabWidth->value();
        wanted.indentWithTabs = indentWithTabs->isChecked();
        if (wanted != editorLayout->options()) {
            if (const auto error = editorLayout->choose(wanted)) {
                // Nothing is stored or taken: the choice stays here, to try again or give up.
                Messages::error(this, *error);
                return;
            }
        }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i)
        aids.*switches[i].value = boxes[i]->isChecked();
    const auto error = aids.save();
    QDialog::accept();
    if (error)
        Messages::error(parentWidget(), *error);
    Q_EMIT aidsChosen(aids);
}
