#pragma once

// A journal replayed as a recovery does: the text of the file a journal names is the file's
// while the file holds it, else the one kept beside the journal.

#include "documentfile.h"
#include "journalformat.h"
#include "journalwriter.h"

#include <QFile>

#include <optional>

inline QByteArray journalBytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline std::optional<JournalFormat::Replayed> replayJournal(const QString &journal)
{
    return JournalFormat::replay(
        journalBytesOf(journal),
        [&journal](const JournalFormat::Document &document, const JournalFormat::FileRef &file) -> std::optional<QByteArray> {
            if (const DocumentFile::ReadResult read = DocumentFile::read(document.path);
                read.content && JournalFormat::textHash(read.content->utf8) == file.hash)
                return read.content->utf8;
            const QByteArray kept = TextCodec::decode(journalBytesOf(JournalWriter::originalOf(journal))).utf8;
            if (JournalFormat::textHash(kept) != file.hash)
                return std::nullopt;
            return kept;
        });
}
