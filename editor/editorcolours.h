#pragma once

#include <QColor>

class QPalette;
class ScintillaView;

// The colours the editor draws its text and marks in, chosen from the desktop's palette. On a
// light desktop they are those the program has always had. On a dark one the paper is the
// desktop's own and every colour of the light scheme comes with its lightness turned over and
// its hue kept, raised further where it would not read on its paper, so that each kind of text
// keeps its look; comments stay quieter than the rest.
namespace EditorColours {

// A desktop whose text is written on a dark ground.
bool isDark(const QPalette &palette);

// A colour of the light scheme as the dark scheme draws it on paper.
QColor onDarkPaper(const QColor &light, const QColor &paper, bool quiet = false);

// The colours of the margins beside the text.
struct Margins
{
    QColor ground;   // behind the line numbers and the marks
    QColor ink;      // the line numbers, and the marks drawn in lines
};

// Sets every colour of the view for the palette: the highlighter's styles, the line numbers
// and margins, the caret and the selection, the marks of matched tags and brackets, of
// misspelt words, of CSS and of the cut lines. Gives the margins' colours, which the boxes of
// the folds take.
Margins apply(ScintillaView &view, const QPalette &palette);

} // namespace EditorColours
