/*
 * Builds the window where the sizes of two frames are chosen, and keeps its boxes and preview in
 * step. The text in the two boxes is the only record of the sizes: a size button reads both, lets
 * Frameset::press work out the new pair, writes it back and redraws the preview. Typing alone does
 * not move the preview. The window writes no markup itself; it passes the texts on by signal, and
 * it hides rather than closes, so the sizes are still there when it is shown again.
 */
#include "framesizewindow.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Frameset;

namespace {

struct SizeButtonSpec
{
    SizeButton button;
    const char *name;
    const char *caption;
    const char *spoken;   // what a screen reader says of it
};
// The constructor lays the buttons out in this order and places a box after each raising button,
// so each pair must stay together with its lowering button first.
constexpr SizeButtonSpec sizeButtons[] = {
    {SizeButton::LowerFirst, "Command1", "-", QT_TRANSLATE_NOOP("FrameSizeWindow", "Riduci il primo frame")},
    {SizeButton::RaiseFirst, "Command2", "+", QT_TRANSLATE_NOOP("FrameSizeWindow", "Ingrandisci il primo frame")},
    {SizeButton::LowerSecond, "Command3", "-", QT_TRANSLATE_NOOP("FrameSizeWindow", "Riduci il secondo frame")},
    {SizeButton::RaiseSecond, "Command4", "+", QT_TRANSLATE_NOOP("FrameSizeWindow", "Ingrandisci il secondo frame")},
};

QPushButton *makeButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog an auto-default button takes the Enter key while it has the focus. Switched off
    // here, Enter is left to the one button made the default below.
    button->setAutoDefault(false);
    return button;
}

} // namespace

// spec is a reference used for as long as the window lives, so what specOf returns must outlive
// it.
FrameSizeWindow::FrameSizeWindow(Layout layout, QWidget *parent)
    : WizardWindow(parent), spec(specOf(layout))
{
    setObjectName(QString::fromLatin1(spec.windowName));
    setWindowTitle(tr("Frame Wizard -Step 2-"));

    Text1 = new QLineEdit(QStringLiteral("50"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(QStringLiteral("50"), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    const bool sideBySide = spec.layout == Layout::SideBySide;
    Text1->setAccessibleName(sideBySide ? tr("Larghezza del primo frame, in percentuale")
                                        : tr("Altezza del primo frame, in percentuale"));
    Text2->setAccessibleName(sideBySide ? tr("Larghezza del secondo frame, in percentuale")
                                        : tr("Altezza del secondo frame, in percentuale"));
    // Wide enough for three digits and a sign.
    const int boxWidth = Text1->fontMetrics().horizontalAdvance(QStringLiteral("-000")) + 14;
    auto *sizesRow = new QHBoxLayout;
    sizesRow->setSpacing(2);
    for (const SizeButtonSpec &row : sizeButtons) {
        QPushButton *button = makeButton(row.name, QString::fromLatin1(row.caption), this);
        button->setAccessibleName(tr(row.spoken));
        button->setFixedSize(Text1->sizeHint().height(), Text1->sizeHint().height());
        // The button's meaning is copied into the handler, and one slot serves all four.
        connect(button, &QPushButton::clicked, this, [this, which = row.button] { press(which); });
        sizesRow->addWidget(button);
        // The row comes out as minus, plus, box, percent sign, once for each frame, and the
        // stretch after each group takes up the spare width.
        const bool lastOfPair = row.button == SizeButton::RaiseFirst || row.button == SizeButton::RaiseSecond;
        if (lastOfPair) {
            QLineEdit *box = row.button == SizeButton::RaiseFirst ? Text1 : Text2;
            box->setFixedWidth(boxWidth);
            sizesRow->addSpacing(2);
            sizesRow->addWidget(box);
            auto *percent = new QLabel(QStringLiteral("%"), this);
            percent->setObjectName(row.button == SizeButton::RaiseFirst ? QStringLiteral("Label1")
                                                                        : QStringLiteral("Label2"));
            sizesRow->addWidget(percent);
            sizesRow->addStretch(1);
        }
    }

    auto *title = new QLabel(tr("Anteprima"), this);
    title->setObjectName(QStringLiteral("Label3"));
    title->setAlignment(Qt::AlignCenter);

    // The preview's sizes carry meaning (the first frame's share of the whole), so they are
    // kept in twips and set by hand rather than left to a layout.
    Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::Box);
    Picture2->setBackgroundRole(QPalette::Base);
    Picture2->setAutoFillBackground(true);
    // 5000 by 3255 twips gives 333 by 217 pixels for side-by-side frames, and 5000 by 3000 gives
    // 333 by 200 for stacked ones.
    Picture2->setFixedSize(twipsToPixels(spec.previewWidth), twipsToPixels(spec.previewHeight));
    // A child of Picture2, so its geometry is measured from that frame's corner and it is drawn on
    // top of it.
    Picture1 = new QFrame(Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Box);
    Picture1->setBackgroundRole(QPalette::Mid);
    Picture1->setAutoFillBackground(true);
    // Has to come after Picture2 got its fixed size, which resizePreview reads. The 50 matches the
    // text both boxes start with.
    resizePreview(50);

    QPushButton *generate = makeButton("Command5", tr("Avanti ->"), this);
    generate->setDefault(true);
    QPushButton *back = makeButton("Command6", tr("<- Indietro"), this);
    QPushButton *cancel = makeButton("Command7", tr("Annulla"), this);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {generate, back, cancel})
        buttons->addWidget(button);
    buttons->addStretch(1);

    auto *grid = new QGridLayout(this);
    // The window always takes the size its contents ask for and cannot be resized by hand.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(16);
    grid->addLayout(sizesRow, 0, 0);
    grid->addWidget(title, 1, 0);
    grid->addWidget(Picture2, 2, 0);
    grid->addLayout(buttons, 1, 1, 2, 1);
    grid->setColumnMinimumWidth(1, twipsToPixels(1695));

    connect(generate, &QPushButton::clicked, this, [this] {
        // The texts go out unparsed, so whatever was typed reaches the handler, even if it is not
        // a number.
        Q_EMIT generateRequested(Text1->text(), Text2->text());
        hide();
    });
    connect(back, &QPushButton::clicked, this, [this] {
        // Hidden before the signal, the other way round from the button above, so that the
        // previous step does not appear while this window is still up.
        hide();
        Q_EMIT backRequested();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
}

// Called by the four size buttons. The qualified name below is needed because this method hides
// the function of the same name. When that returns nothing, for a text that is not a size or a
// step past the limits, boxes and preview stay as they are.
void FrameSizeWindow::press(SizeButton button)
{
    const auto sizes = Frameset::press(button, Text1->text(), Text2->text());
    if (!sizes)
        return;
    Text1->setText(QString::number(sizes->first));
    Text2->setText(QString::number(sizes->second));
    // The preview follows what the first box now says.
    if (const auto first = parseSize(Text1->text()))
        resizePreview(*first);
}

// Changes only the side along the split; the other fills the preview, whichever way the frames
// lie. The length is worked out in twips and rounded to pixels once, so repeated presses add up no
// rounding error: 2500 twips, half of a 5000 wide preview, gives 167 pixels.
void FrameSizeWindow::resizePreview(int firstPercent)
{
    const int along = twipsToPixels(firstFramePreviewTwips(spec.layout, firstPercent));
    if (spec.layout == Layout::SideBySide)
        Picture1->setGeometry(0, 0, along, Picture2->height());
    else
        Picture1->setGeometry(0, 0, Picture2->width(), along);
}
