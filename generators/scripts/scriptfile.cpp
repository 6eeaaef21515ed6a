/*
 * Encodes the script as UTF-8 and hands it to AtomicFile::write.
 */
#include "scriptfile.h"

#include "atomicfile.h"

namespace ScriptFile {

std::optional<QString> write(const QString &path, const QString &script)
{
    return AtomicFile::write(path, script.toUtf8());
}

} // namespace ScriptFile
