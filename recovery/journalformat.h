#pragma once

#include "textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// The bytes of a recovery journal. A journal starts with a header, a record describing the
// document and either a record holding its whole text or one naming its file as it was (its
// size, its time and a hash of its text), whose text the edits then start from; each later
// record is one edit, or the encoding and line breaks the page was given. Every record carries
// its length and a checksum, so a journal cut off anywhere is read up to its last whole record.
// The header holds the version: the first version's journals, which always hold their text and
// have no records of the page's encoding, are read as ever.
namespace JournalFormat {

struct Document
{
    QString path;   // empty for a document without a file
    TextCodec::Encoding encoding = TextCodec::Encoding::Utf8;
    TextCodec::LineBreak lineBreak = TextCodec::LineBreak::CrLf;
};

// The document's file as its text was read from it or written to it.
struct FileRef
{
    qint64 size = 0;
    qint64 modified = 0;   // milliseconds since the epoch
    quint32 hash = 0;      // textHash() of the text, as the editor holds it
};
quint32 textHash(QByteArrayView text);
// The hash of a text that goes on with piece, from the hash of what came before it.
quint32 textHash(quint32 before, QByteArrayView piece);

QByteArray header();
QByteArray documentRecord(const Document &document);
QByteArray textRecord(QByteArrayView text);
QByteArray fileRecord(const FileRef &file);
QByteArray editRecord(qint64 msecsSinceEpoch, qsizetype position, qsizetype removed, QByteArrayView inserted);
// The same record put at the end of out, without a copy of its own.
void appendEditRecord(QByteArray &out, qint64 msecsSinceEpoch, qsizetype position, qsizetype removed,
                      QByteArrayView inserted);
// From then on the page is written in this encoding, with these line breaks.
QByteArray formRecord(qint64 msecsSinceEpoch, TextCodec::Encoding encoding, TextCodec::LineBreak lineBreak);

struct Replayed
{
    Document document;    // with the encoding and line breaks last recorded
    QByteArray text;      // the text after the last edit that could be read
    QDateTime lastEdit;   // when the journal started, when no edit could be read
    bool complete = true; // false: the journal ended inside a record or held a bad one
    std::optional<FileRef> file;   // the file the journal named instead of holding its text
};
// The text of the file a journal names, given the document and what the journal says of the
// file; nothing when that text is nowhere to be had.
using FileText = std::function<std::optional<QByteArray>(const Document &document, const FileRef &file)>;
// Nothing when not even the document and its text can be read, or when the journal names a
// file whose text fileText cannot give.
std::optional<Replayed> replay(QByteArrayView journal, const FileText &fileText = {});

} // namespace JournalFormat
