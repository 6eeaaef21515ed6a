/*
 * Builds a configured HTML highlighter, owned by the given parent.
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
    lexer->setColor(QColor(0xB3, 0x5C, 0x00), QsciLexerHTML::JavaScriptKeyword);
    lexer->setColor(QColor(0xB3, 0x5C, 0x00), QsciLexerHTML::VBScriptKeyword);
    lexer->setDefaultFont(font);
    // Style -1 means every style, so this replaces the fonts, bold included, that single styles
    // start with.
    lexer->setFont(font, -1);
    return lexer;
}

} // namespace HtmlLexer
