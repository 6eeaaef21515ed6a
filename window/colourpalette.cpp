/*
 * Builds a row of colour swatches from the paletteSwatches table, with a button for other colours,
 * and writes the chosen colour's text into the active editor. The editor is looked up through
 * activeEditor each time and never kept; when there is none, nothing is written. A swatch writes
 * its table text as it stands, while the button runs a dialog and turns the colour remembered in
 * lastColour_ into text with htmlColourText().
 */
#include "colourpalette.h"

#include "palettetable.h"

#include <QColorDialog>
#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

ColourSwatch::ColourSwatch(const QColor &colour, QWidget *parent)
    : QAbstractButton(parent), colour_(colour)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

QSize ColourSwatch::sizeHint() const
{
    return {ColourPalette::swatchSide, ColourPalette::swatchSide};
}

void ColourSwatch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The outline reaches one pixel past the rectangle's size: with a side of 16, a rectangle of
    // 15 by 15 puts the rim on pixels 0 and 15, inside the widget.
    const QRect square = rect().adjusted(0, 0, -1, -1);
    p.fillRect(square, colour_);
    // A dark rim keeps the white and light swatches visible on a light window.
    p.setPen(isDown() ? palette().color(QPalette::Highlight) : QColor(0x60, 0x60, 0x60));
    p.drawRect(square);
}

ColourPalette::ColourPalette(SnippetTargetLookup activeEditor, QWidget *parent)
    : QWidget(parent), activeEditor(std::move(activeEditor))
{
    setObjectName(QStringLiteral("Palette"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(swatchSpacing);
    for (const ColourSwatchRow &entry : paletteSwatches) {
        auto *swatch = new ColourSwatch(QColor(entry.red, entry.green, entry.blue), this);
        swatch->setObjectName(QString::fromLatin1(entry.name));
        swatch->setToolTip(QString::fromLatin1(entry.text));
        // A screen reader says the colour by its name, and what a click writes.
        swatch->setAccessibleName(tr(entry.colourName));
        swatch->setAccessibleDescription(tr("Inserisce %1").arg(QLatin1StringView(entry.text)));
        // The connection keeps this pointer and not a copy of the text, so the table's strings
        // must live as long as the palette.
        const char *text = entry.text;
        connect(swatch, &QAbstractButton::clicked, this, [this, text] { swatchClick(text); });
        row->addWidget(swatch);
    }
    Command1 = new QToolButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setText(QStringLiteral("C"));
    Command1->setToolTip(tr("Altri colori"));
    Command1->setAccessibleName(tr("Altri colori"));
    Command1->setFixedSize(swatchSide + 2, swatchSide + 2);
    connect(Command1, &QToolButton::clicked, this, &ColourPalette::colourCommand);
    row->addWidget(Command1);
    // The stretch takes up the spare width, so the swatches and the button stay together at the
    // start of the row.
    row->addStretch(1);
}

void ColourPalette::swatchClick(const char *text)
{
    if (SnippetTarget *editor = activeEditor())
        editor->setSelText(QString::fromLatin1(text));
}

void ColourPalette::colourCommand()
{
    QColorDialog dialog(this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // The first showing opens as the dialog comes; every later one starts from the last colour.
    if (dialogShown)
        dialog.setCurrentColor(lastColour_);
    // Set before exec(), so a cancelled first dialog counts as shown too: the next one then
    // preselects lastColour_, still black.
    dialogShown = true;
    // A cancelled dialog writes the last colour again.
    if (dialog.exec() == QDialog::Accepted)
        lastColour_ = dialog.selectedColor();

    // Asked for only after the dialog has closed, so the text goes to the editor active now. The
    // colour stays remembered even when there is no editor.
    SnippetTarget *editor = activeEditor();
    if (!editor)
        return;
    editor->setSelText(htmlColourText(lastColour_.red(), lastColour_.green(), lastColour_.blue()));
    editor->giveFocus();
}
