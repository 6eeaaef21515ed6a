#include "taghighlight.h"

#include "scintillaview.h"
#include "tagmatch.h"

#include <cstring>

TagHighlight::TagHighlight(ScintillaView &view, QObject *parent) : QObject(parent), view(view)
{
    view.send(Sci::SCI_INDICSETSTYLE, indicator, Sci::INDIC_ROUNDBOX);
    view.send(Sci::SCI_INDICSETFORE, indicator, 0x3080D0);   // BGR: an orange box
    view.send(Sci::SCI_INDICSETALPHA, indicator, 60);
    view.send(Sci::SCI_INDICSETOUTLINEALPHA, indicator, 160);
    view.send(Sci::SCI_INDICSETUNDER, indicator, 1);
    view.send(Sci::SCI_STYLESETBACK, Sci::STYLE_BRACELIGHT, 0x90EE90);
    view.send(Sci::SCI_STYLESETFORE, Sci::STYLE_BRACELIGHT, 0x000000);
    view.send(Sci::SCI_STYLESETBACK, Sci::STYLE_BRACEBAD, 0xC0C0FF);
    connect(&view, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (Sci::SC_UPDATE_SELECTION | Sci::SC_UPDATE_CONTENT))
            update();
    });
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

void TagHighlight::clearTags()
{
    view.send(Sci::SCI_SETINDICATORCURRENT, indicator);
    const long length = view.length();
    for (int i = 0; i < 4; i += 2) {
        if (marked[i] >= 0 && marked[i] < length)
            view.send(Sci::SCI_INDICATORCLEARRANGE, marked[i], std::min(marked[i + 1], length) - marked[i]);
        marked[i] = marked[i + 1] = -1;
    }
}

void TagHighlight::update()
{
    if (!enabled)
        return;
    const long caret = view.send(Sci::SCI_GETCURRENTPOS);
    const long length = view.length();
    if (caret == lastCaret && length == lastLength)
        return;
    lastCaret = caret;
    lastLength = length;

    const long from = std::max(0L, caret - long(TagMatch::window));
    const long to = std::min(length, caret + long(TagMatch::window));
    const QByteArrayView near = view.bytes(from, to);

    clearTags();
    if (const auto pair = TagMatch::around(near, caret - from)) {
        const long spans[4] = {from + long(pair->openStart), from + long(pair->openEnd),
                               from + long(pair->closeStart), from + long(pair->closeEnd)};
        view.send(Sci::SCI_SETINDICATORCURRENT, indicator);
        for (int i = 0; i < 4; i += 2) {
            view.send(Sci::SCI_INDICATORFILLRANGE, spans[i], spans[i + 1] - spans[i]);
            marked[i] = spans[i];
            marked[i + 1] = spans[i + 1];
        }
    }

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
