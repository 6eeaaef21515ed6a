#pragma once

#include <QFont>
#include <QLatin1StringView>
#include <QPrinterInfo>
#include <QString>
#include <QStringList>

#include <optional>

class QFontMetricsF;
class QPrinter;

// "Stampa": a document's source text on paper, in the editor's font, as plain text.
namespace Printing {

inline constexpr QLatin1StringView noPrinterMessage{"Nessuna stampante disponibile"};
inline constexpr QLatin1StringView printFailedMessage{"Impossibile stampare il documento."};

// Blank border around the text on every page.
inline constexpr qreal marginMillimetres = 15;
// Columns between tab stops when tabs are turned into spaces.
inline constexpr int tabColumns = 8;

// The rows the text prints as: one per line of the text (CR LF, LF and CR all end a line),
// tabs turned into spaces, and every line wider than width split into rows that fit, after
// the last space that fits where there is one, else after the last character that fits. A
// row always keeps at least one character, so nothing is lost however narrow the width.
QStringList layoutRows(const QString &text, const QFontMetricsF &metrics, qreal width);

// The system's default printer; nothing when there is none (no printer installed, or none
// chosen as the default).
std::optional<QPrinterInfo> defaultPrinter();

// Prints text on printer in font, with margins of marginMillimetres, as many pages as it
// needs, and ends the print job so the pages come out now. The printer is set up by the caller
// (which device or file, document name); margins and full-page mode are set here. False when
// the printer could not be started, a page could not be begun or the job could not be ended.
bool printText(const QString &text, const QFont &font, QPrinter &printer);

} // namespace Printing
