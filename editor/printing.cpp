/*
 * Asks Qt for the default printer afresh on each call.
 */
#include "printing.h"

namespace Printing {

std::optional<QPrinterInfo> defaultPrinter()
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return std::nullopt;
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // A returned value thus never holds a null printer.
    if (printer.isNull())
        return std::nullopt;
    return printer;
}

} // namespace Printing
