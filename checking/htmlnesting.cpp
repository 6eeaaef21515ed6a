#include "htmlnesting.h"

#include "htmlelements.h"
#include "tagscanner.h"

#include <array>
#include <unordered_map>
#include <vector>

namespace {

// What the rules below need to know of an element.
enum Trait : unsigned {
    Inline = 1u << 0,        // text-level: a paragraph holds it, a block's end tag closes it
    Ignored = 1u << 1,       // never counted: HTML, HEAD, BODY (one level each at most), TITLE
    TableScope = 1u << 2,    // an end tag of anything but a table's part stops at it
    TablePart = 1u << 3,
    Heading = 1u << 4,
    Paragraph = 1u << 5,
    ListItem = 1u << 6,
    DefinitionItem = 1u << 7,
    Cell = 1u << 8,
    Row = 1u << 9,
    RowGroup = 1u << 10,
    Option = 1u << 11,
    OptionGroup = 1u << 12,
    Select = 1u << 13,
    Anchor = 1u << 14,
    Preformatted = 1u << 15,
    ColumnGroup = 1u << 16,
    Caption = 1u << 17,
};

struct Named
{
    const char *name;
    unsigned traits;
};

constexpr std::array named{
    Named{"a", Inline | Anchor}, Named{"abbr", Inline}, Named{"acronym", Inline},
    Named{"applet", Inline}, Named{"audio", Inline}, Named{"b", Inline}, Named{"bdi", Inline},
    Named{"bdo", Inline}, Named{"big", Inline}, Named{"blink", Inline}, Named{"body", Ignored},
    Named{"button", Inline}, Named{"canvas", Inline}, Named{"caption", TablePart | TableScope | Caption},
    Named{"cite", Inline}, Named{"code", Inline}, Named{"colgroup", TablePart | ColumnGroup},
    Named{"data", Inline}, Named{"dd", DefinitionItem}, Named{"del", Inline}, Named{"dfn", Inline},
    Named{"dt", DefinitionItem}, Named{"em", Inline}, Named{"font", Inline}, Named{"h1", Heading},
    Named{"h2", Heading}, Named{"h3", Heading}, Named{"h4", Heading}, Named{"h5", Heading},
    Named{"h6", Heading}, Named{"head", Ignored}, Named{"html", Ignored}, Named{"i", Inline},
    Named{"iframe", Inline}, Named{"ins", Inline}, Named{"kbd", Inline}, Named{"label", Inline},
    Named{"li", ListItem}, Named{"map", Inline}, Named{"mark", Inline}, Named{"meter", Inline},
    Named{"nobr", Inline}, Named{"object", Inline}, Named{"optgroup", OptionGroup},
    Named{"option", Option}, Named{"output", Inline}, Named{"p", Paragraph},
    Named{"pre", Preformatted}, Named{"progress", Inline}, Named{"q", Inline}, Named{"rp", Inline},
    Named{"rt", Inline}, Named{"ruby", Inline}, Named{"s", Inline}, Named{"samp", Inline},
    Named{"select", Inline | Select}, Named{"small", Inline}, Named{"span", Inline},
    Named{"strike", Inline}, Named{"strong", Inline}, Named{"sub", Inline}, Named{"sup", Inline},
    Named{"table", TablePart | TableScope}, Named{"tbody", TablePart | RowGroup},
    Named{"td", TablePart | TableScope | Cell}, Named{"textarea", Inline},
    Named{"tfoot", TablePart | RowGroup}, Named{"th", TablePart | TableScope | Cell},
    Named{"thead", TablePart | RowGroup}, Named{"time", Inline}, Named{"title", Ignored},
    Named{"tr", TablePart | Row}, Named{"tt", Inline}, Named{"u", Inline}, Named{"var", Inline},
    Named{"video", Inline},
};

// The traits of every element of the table of elements, by its place in that table.
const std::vector<unsigned> &traitTable()
{
    static const std::vector<unsigned> table = [] {
        const auto elements = HtmlElements::all();
        std::vector<unsigned> traits(elements.size(), 0);
        for (const Named &n : named)
            if (const HtmlElement *e = HtmlElements::find(n.name))
                traits[size_t(e - elements.data())] = n.traits;
        return traits;
    }();
    return table;
}

// Whether a start tag of an element with traits opening ends the open element with traits open.
bool endsImplicitly(unsigned open, unsigned opening)
{
    if (open & Paragraph)
        return !(opening & Inline);
    if (open & ListItem)
        return opening & ListItem;
    if (open & DefinitionItem)
        return opening & DefinitionItem;
    if (open & Option)
        return opening & (Option | OptionGroup | Select);
    if (open & OptionGroup)
        return opening & (OptionGroup | Select);
    if (open & Select)
        return opening & Select;
    if (open & Cell)
        return opening & (Cell | Row | RowGroup);
    if (open & Row)
        return opening & (Row | RowGroup);
    if (open & RowGroup)
        return opening & RowGroup;
    if (open & (ColumnGroup | Caption))
        return opening & (Row | RowGroup | Cell | ColumnGroup | Caption);
    if (open & Anchor)
        return opening & Anchor;
    if (open & Heading)
        return opening & Heading;
    if (open & Preformatted)
        return opening & Preformatted;
    return false;
}

// An open element: an element of the table by its place in it, any other name by a hash of the
// name in lower case, past the table's places.
using Key = quint64;

Key nameKey(QByteArrayView name)
{
    Key hash = 14695981039346656037ull;   // FNV-1a
    for (const char c : name) {
        hash ^= uchar(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        hash *= 1099511628211ull;
    }
    return hash >> 1;   // room to add the table's size
}

// An end tag looks this far down the open elements for its own, and a start tag this far down
// the text tags open for what it ends; past that nothing is closed.
// The bound keeps a run of stray tags over a deep page from costing depth each.
constexpr int endTagReach = 64;

} // namespace

qsizetype HtmlNesting::firstDeeperThan(QByteArrayView page, int depth)
{
    const auto elements = HtmlElements::all();
    const std::vector<unsigned> &traits = traitTable();
    // The elements open: those of the table by their place in it, any other by its name.
    std::vector<Key> open;
    std::vector<int> openCount(elements.size());          // how many of each are open
    std::unordered_map<Key, int> otherOpenCount;
    open.reserve(size_t(depth) + 1);
    const auto known = [&](Key key) { return key < Key(elements.size()); };
    const auto traitsOf = [&](Key key) { return known(key) ? traits[size_t(key)] : 0u; };
    const auto countOf = [&](Key key) -> int & { return known(key) ? openCount[size_t(key)] : otherOpenCount[key]; };
    const auto pop = [&] {
        --countOf(open.back());
        open.pop_back();
    };
    qsizetype at = page.indexOf('<');
    while (at >= 0 && at < page.size()) {
        const qsizetype skipped = TagScanner::skipMarkup(page, at);
        if (skipped >= 0) {
            at = page.indexOf('<', skipped);
            continue;
        }
        TagScanner::Tag tag;
        if (!TagScanner::readTag(page, at, tag)) {
            at = page.indexOf('<', at + 1);
            continue;
        }
        const qsizetype raw = TagScanner::rawTextEnd(page, tag);
        at = page.indexOf('<', raw >= 0 ? raw : tag.end);
        const QByteArrayView name = tag.name(page);
        const HtmlElement *element = HtmlElements::find(name);
        // Void elements hold nothing. A name not in the table may still be one the parser
        // knows (XMP, LISTING, ...) and nests: it counts as well.
        if (element && !element->hasEndTag)
            continue;
        const Key key = element ? Key(element - elements.data()) : Key(elements.size()) + nameKey(name);
        const unsigned kind = traitsOf(key);
        if (kind & Ignored)
            continue;
        if (!tag.closing) {
            if (tag.selfClosing)
                continue;
            // A block's start tag ends a paragraph (heading, list item...) under the text
            // tags left open in it as well.
            for (;;) {
                size_t below = open.size();
                if (!(kind & Inline))
                    while (below > 0 && open.size() - below < size_t(endTagReach) && (traitsOf(open[below - 1]) & Inline))
                        --below;
                if (below == 0 || !endsImplicitly(traitsOf(open[below - 1]), kind))
                    break;
                while (open.size() >= below)
                    pop();
            }
            open.push_back(key);
            ++countOf(key);
            if (int(open.size()) > depth)
                return tag.start;
            continue;
        }
        if (countOf(key) == 0)
            continue;
        // The nearest open element of the name, unless something the end tag may not close
        // comes first: a block for a text-level element, a table or cell for anything but a
        // table's own parts.
        for (qsizetype i = qsizetype(open.size()) - 1; i >= 0 && qsizetype(open.size()) - i <= endTagReach; --i) {
            if (open[size_t(i)] == key) {
                while (qsizetype(open.size()) > i)
                    pop();
                break;
            }
            const unsigned between = traitsOf(open[size_t(i)]);
            if (((kind & Inline) && !(between & Inline)) || ((between & TableScope) && !(kind & TablePart)))
                break;
        }
    }
    return -1;
}
