#pragma once

#include <QByteArrayView>

// How deep the elements of a page nest, read from its start and end tags in one pass and
// without building anything: each element a start tag opens stays open until its own end tag,
// or until a tag that ends it implicitly (a paragraph at the next block, a cell at the next
// cell or row, a list item at the next item...). A stray end tag closes nothing. The count is
// meant to be at least as deep as the HTML parser's own nesting, so that a page it lets
// through never nests much deeper in the parser.
class HtmlNesting
{
public:
    // Where the first start tag that opens an element deeper than depth levels begins (the
    // "<", in bytes), or -1 when no element nests that deep.
    static qsizetype firstDeeperThan(QByteArrayView page, int depth);
};
