#include "completionlist.h"

#include "completioncontext.h"
#include "csscontext.h"
#include "lexerstyle.h"
#include "namedreferences.h"
#include "scintillaview.h"

#include <QGuiApplication>

namespace {

// A line feed rather than a space, since reference entries contain the spaces of referenceGap.
constexpr char separator = '\n';
// Between a reference's name and its character in the list.
constexpr QByteArrayView referenceGap = "  ";

// Whether a screen holds the point of the text at position: the component places its list by
// the screen at that point, and has none to place it by when the window reaches beyond the
// screens' edges there.
bool onScreen(const ScintillaView &view, long position)
{
    const QPoint point(int(view.send(Sci::SCI_POINTXFROMPOSITION, 0, position)),
                       int(view.send(Sci::SCI_POINTYFROMPOSITION, 0, position)));
    return QGuiApplication::screenAt(view.viewport()->mapToGlobal(point)) != nullptr;
}

} // namespace

CompletionList::CompletionList(ScintillaView &view, QObject *parent) : QObject(parent), view(view)
{
    connect(&view, &QsciScintillaBase::SCN_CHARADDED, this, &CompletionList::characterAdded);
    connect(&view, qOverload<const char *, int>(&QsciScintillaBase::SCN_AUTOCSELECTION), this,
            [this](const char *text, int position) { chosen(text, position); });
}

void CompletionList::setEnabled(bool on)
{
    enabled = on;
    if (!on)
        view.send(Sci::SCI_AUTOCCANCEL);
}

void CompletionList::characterAdded(int character)
{
    if (!enabled || view.send(Sci::SCI_GETSELECTIONS) > 1)
        return;
    const bool active = view.send(Sci::SCI_AUTOCACTIVE);
    // A list opens after "<", "&" or a space, in CSS also after ":" and the quote that opens a
    // STYLE attribute; once open it follows what is typed.
    if (!active && character != '<' && character != '&' && character != ' ' && character != ':'
        && character != '"' && character != '\'')
        return;
    const long caret = view.send(Sci::SCI_GETCURRENTPOS);
    const CompletionContext context = CompletionContext::at(
        view.bytes(std::max(0L, caret - long(CompletionContext::window)), caret));
    QStringList names = context.kind == CompletionContext::Kind::None
        ? QStringList() : context.candidates();
    qsizetype wordLength = context.wordLength;
    if (names.isEmpty())
        cssNames(caret, names, wordLength);
    // No list where the word typed lies on no screen.
    if (names.isEmpty() || !LexerStyle::isMarkupOrText(LexerStyle::at(view, caret - 1))
        || !onScreen(view, caret - long(wordLength)) || !onScreen(view, caret)) {
        if (active)
            view.send(Sci::SCI_AUTOCCANCEL);
        return;
    }
    references = context.kind == CompletionContext::Kind::Reference;
    QByteArray list;
    for (const QString &name : names) {
        if (!list.isEmpty())
            list += separator;
        list += name.toLatin1();
        if (references) {
            list += referenceGap;
            list += NamedReferences::find(name.toLatin1())->characters;
        }
    }
    view.send(Sci::SCI_AUTOCSETSEPARATOR, separator);
    view.send(Sci::SCI_AUTOCSETTYPESEPARATOR, 0x1E);   // no type marks in these names
    view.send(Sci::SCI_AUTOCSETIGNORECASE, !references);
    view.send(Sci::SCI_AUTOCSETORDER, Sci::SC_ORDER_PRESORTED);
    view.send(Sci::SCI_AUTOCSETAUTOHIDE, 1);
    view.send(Sci::SCI_AUTOCSETCHOOSESINGLE, 0);
    view.send(Sci::SCI_AUTOCSETCANCELATSTART, 1);
    view.SendScintilla(Sci::SCI_AUTOCSHOW, wordLength, list.constData());
}

void CompletionList::cssNames(long caret, QStringList &names, qsizetype &wordLength)
{
    const CssContext css = CssContext::at(view.bytes(std::max(0L, caret - long(CssContext::window)), caret));
    if (css.kind == CssContext::Kind::None)
        return;
    names = css.candidates();
    wordLength = css.wordLength;
}

void CompletionList::chosen(const char *text, int position)
{
    // The name goes in by this hand rather than the component's, which would put in the
    // character shown beside a reference too.
    QByteArrayView name(text);
    const qsizetype gap = name.indexOf(referenceGap);
    if (gap >= 0)
        name = name.first(gap);
    QByteArray insertion = name.toByteArray();
    if (references)
        insertion += ';';
    // Cancelling during the notification keeps Scintilla from inserting the entry itself
    // afterwards.
    view.send(Sci::SCI_AUTOCCANCEL);
    const long caret = view.send(Sci::SCI_GETCURRENTPOS);
    view.send(Sci::SCI_BEGINUNDOACTION);
    // The typed part is replaced: with the word starting at 10, the caret at 12 and amp chosen,
    // "amp;" takes the place of two bytes and the caret lands at 14.
    view.send(Sci::SCI_SETTARGETRANGE, position, caret);
    view.SendScintilla(Sci::SCI_REPLACETARGET, insertion.size(), insertion.constData());
    view.send(Sci::SCI_GOTOPOS, position + insertion.size());
    view.send(Sci::SCI_ENDUNDOACTION);
}
