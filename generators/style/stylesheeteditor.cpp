#include "stylesheeteditor.h"

#include "snippet.h"

#include <QCheckBox>
#include "accessiblenames.h"

#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The length is passed along because a string_view need not end in a null character.
QString latin1(std::string_view text)
{
    return QLatin1StringView(text.data(), qsizetype(text.size()));
}

QComboBox *makeCombo(const QString &name, int contentsLength, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    // Without NoInsert, pressing Enter in the field would add the typed text to the list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // What is typed is written as typed: completion must not turn "nero" into "Nero".
    combo->completer()->setCaseSensitivity(Qt::CaseSensitive);
    // The width follows contentsLength rather than the longest item, so one long font name cannot
    // stretch the dialog.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(contentsLength);
    return combo;
}

// Taking the array length as a template parameter lets one function fill a combo from a table of
// any size.
template <std::size_t N>
void addChoices(QComboBox *combo, const std::array<std::string_view, N> &choices)
{
    for (std::string_view choice : choices)
        combo->addItem(latin1(choice));
}

void addColourChoices(QComboBox *combo)
{
    for (const StyleColour &colour : styleColours)
        combo->addItem(StyleSheetEditor::tr(colour.name.data()));
}

// Shows text in the combo whether or not the list holds it. A match also becomes the current item,
// so the arrow keys and the popup start from it. Without a match only the field changes: if
// "Arial" is not installed, findText() gives -1, the current item stays where it was and the field
// still reads "Arial".
void setComboText(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        combo->setCurrentIndex(index);
    // Must follow setCurrentIndex(), which overwrites the field with the text of the item it
    // selects.
    combo->setEditText(text);
}

// A titled box that holds one combo, made as by makeCombo.
QGroupBox *makeComboGroup(const QString &title, QComboBox *&combo, const QString &name, int contentsLength,
                          QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    combo = makeCombo(name, contentsLength, group);
    // The box's title is all that says what the combo is for.
    combo->setAccessibleName(title);
    auto *layout = new QVBoxLayout(group);
    layout->addWidget(combo);
    return group;
}

// Radio buttons with the same parent exclude each other, so the parent decides the group: passing
// the dialog instead of a group box would tie the weight and alignment choices together.
QRadioButton *makeOption(const QString &name, const QString &caption, QWidget *parent)
{
    auto *option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    return option;
}
} // namespace

StyleSheetEditor::StyleSheetEditor(SnippetTargetLookup selectedTabEditor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      selectedTabEditor(std::move(selectedTabEditor))
{
    setObjectName(QStringLiteral("Form5"));
    AccessibleNames::install();
    setWindowTitle(tr("Editor di fogli di stile"));
    setModal(true);

    auto *general = new QGroupBox(tr("Generale"), this);
    Combo1 = makeCombo(QStringLiteral("Combo1"), 16, general);
    // Filled once, with every font the screen offers; fonts installed later do not appear.
    QStringList families = QFontDatabase::families();
    std::sort(families.begin(), families.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    Combo1->addItems(families);
    Combo2 = makeCombo(QStringLiteral("Combo2"), 4, general);
    addChoices(Combo2, styleFontSizes);
    auto *fontLabel = new QLabel(tr("Scelta del font"), general);
    fontLabel->setBuddy(Combo1);
    auto *sizeLabel = new QLabel(tr("Scelta della dimensione del font"), general);
    sizeLabel->setBuddy(Combo2);
    auto *generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(fontLabel);
    generalLayout->addWidget(Combo1);
    generalLayout->addWidget(sizeLabel);
    generalLayout->addWidget(Combo2, 0, Qt::AlignLeft);

    auto *weight = new QGroupBox(tr("Peso del font"), this);
    Option1 = makeOption(QStringLiteral("Option1"), tr("Normale"), weight);
    Option2 = makeOption(QStringLiteral("Option2"), tr("Grassetto"), weight);
    Check1 = new QCheckBox(tr("Corsivo"), weight);
    Check1->setObjectName(QStringLiteral("Check1"));
    auto *weightLayout = new QHBoxLayout(weight);
    weightLayout->addWidget(Option1);
    weightLayout->addWidget(Option2);
    weightLayout->addWidget(Check1);
    weightLayout->addStretch(1);

    QGroupBox *colour = makeComboGroup(tr("Colore"), Combo3, QStringLiteral("Combo3"), 10, this);
    addColourChoices(Combo3);

    auto *alignment = new QGroupBox(tr("Allineamento"), this);
    Option3 = makeOption(QStringLiteral("Option3"), tr("Centrato"), alignment);
    Option5 = makeOption(QStringLiteral("Option5"), tr("A sinistra"), alignment);
    Option4 = makeOption(QStringLiteral("Option4"), tr("A destra"), alignment);
    auto *alignmentLayout = new QVBoxLayout(alignment);
    alignmentLayout->addWidget(Option3);
    alignmentLayout->addWidget(Option5);
    alignmentLayout->addWidget(Option4);

    QGroupBox *spacing = makeComboGroup(tr("Spaziatura dei caratteri"), Combo4,
                                        QStringLiteral("Combo4"), 4, this);
    addChoices(Combo4, styleSpacings);

    QGroupBox *background = makeComboGroup(tr("Sfondo"), Combo5, QStringLiteral("Combo5"), 10, this);
    addColourChoices(Combo5);

    auto *resetButton = new QPushButton(tr("Reset"), this);
    resetButton->setObjectName(QStringLiteral("Command1"));
    resetButton->setAutoDefault(false);
    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("Command2"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("Annulla"), this);
    cancel->setObjectName(QStringLiteral("Command3"));

    auto *leftColumn = new QVBoxLayout;
    leftColumn->addWidget(general);
    leftColumn->addWidget(weight);
    leftColumn->addWidget(colour);
    leftColumn->addStretch(1);
    auto *rightColumn = new QVBoxLayout;
    rightColumn->addWidget(alignment);
    rightColumn->addWidget(spacing);
    rightColumn->addWidget(background);
    rightColumn->addStretch(1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(leftColumn, 3);
    columns->addLayout(rightColumn, 2);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(resetButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttonRow);

    const StyleSheetOptions defaults;
    setComboText(Combo1, defaults.font);
    setComboText(Combo2, defaults.size);
    setComboText(Combo3, defaults.textColour);
    setComboText(Combo4, defaults.spacing);
    setComboText(Combo5, defaults.background);
    Option1->setChecked(defaults.weight == FontWeight::Normal);
    Option2->setChecked(defaults.weight == FontWeight::Bold);
    Check1->setChecked(defaults.italic);
    Option3->setChecked(defaults.alignment == TextAlignment::Centre);
    Option5->setChecked(defaults.alignment == TextAlignment::Left);
    Option4->setChecked(defaults.alignment == TextAlignment::Right);

    setMinimumWidth(412);
    setFixedSize(sizeHint().expandedTo(minimumSize()));

    connect(resetButton, &QPushButton::clicked, this, &StyleSheetEditor::reset);
    connect(ok, &QPushButton::clicked, this, &StyleSheetEditor::accept);
    connect(cancel, &QPushButton::clicked, this, &StyleSheetEditor::reject);
}

void StyleSheetEditor::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centres at each opening in the area left free by task bars. For a free area of 1920 by 1080
    // at the origin and a dialog of 412 by 300, the centres are (959, 539) and (205, 149), so the
    // dialog moves to (754, 390).
    if (const QScreen *shownOn = screen())
        move(shownOn->availableGeometry().center() - rect().center());
}

StyleSheetOptions StyleSheetEditor::options() const
{
    StyleSheetOptions chosen;
    // currentText() gives what the field shows; currentIndex() would miss typed text, which need
    // not match any item.
    chosen.font = Combo1->currentText();
    chosen.size = Combo2->currentText();
    chosen.weight = Option2->isChecked() ? FontWeight::Bold : FontWeight::Normal;
    chosen.italic = Check1->isChecked();
    // Left is the fallback, so the result is a valid value even if neither of the other two
    // buttons is checked.
    chosen.alignment = Option3->isChecked()   ? TextAlignment::Centre
                       : Option4->isChecked() ? TextAlignment::Right
                                              : TextAlignment::Left;
    chosen.spacing = Combo4->currentText();
    chosen.textColour = Combo3->currentText();
    chosen.background = Combo5->currentText();
    return chosen;
}

void StyleSheetEditor::reset()
{
    // The texts go through setComboText(), so typed entries are replaced as well as picked ones.
    const StyleSheetOptions defaults;
    setComboText(Combo1, defaults.font);
    setComboText(Combo2, defaults.size);
    setComboText(Combo3, defaults.textColour);
    setComboText(Combo4, defaults.spacing);
    setComboText(Combo5, defaults.background);
    Check1->setChecked(defaults.italic);
}

void StyleSheetEditor::accept()
{
    // The lookup runs when "OK" is pressed, so the markup goes to the editor it names then. The
    // qualified call below closes the dialog; an unqualified one would call this override again
    // without end.
    insertSnippet(selectedTabEditor(), styleSheetMarkup(options()), 0, false);
    QDialog::accept();
}
