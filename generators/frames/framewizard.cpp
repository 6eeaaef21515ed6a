#include "framewizard.h"

#include "framesizewindow.h"
#include "snippet.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Frameset;

namespace {

// Above Text1 to Text4.
constexpr const char *boxLabels[] = {
    QT_TRANSLATE_NOOP("FrameWizard", "Sorgente del 1° frame"),
    QT_TRANSLATE_NOOP("FrameWizard", "Sorgente del 2° frame"),
    QT_TRANSLATE_NOOP("FrameWizard", "Nome da assegnare al 1° frame"),
    QT_TRANSLATE_NOOP("FrameWizard", "Nome da assegnare al 2° frame"),
};

// Joins a prefix and a number, so "Text" and 3 give "Text3".
QString numbered(const char *kind, int number)
{
    return QString::fromLatin1(kind) + QString::number(number);
}

QGroupBox *makeGroup(const char *name, const QString &title, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

} // namespace

FrameWizard::FrameWizard(SnippetTargetLookup selectedTabEditor, QWidget *parent)
    : WizardWindow(parent), selectedTabEditor(std::move(selectedTabEditor))
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(tr("Frame Wizard -Step 1-"));

    QGroupBox *sources = makeGroup("Frame1", tr("Sorgenti"), this);
    auto *sourcesGrid = new QGridLayout(sources);
    for (int i = 0; i < 4; ++i) {
        auto *box = new QLineEdit(sources);
        box->setObjectName(numbered("Text", i + 1));
        auto *label = new QLabel(tr(boxLabels[i]), sources);
        label->setObjectName(numbered("Label", i + 1));
        label->setBuddy(box);
        const int column = i / 2;
        const int row = (i % 2) * 2;
        sourcesGrid->addWidget(label, row, column);
        sourcesGrid->addWidget(box, row + 1, column);
        (i < 2 ? sourceBoxes : nameBoxes)[i % 2] = box;
    }
    sourceBoxes[0]->setMinimumWidth(twipsToPixels(2055));
    nameBoxes[0]->setMinimumWidth(twipsToPixels(2295));

    QGroupBox *layoutGroup = makeGroup("Frame2", tr("Disposizione frame"), sources);
    Option7 = new QRadioButton(tr("Verticale"), layoutGroup);
    Option7->setObjectName(QStringLiteral("Option7"));
    Option7->setChecked(true);
    Option8 = new QRadioButton(tr("Orizzontale"), layoutGroup);
    Option8->setObjectName(QStringLiteral("Option8"));
    auto *layoutColumn = new QVBoxLayout(layoutGroup);
    layoutColumn->addWidget(Option7);
    layoutColumn->addWidget(Option8);
    layoutColumn->addStretch(1);
    sourcesGrid->addWidget(layoutGroup, 0, 2, 4, 1);
    sourcesGrid->setColumnStretch(0, 2055);
    sourcesGrid->setColumnStretch(1, 2295);

    std::array<QGroupBox *, 2> scrollingGroups{};
    for (int frame = 0; frame < 2; ++frame) {
        QGroupBox *group = makeGroup(frame == 0 ? "Frame3" : "Frame4",
                                     tr("Frame %1").arg(frame + 1), this);
        auto *column = new QVBoxLayout(group);
        for (int i = 0; i < 3; ++i) {
            auto *option = new QRadioButton(tr(scrollingChoices[i].caption), group);
            option->setObjectName(numbered("Option", frame * 3 + i + 1));
            option->setChecked(scrollingChoices[i].scrolling == Scrolling::Auto);
            column->addWidget(option);
            scrollingButtons[frame][i] = option;
        }
        scrollingGroups[frame] = group;
    }

    QGroupBox *resizeGroup = makeGroup("Frame5", QString(), this);
    Check1 = new QCheckBox(tr("Noresize"), resizeGroup);
    Check1->setObjectName(QStringLiteral("Check1"));
    auto *resizeColumn = new QVBoxLayout(resizeGroup);
    resizeColumn->addWidget(Check1);

    auto *nextButton = new QPushButton(tr("Avanti ->"), this);
    nextButton->setObjectName(QStringLiteral("Command1"));
    nextButton->setDefault(true);
    auto *cancelButton = new QPushButton(tr("Annulla"), this);
    cancelButton->setObjectName(QStringLiteral("Command2"));
    cancelButton->setAutoDefault(false);
    auto *commands = new QVBoxLayout;
    commands->addWidget(resizeGroup);
    commands->addStretch(1);
    commands->addWidget(nextButton);
    commands->addWidget(cancelButton);

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(sources, 0, 0, 1, 3);
    grid->addWidget(scrollingGroups[0], 1, 0);
    grid->addWidget(scrollingGroups[1], 1, 1);
    grid->addLayout(commands, 1, 2);

    // The size windows stand over the main window, not over this one, which hides while they
    // are up.
    QWidget *owner = parent ? parent : this;
    Form10 = new FrameSizeWindow(Layout::SideBySide, owner);
    Form12 = new FrameSizeWindow(Layout::Stacked, owner);
    for (FrameSizeWindow *window : {Form10, Form12}) {
        connect(window, &FrameSizeWindow::generateRequested, this,
                [this, window](const QString &first, const QString &second) {
                    generate(window->layout(), first, second);
                });
        connect(window, &FrameSizeWindow::backRequested, this, &QWidget::show);
    }

    connect(nextButton, &QPushButton::clicked, this, &FrameWizard::next);
    connect(cancelButton, &QPushButton::clicked, this, &FrameWizard::reject);
}

int FrameWizard::exec()
{
    // Up without modality after "<- Indietro": hide first, or it would not become modal.
    if (isVisible())
        hide();
    // The base call runs the modal loop, which ends when next accepts or the cancel button
    // rejects.
    return QDialog::exec();
}

void FrameWizard::next()
{
    // Closes step 1 before step 2 appears; while it is modal it would block input to the size
    // window.
    accept();
    FrameSizeWindow *step2 = Option7->isChecked() ? Form10 : Form12;
    if (step2->isVisible()) {
        // Left up by an earlier use: bring it forward.
        step2->raise();
        step2->activateWindow();
    } else {
        step2->show();
    }
}

// Collects what step 1 knows. Layout and sizes keep their defaults here, and generate overwrites
// them with step 2's values.
Options FrameWizard::options() const
{
    Options result;
    result.noResize = Check1->isChecked();
    for (int frame = 0; frame < 2; ++frame) {
        Frame &f = result.frames[frame];
        f.source = sourceBoxes[frame]->text();
        f.name = nameBoxes[frame]->text();
        // The checked button's index selects the row in scrollingChoices; if none were checked,
        // the default Auto would stand.
        for (int i = 0; i < 3; ++i)
            if (scrollingButtons[frame][i]->isChecked())
                f.scrolling = scrollingChoices[i].scrolling;
    }
    return result;
}

void FrameWizard::generate(Layout layout, const QString &firstPercent, const QString &secondPercent)
{
    // Read at this moment, so changes made after going back to step 1 are included.
    Options choices = options();
    choices.layout = layout;
    choices.firstPercent = firstPercent;
    choices.secondPercent = secondPercent;
    // The tab selected now, not when the wizard was opened: the user may have switched since.
    SnippetTarget *target = selectedTabEditor ? selectedTabEditor() : nullptr;
    // Without a lookup the target is null, and it is passed on as such.
    insertSnippet(target, markup(choices), 0, false);
}
