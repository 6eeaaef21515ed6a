#include "tablewizard.h"

#include "accessiblenames.h"

#include "snippet.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

QPushButton *makeButton(const QString &caption, const char *name, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Return in a cell or a combo must not press "-" or "+"; only "OK" is the default.
    button->setAutoDefault(false);
    return button;
}

// A counter box: only its buttons write it, always a whole number.
QLineEdit *makeCounter(const char *name, QWidget *parent)
{
    // The starting "1" has to agree with the single box the constructor leaves shown.
    auto *counter = new QLineEdit(QStringLiteral("1"), parent);
    counter->setObjectName(QLatin1String(name));
    // Read-only keeps the text a number, which shownRows() and shownCells() rely on when they
    // convert it back.
    counter->setReadOnly(true);
    counter->setFixedWidth(counter->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    return counter;
}

// An editable combo whose text is exactly what the user typed or picked: no completion that
// could change the case of a typed name, no typed text added to the list.
QComboBox *makeCombo(const char *name, const QStringList &items, const QString &initialText,
                     QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->addItems(items);
    // Opens the popup at its full length, so the lists need no scrolling.
    combo->setMaxVisibleItems(int(items.size()));
    // No list item is current, so the first arrow key press picks the first item.
    combo->setCurrentIndex(-1);
    // Must come after setCurrentIndex(-1), which clears the field. The text need not be an item:
    // "Trasparente" and "Default" are in neither list, which is how an untouched combo yields no
    // attribute.
    combo->setEditText(initialText);
    return combo;
}

QStringList colourNames()
{
    QStringList names;
    for (const TableColour &colour : tableColours)
        names << TableWizard::tr(colour.name);
    return names;
}

QStringList numberChoices()
{
    QStringList choices;
    for (const char *choice : tableNumberChoices)
        choices << QLatin1String(choice);
    return choices;
}

// A combo with its caption above it.
QVBoxLayout *captioned(QLabel *label, QComboBox *combo)
{
    // Lets a mnemonic in the caption, if one is added, move the focus to the combo.
    label->setBuddy(combo);
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(label);
    column->addWidget(combo);
    return column;
}

} // namespace

TableWizard::TableWizard(SnippetTargetLookup selectedTabEditor, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      selectedTabEditor(std::move(selectedTabEditor))
{
    setObjectName(QStringLiteral("Form9"));
    AccessibleNames::install();
    setWindowTitle(tr("Table Wizard"));
    setModal(true);

    // Grid size counters, top left.
    auto *rowsLabel = new QLabel(tr("Colonne"), this);
    auto *rowMinus = makeButton(QStringLiteral("-"), "Command1", this);
    auto *rowPlus = makeButton(QStringLiteral("+"), "Command2", this);
    Textx = makeCounter("Textx", this);
    auto *cellsLabel = new QLabel(tr("Righe"), this);
    auto *cellMinus = makeButton(QStringLiteral("-"), "Command4", this);
    auto *cellPlus = makeButton(QStringLiteral("+"), "Command3", this);
    Textj = makeCounter("Textj", this);
    rowsLabel->setBuddy(Textx);
    cellsLabel->setBuddy(Textj);
    // A screen reader reads the buttons by what they change, not by their sign.
    rowMinus->setAccessibleName(tr("Meno colonne"));
    rowPlus->setAccessibleName(tr("Più colonne"));
    cellMinus->setAccessibleName(tr("Meno righe"));
    cellPlus->setAccessibleName(tr("Più righe"));

    auto *counters = new QGridLayout;
    counters->setHorizontalSpacing(4);
    counters->addWidget(rowsLabel, 0, 0);
    counters->addWidget(rowMinus, 0, 1);
    counters->addWidget(rowPlus, 0, 2);
    counters->addWidget(Textx, 0, 3);
    counters->addWidget(cellsLabel, 1, 0);
    counters->addWidget(cellMinus, 1, 1);
    counters->addWidget(cellPlus, 1, 2);
    counters->addWidget(Textj, 1, 3);
    counters->setColumnMinimumWidth(0, rowsLabel->sizeHint().width() + 24);
    counters->setColumnStretch(0, 1);
    counters->setRowStretch(2, 1);

    // Table attributes, top right.
    auto *attributes = new QFrame(this);
    attributes->setObjectName(QStringLiteral("Frame2"));
    attributes->setFrameShape(QFrame::StyledPanel);
    const TableOptions initial;
    Combo5 = makeCombo("Combo5", colourNames(), initial.background, attributes);
    Combo1 = makeCombo("Combo1", colourNames(), initial.borderColour, attributes);
    Combo2 = makeCombo("Combo2", numberChoices(), initial.borderWidth, attributes);
    Combo3 = makeCombo("Combo3", numberChoices(), initial.cellSpacing, attributes);
    Combo4 = makeCombo("Combo4", numberChoices(), initial.cellPadding, attributes);

    auto *backgroundLabel = new QLabel(tr("Colore di sfondo"), attributes);
    auto *borderColourLabel = new QLabel(tr("Colore dei bordi"), attributes);
    auto *borderWidthLabel = new QLabel(tr("Spessore del bordo"), attributes);
    auto *spacingLabel = new QLabel(tr("Ampiezza delle celle"), attributes);
    auto *paddingLabel = new QLabel(tr("Distanza fra le celle"), attributes);
    // The colour combos are wider than the number combos, and neither row fills the frame.
    auto *colourRow = new QHBoxLayout;
    colourRow->setSpacing(15);
    colourRow->addLayout(captioned(backgroundLabel, Combo5));
    colourRow->addLayout(captioned(borderColourLabel, Combo1));
    colourRow->addStretch(1);
    auto *numberRow = new QHBoxLayout;
    numberRow->setSpacing(8);
    numberRow->addLayout(captioned(borderWidthLabel, Combo2));
    numberRow->addLayout(captioned(spacingLabel, Combo3));
    numberRow->addLayout(captioned(paddingLabel, Combo4));
    numberRow->addStretch(1);
    auto *attributesLayout = new QVBoxLayout(attributes);
    attributesLayout->addLayout(colourRow);
    attributesLayout->addLayout(numberRow);
    attributesLayout->addStretch(1);

    auto *top = new QHBoxLayout;
    top->addLayout(counters);
    top->addWidget(attributes, 1);

    // The cell grid. A hidden box keeps its place, so the shown boxes never move.
    auto *cells = new QFrame(this);
    cells->setObjectName(QStringLiteral("Frame1"));
    cells->setFrameShape(QFrame::StyledPanel);
    auto *cellsLayout = new QGridLayout(cells);
    cellsLayout->setHorizontalSpacing(3);
    cellsLayout->setVerticalSpacing(3);
    for (int row = 1; row <= gridSize; ++row) {
        for (int column = 0; column < gridSize; ++column) {
            auto *cell = new QLineEdit(cells);
            cell->setObjectName(QStringLiteral("Text%1(%2)").arg(row).arg(column));
            cell->setAccessibleName(tr("Riga %1, cella %2").arg(row).arg(column + 1));
            QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            policy.setRetainSizeWhenHidden(true);
            cell->setSizePolicy(policy);
            cell->setMinimumWidth(cell->fontMetrics().averageCharWidth() * 7);
            cell->setVisible(row == 1 && column == 0);
            cellsLayout->addWidget(cell, row - 1, column);
            grid[row - 1][column] = cell;
        }
    }

    auto *reset = makeButton(tr("Reset"), "Command5", this);
    auto *ok = makeButton(tr("OK"), "Command6", this);
    ok->setDefault(true);
    auto *cancel = makeButton(tr("Annulla"), "Command7", this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(reset);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(cells, 1);
    layout->addLayout(buttons);

    // Sizes are measured on polished widgets (the style sets fonts and margins), before any
    // layout has cached a size.
    ensurePolished();
    // The number combos are as wide as their longest caption, the colour combos a third wider.
    int numberWidth = Combo2->minimumSizeHint().width();
    for (QLabel *label : {borderWidthLabel, spacingLabel, paddingLabel})
        numberWidth = std::max(numberWidth, label->sizeHint().width());
    for (QComboBox *combo : {Combo2, Combo3, Combo4})
        combo->setFixedWidth(numberWidth);
    for (QComboBox *combo : {Combo5, Combo1})
        combo->setFixedWidth(numberWidth * 4 / 3);
    // The step buttons are square, as tall as the counter beside them.
    const int stepSide = Textx->sizeHint().height();
    for (QPushButton *step : {rowMinus, rowPlus, cellMinus, cellPlus})
        step->setFixedSize(stepSide, stepSide);
    setFixedSize(sizeHint());

    connect(rowPlus, &QPushButton::clicked, this, &TableWizard::addRow);
    connect(rowMinus, &QPushButton::clicked, this, &TableWizard::removeRow);
    connect(cellPlus, &QPushButton::clicked, this, &TableWizard::addCell);
    connect(cellMinus, &QPushButton::clicked, this, &TableWizard::removeCell);
    connect(reset, &QPushButton::clicked, this, &TableWizard::clearCells);
    connect(ok, &QPushButton::clicked, this, &TableWizard::accept);
    connect(cancel, &QPushButton::clicked, this, &TableWizard::reject);
}

int TableWizard::shownRows() const
{
    // The counter's text is the stored value; there is no separate number to keep in step with it.
    return Textx->text().toInt();
}

int TableWizard::shownCells() const
{
    return Textj->text().toInt();
}

// Shows one more row, as wide as the current cell count. With the counters at 1 and 3, Textx
// becomes "2" and the boxes (2, 0) to (2, 2) appear. A full grid is left unchanged.
void TableWizard::addRow()
{
    gridRowCount = Textx->text().toShort();
    if (gridRowCount < 1 || gridRowCount > gridSize - 1)
        return;
    Textx->setText(QString::number(gridRowCount + 1));
    // Read again after the change, so gridRowCount now names the new row, which is the one to
    // show.
    gridRowCount = Textx->text().toShort();
    const int cellCount = shownCells();
    for (int column = 0; column < cellCount; ++column)
        box(gridRowCount, column)->show();
}

// Drops the last row but never the only one. From 3 rows the counter goes to "2", and row 3 is
// hidden.
void TableWizard::removeRow()
{
    gridRowCount = Textx->text().toShort();
    if (gridRowCount < 2 || gridRowCount > gridSize)
        return;
    Textx->setText(QString::number(gridRowCount - 1));
    gridRowCount = Textx->text().toShort();
    // Goes through all columns rather than just the shown ones, since hiding a hidden box does
    // nothing. The texts are kept, so adding the row again brings them back.
    for (int column = 0; column < gridSize; ++column)
        box(gridRowCount + 1, column)->hide();
}

// Widens every shown row by one cell. Boxes already on view are shown again without effect, so the
// loop need not single out the new column.
void TableWizard::addCell()
{
    const int cellCount = shownCells();
    if (cellCount >= gridSize)
        return;
    Textj->setText(QString::number(cellCount + 1));
    const int newCount = shownCells();
    const int rowCount = shownRows();
    for (int row = 1; row <= rowCount; ++row) {
        for (int column = 0; column < newCount; ++column)
            box(row, column)->show();
    }
}

void TableWizard::removeCell()
{
    // Hides everything but the first column, in all rows, before the boxes that remain are shown
    // again. Column 0 is left alone because it marks which rows exist. With one cell per row these
    // boxes are hidden already, so the early return below changes nothing.
    for (int row = 1; row <= gridSize; ++row) {
        for (int column = 1; column < gridSize; ++column)
            box(row, column)->hide();
    }
    const int cellCount = shownCells();
    if (cellCount <= 1)
        return;
    Textj->setText(QString::number(cellCount - 1));
    const int newCount = shownCells();
    const int rowCount = shownRows();
    // Going from 3 cells to 2 in a grid of 2 rows, this brings back only column 1 of rows 1 and 2.
    // Rows beyond the row count stay hidden.
    for (int row = 1; row <= rowCount; ++row) {
        for (int column = 1; column < newCount; ++column)
            box(row, column)->show();
    }
}

void TableWizard::clearCells()
{
    // Clears the hidden boxes too, so no old text returns when the grid grows. The counters and
    // the attribute combos keep their values.
    for (const auto &row : grid) {
        for (QLineEdit *cell : row)
            cell->clear();
    }
}

TableOptions TableWizard::options() const
{
    TableOptions options;
    options.background = Combo5->currentText();
    options.borderColour = Combo1->currentText();
    options.borderWidth = Combo2->currentText();
    options.cellSpacing = Combo3->currentText();
    options.cellPadding = Combo4->currentText();
    // A default TableOptions already holds one row with an empty cell; without this it would come
    // out as an extra first row.
    options.rows.clear();
    // isHidden, not isVisible: the boxes count as shown while the dialog itself is hidden.
    for (const auto &row : grid) {
        // The first box stands for its whole row: column 0 is shown or hidden only with the row,
        // never by a change of the cell count.
        if (row[0]->isHidden())
            continue;
        QStringList texts;
        // Shown boxes give a cell even when empty, so a grid of 2 rows by 3 cells gives two lists
        // of three texts, whatever was typed.
        for (QLineEdit *cell : row) {
            if (!cell->isHidden())
                texts << cell->text();
        }
        options.rows << texts;
    }
    return options;
}

void TableWizard::accept()
{
    // The selected tab is looked up now: the target is the editor the user sees at "OK".
    SnippetTarget *target = selectedTabEditor ? selectedTabEditor() : nullptr;
    // target is null if there is no lookup to call, and insertSnippet receives it as it is. The
    // dialog closes afterwards through the base class, since an unqualified accept() would call
    // this method again.
    insertSnippet(target, buildTableMarkup(options()), 0, false);
    QDialog::accept();
}
