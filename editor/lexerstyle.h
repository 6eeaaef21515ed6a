#pragma once

class ScintillaView;

// What the HTML highlighter says a character is, for the helpers that must not act inside
// comments, scripts and the like.
class LexerStyle
{
public:
    // Styling is brought up to a place only when this little is left to style before it, so
    // that asking never costs more than a few lines.
    static constexpr long maxCatchUp = 64 * 1024;

    // The style of the character at position, styled first if needed and cheap; -1 when it is
    // not known.
    static int at(ScintillaView &view, long position);
    // A tag or an attribute in it (the ">" that ends a start tag has this style).
    static bool isTag(int style);
    // Markup or page text: not a comment, a script, a CDATA section or a declaration.
    static bool isMarkupOrText(int style);
};
