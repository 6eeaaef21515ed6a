#include "caretplace.h"

#include "breakmirror.h"
#include "scintillaview.h"

#include <algorithm>
#include <vector>

namespace {
constexpr long readPiece = 64 * 1024;
}

CaretPlace::CaretPlace(ScintillaView &view, BreakMirror &mirror, QObject *parent)
    : QObject(parent), view(view), mirror(mirror)
{
    connect(&view, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (Sci::SC_UPDATE_SELECTION | Sci::SC_UPDATE_CONTENT))
            Q_EMIT moved();
    });
    // A change before the place counted moves what lies after it.
    connect(&view, &QsciScintillaBase::SCN_MODIFIED, this, [this](int position) {
        if (position < counted.position)
            counted = {};
    });
}

CaretPlace::Place CaretPlace::now() const
{
    mirror.checkBeforeReading();
    const long caret = view.send(Sci::SCI_GETCURRENTPOS);
    const long line = mirror.lineOf(caret);
    const long lineStart = mirror.lineStart(line);
    long from = lineStart;
    qint64 column = 0;
    if (counted.lineStart == lineStart && counted.position >= lineStart && counted.position <= caret) {
        from = counted.position;
        column = counted.column;
    }
    const long tabWidth = std::max(1L, view.send(Sci::SCI_GETTABWIDTH));
    std::vector<char> piece(size_t(std::min(readPiece, caret - from)) + 1);
    for (long at = from; at < caret;) {
        const long end = std::min(caret, at + readPiece);
        // Copied out: a pointer into the text would have the component move its gap here.
        view.SendScintilla(Sci::SCI_GETTEXTRANGE, at, end, piece.data());
        for (long i = 0; i < end - at; ++i) {
            const auto byte = static_cast<unsigned char>(piece[size_t(i)]);
            // Inside a line of the document a line feed can only be a cut, which is no
            // character of the text; a byte that continues a character is not one either.
            if (byte == '\t')
                column = (column / tabWidth + 1) * tabWidth;
            else if (byte != '\n' && (byte & 0xC0) != 0x80)
                ++column;
        }
        at = end;
    }
    counted = {lineStart, caret, column};
    return {line + 1, column + 1};
}
