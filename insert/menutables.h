#pragma once

#include <QKeyCombination>
#include <Qt>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <span>

// The menu bar of the main window as data: menus left to right, items top to bottom, each
// item the command with its id (see commandset.h: a command's caption, shortcuts and what it
// does are stated where it is declared). A row without an id is a separator line. The
// "&Inserisci" commands are data themselves: their rows below give their snippets too.

struct MenuItem
{
    const char *id = nullptr;
    std::span<const MenuItem> submenu{};   // the items of a command that opens a submenu

    constexpr bool isSeparator() const { return id == nullptr; }
};

inline constexpr MenuItem separator{};

// A command stated as a row of data: its id, caption and shortcut.
struct CommandRow
{
    const char *name = nullptr;      // the id; null for a separator
    const char *caption = nullptr;   // translated in the context "Commands"
    QKeyCombination shortcut{};      // Qt::Key_unknown: no shortcut

    constexpr bool isSeparator() const { return name == nullptr; }
    constexpr bool hasShortcut() const { return shortcut.key() != Qt::Key_unknown; }
};

// How an "&Inserisci" command inserts its snippet.
enum class InsertTiming {
    AtOnce,             // insert and move the caret back at once
    AtOnceCaretLater,   // insert at once, move the caret back 9 when Timer2 ticks
    Deferred,           // insert pendingTag and move back 4 when Timer1 ticks
};

struct InsertCommand
{
    CommandRow item;
    const char *snippet = nullptr;
    InsertTiming timing = InsertTiming::AtOnce;
    int caretBack = 0;
};

inline constexpr InsertCommand insertCommands[] = {
    {{"bold", QT_TRANSLATE_NOOP("Commands", "Grassetto"), Qt::CTRL | Qt::Key_B}, "<B></B>", InsertTiming::Deferred, 4},
    {{"italic", QT_TRANSLATE_NOOP("Commands", "Corsivo"), Qt::CTRL | Qt::Key_I}, "<I></I>", InsertTiming::Deferred, 4},
    {{"underline", QT_TRANSLATE_NOOP("Commands", "Sottolineato"), Qt::CTRL | Qt::Key_U}, "<U></U>", InsertTiming::Deferred, 4},
    {},
    {{"center", QT_TRANSLATE_NOOP("Commands", "Testo centrato"), Qt::CTRL | Qt::Key_F1}, "<CENTER></CENTER>", InsertTiming::AtOnceCaretLater, 9},
    {{"par", QT_TRANSLATE_NOOP("Commands", "Paragrafo"), Qt::CTRL | Qt::Key_F2}, "<P></P>", InsertTiming::Deferred, 4},
    {{"br", QT_TRANSLATE_NOOP("Commands", "Fine riga"), Qt::CTRL | Qt::Key_R}, "<BR>", InsertTiming::AtOnce, 0},
    {{"hr", QT_TRANSLATE_NOOP("Commands", "Linea orizzontale"), Qt::CTRL | Qt::Key_H}, "<HR>", InsertTiming::AtOnce, 0},
    {},
    {{"H1", "H1", Qt::SHIFT | Qt::Key_F1}, "<H1></H1>", InsertTiming::AtOnce, 5},
    {{"H2", "H2", Qt::SHIFT | Qt::Key_F2}, "<H2></H2>", InsertTiming::AtOnce, 5},
    {{"h3", "H3", Qt::SHIFT | Qt::Key_F3}, "<H3></H3>", InsertTiming::AtOnce, 5},
    {{"h4", "H4", Qt::SHIFT | Qt::Key_F4}, "<H4></H4>", InsertTiming::AtOnce, 5},
    {{"h5", "H5", Qt::SHIFT | Qt::Key_F5}, "<H5></H5>", InsertTiming::AtOnce, 5},
    {{"h6", "H6", Qt::SHIFT | Qt::Key_F6}, "<H6></H6>", InsertTiming::AtOnce, 5},
};

// The external preview commands: the current text shown in one of the configured browsers.
inline constexpr MenuItem externalPreviewItems[] = {{"explorer"}, {"navigator"}};

inline constexpr MenuItem fileMenuItems[] = {
    {"new"}, {"open"}, {"recent"}, {"save"}, {"saveas"}, {"close"}, {"browse"}, {"livepreview"},
    {"browser", externalPreviewItems},
    separator,
    {"print"}, {"printpreview"}, {"pdf"},
    separator,
    {"exit"},
};

inline constexpr MenuItem editMenuItems[] = {
    {"undo"}, {"redo"},
    separator,
    {"selall"},
    separator,
    {"cut"}, {"copy"}, {"paste"},
    separator,
    {"find"}, {"findnext"}, {"findprevious"}, {"replace"}, {"gotoline"},
    // Beyond the original menu: finding and replacing in the files of a site.
    separator,
    {"findinfiles"}, {"replaceinfiles"},
    separator,
    {"option"},
};

inline constexpr MenuItem toolsMenuItems[] = {
    {"twizard"}, {"fwizard"}, {"eliste"}, {"ecomm"}, {"js"}, {"vb"}, {"css"},
    // Beyond the original menu: the HTML check.
    separator,
    {"checkhtml"},
    // Beyond it too: the check of the links of a whole site, and the outline of the page.
    {"checklinks"},
    separator,
    {"outline"},
};

// Beyond the original menu, after the snippets: commands that build what they insert.
inline constexpr MenuItem insertBuiltItems[] = {
    separator,
    {"imagefile"},
};

inline constexpr auto insertMenuItems = [] {
    std::array<MenuItem, std::size(insertCommands) + std::size(insertBuiltItems)> items{};
    for (std::size_t i = 0; i < std::size(insertCommands); ++i)
        items[i] = MenuItem{insertCommands[i].item.name};
    for (std::size_t i = 0; i < std::size(insertBuiltItems); ++i)
        items[std::size(insertCommands) + i] = insertBuiltItems[i];
    return items;
}();

inline constexpr MenuItem helpMenuItems[] = {
    {"help"}, {"keystrokes"},
    separator,
    {"about"},
};

struct MenuSpec
{
    const char *name;
    const char *caption;   // translated in the context "Commands"
    std::span<const MenuItem> items;
};

inline constexpr MenuSpec menuBarMenus[] = {
    {"file", QT_TRANSLATE_NOOP("Commands", "&File"), fileMenuItems},
    {"modifica", QT_TRANSLATE_NOOP("Commands", "&Modifica"), editMenuItems},
    {"tools", QT_TRANSLATE_NOOP("Commands", "&Tools"), toolsMenuItems},
    {"inserisci", QT_TRANSLATE_NOOP("Commands", "&Inserisci"), insertMenuItems},
    {"aiuto", QT_TRANSLATE_NOOP("Commands", "&?"), helpMenuItems},
};
