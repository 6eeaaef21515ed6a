#pragma once

#include "snippettarget.h"
#include "tablemarkup.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;

// "Table Wizard": a grid of up to ten rows of up to ten cells plus five table attributes;
// "OK" writes the table over the selection of the selected tab's editor. Hidden, never
// destroyed, when it closes, so the grid and the choices stay as the user left them.
//
// Mind the captions: the counter labelled "Colonne" sets the number of rows, the one labelled
// "Righe" the number of cells in each row.
class TableWizard : public QDialog
{
    Q_OBJECT
public:
    static constexpr int gridSize = 10;

    // selectedTabEditor is asked for the target editor when "OK" is pressed.
    explicit TableWizard(SnippetTargetLookup selectedTabEditor, QWidget *parent = nullptr);

    // The choices and the texts of the shown cells as they stand.
    TableOptions options() const;

private:
    void addRow();        // "+" of "Colonne"
    void removeRow();     // "-" of "Colonne"
    void addCell();       // "+" of "Righe"
    void removeCell();    // "-" of "Righe"
    void clearCells();    // "Reset"
    void accept() override;

    // Row 1 to 10 from the top, column 0 to 9 from the left.
    QLineEdit *box(int row, int column) const { return grid[row - 1][column]; }
    int shownRows() const;
    int shownCells() const;

    SnippetTargetLookup selectedTabEditor;
    qint16 gridRowCount = 0;   // the rows counter as last read by its buttons
    std::array<std::array<QLineEdit *, gridSize>, gridSize> grid{};
    QLineEdit *Textx;
    QLineEdit *Textj;
    QComboBox *Combo1;
    QComboBox *Combo2;
    QComboBox *Combo3;
    QComboBox *Combo4;
    QComboBox *Combo5;
};
