#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>
#include <span>

// The program's four one-value settings files. Each file holds its value and nothing else
// (no key, no header), in the per-user configuration folder.
namespace SettingsFiles {

inline constexpr QLatin1StringView fontNameFile{"zuvfont.ini"};
inline constexpr QLatin1StringView fontSizeFile{"zuvfontsize.ini"};
inline constexpr QLatin1StringView explorerFile{"zuvexplorer.ini"};
inline constexpr QLatin1StringView navigatorFile{"zuvnetscape.ini"};

inline constexpr QLatin1StringView defaultFontName{"MS Sans Serif"};
inline constexpr QLatin1StringView defaultFontSize{"8"};

QString folder();
QString path(QLatin1StringView file);

// The whole file as the value; one trailing line break (left by a hand edit) is dropped.
// Missing and unreadable files give nothing.
std::optional<QString> read(QLatin1StringView file);

// Replaces the file whole with the value, atomically. On failure returns the message to show.
std::optional<QString> write(QLatin1StringView file, const QString &value);

struct Value
{
    QLatin1StringView file;
    QString value;
};
// Writes the files in order, all or none: when one fails, those already written get their old
// content back. On failure returns the message to show, about the file that failed.
std::optional<QString> writeAll(std::span<const Value> values);

// A font size as stored: a positive number of points, with a dot or a comma before decimals.
std::optional<double> parseFontSize(const QString &text);

} // namespace SettingsFiles
