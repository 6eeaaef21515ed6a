/*
 * Builds the records of a journal and reads a journal back into a document and its text. Apart
 * from the edit, which is laid out in place for speed, the records are put together by record();
 * both ways give the same layout, which replay() walks from the header on. There each record must
 * pass its length and checksum before its fields are looked at, and edits are applied to a
 * GapText. The order matters: the document first, then its text or the file that has it, then
 * edits and forms. Nothing is kept between calls.
 */
#include "journalformat.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace JournalFormat {

namespace {

// The header of each version. The first held the whole text always and knew nothing of a
// page's form; the second adds the records of the page's form and those naming its file.
constexpr QByteArrayView firstMagic = "QUILLORA-JOURNAL 1\n";
constexpr QByteArrayView magic = "QUILLORA-JOURNAL 2\n";
// The kind is the first byte of a payload and so part of the format: renumbering one would make
// journals already written unreadable.
enum class Kind : quint8 { Document = 1, Text = 2, Edit = 3, Form = 4, File = 5 };
constexpr qsizetype recordHead = 8;   // length and checksum, 32 bits each

// The checksum can be carried on: given the checksum of "ab" as crc, the bytes "cd" give that of
// "abcd", which is what the second textHash() rests on. Empty bytes skip the loop and leave crc as
// it was; crc32() given a null pointer would start again from 0 instead.
quint32 checksum(QByteArrayView bytes, uLong crc = crc32(0L, Z_NULL, 0))
{
    // zlib takes its lengths as 32-bit counts.
    for (qsizetype at = 0; at < bytes.size(); at += 1 << 30) {
        const qsizetype piece = std::min<qsizetype>(bytes.size() - at, 1 << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef *>(bytes.data() + at), uInt(piece));
    }
    return quint32(crc);
}

// The length counts the payload alone, kind byte included, so it is at least 1; the checksum
// covers the same bytes. Three numbers and no data make a payload of 25 bytes and a record of 33.
QByteArray record(Kind kind, QByteArrayView fields, QByteArrayView data = {})
{
    QByteArray payload;
    payload.reserve(1 + fields.size() + data.size());
    payload.append(char(kind));
    payload.append(fields);
    payload.append(data);
    QByteArray out(recordHead, Qt::Uninitialized);
    qToLittleEndian(quint32(payload.size()), out.data());
    qToLittleEndian(checksum(payload), out.data() + 4);
    return out + payload;
}

// Each number takes 8 bytes whatever its value, so the one at index n is found at offset 8 * n and
// three of them fill 24 bytes.
QByteArray numbers(std::initializer_list<qint64> values)
{
    QByteArray out;
    for (const qint64 value : values) {
        char bytes[8];
        qToLittleEndian(value, bytes);
        out.append(bytes, 8);
    }
    return out;
}

// Reads 8 bytes without checking that they are there: the caller compares the size of the fields
// first.
qint64 numberAt(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<qint64>(bytes.data() + at);
}

// A time a journal can hold: from the year 1 to the year 9999, which is what a date is shown
// for. Anything else is not a time the program wrote.
bool isTime(qint64 msecsSinceEpoch)
{
    return msecsSinceEpoch >= -62135596800000LL && msecsSinceEpoch <= 253402300799999LL;
}

// Asked before the number is cast to the enumeration. An encoding numbered after Windows1252 would
// be refused until this bound is moved; isLineBreak() depends on Cr in the same way.
bool isEncoding(qint64 value)
{
    return value >= 0 && value <= qint64(TextCodec::Encoding::Windows1252);
}

bool isLineBreak(qint64 value)
{
    return value >= 0 && value <= qint64(TextCodec::LineBreak::Cr);
}

// The text with a gap at the last edit, so that replaying a run of typing moves only the
// bytes between one edit and the next.
class GapText
{
public:
    explicit GapText(QByteArrayView text) : bytes(text.begin(), text.end()), gapStart(text.size()), gapEnd(text.size()) {}

    qsizetype size() const { return qsizetype(bytes.size()) - (gapEnd - gapStart); }

    // Bytes are removed by widening the gap over them, and the new ones are written at its start.
    // In "abcdef", replace(2, 3, "XY") puts the gap at 2, widens it to 2..5 and fills 2..4,
    // leaving "abXYf". Position and removed must lie within the text; replay() checks that before
    // calling.
    void replace(qsizetype position, qsizetype removed, QByteArrayView inserted)
    {
        moveGap(position);
        gapEnd += removed;
        if (gapEnd - gapStart < inserted.size()) {
            // Growing by an eighth and 4096 more spares moving the tail at every insertion: a full
            // buffer of 8000 bytes grows by 5096 for one typed byte, and the next 5095 typed there
            // fit.
            const qsizetype grow = std::max<qsizetype>(inserted.size(), qsizetype(bytes.size()) / 8 + 4096);
            bytes.insert(bytes.begin() + gapEnd, size_t(grow), '\0');
            gapEnd += grow;
        }
        std::copy(inserted.begin(), inserted.end(), bytes.begin() + gapStart);
        gapStart += inserted.size();
    }

    QByteArray text() const
    {
        QByteArray out;
        out.reserve(size());
        out.append(bytes.data(), gapStart);
        out.append(bytes.data() + gapEnd, qsizetype(bytes.size()) - gapEnd);
        return out;
    }

private:
    // The position counts the text without its gap. With a gap at 4..10, moving to 1 shifts bytes
    // 1..4 to 7..10 and leaves the gap at 1..7, as wide as before. Leftward moves copy from the
    // end, since source and target may overlap.
    void moveGap(qsizetype position)
    {
        if (position < gapStart)
            std::copy_backward(bytes.begin() + position, bytes.begin() + gapStart, bytes.begin() + gapEnd);
        else if (position > gapStart)
            std::copy(bytes.begin() + gapEnd, bytes.begin() + gapEnd + (position - gapStart), bytes.begin() + gapStart);
        gapEnd += position - gapStart;
        gapStart = position;
    }

    std::vector<char> bytes;
    qsizetype gapStart;
    qsizetype gapEnd;
};

} // namespace

quint32 textHash(QByteArrayView text)
{
    return checksum(text);
}

quint32 textHash(quint32 before, QByteArrayView piece)
{
    return checksum(piece, before);
}

// The hash is widened to 64 bits like the other numbers; replay() accepts a file record only with
// exactly these 24 bytes.
QByteArray fileRecord(const FileRef &file)
{
    return record(Kind::File, numbers({file.size, file.modified, qint64(file.hash)}));
}

QByteArray header()
{
    return magic.toByteArray();
}

// The path comes last and runs to the end of the record, so it needs no length of its own. The
// time stands as the last edit until a later record brings another.
QByteArray documentRecord(const Document &document)
{
    const QByteArray fields = numbers({qint64(document.encoding), qint64(document.lineBreak),
                                       QDateTime::currentMSecsSinceEpoch()});
    return record(Kind::Document, fields, document.path.toUtf8());
}

QByteArray textRecord(QByteArrayView text)
{
    return record(Kind::Text, {}, text);
}

QByteArray formRecord(qint64 msecsSinceEpoch, TextCodec::Encoding encoding, TextCodec::LineBreak lineBreak)
{
    return record(Kind::Form, numbers({msecsSinceEpoch, qint64(encoding), qint64(lineBreak)}));
}

QByteArray editRecord(qint64 msecsSinceEpoch, qsizetype position, qsizetype removed, QByteArrayView inserted)
{
    QByteArray out;
    appendEditRecord(out, msecsSinceEpoch, position, removed, inserted);
    return out;
}

// Must give the same bytes as record() would for these three numbers and the inserted text. The
// inserted bytes must not lie in out itself, which may move when it is resized.
void appendEditRecord(QByteArray &out, qint64 msecsSinceEpoch, qsizetype position, qsizetype removed,
                      QByteArrayView inserted)
{
    // Written in place: a replacement of every match in a page makes hundreds of thousands.
    const qsizetype start = out.size();
    // The kind, three numbers of 8 bytes and the inserted text: one typed byte makes a length of
    // 26 and a record of 34.
    const qsizetype length = 1 + 24 + inserted.size();
    out.resize(start + recordHead + length);
    char *at = out.data() + start;
    char *payload = at + recordHead;
    payload[0] = char(Kind::Edit);
    qToLittleEndian(qint64(msecsSinceEpoch), payload + 1);
    qToLittleEndian(qint64(position), payload + 9);
    qToLittleEndian(qint64(removed), payload + 17);
    if (!inserted.isEmpty())
        std::copy(inserted.begin(), inserted.end(), payload + 25);
    qToLittleEndian(quint32(length), at);
    // Comes last because it covers the whole payload, which has to be filled in by now.
    qToLittleEndian(checksum(QByteArrayView(payload, length)), at + 4);
}

// Reading stops at the first record that is cut off, damaged or out of place, and what came before
// is returned with complete set to false. Later records are not tried, since an edit's position
// only makes sense in the text left by the edits before it.
std::optional<Replayed> replay(QByteArrayView journal, const FileText &fileText)
{
    const bool firstVersion = journal.startsWith(firstMagic);
    if (!firstVersion && !journal.startsWith(magic))
        return std::nullopt;
    Replayed result;
    std::optional<GapText> text;
    bool described = false;
    qsizetype at = magic.size();   // both versions' headers are as long
    while (at < journal.size()) {
        if (journal.size() - at < recordHead) {
            result.complete = false;
            break;
        }
        const qsizetype length = qFromLittleEndian<quint32>(journal.data() + at);
        const quint32 sum = qFromLittleEndian<quint32>(journal.data() + at + 4);
        // The check above leaves at least recordHead bytes, so the subtraction cannot go below
        // zero.
        if (length < 1 || journal.size() - at - recordHead < length) {
            result.complete = false;
            break;
        }
        const QByteArrayView payload = journal.sliced(at + recordHead, length);
        if (checksum(payload) != sum) {
            result.complete = false;
            break;
        }
        // A number that is no known kind matches no branch below, so valid stays false and reading
        // ends there.
        const auto kind = Kind(payload.at(0));
        const QByteArrayView fields = payload.sliced(1);
        bool valid = false;
        if (kind == Kind::Document && !described && fields.size() >= 24) {
            const qint64 encoding = numberAt(fields, 0);
            const qint64 lineBreak = numberAt(fields, 8);
            valid = isEncoding(encoding) && isLineBreak(lineBreak) && isTime(numberAt(fields, 16));
            if (valid) {
                result.document = {QString::fromUtf8(fields.sliced(24)), TextCodec::Encoding(encoding),
                                   TextCodec::LineBreak(lineBreak)};
                result.lastEdit = QDateTime::fromMSecsSinceEpoch(numberAt(fields, 16));
                described = true;
            }
        } else if (kind == Kind::Text && described && !text) {
            text.emplace(fields);
            valid = true;
        } else if (kind == Kind::Form && !firstVersion && text && fields.size() >= 24) {
            const qint64 encoding = numberAt(fields, 8);
            const qint64 lineBreak = numberAt(fields, 16);
            valid = isTime(numberAt(fields, 0)) && isEncoding(encoding) && isLineBreak(lineBreak);
            if (valid) {
                result.document.encoding = TextCodec::Encoding(encoding);
                result.document.lineBreak = TextCodec::LineBreak(lineBreak);
                result.lastEdit = QDateTime::fromMSecsSinceEpoch(numberAt(fields, 0));
            }
        } else if (kind == Kind::File && !firstVersion && described && !text && fields.size() == 24) {
            // The text fileText gives is taken as it is, without comparing it with the hash here.
            // With no fileText at all, a journal naming a file gives nothing.
            const FileRef file{numberAt(fields, 0), numberAt(fields, 8), quint32(numberAt(fields, 16))};
            // Without the file's text the edits mean nothing: the journal cannot be read.
            const std::optional<QByteArray> base = fileText ? fileText(result.document, file) : std::nullopt;
            if (!base)
                return std::nullopt;
            text.emplace(*base);
            result.file = file;
            valid = true;
        } else if (kind == Kind::Edit && text && fields.size() >= 24) {
            // A position equal to the size is an insertion at the end. In a text of 10 bytes, an
            // edit at 8 may remove 2 at most.
            const qint64 position = numberAt(fields, 8);
            const qint64 removed = numberAt(fields, 16);
            // Compared without adding them: a crafted pair could add up past the largest number.
            valid = isTime(numberAt(fields, 0)) && position >= 0 && position <= text->size() && removed >= 0
                 && removed <= text->size() - position;
            if (valid) {
                text->replace(position, removed, fields.sliced(24));
                result.lastEdit = QDateTime::fromMSecsSinceEpoch(numberAt(fields, 0));
            }
        }
        if (!valid) {
            result.complete = false;
            break;
        }
        at += recordHead + length;
    }
    // A journal cut off before its text was whole ends up here, and gives nothing rather than an
    // incomplete result.
    if (!text)
        return std::nullopt;
    result.text = text->text();
    return result;
}

} // namespace JournalFormat
