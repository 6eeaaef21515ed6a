/*
 * Keeps the CSS vocabulary for completion as constant arrays and hands out read-only views of
 * them. Word lists feed the rows of one property table, and each row joins a property's own words,
 * at most one shared set and a flag for colours. A lookup makes a small-letter copy of the name
 * and searches the table by halving, which works only while the rows stay in byte order. Colour
 * names and the keywords common to all properties stand apart, so rows need not repeat them.
 * Nothing here changes at run time, so calls may come in any order, and the views and row pointers
 * stay valid for the whole run.
 */
#include "cssproperties.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace {

// Values several properties share.
constexpr const char *borderStyles[] = {"none", "hidden", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"};
// Serves the rows for a single width, such as border-top-width. The border shorthands repeat these
// three words in their own arrays, because their one shared slot already holds borderStyles.
constexpr const char *borderWidths[] = {"thin", "medium", "thick"};
// Shared by the two timing-function rows and by the animation and transition shorthands. Like the
// other lists it holds bare words only, with no functions such as cubic-bezier().
constexpr const char *timing[] = {"linear", "ease", "ease-in", "ease-out", "ease-in-out", "step-start", "step-end"};
// For background-clip and background-origin. The row for box-sizing has its own list, since
// padding-box is not among its words.
constexpr const char *boxes[] = {"border-box", "padding-box", "content-box"};
constexpr const char *positions[] = {"top", "bottom", "left", "right", "center"};
// The align-items row uses this set as it is, and align-self adds auto to it. A word added here
// reaches both, but not align-content, which has a list of its own without baseline.
constexpr const char *flexAlign[] = {"normal", "stretch", "center", "start", "end", "flex-start", "flex-end", "baseline"};
// The word none is here and not in list_style_, so the list-style row gets it once, through this
// set.
constexpr const char *listTypes[] = {"none", "disc", "circle", "square", "decimal", "decimal-leading-zero", "lower-roman", "upper-roman", "lower-greek", "lower-alpha", "lower-latin", "upper-alpha", "upper-latin"};
constexpr const char *fontSizes[] = {"xx-small", "x-small", "small", "medium", "large", "x-large", "xx-large", "smaller", "larger"};
// The numeric weights are text like the rest, since a row's lists hold C strings.
constexpr const char *fontWeights[] = {"normal", "bold", "bolder", "lighter", "100", "200", "300", "400", "500", "600", "700", "800", "900"};
// The one list with capitals, in the font names. Code that compares a typed word with these must
// not assume small letters, as it may for the other lists.
constexpr const char *families[] = {"serif", "sans-serif", "monospace", "cursive", "fantasy", "system-ui", "Arial", "Helvetica", "Verdana", "Tahoma", "Georgia", "Times", "Courier"};
constexpr const char *overflows[] = {"visible", "hidden", "scroll", "auto", "clip"};
// For breaks before and after an element. The row for page-break-inside takes only auto and avoid,
// from its own array.
constexpr const char *pageBreaks[] = {"auto", "always", "avoid", "left", "right"};

// Each property's own values.
constexpr const char *align_content_[] = {"normal", "center", "start", "end", "flex-start", "flex-end", "space-between", "space-around", "space-evenly", "stretch"};
// Only what flexAlign lacks: auto and the eight shared words make nine for align-self.
constexpr const char *align_self_[] = {"auto"};
// The words of the animation longhands below, each once: infinite, four directions, four fill
// modes (whose none also serves the name) and two play states make eleven. A word added to one of
// those lists has to be added here too. The timing words come through the shared set.
constexpr const char *animation_[] = {"none", "infinite", "normal", "reverse", "alternate", "alternate-reverse", "forwards", "backwards", "both", "running", "paused"};
constexpr const char *animation_direction_[] = {"normal", "reverse", "alternate", "alternate-reverse"};
constexpr const char *animation_fill_mode_[] = {"none", "forwards", "backwards", "both"};
constexpr const char *animation_iteration_count_[] = {"infinite"};
constexpr const char *animation_name_[] = {"none"};
constexpr const char *animation_play_state_[] = {"running", "paused"};
// Joins words from the image, repeat and attachment properties. Positions come from the shared set
// and colours from the row's flag, so neither is listed here.
constexpr const char *background_[] = {"none", "repeat", "repeat-x", "repeat-y", "no-repeat", "scroll", "fixed", "local"};
constexpr const char *background_attachment_[] = {"scroll", "fixed", "local"};
// Added to the three shared boxes, so background-clip has four words where background-origin has
// three.
constexpr const char *background_clip_[] = {"text"};
constexpr const char *background_image_[] = {"none"};
constexpr const char *background_repeat_[] = {"repeat", "repeat-x", "repeat-y", "no-repeat", "space", "round"};
constexpr const char *background_size_[] = {"auto", "cover", "contain"};
// The same words as borderWidths, written out because the row's shared slot is taken by
// borderStyles. The arrays for the bottom, left, right and top sides are equal copies, so a change
// to one belongs in all five.
constexpr const char *border_[] = {"thin", "medium", "thick"};
constexpr const char *border_bottom_[] = {"thin", "medium", "thick"};
constexpr const char *border_collapse_[] = {"collapse", "separate"};
constexpr const char *border_left_[] = {"thin", "medium", "thick"};
constexpr const char *border_right_[] = {"thin", "medium", "thick"};
constexpr const char *border_top_[] = {"thin", "medium", "thick"};
constexpr const char *bottom_[] = {"auto"};
// The row also sets the colour flag, so colour names come on top of these two.
constexpr const char *box_shadow_[] = {"none", "inset"};
constexpr const char *box_sizing_[] = {"content-box", "border-box"};
constexpr const char *caption_side_[] = {"top", "bottom"};
constexpr const char *clear_[] = {"none", "left", "right", "both"};
constexpr const char *clip_[] = {"auto"};
constexpr const char *column_count_[] = {"auto"};
constexpr const char *column_gap_[] = {"normal"};
constexpr const char *columns_[] = {"auto"};
constexpr const char *content_[] = {"normal", "none", "open-quote", "close-quote", "no-open-quote", "no-close-quote"};
constexpr const char *counter_increment_[] = {"none"};
constexpr const char *counter_reset_[] = {"none"};
constexpr const char *cursor_[] = {"auto", "default", "none", "context-menu", "help", "pointer", "progress", "wait", "cell", "crosshair", "text", "vertical-text", "alias", "copy", "move", "no-drop", "not-allowed", "grab", "grabbing", "e-resize", "n-resize", "ne-resize", "nw-resize", "s-resize", "se-resize", "sw-resize", "w-resize", "col-resize", "row-resize", "zoom-in", "zoom-out"};
constexpr const char *direction_[] = {"ltr", "rtl"};
constexpr const char *display_[] = {"none", "block", "inline", "inline-block", "flex", "inline-flex", "grid", "inline-grid", "flow-root", "contents", "list-item", "table", "inline-table", "table-row", "table-cell", "table-caption", "table-column", "table-column-group", "table-header-group", "table-footer-group", "table-row-group"};
constexpr const char *empty_cells_[] = {"show", "hide"};
constexpr const char *flex_[] = {"none", "auto"};
constexpr const char *flex_basis_[] = {"auto", "content"};
constexpr const char *flex_direction_[] = {"row", "row-reverse", "column", "column-reverse"};
// The four words of flex_direction_ followed by the three of flex_wrap_, as the shorthand takes
// one of each. Keep it in step with both.
constexpr const char *flex_flow_[] = {"row", "row-reverse", "column", "column-reverse", "nowrap", "wrap", "wrap-reverse"};
constexpr const char *flex_wrap_[] = {"nowrap", "wrap", "wrap-reverse"};
constexpr const char *float_[] = {"none", "left", "right"};
// The first four words belong to font-style and font-variant, with normal listed once for both.
// The last six are used alone in CSS, to pick a system font as a whole. Sizes come from the shared
// set.
constexpr const char *font_[] = {"normal", "italic", "oblique", "small-caps", "caption", "icon", "menu", "message-box", "small-caption", "status-bar"};
constexpr const char *font_style_[] = {"normal", "italic", "oblique"};
constexpr const char *font_variant_[] = {"normal", "small-caps"};
constexpr const char *gap_[] = {"normal"};
constexpr const char *grid_area_[] = {"auto"};
// In CSS span is not a whole value: a number or a line name goes with it, as in "span 2".
constexpr const char *grid_column_[] = {"auto", "span"};
constexpr const char *grid_row_[] = {"auto", "span"};
constexpr const char *grid_template_columns_[] = {"none", "auto", "min-content", "max-content"};
constexpr const char *grid_template_rows_[] = {"none", "auto", "min-content", "max-content"};
constexpr const char *height_[] = {"auto", "min-content", "max-content", "fit-content"};
constexpr const char *justify_content_[] = {"normal", "center", "start", "end", "flex-start", "flex-end", "left", "right", "space-between", "space-around", "space-evenly", "stretch"};
constexpr const char *left_[] = {"auto"};
constexpr const char *letter_spacing_[] = {"normal"};
constexpr const char *line_height_[] = {"normal"};
// Positions only; the marker types, and none with them, come from listTypes.
constexpr const char *list_style_[] = {"inside", "outside"};
constexpr const char *list_style_image_[] = {"none"};
constexpr const char *list_style_position_[] = {"inside", "outside"};
constexpr const char *margin_[] = {"auto"};
constexpr const char *margin_bottom_[] = {"auto"};
constexpr const char *margin_left_[] = {"auto"};
constexpr const char *margin_right_[] = {"auto"};
constexpr const char *margin_top_[] = {"auto"};
// A maximum is lifted with none, where height and min-height start from auto. That is the only
// difference between these lists, so they can't be merged into one.
constexpr const char *max_height_[] = {"none", "min-content", "max-content", "fit-content"};
constexpr const char *max_width_[] = {"none", "min-content", "max-content", "fit-content"};
constexpr const char *min_height_[] = {"auto", "min-content", "max-content", "fit-content"};
constexpr const char *min_width_[] = {"auto", "min-content", "max-content", "fit-content"};
// The three widths are repeated here for the same reason as in border_. The word invert is not in
// the colour table, so the colour flag alone would not bring it in; outline_color_ carries it for
// the same reason.
constexpr const char *outline_[] = {"thin", "medium", "thick", "invert"};
constexpr const char *outline_color_[] = {"invert"};
constexpr const char *overflow_wrap_[] = {"normal", "break-word", "anywhere"};
constexpr const char *page_break_inside_[] = {"auto", "avoid"};
constexpr const char *position_[] = {"static", "relative", "absolute", "fixed", "sticky"};
constexpr const char *quotes_[] = {"none", "auto"};
constexpr const char *right_[] = {"auto"};
constexpr const char *table_layout_[] = {"auto", "fixed"};
constexpr const char *text_align_[] = {"left", "right", "center", "justify", "start", "end"};
constexpr const char *text_decoration_[] = {"none", "underline", "overline", "line-through"};
constexpr const char *text_overflow_[] = {"clip", "ellipsis"};
constexpr const char *text_shadow_[] = {"none"};
constexpr const char *text_transform_[] = {"none", "capitalize", "uppercase", "lowercase"};
constexpr const char *top_[] = {"auto"};
constexpr const char *transform_[] = {"none"};
// Both words belong to the transition-property part of the shorthand; the easing words come from
// the shared timing set.
constexpr const char *transition_[] = {"none", "all"};
constexpr const char *transition_property_[] = {"none", "all"};
constexpr const char *unicode_bidi_[] = {"normal", "embed", "isolate", "bidi-override", "isolate-override", "plaintext"};
constexpr const char *vertical_align_[] = {"baseline", "sub", "super", "text-top", "text-bottom", "middle", "top", "bottom"};
constexpr const char *visibility_[] = {"visible", "hidden", "collapse"};
constexpr const char *white_space_[] = {"normal", "nowrap", "pre", "pre-wrap", "pre-line", "break-spaces"};
constexpr const char *width_[] = {"auto", "min-content", "max-content", "fit-content"};
constexpr const char *word_break_[] = {"normal", "break-all", "keep-all", "break-word"};
constexpr const char *word_spacing_[] = {"normal"};
// In CSS word-wrap is the older name of overflow-wrap, so this list and overflow_wrap_ should stay
// equal.
constexpr const char *word_wrap_[] = {"normal", "break-word", "anywhere"};
constexpr const char *z_index_[] = {"auto"};

// Both spellings of the greys are kept, seven pairs such as dimgray and dimgrey, because a page
// may use either. The names are in small letters and in byte order. No code here searches them;
// they are handed out whole.
constexpr const char *colourTable[] = {
    "aliceblue", "antiquewhite", "aqua", "aquamarine", "azure", "beige", "bisque", "black",
    "blanchedalmond", "blue", "blueviolet", "brown", "burlywood", "cadetblue", "chartreuse",
    "chocolate", "coral", "cornflowerblue", "cornsilk", "crimson", "currentcolor", "cyan",
    "darkblue", "darkcyan", "darkgoldenrod", "darkgray", "darkgreen", "darkgrey", "darkkhaki",
    "darkmagenta", "darkolivegreen", "darkorange", "darkorchid", "darkred", "darksalmon",
    "darkseagreen", "darkslateblue", "darkslategray", "darkslategrey", "darkturquoise",
    "darkviolet", "deeppink", "deepskyblue", "dimgray", "dimgrey", "dodgerblue", "firebrick",
    "floralwhite", "forestgreen", "fuchsia", "gainsboro", "ghostwhite", "gold", "goldenrod", "gray",
    "green", "greenyellow", "grey", "honeydew", "hotpink", "indianred", "indigo", "ivory", "khaki",
    "lavender", "lavenderblush", "lawngreen", "lemonchiffon", "lightblue", "lightcoral",
    "lightcyan", "lightgoldenrodyellow", "lightgray", "lightgreen", "lightgrey", "lightpink",
    "lightsalmon", "lightseagreen", "lightskyblue", "lightslategray", "lightslategrey",
    "lightsteelblue", "lightyellow", "lime", "limegreen", "linen", "magenta", "maroon",
    "mediumaquamarine", "mediumblue", "mediumorchid", "mediumpurple", "mediumseagreen",
    "mediumslateblue", "mediumspringgreen", "mediumturquoise", "mediumvioletred", "midnightblue",
    "mintcream", "mistyrose", "moccasin", "navajowhite", "navy", "oldlace", "olive", "olivedrab",
    "orange", "orangered", "orchid", "palegoldenrod", "palegreen", "paleturquoise", "palevioletred",
    "papayawhip", "peachpuff", "peru", "pink", "plum", "powderblue", "purple", "rebeccapurple",
    "red", "rosybrown", "royalblue", "saddlebrown", "salmon", "sandybrown", "seagreen", "seashell",
    "sienna", "silver", "skyblue", "slateblue", "slategray", "slategrey", "snow", "springgreen",
    "steelblue", "tan", "teal", "thistle", "tomato", "transparent", "turquoise", "violet", "wheat",
    "white", "whitesmoke", "yellow", "yellowgreen",
};

// Kept out of the rows because they suit every property. For a row with two empty lists and no
// colours, such as padding or opacity, these are the only words there are.
constexpr const char *globalTable[] = {"inherit", "initial", "unset"};

// An empty list for a row with nothing to put in a slot; looping over it does nothing. Not to be
// confused with the CSS keyword "none", which is a string inside some of the arrays.
constexpr std::span<const char *const> none;

// Rows must stay sorted as strcmp sorts, or find can miss a property that is there. A hyphen comes
// before any letter, so column-gap stands before columns and flex-wrap before float, and a name
// comes before its longer forms, as border before border-bottom. Names are in small letters,
// without duplicates. Each array turns into a span that knows its length, so lists need no end
// marker and may grow freely. No row has the same word in both its lists, so putting the two
// together gives no word twice.
constexpr CssProperty table[] = {
    {"align-content", align_content_, none, false},
    {"align-items", none, flexAlign, false},
    {"align-self", align_self_, flexAlign, false},
    {"animation", animation_, timing, false},
    {"animation-delay", none, none, false},
    {"animation-direction", animation_direction_, none, false},
    {"animation-duration", none, none, false},
    {"animation-fill-mode", animation_fill_mode_, none, false},
    {"animation-iteration-count", animation_iteration_count_, none, false},
    {"animation-name", animation_name_, none, false},
    {"animation-play-state", animation_play_state_, none, false},
    {"animation-timing-function", none, timing, false},
    {"background", background_, positions, true},
    {"background-attachment", background_attachment_, none, false},
    {"background-clip", background_clip_, boxes, false},
    {"background-color", none, none, true},
    {"background-image", background_image_, none, false},
    {"background-origin", none, boxes, false},
    {"background-position", none, positions, false},
    {"background-repeat", background_repeat_, none, false},
    {"background-size", background_size_, none, false},
    {"border", border_, borderStyles, true},
    {"border-bottom", border_bottom_, borderStyles, true},
    {"border-bottom-color", none, none, true},
    {"border-bottom-left-radius", none, none, false},
    {"border-bottom-right-radius", none, none, false},
    {"border-bottom-style", none, borderStyles, false},
    {"border-bottom-width", none, borderWidths, false},
    {"border-collapse", border_collapse_, none, false},
    {"border-color", none, none, true},
    {"border-left", border_left_, borderStyles, true},
    {"border-left-color", none, none, true},
    {"border-left-style", none, borderStyles, false},
    {"border-left-width", none, borderWidths, false},
    {"border-radius", none, none, false},
    {"border-right", border_right_, borderStyles, true},
    {"border-right-color", none, none, true},
    {"border-right-style", none, borderStyles, false},
    {"border-right-width", none, borderWidths, false},
    {"border-spacing", none, none, false},
    {"border-style", none, borderStyles, false},
    {"border-top", border_top_, borderStyles, true},
    {"border-top-color", none, none, true},
    {"border-top-left-radius", none, none, false},
    {"border-top-right-radius", none, none, false},
    {"border-top-style", none, borderStyles, false},
    {"border-top-width", none, borderWidths, false},
    {"border-width", none, borderWidths, false},
    {"bottom", bottom_, none, false},
    {"box-shadow", box_shadow_, none, true},
    {"box-sizing", box_sizing_, none, false},
    {"caption-side", caption_side_, none, false},
    {"clear", clear_, none, false},
    {"clip", clip_, none, false},
    {"color", none, none, true},
    {"column-count", column_count_, none, false},
    {"column-gap", column_gap_, none, false},
    {"columns", columns_, none, false},
    {"content", content_, none, false},
    {"counter-increment", counter_increment_, none, false},
    {"counter-reset", counter_reset_, none, false},
    {"cursor", cursor_, none, false},
    {"direction", direction_, none, false},
    {"display", display_, none, false},
    {"empty-cells", empty_cells_, none, false},
    {"flex", flex_, none, false},
    {"flex-basis", flex_basis_, none, false},
    {"flex-direction", flex_direction_, none, false},
    {"flex-flow", flex_flow_, none, false},
    {"flex-grow", none, none, false},
    {"flex-shrink", none, none, false},
    {"flex-wrap", flex_wrap_, none, false},
    {"float", float_, none, false},
    {"font", font_, fontSizes, false},
    {"font-family", none, families, false},
    {"font-size", none, fontSizes, false},
    {"font-style", font_style_, none, false},
    {"font-variant", font_variant_, none, false},
    {"font-weight", none, fontWeights, false},
    {"gap", gap_, none, false},
    {"grid-area", grid_area_, none, false},
    {"grid-column", grid_column_, none, false},
    {"grid-row", grid_row_, none, false},
    {"grid-template-columns", grid_template_columns_, none, false},
    {"grid-template-rows", grid_template_rows_, none, false},
    {"height", height_, none, false},
    {"justify-content", justify_content_, none, false},
    {"left", left_, none, false},
    {"letter-spacing", letter_spacing_, none, false},
    {"line-height", line_height_, none, false},
    {"list-style", list_style_, listTypes, false},
    {"list-style-image", list_style_image_, none, false},
    {"list-style-position", list_style_position_, none, false},
    {"list-style-type", none, listTypes, false},
    {"margin", margin_, none, false},
    {"margin-bottom", margin_bottom_, none, false},
    {"margin-left", margin_left_, none, false},
    {"margin-right", margin_right_, none, false},
    {"margin-top", margin_top_, none, false},
    {"max-height", max_height_, none, false},
    {"max-width", max_width_, none, false},
    {"min-height", min_height_, none, false},
    {"min-width", min_width_, none, false},
    {"opacity", none, none, false},
    {"outline", outline_, borderStyles, true},
    {"outline-color", outline_color_, none, true},
    {"outline-offset", none, none, false},
    {"outline-style", none, borderStyles, false},
    {"outline-width", none, borderWidths, false},
    {"overflow", none, overflows, false},
    {"overflow-wrap", overflow_wrap_, none, false},
    {"overflow-x", none, overflows, false},
    {"overflow-y", none, overflows, false},
    {"padding", none, none, false},
    {"padding-bottom", none, none, false},
    {"padding-left", none, none, false},
    {"padding-right", none, none, false},
    {"padding-top", none, none, false},
    {"page-break-after", none, pageBreaks, false},
    {"page-break-before", none, pageBreaks, false},
    {"page-break-inside", page_break_inside_, none, false},
    {"position", position_, none, false},
    {"quotes", quotes_, none, false},
    {"right", right_, none, false},
    {"table-layout", table_layout_, none, false},
    {"text-align", text_align_, none, false},
    {"text-decoration", text_decoration_, none, true},
    {"text-indent", none, none, false},
    {"text-overflow", text_overflow_, none, false},
    {"text-shadow", text_shadow_, none, true},
    {"text-transform", text_transform_, none, false},
    {"top", top_, none, false},
    {"transform", transform_, none, false},
    {"transition", transition_, timing, false},
    {"transition-delay", none, none, false},
    {"transition-duration", none, none, false},
    {"transition-property", transition_property_, none, false},
    {"transition-timing-function", none, timing, false},
    {"unicode-bidi", unicode_bidi_, none, false},
    {"vertical-align", vertical_align_, none, false},
    {"visibility", visibility_, none, false},
    {"white-space", white_space_, none, false},
    {"width", width_, none, false},
    {"word-break", word_break_, none, false},
    {"word-spacing", word_spacing_, none, false},
    {"word-wrap", word_wrap_, none, false},
    {"z-index", z_index_, none, false},
};

// The order that both the table and the search in find depend on. It compares plain bytes, without
// regard to locale and with case counting, which is why find lowers the name first.
bool lessByName(const CssProperty &a, const CssProperty &b)
{
    // Must be strictly less: for equal names it gives false, so the search stops on the matching
    // row. With <= it would step past it, and find would see the next row instead.
    return std::strcmp(a.name, b.name) < 0;
}

} // namespace

// A view of the rows themselves, in name order and with nothing copied. Its length comes from the
// array, so a new row is included without further change.
std::span<const CssProperty> CssProperties::all()
{
    return table;
}

// Finds the first row not less than the name, then checks that it is the same name. "COLOR"
// becomes "color" and gives that row. "colour" sorts after "color" and lands on column-count,
// which differs, so the answer is null. The pointer leads into the table, so the caller must not
// delete it.
const CssProperty *CssProperties::find(QByteArrayView name)
{
    // Turns away a name that can't match before any memory is taken for a copy. The longest names
    // in the table have 26 characters, so the limit of 64 loses nothing; a property longer than
    // that could never be found.
    if (name.isEmpty() || name.size() > 64)
        return nullptr;
    // A view need not end in a zero byte, but strcmp needs one, and the copy supplies it. The copy
    // also has to live until the last comparison, since the key only points into it.
    const QByteArray lower = name.toByteArray().toLower();
    // The search compares whole rows, so the name is wrapped in one. The other fields are fillers
    // that lessByName doesn't read.
    const CssProperty key{lower.constData(), none, none, false};
    const auto *found = std::lower_bound(std::begin(table), std::end(table), key, lessByName);
    // The test for the end comes first, because a name after the last row, such as "zoom" after
    // z-index, leaves no row to read. Otherwise the row found may merely be the next one in order,
    // so the names are compared for equality.
    return found != std::end(table) && std::strcmp(found->name, key.name) == 0 ? found : nullptr;
}

// A row says only whether colours fit its property, through takesColour; a caller that sees the
// flag set fetches the names here, the same list for every such row.
std::span<const char *const> CssProperties::colourNames()
{
    return colourTable;
}

// These are not part of any row's lists, so a caller that wants all the words for a property has
// to add them itself.
std::span<const char *const> CssProperties::globalKeywords()
{
    return globalTable;
}
