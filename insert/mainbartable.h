#pragma once

// The first toolbar of the main window as data: file, print, preview, edit, help and About
// buttons, left to right, each the button of the command with its key as id. A row without a
// key is a separator. Each command gives its button's icon and tooltip where it is declared.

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
    const char *key = nullptr;       // the id of the command the button runs

    constexpr bool isSeparator() const { return key == nullptr; }
};

inline constexpr MainBarButton mainBarSeparator{};

inline constexpr MainBarButton toolbar1Buttons[] = {
    {"new"},
    {"open"},
    {"save"},
    {"print"},
    {"browse"},
    mainBarSeparator,
    {"cut"},
    {"copy"},
    {"paste"},
    mainBarSeparator,
    {"help"},
    {"about"},
};
