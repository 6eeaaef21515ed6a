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

ReadResult read(const QString &path);

// Writes bytes to path atomically: either the whole new content is there afterwards, or the
// old file is untouched. Returns the reason on failure.
std::optional<QString> write(const QString &path, QByteArrayView bytes);

} // namespace DocumentFile
