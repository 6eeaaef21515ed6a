#pragma once

// The first toolbar of the main window as data: file, print, preview, edit, help and About
// buttons, left to right. A row without a key is a separator. Each key is also the name of the
// menu item whose command the button runs.

// What a button's icon shows (see mainbaricons.h).
enum class MainIcon {
    NewPage,
    OpenFolder,
    Save,
    Printer,
    Preview,
    Scissors,
    Copy,
    Clipboard,
    Help,
    About,
};

struct MainBarButton
{
    const char *key = nullptr;       // compared exactly by the click handler
    const char *tooltip = nullptr;
    MainIcon icon = MainIcon::NewPage;

    constexpr bool isSeparator() const { return key == nullptr; }
};

inline constexpr MainBarButton mainBarSeparator{};

inline constexpr MainBarButton toolbar1Buttons[] = {
    {"new", "Nuovo documento HTML", MainIcon::NewPage},
    {"open", "Apri documento HTML", MainIcon::OpenFolder},
    {"save", "Salva documento", MainIcon::Save},
    {"print", "Stampa codice HTML", MainIcon::Printer},
    {"browse", "Anteprima", MainIcon::Preview},
    mainBarSeparator,
    {"cut", "Taglia", MainIcon::Scissors},
    {"copy", "Copia", MainIcon::Copy},
    {"paste", "Incolla", MainIcon::Clipboard},
    mainBarSeparator,
    {"help", "Help on line", MainIcon::Help},
    {"about", "Informazioni su...", MainIcon::About},
};
