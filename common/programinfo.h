#pragma once

#include <QLatin1StringView>
#include <QtGlobal>

namespace Quillora {

// The application's name, after which its configuration and data folders are named.
inline constexpr QLatin1StringView applicationName{"quillora"};
// Every message box of the program carries this title.
inline constexpr QLatin1StringView programTitle{"Quillora"};
// Caption of the main window at start; Save As replaces it with versionCaption + "  " + path.
inline constexpr QLatin1StringView mainCaption{"Quillora v1.00 by Dantrow"};
inline constexpr QLatin1StringView versionCaption{"Quillora v1.00"};
// What stands for the path of a document that has no file: its tab, the quit question. Shown
// translated in the context "Quillora".
inline constexpr QLatin1StringView untitledCaption{QT_TRANSLATE_NOOP("Quillora", "Nuovo documento")};

} // namespace Quillora
