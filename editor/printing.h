#pragma once

#include <QLatin1StringView>
#include <QPrinterInfo>

#include <optional>

// "Stampa": what it needs of the system, and what it says when that is missing.
namespace Printing {

inline constexpr QLatin1StringView noPrinterMessage{"Nessuna stampante disponibile"};
inline constexpr QLatin1StringView printFailedMessage{"Impossibile stampare il documento."};

// The system's default printer; nothing when there is none (no printer installed, or none
// chosen as the default).
std::optional<QPrinterInfo> defaultPrinter();

} // namespace Printing
