#include "autoindent.h"

#include "breakmirror.h"
#include "scintillaview.h"

#include <QByteArray>

AutoIndent::AutoIndent(ScintillaView &view, const BreakMirror &mirror, QObject *parent)
    : QObject(parent), view(view), mirror(mirror)
{
    connect(&view, &QsciScintillaBase::SCN_CHARADDED, this, &AutoIndent::characterAdded);
}

void AutoIndent::characterAdded(int character)
{
    // The component tells of each character of the line break it puts in, all of it already
    // in: the last one ends it.
    const long eolMode = view.send(Sci::SCI_GETEOLMODE);
    if (!enabled || character != (eolMode == Sci::SC_EOL_CR ? '\r' : '\n')
        || view.send(Sci::SCI_GETSELECTIONS) > 1)
        return;
    const long caret = view.send(Sci::SCI_GETCURRENTPOS);
    const long breakStart = caret - (eolMode == Sci::SC_EOL_CRLF ? 2 : 1);
    if (breakStart < 0)
        return;
    // The leading blanks of the line ended, up to where it was ended; the cuts in it are none
    // of its characters.
    QByteArray indentation;
    for (long at = mirror.lineStart(mirror.lineOf(breakStart)); at < breakStart; ++at) {
        if (mirror.isCut(at))
            continue;
        const char c = char(view.send(Sci::SCI_GETCHARAT, at));
        if (c != ' ' && c != '\t')
            break;
        indentation += c;
    }
    if (indentation.isEmpty())
        return;
    // Right after the line break, so that the component takes it and the indentation for one
    // insertion, which one undo takes back.
    const long at = mirror.outsideLineBreak(caret);
    view.SendScintilla(Sci::SCI_INSERTTEXT, at, indentation.constData());
    view.send(Sci::SCI_SETEMPTYSELECTION, at + long(indentation.size()));
    view.send(Sci::SCI_CHOOSECARETX);
}
