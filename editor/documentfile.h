#pragma once

#include "textcodec.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// Reading and writing document files whole. Failures come back as an Italian reason.
namespace DocumentFile {

struct ReadResult
{
    std::optional<TextCodec::Decoded> content;
    QString reason;   // why it could not be read, when content is empty
};

// The largest file the editor takes. The editing component counts the text's bytes, and the
// editor its characters, in 32-bit numbers: half of that range is left for the text to grow
// while it is edited. A file above it is refused before anything of it is read.
inline constexpr qint64 editableBytes = qint64(1) << 30;

// Reads a regular file whole (a link followed to its target); anything else is refused with
// what it is, before it is opened.
ReadResult read(const QString &path);
// The same, the bytes read in the encoding given (see TextCodec::decodeAs). Bytes that are not
// text in that encoding give no content and an empty reason.
ReadResult readAs(const QString &path, TextCodec::Encoding encoding);

// Writes bytes to path atomically: either the whole new content is there afterwards, or the
// old file is untouched. Returns the reason on failure; a path that leads to anything but a
// regular file (or nothing) is refused.
std::optional<QString> write(const QString &path, QByteArrayView bytes);

} // namespace DocumentFile
