#include "settingsfile.h"

#include "fileerrors.h"
#include "messages.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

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
    QSaveFile out(target);
    if (out.open(QIODevice::WriteOnly) && out.write(value.toUtf8()) >= 0 && out.commit())
        return std::nullopt;
    return Messages::fileProblem(QStringLiteral("Impossibile salvare le impostazioni"), target,
                                 FileErrors::whyUnwritable(target, out.errorString()));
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
