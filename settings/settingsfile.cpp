#include "settingsfile.h"

#include "atomicfile.h"
#include "messages.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

std::optional<QString> read(QLatin1StringView file)
{
    QFile in(path(file));
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return std::nullopt;
    if (bytes.endsWith('\n'))
        bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
    // Written as UTF-8; an 8-bit file from elsewhere still reads as its Latin-1 letters.
    if (QByteArrayView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    return QString::fromLatin1(bytes);
}

std::optional<QString> write(QLatin1StringView file, const QString &value)
{
    const QString target = path(file);
    QDir().mkpath(folder());
    if (const auto reason = AtomicFile::write(target, value.toUtf8()))
        return Messages::fileProblem(
            QCoreApplication::translate("SettingsFiles", "Impossibile salvare le impostazioni"), target, *reason);
    return std::nullopt;
}

std::optional<QString> writeAll(std::span<const Value> values)
{
    std::vector<std::optional<QByteArray>> before;   // nothing: there was no file
    for (const Value &entry : values) {
        QFile old(path(entry.file));
        before.push_back(old.open(QIODevice::ReadOnly) ? std::optional(old.readAll()) : std::nullopt);
        if (const auto problem = write(entry.file, entry.value)) {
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
