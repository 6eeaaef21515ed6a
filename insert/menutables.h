#pragma once

#include <QKeyCombination>
#include <Qt>

#include <array>
#include <cstddef>
#include <span>

// The menu bar of the main window as data: menus left to right, items top to bottom. A row
// without a name is a separator line. The main window builds its menus from these tables and
// connects each item to its command by name.

struct MenuCommand
{
    const char *name = nullptr;      // the item's object name, by which its command is found
    const char *caption = nullptr;
    QKeyCombination shortcut{};      // Qt::Key_unknown: no shortcut
    std::span<const MenuCommand> submenu{};   // a submenu's items; empty for a command
    QKeyCombination alternateShortcut{};      // a second key for the same command, if any

    constexpr bool isSeparator() const { return name == nullptr; }
    constexpr bool hasShortcut() const { return shortcut.key() != Qt::Key_unknown; }
    constexpr bool hasAlternateShortcut() const { return alternateShortcut.key() != Qt::Key_unknown; }
};

inline constexpr MenuCommand separator{};

// How an "&Inserisci" command inserts its snippet.
enum class InsertTiming {
    AtOnce,             // insert and move the caret back at once
    AtOnceCaretLater,   // insert at once, move the caret back 9 when Timer2 ticks
    Deferred,           // insert pendingTag and move back 4 when Timer1 ticks
};

struct InsertCommand
{
    MenuCommand item;
    const char *snippet = nullptr;
    InsertTiming timing = InsertTiming::AtOnce;
    int caretBack = 0;
};

inline constexpr InsertCommand insertCommands[] = {
    {{"bold", "Grassetto", Qt::CTRL | Qt::Key_B}, "<B></B>", InsertTiming::Deferred, 4},
    {{"italic", "Corsivo", Qt::CTRL | Qt::Key_I}, "<I></I>", InsertTiming::Deferred, 4},
    {{"underline", "Sottolineato", Qt::CTRL | Qt::Key_U}, "<U></U>", InsertTiming::Deferred, 4},
    {separator},
    {{"center", "Testo centrato", Qt::CTRL | Qt::Key_F1}, "<CENTER></CENTER>", InsertTiming::AtOnceCaretLater, 9},
    {{"par", "Paragrafo", Qt::CTRL | Qt::Key_F2}, "<P></P>", InsertTiming::Deferred, 4},
    {{"br", "Fine riga", Qt::CTRL | Qt::Key_R}, "<BR>", InsertTiming::AtOnce, 0},
    {{"hr", "Linea orizzontale", Qt::CTRL | Qt::Key_H}, "<HR>", InsertTiming::AtOnce, 0},
    {separator},
    {{"H1", "H1", Qt::SHIFT | Qt::Key_F1}, "<H1></H1>", InsertTiming::AtOnce, 5},
    {{"H2", "H2", Qt::SHIFT | Qt::Key_F2}, "<H2></H2>", InsertTiming::AtOnce, 5},
    {{"h3", "H3", Qt::SHIFT | Qt::Key_F3}, "<H3></H3>", InsertTiming::AtOnce, 5},
    {{"h4", "H4", Qt::SHIFT | Qt::Key_F4}, "<H4></H4>", InsertTiming::AtOnce, 5},
    {{"h5", "H5", Qt::SHIFT | Qt::Key_F5}, "<H5></H5>", InsertTiming::AtOnce, 5},
    {{"h6", "H6", Qt::SHIFT | Qt::Key_F6}, "<H6></H6>", InsertTiming::AtOnce, 5},
};

// The external preview commands: the current text shown in one of the configured browsers.
inline constexpr MenuCommand externalPreviewItems[] = {
    {"explorer", "Internet Explorer"},
    {"navigator", "Netscape Navigator"},
};

inline constexpr MenuCommand fileMenuItems[] = {
    {"new", "Nuovo documento HTML", Qt::CTRL | Qt::Key_N},
    {"open", "Apri documento HTML", Qt::CTRL | Qt::Key_A},
    {"recent", "Documenti recenti"},   // its items are the recent documents, filled at run time
    {"save", "Salva", Qt::CTRL | Qt::Key_S},
    {"saveas", "Salva con nome", QKeyCombination(Qt::Key_F12)},
    {"close", "Chiudi documento", Qt::CTRL | Qt::Key_W},
    {"browse", "Anteprima", QKeyCombination(Qt::Key_F11)},
    {"livepreview", "Anteprima dal vivo"},   // checkable: a pane beside the documents
    {"browser", "Anteprima nel browser esterno", {}, externalPreviewItems},
    separator,
    {"print", "Stampa", Qt::CTRL | Qt::Key_P},
    {"printpreview", "Anteprima di stampa"},
    {"pdf", "Esporta in PDF…"},
    separator,
    {"exit", "Esci", Qt::CTRL | Qt::Key_E},
};

inline constexpr MenuCommand editMenuItems[] = {
    {"undo", "Annulla", Qt::CTRL | Qt::Key_Z},
    {"redo", "Ripeti", Qt::CTRL | Qt::Key_Y, {}, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
    separator,
    {"selall", "Seleziona tutto", Qt::CTRL | Qt::Key_F11},
    separator,
    {"cut", "Taglia", Qt::CTRL | Qt::Key_X},
    {"copy", "Copia", Qt::CTRL | Qt::Key_C},
    {"paste", "Incolla", Qt::CTRL | Qt::Key_L},
    separator,
    {"find", "Trova…", Qt::CTRL | Qt::Key_F},
    {"findnext", "Trova successivo", QKeyCombination(Qt::Key_F3)},
    {"findprevious", "Trova precedente", Qt::CTRL | Qt::SHIFT | Qt::Key_G},
    {"replace", "Sostituisci…", Qt::CTRL | Qt::SHIFT | Qt::Key_H},
    {"gotoline", "Vai alla riga…", Qt::CTRL | Qt::Key_G},
    separator,
    {"option", "Opzioni", Qt::CTRL | Qt::Key_F5},
};

inline constexpr MenuCommand toolsMenuItems[] = {
    {"twizard", "Table Wizard", Qt::CTRL | Qt::SHIFT | Qt::Key_F1},
    {"fwizard", "Frame Wizard", Qt::CTRL | Qt::SHIFT | Qt::Key_F2},
    {"eliste", "Editor di liste", Qt::CTRL | Qt::SHIFT | Qt::Key_F3},
    {"ecomm", "Editor di commenti", Qt::CTRL | Qt::SHIFT | Qt::Key_F4},
    {"js", "Javascript", Qt::CTRL | Qt::SHIFT | Qt::Key_F5},
    {"vb", "VB Script", Qt::CTRL | Qt::SHIFT | Qt::Key_F6},
    {"css", "Editor di fogli di stile (CSS)", Qt::CTRL | Qt::SHIFT | Qt::Key_F7},
    // Beyond the original menu: the HTML check.
    separator,
    {"checkhtml", "Controlla HTML", Qt::CTRL | Qt::SHIFT | Qt::Key_F12},
};

// Beyond the original menu, after the snippets: commands that build what they insert.
inline constexpr MenuCommand insertBuiltItems[] = {
    separator,
    {"imagefile", "Immagine da file…"},
};

inline constexpr auto insertMenuItems = [] {
    std::array<MenuCommand, std::size(insertCommands) + std::size(insertBuiltItems)> items{};
    for (std::size_t i = 0; i < std::size(insertCommands); ++i)
        items[i] = insertCommands[i].item;
    for (std::size_t i = 0; i < std::size(insertBuiltItems); ++i)
        items[std::size(insertCommands) + i] = insertBuiltItems[i];
    return items;
}();

inline constexpr MenuCommand helpMenuItems[] = {
    {"help", "Help"},
    {"keystrokes", "Scorciatoie via tastiera"},
    separator,
    {"about", "About"},
};

struct MenuSpec
{
    const char *name;
    const char *caption;
    std::span<const MenuCommand> items;
};

inline constexpr MenuSpec menuBarMenus[] = {
    {"file", "&File", fileMenuItems},
    {"modifica", "&Modifica", editMenuItems},
    {"tools", "&Tools", toolsMenuItems},
    {"inserisci", "&Inserisci", insertMenuItems},
    {"aiuto", "&?", helpMenuItems},
};
