#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <QString>
#include <QVariant>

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
// The bytes of a settings file at path when it is a regular file (a link followed) of at most
// largest bytes; anything else, a named pipe or a device too, gives nothing.
std::optional<QByteArray> readRegular(const QString &path, qint64 largest = qint64(1) << 20);
// A value of the INI file at path as QSettings reads it; otherwise when the file is missing or
// something else than a regular file is in its place.
QVariant iniValue(const QString &path, QAnyStringView key, const QVariant &otherwise = {});
// Takes away a named pipe, a device or a link to one in the place of the settings file at path
// (the name alone: what a link leads to stays), so that a new file can take it.
void makeRoomFor(const QString &path);
// Sets a value of the INI file at path through QSettings, which reads the file before it
// writes it: a named pipe or a device in the file's place is taken away first. False when the
// file could not be written.
bool setIniValue(const QString &path, QAnyStringView key, const QVariant &value);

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
