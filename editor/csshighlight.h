#pragma once

#include <QByteArrayView>

#include <vector>

// Colouring of the CSS inside <style> elements, which the HTML highlighter leaves as plain
// text. Works on UTF-8 text; offsets are byte offsets into the text given.
namespace CssHighlight {

enum class Kind { Selector, Property, Value, Comment, AtRule, String };
inline constexpr int kindCount = 6;

struct Span
{
    qsizetype start = 0;
    qsizetype length = 0;
    Kind kind = Kind::Selector;

    friend bool operator==(const Span &, const Span &) = default;
};

// The CSS spans of every <style> element in text, in order. The text is taken to start
// outside any element.
std::vector<Span> spans(QByteArrayView text);

} // namespace CssHighlight
