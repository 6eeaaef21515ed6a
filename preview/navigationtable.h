#pragma once

#include "navigationicons.h"
#include "previewbrowser.h"

#include <QStringView>

#include <array>

// One button of the navigation toolbar: its key, tooltip, picture and what it does to the
// browser.
struct NavigationButton
{
    const char *key;
    const char *tooltip;
    NavigationIcons::Picture picture;
    void (PreviewBrowser::*operation)();
};

// The buttons in their order on the toolbar.
inline constexpr std::array<NavigationButton, 6> navigationButtons{{
    {"Back", "Indietro", NavigationIcons::Picture::Back, &PreviewBrowser::back},
    {"Forward", "Avanti", NavigationIcons::Picture::Forward, &PreviewBrowser::forward},
    {"Stop", "Termina", NavigationIcons::Picture::Stop, &PreviewBrowser::stop},
    {"Refresh", "Aggiorna", NavigationIcons::Picture::Refresh, &PreviewBrowser::refresh},
    {"Home", "Pagina iniziale", NavigationIcons::Picture::Home, &PreviewBrowser::home},
    {"Search", "Cerca", NavigationIcons::Picture::Search, &PreviewBrowser::search},
}};

// The row whose key is exactly key (case counts); null when there is none.
inline const NavigationButton *findNavigationButton(QStringView key)
{
    for (const NavigationButton &row : navigationButtons)
        if (key == QLatin1StringView(row.key))
            return &row;
    return nullptr;
}
