#include "scriptfile.h"

#include "fileerrors.h"

#include <QFileInfo>
#include <QSaveFile>

namespace ScriptFile {

std::optional<QString> write(const QString &path, const QString &script)
{
    const QByteArray bytes = script.toUtf8();
    QSaveFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::WriteOnly))
        return FileErrors::whyUnwritable(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit())
        return FileErrors::whyUnwritable(path, file.errorString());
    return std::nullopt;
}

} // namespace ScriptFile
