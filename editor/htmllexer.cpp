/*
 * Builds the HTML highlighter with one font for all styles and supplies the light-scheme colour of
 * each style.
 */
#include "htmllexer.h"

#include <QColor>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscilexerhtml.h>
#undef signals
#undef slots

namespace HtmlLexer {

QsciLexerHTML *create(const QFont &font, QObject *parent)
{
    auto *lexer = new QsciLexerHTML(parent);
    lexer->setCaseSensitiveTags(false);
    lexer->setFoldCompact(false);
    for (const int style : {int(QsciLexerHTML::JavaScriptKeyword), int(QsciLexerHTML::VBScriptKeyword)})
        lexer->setColor(colour(*lexer, style), style);
    lexer->setDefaultFont(font);
    lexer->setFont(font, -1);
    return lexer;
}

QColor colour(const QsciLexerHTML &lexer, int style)
{
    // Both create and EditorColours::apply take their colours from here, so a change to these
    // keywords reaches the dark scheme too.
    if (style == QsciLexerHTML::JavaScriptKeyword || style == QsciLexerHTML::VBScriptKeyword)
        return QColor(0xB3, 0x5C, 0x00);
    return lexer.defaultColor(style);
}

} // namespace HtmlLexer
