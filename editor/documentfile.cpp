#include "documentfile.h"

#include "atomicfile.h"
#include "fileerrors.h"

#include <QFile>
#include <QFileInfo>

namespace DocumentFile {

ReadResult read(const QString &path)
{
    ReadResult result;
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        result.reason = FileErrors::whyUnreadable(path, file.errorString());
        return result;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.reason = FileErrors::whyUnreadable(path, file.errorString());
        return result;
    }
    result.content = TextCodec::decode(bytes);
    return result;
}

std::optional<QString> write(const QString &path, QByteArrayView bytes)
{
    return AtomicFile::write(path, bytes);
}

} // namespace DocumentFile
