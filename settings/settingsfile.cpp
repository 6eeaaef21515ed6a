/*
 * Reads and writes small settings files in two forms: bare values, whole file at a time, and INI
 * values through QSettings. Both check first that a regular file is in the way, because opening a
 * pipe or a device could block. Bare values are replaced through AtomicFile, and writeAll adds a
 * rollback over several of them.
 */
#include "settingsfile.h"

#include "regularfile.h"

#include "atomicfile.h"
#include "messages.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cmath>
#include <vector>

namespace SettingsFiles {

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString path(QLatin1StringView file)
{
    return folder() + u'/' + file;
}

std::optional<QByteArray> readRegular(const QString &path, qint64 largest)
{
    // Only a regular file: a named pipe would make the start wait, a device read without end.
    RegularFile in(path);
    // The size is tested before reading, so an oversized file is not loaded at all.
    if (!in.isOpen() || in.size() > largest)
        return std::nullopt;
    return in.readAll();
}

QVariant iniValue(const QString &path, QAnyStringView key, const QVariant &otherwise)
{
    if (RegularFile::whyNotRegular(path))
        return otherwise;
    return QSettings(path, QSettings::IniFormat).value(key, otherwise);
}

void makeRoomFor(const QString &path)
{
    // A folder in the file's place is left alone; the write that follows then has to report the
    // failure.
    if (RegularFile::whyNotRegular(path) && !QFileInfo(path).isDir())
        QFile::remove(path);
}

bool setIniValue(const QString &path, QAnyStringView key, const QVariant &value)
{
    makeRoomFor(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
    // Writes now rather than at destruction, so that status() below covers the writing too.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::optional<QString> read(QLatin1StringView file)
{
    std::optional<QByteArray> read = readRegular(path(file));
    if (!read)
        return std::nullopt;
    QByteArray bytes = std::move(*read);
    // Only one line break goes: "8\r\n" becomes "8", while "8\n\n" keeps its first break.
    if (bytes.endsWith('\n'))
        bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
    // Written as UTF-8; an 8-bit file from elsewhere still reads as its Latin-1 letters.
    if (QByteArrayView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    // A lone byte E8, for example, is not valid UTF-8 and becomes "è".
    return QString::fromLatin1(bytes);
}

std::optional<QString> write(QLatin1StringView file, const QString &value)
{
    const QString target = path(file);
    QDir().mkpath(folder());
    makeRoomFor(target);
    if (const auto reason = AtomicFile::write(target, value.toUtf8()))
        return Messages::fileProblem(
            QCoreApplication::translate("SettingsFiles", "Impossibile salvare le impostazioni"), target, *reason);
    return std::nullopt;
}

std::optional<QString> writeAll(std::span<const Value> values)
{
    std::vector<std::optional<QByteArray>> before;   // nothing: there was no file
    for (const Value &entry : values) {
        // Read before the write replaces it. Entry i of before belongs to values[i].
        before.push_back(readRegular(path(entry.file)));
        if (const auto problem = write(entry.file, entry.value)) {
            // The file that failed is not one to restore. If the third write fails, before shrinks
            // to two entries and just those files are put back.
            before.pop_back();
            // Best effort: the files written so far go back to what they held.
            for (std::size_t i = 0; i < before.size(); ++i) {
                const QString written = path(values[i].file);
                if (before[i])
                    AtomicFile::write(written, *before[i]);
                else
                    QFile::remove(written);
            }
            return problem;
        }
    }
    return std::nullopt;
}

std::optional<double> parseFontSize(const QString &text)
{
    QString number = text.trimmed();
    number.replace(u',', u'.');
    bool ok = false;
    const double size = number.toDouble(&ok);
    if (!ok || !std::isfinite(size) || size <= 0)
        return std::nullopt;
    return size;
}

} // namespace SettingsFiles
