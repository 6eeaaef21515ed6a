#pragma once

#include <QColor>
#include <QFont>

class QObject;
class QsciLexerHTML;

namespace HtmlLexer {

// The HTML highlighter as the program shows it: tags in any case, blocks folded without the
// blank lines after them (folding itself is the fold margin's to switch on), script keywords
// in a colour of their own (one font for every style leaves no bold to tell them), and font
// for every style.
QsciLexerHTML *create(const QFont &font, QObject *parent);

// The colour the program gives a style on light paper: the highlighter's own, but for the
// keywords of scripts.
QColor colour(const QsciLexerHTML &lexer, int style);

} // namespace HtmlLexer
