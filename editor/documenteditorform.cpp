// DocumentEditor: the encoding and the line breaks of the document, chosen for it.

#include "documenteditor.h"

#include "breakmirror.h"
#include "scintillaview.h"

void DocumentEditor::setEncoding(TextCodec::Encoding encoding)
{
    form.setEncoding(encoding);
}

void DocumentEditor::setLineBreak(TextCodec::LineBreak lineBreak)
{
    form.setLineBreak(lineBreak);
    applyLineBreak();
    const QByteArrayView text = utf8();
    const QByteArrayView wanted = TextCodec::lineBreakBytes(lineBreak);
    // The stretch from the first line break of another style to the end of the last one, and
    // how far the caret moves with those before it.
    const qsizetype caret = selectionBytes().first;
    qsizetype first = -1, last = -1, caretShift = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '\r' && c != '\n')
            continue;
        const qsizetype length = c == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
        if (text.sliced(at, length) != wanted) {
            if (first < 0)
                first = at;
            last = at + length;
            if (at + length <= caret)
                caretShift += wanted.size() - length;
        }
        at += length - 1;
    }
    if (first < 0)
        return;
    QByteArray converted;
    converted.reserve(last - first + (last - first) / 16);
    for (qsizetype at = first; at < last; ++at) {
        const char c = text[at];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && at + 1 < last && text[at + 1] == '\n')
                ++at;
            converted += wanted;
        } else {
            converted += c;
        }
    }
    const long firstShown = view->send(Sci::SCI_GETFIRSTVISIBLELINE);
    const DocumentSearch::Match stretch{first, last};
    replaceBytes({&stretch, 1}, {&converted, 1});
    selectBytes(caret + caretShift, caret + caretShift);
    view->send(Sci::SCI_SETFIRSTVISIBLELINE, firstShown);
}
