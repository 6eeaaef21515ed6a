#pragma once

#include "textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

// The bytes of a recovery journal. A journal starts with a header, a record describing the
// document and a record holding its whole text; each later record is one edit, or the
// encoding and line breaks the page was given. Every record carries its length and a
// checksum, so a journal cut off anywhere is read up to its last whole record. The header
// names the version of the format: journals of the first version, which had no records of
// the page's encoding, still replay.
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
};
// Nothing when not even the document and its text can be read.
std::optional<Replayed> replay(QByteArrayView journal);

} // namespace JournalFormat
