#pragma once

#include <QtGlobal>

#include <span>

// The three tag toolbars of the main window as data: buttons left to right, each with the
// key its click handler looks up, its tooltip, its icon and what it does. A row without a key
// is a separator. The two script buttons open popup menus, also given here. Tooltips, titles
// and the items' captions are the program's Italian, translated in the context "TagToolBar".

// How a toolbar icon is drawn (see toolbaricons.h).
enum class IconShape {
    TagLabel,           // the label in a blue badge: a tag name
    AttributeLabel,     // the label in an amber badge: an attribute name
    ScriptLabel,        // the label in a green badge with a popup arrow
    BackgroundPicture,  // a landscape behind the label
    BackgroundColour,   // a colour spread behind the label
    Sound,
    Picture,
    Marquee,
    AlignCenter,
    AlignLeft,
    AlignRight,
    NumberedList,
    BulletList,
    TextColour,
    Table,
    TableColour,
    Frameset,
    FrameSource,        // a frameset with a page in one pane
    TextField,
    ListBox,
    RadioButton,
    ResetButton,
    SubmitButton,
    Form,
    ComboBox,
    TextArea,
    CheckBox,
};

enum class LabelFont { Sans, Italic, Underlined, Mono };

struct ButtonIcon
{
    IconShape shape = IconShape::TagLabel;
    const char *label = "";
    LabelFont font = LabelFont::Sans;
};

enum class PopupCommand {
    Nothing,               // the item is there, choosing it does nothing
    JavaScriptEditor,      // opens the JavaScript editor
    VbScriptEditor,        // opens the VBScript editor
    InsertSnippet,
};

struct PopupItem
{
    const char *name;      // the item's object name
    const char *caption;
    PopupCommand command = PopupCommand::Nothing;
    const char *snippet = nullptr;
    bool focus = false;
    int caretBack = 0;
};

struct PopupMenuTable
{
    const char *name;
    const char *caption;
    std::span<const PopupItem> items;
};

inline constexpr PopupItem jscriptItems[] = {
    {"zuvscript", "ZUV script"},
    {"edjsc", QT_TRANSLATE_NOOP("TagToolBar", "Editor di Java Script"), PopupCommand::JavaScriptEditor},
    {"solotag", QT_TRANSLATE_NOOP("TagToolBar", "Solo tag"), PopupCommand::InsertSnippet, "<SCRIPT LANGUAGE=JAVASCRIPT></SCRIPT>", true, 9},
};

inline constexpr PopupItem visualbItems[] = {
    {"edscri", QT_TRANSLATE_NOOP("TagToolBar", "Editor di VBscript"), PopupCommand::VbScriptEditor},
    {"solotagvb", QT_TRANSLATE_NOOP("TagToolBar", "Solo tag"), PopupCommand::InsertSnippet, "<SCRIPT LANGUAGE=VBSCRIPT></SCRIPT>", true, 9},
};

inline constexpr PopupMenuTable jscriptMenu{"jscript", "jscript", jscriptItems};
inline constexpr PopupMenuTable visualbMenu{"visualb", "vbscript", visualbItems};

struct ToolbarButton
{
    const char *key = nullptr;         // compared exactly by the click handler
    const char *tooltip = nullptr;
    const char *snippet = nullptr;     // null for a popup button
    bool focus = false;                // the editor gets the keyboard focus after inserting
    int caretBack = 0;                 // Left keystrokes after the insertion
    ButtonIcon icon{};
    const PopupMenuTable *popup = nullptr;

    constexpr bool isSeparator() const { return key == nullptr; }
    constexpr bool isPopup() const { return popup != nullptr; }
};

inline constexpr ToolbarButton toolbarSeparator{};

// Page and paragraph tags. Every row gives the editor the focus.
inline constexpr ToolbarButton toolbar2Buttons[] = {
    {"background", QT_TRANSLATE_NOOP("TagToolBar", "Immagine di sfondo"), "BACKGROUND=\"\"", true, 1, {IconShape::BackgroundPicture, "BG"}},
    {"bgcolor", QT_TRANSLATE_NOOP("TagToolBar", "Colore di sfondo"), "BGCOLOR=\"\"", true, 1, {IconShape::BackgroundColour, "BG"}},
    {"bgsound", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci Suono"), "<BGSOUND SRC=\"\" LOOP=INFINITE>", true, 16, {IconShape::Sound}},
    toolbarSeparator,
    {"paragrafo", QT_TRANSLATE_NOOP("TagToolBar", "Nuovo paragrafo"), "<P></P>", true, 4, {IconShape::TagLabel, "<P>"}},
    {"href", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci collegamento ipertestuale"), "<A HREF=\"\"></A>", true, 4, {IconShape::TagLabel, "<A>"}},
    {"image", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci immagine"), "<IMG SRC=\"\">", true, 2, {IconShape::Picture}},
    {"break", QT_TRANSLATE_NOOP("TagToolBar", "Torna a capo"), "<BR>", true, 0, {IconShape::TagLabel, "BR"}},
    {"hr", QT_TRANSLATE_NOOP("TagToolBar", "Linea orizzontale"), "<HR>", true, 0, {IconShape::TagLabel, "HR"}},
    {"marquee", QT_TRANSLATE_NOOP("TagToolBar", "Testo scorrevole"), "<MARQUEE></MARQUEE>", true, 10, {IconShape::Marquee, "ab"}},
    toolbarSeparator,
    {"center", QT_TRANSLATE_NOOP("TagToolBar", "Centra"), "<CENTER></CENTER>", true, 9, {IconShape::AlignCenter}},
    {"left", QT_TRANSLATE_NOOP("TagToolBar", "Paragrafo allineato a sinistra"), "<P ALIGN=\"LEFT\"></P>", true, 4, {IconShape::AlignLeft}},
    {"right", QT_TRANSLATE_NOOP("TagToolBar", "Paragrafo allineato a destra"), "<P ALIGN=\"RIGHT\"></P>", true, 4, {IconShape::AlignRight}},
    toolbarSeparator,
    {"ol", QT_TRANSLATE_NOOP("TagToolBar", "Lista numerata"), "<OL></OL>", true, 5, {IconShape::NumberedList}},
    {"ul", QT_TRANSLATE_NOOP("TagToolBar", "Lista puntata"), "<UL></UL>", true, 5, {IconShape::BulletList}},
    {"li", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci voce di lista"), "<LI>", true, 0, {IconShape::TagLabel, "LI"}},
};

// Text, table, frame and script tags. Every inserting row gives the editor the focus.
inline constexpr ToolbarButton toolbar3Buttons[] = {
    {"h1", QT_TRANSLATE_NOOP("TagToolBar", "Header 1"), "<H1></H1>", true, 5, {IconShape::TagLabel, "H1"}},
    {"h2", QT_TRANSLATE_NOOP("TagToolBar", "Header 2"), "<H2></H2>", true, 5, {IconShape::TagLabel, "H2"}},
    {"h3", QT_TRANSLATE_NOOP("TagToolBar", "Header 3"), "<H3></H3>", true, 5, {IconShape::TagLabel, "H3"}},
    {"h4", QT_TRANSLATE_NOOP("TagToolBar", "Header 4"), "<H4></H4>", true, 5, {IconShape::TagLabel, "H4"}},
    {"h5", QT_TRANSLATE_NOOP("TagToolBar", "Header 5"), "<H5></H5>", true, 5, {IconShape::TagLabel, "H5"}},
    {"h6", QT_TRANSLATE_NOOP("TagToolBar", "Header 6"), "<H6></H6>", true, 5, {IconShape::TagLabel, "H6"}},
    toolbarSeparator,
    {"i", QT_TRANSLATE_NOOP("TagToolBar", "Carattere corsivo"), "<I></I>", true, 4, {IconShape::TagLabel, "I", LabelFont::Italic}},
    {"b", QT_TRANSLATE_NOOP("TagToolBar", "Carattere grassetto"), "<B></B>", true, 4, {IconShape::TagLabel, "B"}},
    {"tt", QT_TRANSLATE_NOOP("TagToolBar", "Carattere monospaziato"), "<TT></TT>", true, 5, {IconShape::TagLabel, "TT", LabelFont::Mono}},
    {"u", QT_TRANSLATE_NOOP("TagToolBar", "Carattere sottolineato"), "<U></U>", true, 4, {IconShape::TagLabel, "U", LabelFont::Underlined}},
    {"pre", QT_TRANSLATE_NOOP("TagToolBar", "Paragrafo preformattato"), "<PRE></PRE>", true, 6, {IconShape::TagLabel, "PRE", LabelFont::Mono}},
    {"tcolor", QT_TRANSLATE_NOOP("TagToolBar", "Colore del testo"), "<FONT COLOR=\"\"></FONT>", true, 7, {IconShape::TextColour, "A"}},
    toolbarSeparator,
    {"table", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci tabella"), "<TABLE BORDER=\"2\"></TABLE>", true, 8, {IconShape::Table}},
    {"tableclr", QT_TRANSLATE_NOOP("TagToolBar", "Colore di sfondo della tabella"), "BGCOLOR=\"\"", true, 1, {IconShape::TableColour}},
    {"tr", QT_TRANSLATE_NOOP("TagToolBar", "Nuova fila"), "<TR></TR>", true, 5, {IconShape::TagLabel, "TR"}},
    {"td", QT_TRANSLATE_NOOP("TagToolBar", "Nuova cella"), "<TD></TD>", true, 5, {IconShape::TagLabel, "TD"}},
    {"cellspacing", QT_TRANSLATE_NOOP("TagToolBar", "Ampiezza della cella"), "CELLSPACING=\"\"", true, 1, {IconShape::AttributeLabel, "CS"}},
    {"cellpadding", QT_TRANSLATE_NOOP("TagToolBar", "Ampiezza degli spazi tra le celle"), "CELLPADDING=\"\"", true, 1, {IconShape::AttributeLabel, "CP"}},
    toolbarSeparator,
    {"fst", QT_TRANSLATE_NOOP("TagToolBar", "Documento con frame"), "<FRAMESET COLS=\"\" ROWS=\"\"></FRAMESET>", true, 11, {IconShape::Frameset}},
    {"framesrc", QT_TRANSLATE_NOOP("TagToolBar", "Percorso del frame"), "<FRAME SRC=\"\">", true, 2, {IconShape::FrameSource}},
    toolbarSeparator,
    {"jscript", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci JavaScript"), nullptr, false, 0, {IconShape::ScriptLabel, "JS"}, &jscriptMenu},
    {"vbscript", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci script Visual Basic"), nullptr, false, 0, {IconShape::ScriptLabel, "VB"}, &visualbMenu},
};

// Form fields. These rows leave the focus where it is and the caret after the field, except
// the form itself, whose caret lands before "</FORM>".
inline constexpr ToolbarButton toolbar4Buttons[] = {
    {"text", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci stringa di testo"), "<INPUT TYPE=\"TEXT\" VALUE=\"Testo\">", false, 0, {IconShape::TextField}},
    {"list", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci lista"),
     "<SELECT SIZE=3>\r\n"
     "<OPTION>Opzione1</OPTION>\r\n"
     "<OPTION>Opzione2</OPTION>\r\n"
     "<OPTION>Opzione3</OPTION>\r\n"
     "</SELECT>",
     false, 0, {IconShape::ListBox}},
    {"radio", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci pulsante di opzione"), "<INPUT TYPE=\"RADIO\" VALUE=\"Opzione\">", false, 0, {IconShape::RadioButton}},
    {"reset", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci bottone reset"), "<INPUT TYPE=\"RESET\" VALUE=\"Reset\">", false, 0, {IconShape::ResetButton}},
    {"submit", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci bottone invia"), "<INPUT TYPE=\"SUBMIT\" VALUE=\"Invio\">", false, 0, {IconShape::SubmitButton}},
    {"form", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci modulo"), "<FORM METHOD=POST ACTION=\"URL DEL PROGRAMMA CGI\"></FORM>", true, 7, {IconShape::Form}},
    {"combo", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci menu a tendina"),
     "<SELECT>\r\n"
     "<OPTION>Opzione1</OPTION>\r\n"
     "<OPTION>Opzione2</OPTION>\r\n"
     "<OPTION>Opzione3</OPTION>\r\n"
     "</SELECT>",
     false, 0, {IconShape::ComboBox}},
    {"tbox", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci riquadro di testo"), "<INPUT TYPE=\"TEXTAREA\" ROWS=15 COLS=50 WRAP>", false, 0, {IconShape::TextArea}},
    {"check", QT_TRANSLATE_NOOP("TagToolBar", "Inserisci casella con segno di spunta"), "<INPUT TYPE=\"CHECKBOX\" VALUE=\"Casella di scelta\">", false, 0, {IconShape::CheckBox}},
};

struct ToolbarTable
{
    const char *name;      // the toolbar's object name
    const char *title;     // shown where the window lists its toolbars
    std::span<const ToolbarButton> buttons;
};

inline constexpr ToolbarTable toolbar2{"Toolbar2", QT_TRANSLATE_NOOP("TagToolBar", "Pagina e paragrafo"), toolbar2Buttons};
inline constexpr ToolbarTable toolbar3{"Toolbar3", QT_TRANSLATE_NOOP("TagToolBar", "Testo, tabelle, frame e script"), toolbar3Buttons};
inline constexpr ToolbarTable toolbar4{"Toolbar4", QT_TRANSLATE_NOOP("TagToolBar", "Moduli"), toolbar4Buttons};

// Top to bottom, as the main window stacks them below its first toolbar.
inline constexpr const ToolbarTable *tagToolbars[] = {&toolbar2, &toolbar3, &toolbar4};
