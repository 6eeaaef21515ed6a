/*
 * Works out which CSS word is being typed at the end of a text, a property name or a value, and
 * lists the known words that complete it. CssContext::at() searches backwards for an unfinished
 * start tag ending in a style attribute, then for an open style block, and hands the CSS in it to
 * inCss(). That scans forward, because strings, comments and nesting can only be told from the
 * start. candidates() then matches the prefix found against the CssProperties tables; a context of
 * kind None offers nothing.
 */
#include "csscontext.h"

#include "cssproperties.h"
#include "tagattributes.h"
#include "tagscanner.h"

#include <algorithm>
#include <vector>

namespace {

bool isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool isCssSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool startsWithIgnoringCase(QByteArrayView text, qsizetype at, QByteArrayView word)
{
    // The length is tested first, since sliced() requires a range inside the text.
    return at + word.size() <= text.size() && text.sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0;
}

// At-rules whose block holds rules, not declarations.
bool holdsRules(QByteArrayView prelude)
{
    // Only the beginning is compared, so "@media print" matches. A prelude that matches none, such
    // as "@font-face" or a plain selector, opens a block of declarations.
    for (QByteArrayView rule : {QByteArrayView("@media"), QByteArrayView("@supports"), QByteArrayView("@document"),
                                QByteArrayView("@layer"), QByteArrayView("@container"), QByteArrayView("-moz-document")})
        if (startsWithIgnoringCase(prelude, 0, rule))
            return true;
    return false;
}

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && isCssSpace(text[from]))
        ++from;
    while (to > from && isCssSpace(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

// The start of the word that ends at the end of text.
qsizetype wordStart(QByteArrayView text, qsizetype from)
{
    // For "color: re" this gives the place of the r; when the text ends in a space or a colon it
    // gives the end, an empty word.
    qsizetype start = text.size();
    while (start > from && isWordChar(text[start - 1]))
        --start;
    return start;
}

} // namespace

CssContext CssContext::inCss(QByteArrayView css, bool declarations)
{
    enum class Block { Rules, Declarations };
    // In "a{color:re" the brace leads from Rules to Name with start 2, the colon stores the name
    // as 2 to 7 and leads to Value with start 8, and the text ends there with the word "re".
    enum class State { Rules, Name, Value };
    // The kind of each open block, innermost last. An empty stack is the outermost level, whose
    // kind the parameter declarations gives.
    std::vector<Block> blocks;
    State state = declarations ? State::Name : State::Rules;
    qsizetype start = 0;        // of the selector, the name or the value being read
    qsizetype nameStart = 0, nameEnd = 0;
    int parentheses = 0;
    // Goes back to the state of the enclosing block. A stray "}" with no block open just restarts
    // the outermost level.
    const auto afterBlockEnd = [&](qsizetype at) {
        if (!blocks.empty())
            blocks.pop_back();
        const bool inDeclarations = blocks.empty() ? declarations : blocks.back() == Block::Declarations;
        state = inDeclarations ? State::Name : State::Rules;
        start = at + 1;
        parentheses = 0;
    };
    const qsizetype n = css.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = css[i];
        if (c == '/' && i + 1 < n && css[i + 1] == '*') {
            const qsizetype close = css.indexOf("*/", i + 2);
            if (close < 0)
                return {};   // in a comment
            i = close + 1;
            continue;
        }
        if (c == '"' || c == '\'') {
            qsizetype j = i + 1;
            // A line break ends an unclosed string, so one missing quote does not swallow the rest
            // of the style sheet.
            while (j < n && css[j] != c && css[j] != '\n') {
                // The character after a backslash is skipped, so \" does not close the string.
                // This can carry j past n, hence the >= below.
                if (css[j] == '\\')
                    ++j;
                ++j;
            }
            if (j >= n)
                return {};   // in a string
            i = j;
            continue;
        }
        switch (state) {
        case State::Rules:
            if (c == '{') {
                // The text since the last rule, block or semicolon is the prelude: "@media print"
                // keeps the state at Rules, and a "p" inside it then opens declarations.
                const bool rules = holdsRules(trimmed(css.sliced(start, i - start)));
                blocks.push_back(rules ? Block::Rules : Block::Declarations);
                state = rules ? State::Rules : State::Name;
                start = i + 1;
            } else if (c == '}') {
                afterBlockEnd(i);
            } else if (c == ';') {
                start = i + 1;   // the end of an at-rule such as @import
            }
            break;
        case State::Name:
            if (c == ':') {
                nameStart = start;
                nameEnd = i;
                state = State::Value;
                start = i + 1;
                parentheses = 0;
            } else if (c == ';') {
                start = i + 1;
            } else if (c == '{') {
                blocks.push_back(Block::Declarations);   // a nested rule
                start = i + 1;
            } else if (c == '}') {
                afterBlockEnd(i);
            }
            break;
        case State::Value:
            // Counted so that the semicolon in url(data:image/png;base64,...) does not end the
            // value.
            if (c == '(') {
                ++parentheses;
            } else if (c == ')') {
                parentheses = std::max(0, parentheses - 1);
            } else if (c == ';' && parentheses == 0) {
                state = State::Name;
                start = i + 1;
            } else if (c == '}') {
                // Closes the block even inside parentheses, so a forgotten ")" does no harm beyond
                // its own block.
                afterBlockEnd(i);
            } else if (c == '{' && parentheses == 0) {
                // What looked like a property was a selector with a colon (a:hover {).
                blocks.push_back(Block::Declarations);
                state = State::Name;
                start = i + 1;
            }
            break;
        }
    }

    CssContext context;
    const qsizetype word = wordStart(css, start);
    if (state == State::Name) {
        // Only white space may precede the word: in "color re", with no colon, nothing is offered.
        if (!trimmed(css.sliced(start, word - start)).isEmpty())
            return {};
        // A name starts with a letter or a hyphen. With nothing typed yet, word equals n and the
        // test is passed over.
        if (word < n && !((css[word] >= 'a' && css[word] <= 'z') || (css[word] >= 'A' && css[word] <= 'Z') || css[word] == '-'))
            return {};
        context.kind = Kind::Property;
    } else if (state == State::Value) {
        if (parentheses > 0)
            return {};
        // The ':' stands in for a word that directly follows the colon, as in "color:re". A word
        // after another sign, as in "#fa" or "!imp", is not a keyword.
        const char before = word > start ? css[word - 1] : ':';
        if (!(isCssSpace(before) || before == ':' || before == ',' || before == '/'))
            return {};
        context.kind = Kind::Value;
        context.property = trimmed(css.sliced(nameStart, nameEnd - nameStart)).toByteArray().toLower();
        if (context.property.isEmpty())
            return {};
    } else {
        return {};
    }
    context.prefix = css.sliced(word).toByteArray();
    context.wordLength = context.prefix.size();
    return context;
}

CssContext CssContext::at(QByteArrayView before)
{
    // A tag that opens more than window bytes back is not found.
    const QByteArrayView text = before.last(std::min(before.size(), window));
    // In the STYLE attribute of a start tag not finished yet.
    const qsizetype open = text.lastIndexOf('<');
    if (open >= 0 && TagScanner::skipMarkup(text, open) < 0) {
        TagScanner::Tag tag;
        if (TagScanner::readTag(text, open, tag) && !tag.closing && !tag.finished) {
            TagAttributes attributes(text, tag);
            TagAttributes::Attribute attribute, last;
            bool any = false;
            // Only the last attribute can reach the end of the text, so the others are just passed
            // over.
            while (attributes.next(attribute)) {
                last = attribute;
                any = true;
            }
            // The place is inside the value only if the value runs to the end and no closing quote
            // came: <p style="color:re qualifies, and inCss() gets color:re.
            if (any && last.hasValue() && last.valueEnd == text.size() && (last.quote == 0 || !last.closed)
                && last.isNamed(text, "style")) {
                CssContext context = inCss(text.sliced(last.valueStart), true);
                if (context.kind != Kind::None)
                    context.where = Where::StyleAttribute;
                return context;
            }
        }
    }
    // In a STYLE block: the last tag before the place is <STYLE>, not </STYLE>.
    for (qsizetype at = open; at >= 0; at = at > 0 ? text.lastIndexOf('<', at - 1) : -1) {
        const bool closing = at + 1 < text.size() && text[at + 1] == '/';
        const qsizetype name = at + (closing ? 2 : 1);
        // The character after the five letters must not continue the name, or <styles> would count
        // as a style tag.
        if (!startsWithIgnoringCase(text, name, "style") || (name + 5 < text.size() && TagScanner::isNameChar(text[name + 5])))
            continue;
        if (closing)
            return {};
        TagScanner::Tag tag;
        if (!TagScanner::readTag(text, at, tag) || !tag.finished || tag.selfClosing
            || TagScanner::rawTextEnd(text, tag) != text.size())
            return {};
        // Unlike an attribute, a block begins with selectors, hence false.
        CssContext context = inCss(text.sliced(tag.end), false);
        if (context.kind != Kind::None)
            context.where = Where::StyleBlock;
        return context;
    }
    return {};
}

QStringList CssContext::candidates() const
{
    QStringList names;
    const auto offer = [&](const char *name) {
        const QByteArrayView candidate(name);
        // An empty prefix matches every name.
        if (candidate.size() >= prefix.size() && candidate.first(prefix.size()).compare(prefix, Qt::CaseInsensitive) == 0)
            names << QString::fromLatin1(name);
    };
    switch (kind) {
    case Kind::None:
        return names;
    case Kind::Property:
        for (const CssProperty &p : CssProperties::all())
            offer(p.name);
        break;
    case Kind::Value:
        // A property missing from the table still gets the global keywords below.
        if (const CssProperty *p = CssProperties::find(property)) {
            for (const char *value : p->keywords)
                offer(value);
            for (const char *value : p->moreKeywords)
                offer(value);
            if (p->takesColour)
                for (const char *colour : CssProperties::colourNames())
                    offer(colour);
        }
        for (const char *value : CssProperties::globalKeywords())
            offer(value);
        break;
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // A word may stand in more than one of the lists above; it is shown once.
    names.removeDuplicates();
    return names;
}
