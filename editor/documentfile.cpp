/*
 * Loads a whole file into memory as decoded UTF-8 and hands writing over to AtomicFile. A read
 * passes through a size check, the raw read and the decoding, and the first step that fails fills
 * in the reason and leaves content empty. Callers therefore tell success by content.
 */
#include "documentfile.h"

#include "atomicfile.h"
#include "fileerrors.h"

#include <QFile>
#include <QFileInfo>

namespace DocumentFile {

namespace {
QString tooLarge()
{
    // Shifting by 20 turns bytes into MB: 2^30 bytes are shown as 1024.
    return QStringLiteral("Il file è troppo grande: si possono aprire file fino a %1 MB.")
        .arg(editableBytes >> 20);
}
} // namespace

ReadResult read(const QString &path)
{
    ReadResult result;
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        result.reason = FileErrors::whyUnreadable(path, file.errorString());
        return result;
    }
    if (file.size() > editableBytes) {
        result.reason = tooLarge();
        return result;
    }
    QByteArray bytes = file.readAll();
    // readAll gives back what it got even when it fails midway, so only error() tells a short read
    // from a complete one.
    if (file.error() != QFileDevice::NoError) {
        result.reason = FileErrors::whyUnreadable(path, file.errorString());
        return result;
    }
    TextCodec::Decoded content = TextCodec::decode(bytes);
    // Windows-1252 and UTF-16 can grow when the editor holds them as UTF-8.
    if (content.utf8.size() > editableBytes) {
        result.reason = tooLarge();
        return result;
    }
    result.content = std::move(content);
    return result;
}

std::optional<QString> write(const QString &path, QByteArrayView bytes)
{
    return AtomicFile::write(path, bytes);
}

} // namespace DocumentFile
