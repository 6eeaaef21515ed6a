/*
 * Converts text between the editor's UTF-8 and the form of the file on disk. adopt takes over
 * encoding and line break from a read, withLineBreaks applies that line break to incoming text,
 * and save encodes and writes. Saving changes neither the line breaks in the text nor the
 * remembered file name, which the caller sets.
 */
#include "documentform.h"

#include "documentfile.h"

void DocumentForm::adopt(const TextCodec::Decoded &content, const QString &path)
{
    encoding_ = content.encoding;
    lineBreak_ = content.lineBreak;
    fileName_ = path;
}

QByteArray DocumentForm::withLineBreaks(const QString &text) const
{
    const QByteArrayView eol = TextCodec::lineBreakBytes(lineBreak_);
    const QByteArray utf8 = text.toUtf8();
    if (!utf8.contains('\n') && !utf8.contains('\r'))
        return utf8;
    QByteArray out;
    // The extra sixteenth leaves room for single-byte breaks that become CR LF; beyond it the
    // array grows by itself.
    out.reserve(utf8.size() + utf8.size() / 16);
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        if (c == '\r') {
            // The LF of a CR LF is skipped here, or the pair would come out as two breaks.
            if (i + 1 < utf8.size() && utf8.at(i + 1) == '\n')
                ++i;
            out.append(eol);
        } else if (c == '\n') {
            out.append(eol);
        } else {
            out.append(c);
        }
    }
    return out;
}

DocumentForm::SaveOutcome DocumentForm::save(const QString &path, QByteArrayView utf8,
                                             std::optional<TextCodec::Encoding> encoding,
                                             KeepEncoding keep)
{
    const TextCodec::Encoding target = encoding.value_or(encoding_);
    std::optional<QString> failure;
    if (target == TextCodec::Encoding::Utf8) {
        failure = DocumentFile::write(path, utf8);   // straight from the editor's buffer
    } else {
        const auto bytes = TextCodec::encode(utf8.toByteArray(), target);
        if (!bytes)
            return {SaveStatus::Unencodable, {}};
        failure = DocumentFile::write(path, *bytes);
    }
    if (failure)
        return {SaveStatus::Failed, *failure};
    // Reached only after a successful write, so a failed save leaves the document's encoding as it
    // was.
    if (keep == KeepEncoding::No)
        encoding_ = target;
    return {};
}
