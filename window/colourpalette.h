#pragma once

#include "snippettarget.h"

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

class QToolButton;

// One swatch of the palette: a small square of colour that reacts to a click without taking
// the keyboard focus.
class ColourSwatch : public QAbstractButton
{
    Q_OBJECT
public:
    ColourSwatch(const QColor &colour, QWidget *parent);

    QColor colour() const { return colour_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor colour_;
};

// The colour palette below the document editors: sixteen swatches Picture1 to Picture16 that
// write their colour text at the caret of the active editor, and the button Command1 "C",
// which asks for any colour with the colour dialog, writes it and gives the editor the focus.
class ColourPalette : public QWidget
{
    Q_OBJECT
public:
    // Swatch side in pixels: 200 twips, made a little larger to be easy to hit.
    static constexpr int swatchSide = 16;
    // Gap between neighbours in pixels: the 40 twips between them, grown with the swatches.
    static constexpr int swatchSpacing = 3;

    // activeEditor names the target at the moment of each click.
    ColourPalette(SnippetTargetLookup activeEditor, QWidget *parent);

    // The colour the next colour dialog preselects and a cancelled one writes.
    QColor lastColour() const { return lastColour_; }

private:
    void swatchClick(const char *text);
    void colourCommand();

    SnippetTargetLookup activeEditor;
    QToolButton *Command1;
    QColor lastColour_ = Qt::black;
    bool dialogShown = false;
};
