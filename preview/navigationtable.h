#pragma once

#include "navigationicons.h"
#include "previewbrowser.h"

#include <QCoreApplication>
#include <QStringView>

#include <array>

// One button of the navigation toolbar: its key, tooltip (translated in the context
// "NavigationToolBar"), picture and what it does to the browser.
struct NavigationButton
{
    const char *key;
    const char *tooltip;
    NavigationIcons::Picture picture;
    void (PreviewBrowser::*operation)();
};

// The buttons in their order on the toolbar.
inline constexpr std::array<NavigationButton, 6> navigationButtons{{
    {"Back", QT_TRANSLATE_NOOP("NavigationToolBar", "Indietro"), NavigationIcons::Picture::Back, &PreviewBrowser::back},
    {"Forward", QT_TRANSLATE_NOOP("NavigationToolBar", "Avanti"), NavigationIcons::Picture::Forward,
     &PreviewBrowser::forward},
    {"Stop", QT_TRANSLATE_NOOP("NavigationToolBar", "Termina"), NavigationIcons::Picture::Stop, &PreviewBrowser::stop},
    {"Refresh", QT_TRANSLATE_NOOP("NavigationToolBar", "Aggiorna"), NavigationIcons::Picture::Refresh,
     &PreviewBrowser::refresh},
    {"Home", QT_TRANSLATE_NOOP("NavigationToolBar", "Pagina iniziale"), NavigationIcons::Picture::Home,
     &PreviewBrowser::home},
    {"Search", QT_TRANSLATE_NOOP("NavigationToolBar", "Cerca"), NavigationIcons::Picture::Search,
     &PreviewBrowser::search},
}};

// The row whose key is exactly key (case counts); null when there is none.
inline const NavigationButton *findNavigationButton(QStringView key)
{
    for (const NavigationButton &row : navigationButtons)
        if (key == QLatin1StringView(row.key))
            return &row;
    return nullptr;
}
