/*
 * Builds the font dialog in code and moves its values between two places: the strings held for the
 * run and the two editable combo boxes. showOptions copies the held values into the boxes,
 * updateSample only draws from the boxes, and accept carries them back once the size parses and
 * both files are written. Cancelling leaves the held values alone, so the next showOptions
 * overwrites whatever was typed. The other two dialogs come from outside and are merely opened
 * from here.
 */
#include "optionsdialog.h"

#include "accessiblenames.h"

#include "messages.h"
#include "settingsfile.h"
#include "writingaidsdialog.h"

#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Suggestions only: the box is editable, so "9" or "8,5" can be typed and is judged by
// parseFontSize.
constexpr const char *sizeChoices[] = {"2", "4", "6", "8", "10", "12", "14", "16"};
}

OptionsDialog::OptionsDialog(QDialog *browserPathsDialog, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      browserPathsDialog(browserPathsDialog)
{
    setObjectName(QStringLiteral("Form4"));
    AccessibleNames::install();
    setWindowTitle(tr("Opzioni"));
    setModal(true);

    auto *browsers = new QPushButton(tr("Percorso dei Browser"), this);
    browsers->setObjectName(QStringLiteral("Command2"));
    // Push buttons in a dialog are auto-default, so Enter with the focus here would press this one
    // instead of OK.
    browsers->setAutoDefault(false);

    aidsButton = new QPushButton(tr("Aiuti alla scrittura"), this);
    aidsButton->setObjectName(QStringLiteral("aidsButton"));
    aidsButton->setAutoDefault(false);
    // Stays hidden until setWritingAidsDialog supplies a dialog to open.
    aidsButton->hide();

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);

    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    // Text typed by hand is used but not added to the list.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    // The list is filled once: fonts installed later in the run do not appear.
    QStringList families = QFontDatabase::families();
    // Sorts by the locale's rules with capitals ignored, so "arial" and "Arial Black" stand
    // together.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(families.begin(), families.end(), collator);
    Combo1->addItems(families);

    Combo2 = new QComboBox(frame);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    for (const char *size : sizeChoices)
        Combo2->addItem(QString::fromLatin1(size));

    Label3 = new QLabel(frame);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setWordWrap(true);
    Label3->setMinimumHeight(64);
    // The sample appears at the first choice made in a box, and updateSample then leaves it
    // visible.
    Label3->hide();

    auto *fontLabel = new QLabel(tr("Scelta del font"), frame);
    fontLabel->setObjectName(QStringLiteral("Label1"));
    fontLabel->setBuddy(Combo1);
    auto *sizeLabel = new QLabel(tr("Scelta della dimensione del font"), frame);
    sizeLabel->setObjectName(QStringLiteral("Label2"));
    sizeLabel->setBuddy(Combo2);

    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(fontLabel);
    frameLayout->addWidget(Combo1);
    frameLayout->addWidget(sizeLabel);
    frameLayout->addWidget(Combo2);
    frameLayout->addWidget(Label3, 1);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Annulla"), this);
    cancel->setObjectName(QStringLiteral("Command3"));
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(ok, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(browsers);
    top->addStretch(1);
    top->addWidget(aidsButton);
    layout->addLayout(top);
    layout->addWidget(frame, 1);
    layout->addWidget(buttons);
    // The size is fixed, so neither the sample's appearance nor a large font in it can stretch the
    // window.
    setFixedSize(340, 300);

    // "this->" is needed: the bare name would be the constructor's parameter, which the lambda
    // does not capture. The pointer is followed at each click, so that dialog must still exist
    // then.
    connect(browsers, &QPushButton::clicked, this, [this] { this->browserPathsDialog->exec(); });
    // activated comes from the user's choice and not from setEditText, so filling the boxes in
    // setStoredFont or showOptions does not bring up the sample.
    connect(Combo1, &QComboBox::activated, this, &OptionsDialog::updateSample);
    connect(Combo2, &QComboBox::activated, this, &OptionsDialog::updateSample);
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OptionsDialog::reject);
}

void OptionsDialog::setWritingAidsDialog(WritingAidsDialog *dialog)
{
    aidsButton->setVisible(dialog != nullptr);
    // Drops the connection of an earlier call; otherwise a second call would leave one click
    // opening the aids twice.
    disconnect(aidsButton, &QPushButton::clicked, nullptr, nullptr);
    if (dialog)
        connect(aidsButton, &QPushButton::clicked, dialog, &WritingAidsDialog::showAids);
}

void OptionsDialog::setStoredFont(const QString &name, const QString &size)
{
    fontNameHolder = name;
    fontSizeHolder = size;
    Combo1->setEditText(name);
    Combo2->setEditText(size);
}

void OptionsDialog::showOptions()
{
    // Text left in the boxes by a cancelled visit is replaced here.
    Combo1->setEditText(fontNameHolder);
    Combo2->setEditText(fontSizeHolder);
    exec();
}

void OptionsDialog::updateSample()
{
    QFont font = Label3->font();
    font.setFamily(Combo1->currentText());
    // A size that does not parse keeps the label's previous point size, while the caption below
    // still shows the text as typed.
    if (const auto size = SettingsFiles::parseFontSize(Combo2->currentText()))
        font.setPointSizeF(*size);
    Label3->setFont(font);
    Label3->setText(tr("Anteprima di %1 di grandezza %2").arg(Combo1->currentText(), Combo2->currentText()));
    Label3->show();
}

void OptionsDialog::accept()
{
    // Checked before any file is touched. The number goes out with fontChosen, but the text is
    // what gets stored, so "8,5" stays "8,5" on disk.
    const auto size = SettingsFiles::parseFontSize(Combo2->currentText());
    if (!size) {
        // Nothing is stored or applied: the user corrects the size or cancels.
        Messages::warning(this, tr("La dimensione del font deve essere un numero "
                                   "positivo di punti, per esempio 8."));
        return;
    }
    const SettingsFiles::Value values[] = {
        {SettingsFiles::fontSizeFile, Combo2->currentText()},
        {SettingsFiles::fontNameFile, Combo1->currentText()},
    };
    if (const auto problem = SettingsFiles::writeAll(values)) {
        // Stored and applied stay as they were; the choice stays here to retry or give up.
        Messages::error(this, *problem);
        return;
    }
    // Reached only after both files are written, so the held values and the files agree.
    fontNameHolder = Combo1->currentText();
    fontSizeHolder = Combo2->currentText();
    // Hides the dialog before the signal, so the receivers run with it already closed.
    QDialog::accept();
    Q_EMIT fontChosen(fontNameHolder, *size);
}
