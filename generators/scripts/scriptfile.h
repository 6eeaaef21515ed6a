#pragma once

#include <QString>

#include <optional>

namespace ScriptFile {

// Writes script to path as UTF-8, replacing the whole file atomically: afterwards either the
// new script is there in full or the old file is untouched. Returns why, in Italian, on failure.
std::optional<QString> write(const QString &path, const QString &script);

} // namespace ScriptFile
