#include "fileerrors.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace FileErrors {

namespace {
QString systemReason(const QString &systemText)
{
    return systemText.isEmpty() ? QStringLiteral("Errore sconosciuto.")
                                : QStringLiteral("Errore di sistema: ") + systemText;
}
QString whyWriteFailed(int systemError)
{
    switch (systemError) {
    case ENOSPC:
        return QStringLiteral("Il disco è pieno: non c'è spazio per il file.");
    case EDQUOT:
        return QStringLiteral("Lo spazio disco concesso all'utente è esaurito.");
    case EFBIG:
        return QStringLiteral("Il file supera la dimensione massima consentita dal sistema.");
    case EROFS:
        return QStringLiteral("Il disco è di sola lettura.");
    case EIO:
        return QStringLiteral("Errore di lettura o scrittura sul disco.");
    }
    return {};
}
} // namespace

QString whyUnreadable(const QString &path, const QString &systemText, int systemError)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("Il file non esiste.");
    if (info.isDir())
        return QStringLiteral("Il percorso indica una cartella, non un file.");
    if (!info.isReadable() || systemError == EACCES || systemError == EPERM)
        return QStringLiteral("Permesso negato: non si hanno i diritti per leggere il file.");
    return systemReason(systemText);
}

QString whyUnwritable(const QString &path, const QString &systemText, int systemError)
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
    if (const QString reason = whyWriteFailed(systemError); !reason.isEmpty())
        return reason;
    return systemReason(systemText);
}

} // namespace FileErrors
