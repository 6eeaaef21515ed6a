#include "tagautoclose.h"

#include "closingtag.h"
#include "lexerstyle.h"
#include "scintillaview.h"

namespace {

// Whether position lies in a STYLE block, as far as the text before shows: the highlighter
// gives its content the styles of page text.
bool inStyleBlock(QByteArrayView before)
{
    const auto last = [&](QByteArrayView word) {
        for (qsizetype at = before.size() - word.size(); at >= 0; --at)
            if (before.sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0)
                return at;
        return qsizetype(-1);
    };
    const qsizetype open = last("<style");
    return open >= 0 && last("</style") < open;
}

} // namespace

TagAutoClose::TagAutoClose(ScintillaView &view, QObject *parent) : QObject(parent), view(view)
{
    connect(&view, &QsciScintillaBase::SCN_CHARADDED, this, &TagAutoClose::characterAdded);
}

void TagAutoClose::characterAdded(int character)
{
    if (!enabled || character != '>' || view.send(Sci::SCI_GETSELECTIONS) > 1)
        return;
    const long caret = view.send(Sci::SCI_GETCURRENTPOS);
    if (!LexerStyle::isTag(LexerStyle::at(view, caret - 1)))
        return;
    const QByteArrayView before = view.bytes(std::max(0L, caret - long(ClosingTag::window)), caret);
    const QByteArray closing = ClosingTag::after(before);
    if (closing.isEmpty() || inStyleBlock(before.first(before.size() - 1)))
        return;
    // Not twice: the end tag may be there already.
    const QByteArrayView after = view.bytes(caret, std::min(view.length(), caret + long(closing.size())));
    if (after.compare(closing, Qt::CaseInsensitive) == 0)
        return;
    // An undo step of its own: one undo takes the end tag away and leaves what was typed.
    view.send(Sci::SCI_BEGINUNDOACTION);
    view.SendScintilla(Sci::SCI_INSERTTEXT, caret, closing.constData());
    view.send(Sci::SCI_ENDUNDOACTION);
}
