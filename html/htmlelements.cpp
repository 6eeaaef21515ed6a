/*
 * Holds a fixed table of HTML elements and answers lookups from constant data, with nothing to set
 * up or free. An element's own attribute names stand in a separate array, which its row in
 * elementTable views through a span; the names common to all elements stand once in globalTable.
 * find() puts a name in lower case and searches the rows by halves, so the rows must stay in
 * strcmp order, and isVoid() rests on find(). The tables never change, so the pointers and spans
 * handed out hold for the whole run, and calls may come in any order.
 */
#include "htmlelements.h"

#include <algorithm>
#include <cstring>

namespace {

// The elements' own lists below repeat none of these names, so a caller that joins the two gets no
// name twice. The event attributes follow the plain ones, so the whole is not in alphabetical
// order ("translate" comes before "onblur") and cannot be searched by halves as elementTable is.
constexpr const char *globalTable[] = {
    "accesskey",
    "class",
    "contenteditable",
    "dir",
    "draggable",
    "hidden",
    "id",
    "lang",
    "spellcheck",
    "style",
    "tabindex",
    "title",
    "translate",
    "onblur",
    "onclick",
    "ondblclick",
    "onfocus",
    "onkeydown",
    "onkeypress",
    "onkeyup",
    "onmousedown",
    "onmousemove",
    "onmouseout",
    "onmouseover",
    "onmouseup",
};

// These arrays must come before elementTable, whose rows name them. A span takes its length from
// the array, so a name can be added with no count to change and no null at the end. The names are
// not sorted: this list begins with "href", "target", "name".
constexpr const char *a_[] = {"href", "target", "name", "rel", "rev", "hreflang", "type", "charset", "shape", "coords", "download", "ping", "referrerpolicy", "media"};
constexpr const char *applet_[] = {"code", "codebase", "archive", "object", "alt", "name", "width", "height", "align", "hspace", "vspace"};
constexpr const char *area_[] = {"alt", "coords", "shape", "href", "target", "nohref", "rel", "download", "ping", "referrerpolicy", "hreflang"};
constexpr const char *audio_[] = {"src", "autoplay", "controls", "loop", "muted", "preload", "crossorigin"};
constexpr const char *base_[] = {"href", "target"};
constexpr const char *basefont_[] = {"size", "color", "face"};
constexpr const char *bgsound_[] = {"src", "loop"};
constexpr const char *blockquote_[] = {"cite"};
// Besides its own attributes BODY lists event attributes that globalTable lacks, such as "onload"
// and "onhashchange". FRAMESET has to repeat "onload" and "onunload", because no list draws on
// another.
constexpr const char *body_[] = {"background", "bgcolor", "text", "link", "vlink", "alink", "onload", "onunload", "onbeforeunload", "onhashchange", "onmessage", "onoffline", "ononline", "onpagehide", "onpageshow", "onpopstate", "onresize", "onstorage"};
constexpr const char *br_[] = {"clear"};
constexpr const char *button_[] = {"name", "value", "type", "disabled", "form", "formaction", "formenctype", "formmethod", "formnovalidate", "formtarget", "autofocus"};
constexpr const char *canvas_[] = {"width", "height"};
constexpr const char *caption_[] = {"align"};
constexpr const char *col_[] = {"span", "width", "align", "valign", "char", "charoff"};
constexpr const char *colgroup_[] = {"span", "width", "align", "valign", "char", "charoff"};
constexpr const char *data_[] = {"value"};
constexpr const char *del_[] = {"cite", "datetime"};
constexpr const char *details_[] = {"open"};
constexpr const char *dialog_[] = {"open"};
constexpr const char *dir_[] = {"compact"};
constexpr const char *div_[] = {"align"};
constexpr const char *dl_[] = {"compact"};
constexpr const char *embed_[] = {"src", "type", "width", "height"};
constexpr const char *fieldset_[] = {"disabled", "form", "name"};
constexpr const char *font_[] = {"size", "color", "face"};
constexpr const char *form_[] = {"action", "method", "enctype", "accept", "accept-charset", "name", "target", "autocomplete", "novalidate", "onsubmit", "onreset"};
constexpr const char *frame_[] = {"src", "name", "frameborder", "marginwidth", "marginheight", "noresize", "scrolling", "longdesc"};
constexpr const char *frameset_[] = {"rows", "cols", "onload", "onunload"};
constexpr const char *h1_[] = {"align"};
constexpr const char *h2_[] = {"align"};
constexpr const char *h3_[] = {"align"};
constexpr const char *h4_[] = {"align"};
constexpr const char *h5_[] = {"align"};
constexpr const char *h6_[] = {"align"};
constexpr const char *head_[] = {"profile"};
constexpr const char *hr_[] = {"align", "noshade", "size", "width"};
constexpr const char *html_[] = {"version", "manifest", "xmlns"};
constexpr const char *iframe_[] = {"src", "srcdoc", "name", "width", "height", "frameborder", "marginwidth", "marginheight", "scrolling", "align", "longdesc", "sandbox", "allow", "allowfullscreen", "loading", "referrerpolicy"};
constexpr const char *img_[] = {"src", "alt", "width", "height", "border", "align", "hspace", "vspace", "usemap", "ismap", "longdesc", "name", "srcset", "sizes", "crossorigin", "decoding", "loading", "referrerpolicy"};
// One list serves INPUT whatever its type is: "checked", "src" and "max" stand side by side, since
// a row is found by the element's name alone.
constexpr const char *input_[] = {"type", "name", "value", "checked", "disabled", "readonly", "size", "maxlength", "minlength", "src", "alt", "usemap", "align", "accept", "autocomplete", "autofocus", "form", "formaction", "formenctype", "formmethod", "formnovalidate", "formtarget", "height", "width", "list", "max", "min", "multiple", "pattern", "placeholder", "required", "step", "onselect", "onchange"};
constexpr const char *ins_[] = {"cite", "datetime"};
constexpr const char *isindex_[] = {"prompt"};
constexpr const char *keygen_[] = {"name", "challenge", "keytype", "disabled", "form", "autofocus"};
constexpr const char *label_[] = {"for", "form"};
constexpr const char *legend_[] = {"align"};
constexpr const char *li_[] = {"type", "value"};
constexpr const char *link_[] = {"href", "rel", "rev", "type", "media", "hreflang", "charset", "target", "sizes", "crossorigin", "integrity", "as", "referrerpolicy"};
constexpr const char *map_[] = {"name"};
constexpr const char *menu_[] = {"compact", "type", "label"};
constexpr const char *meta_[] = {"name", "content", "http-equiv", "scheme", "charset"};
constexpr const char *meter_[] = {"value", "min", "max", "low", "high", "optimum"};
constexpr const char *object_[] = {"data", "type", "classid", "codebase", "codetype", "archive", "declare", "standby", "width", "height", "name", "usemap", "border", "align", "hspace", "vspace", "form"};
constexpr const char *ol_[] = {"type", "start", "compact", "reversed"};
constexpr const char *optgroup_[] = {"label", "disabled"};
constexpr const char *option_[] = {"value", "selected", "disabled", "label"};
constexpr const char *output_[] = {"for", "form", "name"};
constexpr const char *p_[] = {"align"};
constexpr const char *param_[] = {"name", "value", "valuetype", "type"};
constexpr const char *pre_[] = {"width"};
constexpr const char *progress_[] = {"value", "max"};
constexpr const char *q_[] = {"cite"};
constexpr const char *script_[] = {"src", "type", "language", "charset", "defer", "async", "crossorigin", "integrity", "nomodule", "referrerpolicy"};
constexpr const char *select_[] = {"name", "size", "multiple", "disabled", "autofocus", "form", "required", "onchange"};
constexpr const char *source_[] = {"src", "type", "media", "srcset", "sizes"};
constexpr const char *style_[] = {"type", "media"};
constexpr const char *table_[] = {"border", "cellpadding", "cellspacing", "width", "align", "bgcolor", "frame", "rules", "summary"};
constexpr const char *tbody_[] = {"align", "valign", "char", "charoff"};
constexpr const char *td_[] = {"colspan", "rowspan", "headers", "abbr", "axis", "scope", "align", "valign", "width", "height", "bgcolor", "nowrap", "char", "charoff"};
constexpr const char *textarea_[] = {"name", "rows", "cols", "disabled", "readonly", "wrap", "maxlength", "minlength", "placeholder", "required", "autofocus", "form", "onselect", "onchange"};
constexpr const char *tfoot_[] = {"align", "valign", "char", "charoff"};
// The same fourteen names as in td_, in the same order; an attribute meant for both kinds of cell
// has to be added to both arrays.
constexpr const char *th_[] = {"colspan", "rowspan", "headers", "abbr", "axis", "scope", "align", "valign", "width", "height", "bgcolor", "nowrap", "char", "charoff"};
constexpr const char *thead_[] = {"align", "valign", "char", "charoff"};
constexpr const char *time_[] = {"datetime"};
constexpr const char *tr_[] = {"align", "valign", "bgcolor", "char", "charoff"};
constexpr const char *track_[] = {"kind", "src", "srclang", "label", "default"};
constexpr const char *ul_[] = {"type", "compact"};
constexpr const char *video_[] = {"src", "poster", "width", "height", "autoplay", "controls", "loop", "muted", "preload", "playsinline", "crossorigin"};

// The rows must stay in the byte order strcmp gives, or find() misses names that are here: "col"
// comes before "colgroup" because a prefix sorts first, and "h6" before "head" because digits sort
// before letters. Names are in lower case and at most 15 characters long, the most find() can look
// up; the longest here, "blockquote" and "figcaption", have 10. An empty {} gives a span of length
// zero, for an element with the global attributes only. The flag is true for P and LI as well,
// though their end tags may be left out.
constexpr HtmlElement elementTable[] = {
    {"a", true, a_},
    {"abbr", true, {}},
    {"acronym", true, {}},
    {"address", true, {}},
    {"applet", true, applet_},
    {"area", false, area_},
    {"article", true, {}},
    {"aside", true, {}},
    {"audio", true, audio_},
    {"b", true, {}},
    {"base", false, base_},
    {"basefont", false, basefont_},
    {"bdi", true, {}},
    {"bdo", true, {}},
    {"bgsound", false, bgsound_},
    {"big", true, {}},
    {"blockquote", true, blockquote_},
    {"body", true, body_},
    {"br", false, br_},
    {"button", true, button_},
    {"canvas", true, canvas_},
    {"caption", true, caption_},
    {"center", true, {}},
    {"cite", true, {}},
    {"code", true, {}},
    {"col", false, col_},
    {"colgroup", true, colgroup_},
    {"data", true, data_},
    {"datalist", true, {}},
    {"dd", true, {}},
    {"del", true, del_},
    {"details", true, details_},
    {"dfn", true, {}},
    {"dialog", true, dialog_},
    {"dir", true, dir_},
    {"div", true, div_},
    {"dl", true, dl_},
    {"dt", true, {}},
    {"em", true, {}},
    {"embed", false, embed_},
    {"fieldset", true, fieldset_},
    {"figcaption", true, {}},
    {"figure", true, {}},
    {"font", true, font_},
    {"footer", true, {}},
    {"form", true, form_},
    {"frame", false, frame_},
    {"frameset", true, frameset_},
    {"h1", true, h1_},
    {"h2", true, h2_},
    {"h3", true, h3_},
    {"h4", true, h4_},
    {"h5", true, h5_},
    {"h6", true, h6_},
    {"head", true, head_},
    {"header", true, {}},
    {"hgroup", true, {}},
    {"hr", false, hr_},
    {"html", true, html_},
    {"i", true, {}},
    {"iframe", true, iframe_},
    {"img", false, img_},
    {"input", false, input_},
    {"ins", true, ins_},
    {"isindex", false, isindex_},
    {"kbd", true, {}},
    {"keygen", false, keygen_},
    {"label", true, label_},
    {"legend", true, legend_},
    {"li", true, li_},
    {"link", false, link_},
    {"main", true, {}},
    {"map", true, map_},
    {"mark", true, {}},
    {"menu", true, menu_},
    {"meta", false, meta_},
    {"meter", true, meter_},
    {"nav", true, {}},
    {"noframes", true, {}},
    {"noscript", true, {}},
    {"object", true, object_},
    {"ol", true, ol_},
    {"optgroup", true, optgroup_},
    {"option", true, option_},
    {"output", true, output_},
    {"p", true, p_},
    {"param", false, param_},
    {"picture", true, {}},
    {"pre", true, pre_},
    {"progress", true, progress_},
    {"q", true, q_},
    {"rp", true, {}},
    {"rt", true, {}},
    {"ruby", true, {}},
    {"s", true, {}},
    {"samp", true, {}},
    {"script", true, script_},
    {"section", true, {}},
    {"select", true, select_},
    {"small", true, {}},
    {"source", false, source_},
    {"span", true, {}},
    {"strike", true, {}},
    {"strong", true, {}},
    {"style", true, style_},
    {"sub", true, {}},
    {"summary", true, {}},
    {"sup", true, {}},
    {"table", true, table_},
    {"tbody", true, tbody_},
    {"td", true, td_},
    {"template", true, {}},
    {"textarea", true, textarea_},
    {"tfoot", true, tfoot_},
    {"th", true, th_},
    {"thead", true, thead_},
    {"time", true, time_},
    {"title", true, {}},
    {"tr", true, tr_},
    {"track", false, track_},
    {"tt", true, {}},
    {"u", true, {}},
    {"ul", true, ul_},
    {"var", true, {}},
    {"video", true, video_},
    {"wbr", false, {}},
};

} // namespace

// The rows come sorted by name, and a caller may keep pointers to them, since the table has static
// storage.
std::span<const HtmlElement> HtmlElements::all()
{
    return elementTable;
}

// The names come in the order of globalTable, so a caller that needs them sorted has to sort them
// itself.
std::span<const char *const> HtmlElements::globalAttributes()
{
    return globalTable;
}

// A binary search over elementTable: "IFRAME" becomes "iframe", and about seven comparisons among
// the hundred-odd rows lead to its row. The result points into the table and is not to be freed.
const HtmlElement *HtmlElements::find(QByteArrayView name)
{
    // Asked for every tag near the caret at each key: the name is put in lower case once, as
    // the table's are, and compared byte by byte. No element's name is this long.
    char lower[16];
    // Leaves room for the closing null: a name of 15 bytes fills the buffer, and one of 16 is
    // turned away before a byte is written.
    if (name.isEmpty() || name.size() >= qsizetype(sizeof lower))
        return nullptr;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // Only A to Z change, whatever the locale: 'I' is 8 after 'A' and gives 'i', 8 after 'a'.
        // Digits, as in "H1", and bytes beyond ASCII stay as they are.
        lower[i] = c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    }
    // A view need not end in a null, while strcmp reads on until it finds one.
    lower[name.size()] = '\0';
    // Gives the first row whose name is not less than lower, which need not be a match: "centre"
    // is not in the table and lands on "cite".
    const auto it = std::lower_bound(std::begin(elementTable), std::end(elementTable), lower,
                                     [](const HtmlElement &e, const char *n) { return std::strcmp(e.name, n) < 0; });
    // The end must be tested first, as there is no row to read there: "xmp" sorts after "wbr", the
    // last row, and gives the end.
    if (it == std::end(elementTable) || std::strcmp(it->name, lower) != 0)
        return nullptr;
    return &*it;
}

bool HtmlElements::isVoid(QByteArrayView name)
{
    const HtmlElement *element = find(name);
    // An unknown name gives false, so TagMatch::around() takes a tag such as my-tag for an element
    // with an end tag and can pair the two.
    return element && !element->hasEndTag;
}
