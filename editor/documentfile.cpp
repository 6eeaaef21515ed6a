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

// The file's bytes, or the reason they cannot be read.
std::optional<QByteArray> readBytes(const QString &path, QString &reason)
{
    RegularFile file(path);
    if (!file.isOpen()) {
        reason = file.reason();
        return std::nullopt;
    }
    if (file.size() > editableBytes) {
        reason = tooLarge();
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = file.readAll();
    if (!bytes)
        reason = file.reason();
    return bytes;
}

ReadResult decoded(std::optional<TextCodec::Decoded> content)
{
    ReadResult result;
    // Windows-1252 and UTF-16 can grow when the editor holds them as UTF-8.
    if (content && content->utf8.size() > editableBytes)
        result.reason = tooLarge();
    else
        result.content = std::move(content);
    return result;
}

} // namespace

ReadResult read(const QString &path)
{
    ReadResult result;
    const std::optional<QByteArray> bytes = readBytes(path, result.reason);
    return bytes ? decoded(TextCodec::decode(*bytes)) : result;
}

ReadResult readAs(const QString &path, TextCodec::Encoding encoding)
{
    ReadResult result;
    const std::optional<QByteArray> bytes = readBytes(path, result.reason);
    return bytes ? decoded(TextCodec::decodeAs(*bytes, encoding)) : result;
}


std::optional<QString> write(const QString &path, QByteArrayView bytes)
{
    // A device, a pipe or a socket in the file's place (or at the end of a link) is left alone.
    return AtomicFile::write(path, bytes);
}

} // namespace DocumentFile
