#include "documentfile.h"

#include "atomicfile.h"
#include "regularfile.h"

#include <QCoreApplication>

namespace DocumentFile {

namespace {
QString tooLarge()
{
    return QCoreApplication::translate("DocumentFile", "Il file è troppo grande: si possono aprire file fino a %1 MB.")
        .arg(editableBytes >> 20);
}
} // namespace

ReadResult read(const QString &path)
{
    ReadResult result;
    RegularFile file(path);
    if (!file.isOpen()) {
        result.reason = file.reason();
        return result;
    }
    if (file.size() > editableBytes) {
        result.reason = tooLarge();
        return result;
    }
    QByteArray bytes(file.size(), Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), bytes.size());
    if (got < 0) {
        result.reason = file.reason();
        return result;
    }
    bytes.truncate(got);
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
    // A save puts a new file in the old one's place: a device, a pipe or a socket there (or at
    // the end of a link) is left alone.
    if (const std::optional<QString> why = RegularFile::whyNotRegular(path))
        return why;
    return AtomicFile::write(path, bytes);
}

} // namespace DocumentFile
