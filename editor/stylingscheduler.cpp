#include "stylingscheduler.h"

#include "csshighlight.h"
#include "scintillaview.h"

#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

// Indicators that colour the CSS of <style> elements, one per kind of span.
constexpr int firstCssIndicator = Sci::INDIC_CONTAINER;
constexpr unsigned cssColours[CssHighlight::kindCount] = {
    0x7F0055,   // selector
    0x0000C0,   // property
    0x2A7F00,   // value
    0x808080,   // comment
    0xA05000,   // at-rule
    0x9A2A9A,   // string
};
// How far before the screen a <style> tag is looked for, and how much of a very long line
// is coloured at once.
constexpr long cssLookBehind = 64 * 1024;
constexpr long cssMaxRange = 256 * 1024;
// The text before a far screen is styled in pieces of this size; a restart point is looked
// for this far back.
constexpr long stylePiece = 256 * 1024;
constexpr long restartLookBehind = 64 * 1024;

long bgr(unsigned rgb)
{
    return long(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

} // namespace

StylingScheduler::StylingScheduler(ScintillaView &view, QObject *parent)
    : QObject(parent), view(view), styleTimer(new QTimer(this))
{
    connect(styleTimer, &QTimer::timeout, this, &StylingScheduler::styleInBackground);
    // Styling of a long document goes on in idle time; the screen is drawn first.
    view.send(Sci::SCI_SETIDLESTYLING, Sci::SC_IDLESTYLING_ALL);
    for (int kind = 0; kind < CssHighlight::kindCount; ++kind) {
        view.send(Sci::SCI_INDICSETSTYLE, firstCssIndicator + kind, Sci::INDIC_TEXTFORE);
        view.send(Sci::SCI_INDICSETFORE, firstCssIndicator + kind, bgr(cssColours[kind]));
    }
    connect(&view, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & Sci::SC_UPDATE_V_SCROLL)
            styleScreenOutOfOrder();
        if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_H_SCROLL))
            colourVisibleCss();
    });
}

long StylingScheduler::restartPoint(QByteArrayView before, long at)
{
    static constexpr QByteArrayView openers[] = {"<script", "<style", "<!--"};
    static constexpr QByteArrayView closers[] = {"</script", "</style", "-->"};
    const QByteArray lower = before.toByteArray().toLower();
    qsizetype open = -1;
    for (std::size_t i = 0; i < std::size(openers); ++i) {
        const qsizetype opened = lower.lastIndexOf(openers[i]);
        if (opened > lower.lastIndexOf(closers[i]))
            open = std::max(open, opened);
    }
    const qsizetype from = open >= 0 ? open : lower.size();
    const qsizetype lineStart = from > 0 ? lower.lastIndexOf('\n', from - 1) + 1 : 0;
    return at - long(lower.size() - lineStart);
}

void StylingScheduler::styleScreenOutOfOrder()
{
    // The highlighter styles from the top: a jump far down would wait for all the text above.
    const long endStyled = view.send(Sci::SCI_GETENDSTYLED);
    const auto [screenStart, screenEnd] = view.screenRange();
    if (screenStart <= endStyled + farScreen)
        return;
    const long lookFrom = std::max(endStyled, screenStart - restartLookBehind);
    const auto *before = reinterpret_cast<const char *>(
        view.send(Sci::SCI_GETRANGEPOINTER, lookFrom, screenStart - lookFrom));
    const long from = restartPoint(QByteArrayView(before, screenStart - lookFrom), screenStart);
    if (backgroundFrom < 0)
        backgroundFrom = endStyled;
    view.send(Sci::SCI_COLOURISE, from, screenEnd);
    farStyled = std::max(farStyled, screenEnd);
    styleTimer->start(0);
}

void StylingScheduler::styleInBackground()
{
    // An edit moves the styled mark back to it; from there on the component restyles by
    // itself, so the background work ends there.
    const long endStyled = view.send(Sci::SCI_GETENDSTYLED);
    if (endStyled < farStyled) {
        farStyled = endStyled;
        backgroundFrom = std::min(backgroundFrom, endStyled);
    }
    if (backgroundFrom >= farStyled) {
        backgroundFrom = -1;
        farStyled = 0;
        styleTimer->stop();
        return;
    }
    long end = std::min(backgroundFrom + stylePiece, farStyled);
    if (end < farStyled)
        end = view.send(Sci::SCI_POSITIONFROMLINE, view.send(Sci::SCI_LINEFROMPOSITION, end) + 1);
    view.send(Sci::SCI_COLOURISE, backgroundFrom, end);
    backgroundFrom = end;
    if (backgroundFrom >= farStyled) {
        backgroundFrom = -1;
        farStyled = 0;
        styleTimer->stop();
        return;
    }
    // Colouring a piece moved the mark back to its end; the far screen is styled already.
    view.send(Sci::SCI_STARTSTYLING, farStyled, 0);
}

void StylingScheduler::colourVisibleCss()
{
    // Only what is on screen is coloured, so the cost does not grow with the document.
    const auto [start, screenEnd] = view.screenRange();
    const long end = std::min(screenEnd, start + cssMaxRange);
    const long from = std::max(0L, start - cssLookBehind);
    for (int kind = 0; kind < CssHighlight::kindCount; ++kind) {
        view.send(Sci::SCI_SETINDICATORCURRENT, firstCssIndicator + kind);
        view.send(Sci::SCI_INDICATORCLEARRANGE, start, end - start);
    }
    if (end <= from)
        return;
    const auto *text = reinterpret_cast<const char *>(view.send(Sci::SCI_GETRANGEPOINTER, from, end - from));
    for (const CssHighlight::Span &span : CssHighlight::spans(QByteArrayView(text, end - from))) {
        const long spanStart = std::max(from + long(span.start), start);
        const long spanEnd = std::min(from + long(span.start + span.length), end);
        if (spanEnd <= spanStart)
            continue;
        view.send(Sci::SCI_SETINDICATORCURRENT, firstCssIndicator + int(span.kind));
        view.send(Sci::SCI_INDICATORFILLRANGE, spanStart, spanEnd - spanStart);
    }
}
