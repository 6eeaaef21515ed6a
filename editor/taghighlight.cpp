#include "taghighlight.h"

#include "scintillaview.h"
#include "tagmatch.h"

#include <QTimer>

#include <cstring>

TagHighlight::TagHighlight(ScintillaView &view, QObject *parent) : QObject(parent), view(view)
{
    // A box under the text; its colours, and the brackets', are the editor's colour scheme's.
    view.send(Sci::SCI_INDICSETSTYLE, indicator, Sci::INDIC_ROUNDBOX);
    view.send(Sci::SCI_INDICSETUNDER, indicator, 1);
    connect(&view, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (!(updated & (Sci::SC_UPDATE_SELECTION | Sci::SC_UPDATE_CONTENT)))
            return;
        // The brackets as the screen is painted: set afterwards, the component would paint
        // the whole screen again for them.
        updateBraces();
        // The tags after the repaint: looking for them in a long page takes a while, and their
        // marks repaint only the lines they change.
        if (!pending) {
            pending = true;
            QTimer::singleShot(0, this, [this] {
                pending = false;
                updateTags();
            });
        }
    });
    // A new document has none of the marks: they are made again.
    view.documentAdopted.push_back([this] { lastCaret = -1; });
}

void TagHighlight::setEnabled(bool on)
{
    enabled = on;
    if (!on) {
        clearTags();
        view.send(Sci::SCI_BRACEHIGHLIGHT, -1, -1);
    }
    lastCaret = -1;
}

std::vector<TagHighlight::Run> TagHighlight::markedRuns() const
{
    // The marks are two stretches at most: a few steps from stretch to stretch.
    return view.indicatorRuns(indicator, 0, view.length());
}

TagHighlight::Near TagHighlight::nearCaret() const
{
    const long caret = view.send(Sci::SCI_GETCURRENTPOS);
    const long from = std::max(0L, caret - long(TagMatch::window));
    const long to = std::min(view.length(), caret + long(TagMatch::window));
    return {caret, from, view.bytes(from, to)};
}

void TagHighlight::clearTags()
{
    // Each stretch alone: clearing from the first to the last would repaint all between.
    view.send(Sci::SCI_SETINDICATORCURRENT, indicator);
    for (const Run &run : markedRuns())
        view.send(Sci::SCI_INDICATORCLEARRANGE, run.first, run.second - run.first);
}

void TagHighlight::updateTags()
{
    if (!enabled)
        return;
    const Near around = nearCaret();
    if (around.caret == lastCaret && view.length() == lastLength)
        return;
    lastCaret = around.caret;
    lastLength = view.length();
    const long caret = around.caret, from = around.from;
    const QByteArrayView near = around.text;

    std::vector<Run> wanted;
    if (const auto pair = TagMatch::around(near, caret - from)) {
        wanted.emplace_back(from + long(pair->openStart), from + long(pair->openEnd));
        wanted.emplace_back(from + long(pair->closeStart), from + long(pair->closeEnd));
    }
    // The marks move with the text: typing between the same two tags leaves them right, and
    // marking them again would repaint every line between them.
    if (markedRuns() != wanted) {
        clearTags();
        view.send(Sci::SCI_SETINDICATORCURRENT, indicator);
        for (const Run &run : wanted)
            view.send(Sci::SCI_INDICATORFILLRANGE, run.first, run.second - run.first);
    }
}

void TagHighlight::updateBraces()
{
    if (!enabled)
        return;
    const Near around = nearCaret();
    const long caret = around.caret, from = around.from, to = from + long(around.text.size());
    const QByteArrayView near = around.text;

    // The bracket or quote after the caret, else the one before it.
    long brace = -1, partner = -1;
    bool quote = false;
    for (const long at : {caret, caret - 1}) {
        if (at < from || at >= to)
            continue;
        const char c = near[at - from];
        if (!std::strchr("()[]{}<>\"'", c) || c == 0)
            continue;
        brace = at;
        quote = c == '"' || c == '\'';
        const qsizetype found = TagMatch::partnerOf(near, at - from);
        partner = found < 0 ? -1 : from + long(found);
        break;
    }
    // A lone quote is as likely an apostrophe of the text: only a lone bracket is shown bad.
    if (brace < 0 || (partner < 0 && quote))
        view.send(Sci::SCI_BRACEHIGHLIGHT, -1, -1);
    else if (partner < 0)
        view.send(Sci::SCI_BRACEBADLIGHT, brace);
    else
        view.send(Sci::SCI_BRACEHIGHLIGHT, brace, partner);
}
