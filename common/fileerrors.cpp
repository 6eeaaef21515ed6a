#include "fileerrors.h"

#include <QDir>
#include <QFileInfo>

namespace FileErrors {

namespace {
QString systemReason(const QString &systemText)
{
    return systemText.isEmpty() ? QStringLiteral("Errore sconosciuto.")
                                : QStringLiteral("Errore di sistema: ") + systemText;
}
} // namespace

QString whyUnreadable(const QString &path, const QString &systemText)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("Il file non esiste.");
    if (info.isDir())
        return QStringLiteral("Il percorso indica una cartella, non un file.");
    if (!info.isReadable())
        return QStringLiteral("Permesso negato: non si hanno i diritti per leggere il file.");
    return systemReason(systemText);
}

QString whyUnwritable(const QString &path, const QString &systemText)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (info.isDir())
        return QStringLiteral("Il percorso indica una cartella, non un file.");
    if (!folder.exists() || !folder.isDir())
        return QStringLiteral("La cartella non esiste.");
    if (info.exists() && !info.isWritable())
        return QStringLiteral("Il file è di sola lettura o non si hanno i diritti per scriverlo.");
    if (!folder.isWritable())
        return QStringLiteral("Permesso negato: non si hanno i diritti per scrivere nella cartella.");
    return systemReason(systemText);
}

} // namespace FileErrors
