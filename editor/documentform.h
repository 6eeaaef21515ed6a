#pragma once

#include "textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// How a document is stored: its file, its encoding and its line-break style. The editor works
// on UTF-8 with the document's own line breaks; this turns text given to the editor into that
// form and writes the editor's text back in the file's, so that a file read and written back
// unchanged keeps its bytes.
class DocumentForm
{
public:
    QString fileName() const { return fileName_; }
    void setFileName(const QString &path) { fileName_ = path; }
    TextCodec::Encoding encoding() const { return encoding_; }
    TextCodec::LineBreak lineBreak() const { return lineBreak_; }
    // The encoding the next save writes in, and the style new line breaks take.
    void setEncoding(TextCodec::Encoding encoding) { encoding_ = encoding; }
    void setLineBreak(TextCodec::LineBreak lineBreak) { lineBreak_ = lineBreak; }

    // The form of text just read from path.
    void adopt(const TextCodec::Decoded &content, const QString &path);

    // text as UTF-8 with every line break (CR LF, LF or CR) in the document's style.
    QByteArray withLineBreaks(const QString &text) const;

    enum class SaveStatus { Saved, Unencodable, Failed };
    struct SaveOutcome
    {
        SaveStatus status = SaveStatus::Saved;
        QString reason;   // for Failed: why, in Italian
    };
    // A copy written elsewhere (Save As) leaves the document's own encoding as it was.
    enum class KeepEncoding { No, Yes };
    // Writes utf8 to path atomically, in the document's encoding or in the one given (which
    // the document then keeps, unless keep says otherwise). Unencodable: the text holds
    // characters the encoding cannot write; nothing was written.
    SaveOutcome save(const QString &path, QByteArrayView utf8,
                     std::optional<TextCodec::Encoding> encoding = std::nullopt,
                     KeepEncoding keep = KeepEncoding::No);

private:
    QString fileName_;
    TextCodec::Encoding encoding_ = TextCodec::Encoding::Utf8;
    TextCodec::LineBreak lineBreak_ = TextCodec::LineBreak::CrLf;
};
