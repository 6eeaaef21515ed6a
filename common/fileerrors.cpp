/*
 * Explains a failed read or write by asking the file system about the path after the failure. Both
 * public functions run their tests in a fixed order and return at the first match, so the order
 * decides which of several causes the user is told. The system's own text serves only when no test
 * matches.
 */
#include "fileerrors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace FileErrors {

namespace {
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FileErrors)
};

QString systemReason(const QString &systemText)
{
    return systemText.isEmpty() ? Texts::tr("Errore sconosciuto.") : Texts::tr("Errore di sistema: %1").arg(systemText);
}
QString whyWriteFailed(int systemError)
{
    switch (systemError) {
    case ENOSPC:
        return Texts::tr("Il disco è pieno: non c'è spazio per il file.");
    case EDQUOT:
        return Texts::tr("Lo spazio disco concesso all'utente è esaurito.");
    case EFBIG:
        return Texts::tr("Il file supera la dimensione massima consentita dal sistema.");
    case EROFS:
        return Texts::tr("Il disco è di sola lettura.");
    case EIO:
        return Texts::tr("Errore di lettura o scrittura sul disco.");
    }
    // The empty string tells whyUnwritable() to fall back on the system's text.
    return {};
}
} // namespace

QString whyUnreadable(const QString &path, const QString &systemText, int systemError)
{
    const QFileInfo info(path);
    // exists() follows links, so a symbolic link whose target is gone is reported here too.
    if (!info.exists())
        return Texts::tr("Il file non esiste.");
    if (info.isDir())
        return Texts::tr("Il percorso indica una cartella, non un file.");
    // With systemError 0, isReadable() alone decides.
    if (!info.isReadable() || systemError == EACCES || systemError == EPERM)
        return Texts::tr("Permesso negato: non si hanno i diritti per leggere il file.");
    return systemReason(systemText);
}

QString whyUnwritable(const QString &path, const QString &systemText, int systemError)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (info.isDir())
        return Texts::tr("Il percorso indica una cartella, non un file.");
    if (!folder.exists() || !folder.isDir())
        return Texts::tr("La cartella non esiste.");
    // A file that does not exist yet is no obstacle: saving may be about to create it, and then
    // the folder's permission decides.
    if (info.exists() && !info.isWritable())
        return Texts::tr("Il file è di sola lettura o non si hanno i diritti per scriverlo.");
    if (!folder.isWritable())
        return Texts::tr("Permesso negato: non si hanno i diritti per scrivere nella cartella.");
    if (const QString reason = whyWriteFailed(systemError); !reason.isEmpty())
        return reason;
    return systemReason(systemText);
}

} // namespace FileErrors
