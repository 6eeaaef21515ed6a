#pragma once

#include <QLatin1StringView>
#include <QPrinterInfo>

#include <optional>

// "Stampa": what it needs of the system, and what it says when that is missing (translated in
// the context "Printing").
namespace Printing {

inline constexpr QLatin1StringView noPrinterMessage{QT_TRANSLATE_NOOP("Printing", "Nessuna stampante disponibile")};
inline constexpr QLatin1StringView printFailedMessage{
    QT_TRANSLATE_NOOP("Printing", "Impossibile stampare il documento.")};

// The system's default printer; nothing when there is none (no printer installed, or none
// chosen as the default).
std::optional<QPrinterInfo> defaultPrinter();

} // namespace Printing
