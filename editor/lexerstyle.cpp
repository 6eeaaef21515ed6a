/*
 * Reads a character's highlighting style, bringing the styling up to it when the gap is small, and
 * sorts HTML styles into groups.
 */
#include "lexerstyle.h"

#include "scintillaview.h"

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscilexerhtml.h>
#undef signals
#undef slots

int LexerStyle::at(ScintillaView &view, long position)
{
    if (position < 0 || position >= view.length())
        return -1;
    const long styled = view.send(Sci::SCI_GETENDSTYLED);
    // The end of the styling is the first unstyled position, so equality still needs work. With
    // 1000 styled, asking for 1200 styles 1000 to 1201; asking for 70000 gives -1.
    if (styled <= position) {
        if (position - styled > maxCatchUp)
            return -1;
        view.send(Sci::SCI_COLOURISE, styled, position + 1);
    }
    return int(view.send(Sci::SCI_GETSTYLEAT, position));
}

bool LexerStyle::isTag(int style)
{
    return style == QsciLexerHTML::Tag || style == QsciLexerHTML::UnknownTag;
}

bool LexerStyle::isMarkupOrText(int style)
{
    switch (style) {
    case QsciLexerHTML::Default:
    case QsciLexerHTML::Tag:
    case QsciLexerHTML::UnknownTag:
    case QsciLexerHTML::Attribute:
    case QsciLexerHTML::UnknownAttribute:
    case QsciLexerHTML::HTMLNumber:
    case QsciLexerHTML::HTMLDoubleQuotedString:
    case QsciLexerHTML::HTMLSingleQuotedString:
    case QsciLexerHTML::OtherInTag:
    case QsciLexerHTML::Entity:
    case QsciLexerHTML::XMLTagEnd:
    case QsciLexerHTML::HTMLValue:
        return true;
    // An unknown style, -1, also lands here and counts as neither markup nor text.
    default:
        return false;
    }
}
