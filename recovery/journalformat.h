#pragma once

#include "textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

// The bytes of a recovery journal. A journal starts with a header, a record describing the
// document and a record holding its whole text; each later record is one edit. Every record
// carries its length and a checksum, so a journal cut off anywhere is read up to its last
// whole record.
namespace JournalFormat {

struct Document
{
    QString path;   // empty for a document without a file
    TextCodec::Encoding encoding = TextCodec::Encoding::Utf8;
    TextCodec::LineBreak lineBreak = TextCodec::LineBreak::CrLf;
};

QByteArray header();
QByteArray documentRecord(const Document &document);
QByteArray textRecord(QByteArrayView text);
QByteArray editRecord(qint64 msecsSinceEpoch, qsizetype position, qsizetype removed, QByteArrayView inserted);

struct Replayed
{
    Document document;
    QByteArray text;      // the text after the last edit that could be read
    QDateTime lastEdit;   // when the journal started, when no edit could be read
    bool complete = true; // false: the journal ended inside a record or held a bad one
};
// Nothing when not even the document and its text can be read.
std::optional<Replayed> replay(QByteArrayView journal);

} // namespace JournalFormat
