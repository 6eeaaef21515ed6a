#include "documentfile.h"

#include "fileerrors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly))
        return FileErrors::whyUnwritable(path, file.errorString());
    if (file.write(bytes.data(), bytes.size()) != bytes.size() || !file.commit())
        return FileErrors::whyUnwritable(path, file.errorString());
    return std::nullopt;
}

} // namespace DocumentFile
