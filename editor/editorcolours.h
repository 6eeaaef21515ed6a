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

// Sets every colour of the view for the palette: the highlighter's styles, the line numbers
// and margins, the caret and the selection, the marks of matched tags and brackets, of
// misspelt words, of CSS, of the cut lines and of the folds.
void apply(ScintillaView &view, const QPalette &palette);

} // namespace EditorColours
