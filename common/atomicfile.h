#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Replacing a file whole, atomically: afterwards either every byte of the new content is in
// the file, or the old file is untouched. Every failure is seen, a full disk included, and
// comes back as the reason in Italian.
namespace AtomicFile {

std::optional<QString> write(const QString &path, QByteArrayView bytes);

// Whether this process may put a new file in path's place: the file, if there is one, can be
// written, and its folder can take a new file. Asked with the process's own rights, as the
// write would be.
bool canReplace(const QString &path);

} // namespace AtomicFile
