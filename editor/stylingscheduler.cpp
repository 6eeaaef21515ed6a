#include "stylingscheduler.h"

#include "csshighlight.h"
#include "scintillaview.h"

#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <iterator>

namespace {

constexpr int firstCssIndicator = StylingScheduler::cssIndicator;
static_assert(firstCssIndicator == Sci::INDIC_CONTAINER);
// How far before the screen a <style> tag is looked for, and how much of a very long line
// is coloured at once.
constexpr long cssLookBehind = 64 * 1024;
constexpr long cssMaxRange = 256 * 1024;
// A restart point is looked for this far back.
constexpr long restartLookBehind = 64 * 1024;

// The last '<' that opens a tag, an end tag or a declaration.
qsizetype lastTagStart(const QByteArray &lower)
{
    for (qsizetype at = lower.lastIndexOf('<'); at >= 0; at = at > 0 ? lower.lastIndexOf('<', at - 1) : -1) {
        const char next = at + 1 < lower.size() ? lower.at(at + 1) : '\0';
        if ((next >= 'a' && next <= 'z') || next == '/' || next == '!')
            return at;
    }
    return -1;
}

} // namespace

StylingScheduler::StylingScheduler(ScintillaView &view, QObject *parent)
    : QObject(parent), view(view), aroundTimer(new QTimer(this))
{
    aroundTimer->setSingleShot(true);
    connect(aroundTimer, &QTimer::timeout, this, &StylingScheduler::styleAround);
    // The component styles nothing beyond what it shows, and of that only a few milliseconds'
    // worth at once (a scroll styles the new screen before it is drawn, from the styled end
    // on); a far screen is made ready before it is drawn (see eventFilter).
    view.send(Sci::SCI_SETIDLESTYLING, Sci::SC_IDLESTYLING_TOVISIBLE);
    // Their colours are the editor's colour scheme's.
    for (int kind = 0; kind < CssHighlight::kindCount; ++kind)
        view.send(Sci::SCI_INDICSETSTYLE, firstCssIndicator + kind, Sci::INDIC_TEXTFORE);
    view.viewport()->installEventFilter(this);
    connect(&view, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        // After a scroll the user is likely to go on: the screens beside it are made ready.
        if (updated & Sci::SC_UPDATE_V_SCROLL)
            aroundTimer->start(0);
        if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_H_SCROLL))
            colourVisibleCss();
    });
}

bool StylingScheduler::eventFilter(QObject *watched, QEvent *event)
{
    // Before the component draws, so that it never styles from its styled end down to a far
    // screen by itself.
    if (event->type() == QEvent::Paint)
        styleScreen();
    return QObject::eventFilter(watched, event);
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
    // A tag whose attributes go on over lines: its own line.
    const qsizetype tagStart = lastTagStart(lower);
    if (tagStart > lower.lastIndexOf('>'))
        open = std::max(open, tagStart);
    const qsizetype from = open >= 0 ? open : lower.size();
    const qsizetype lineStart = from > 0 ? lower.lastIndexOf('\n', from - 1) + 1 : 0;
    return at - long(lower.size() - lineStart);
}

long StylingScheduler::restartBefore(long at, long notBefore) const
{
    const long lookFrom = std::max(notBefore, at - restartLookBehind);
    return restartPoint(view.bytes(lookFrom, at), at);
}

void StylingScheduler::styleScreen()
{
    // Just below the styled end the component styles as it draws, which costs what a screen
    // costs; that is left to it. Lines folded away between two stretches of the screen are
    // not drawn: a stretch below them is styled as a far screen, so that they are not.
    for (const auto &[start, end] : view.screenStretches())
        ensureStyled(start, end, Near::LeftToComponent);
}

void StylingScheduler::styleAround()
{
    // The screens above and below the one shown: where a scroll or a page key goes next.
    const std::vector<std::pair<long, long>> stretches = view.screenStretches();
    const long start = stretches.front().first, end = stretches.back().second;
    long shown = 0;
    for (const auto &stretch : stretches)
        shown += stretch.second - stretch.first;
    const long span = std::max(shown, 1L);
    const long before = view.send(Sci::SCI_POSITIONFROMLINE, view.send(Sci::SCI_LINEFROMPOSITION,
                                                                        std::max(0L, start - span)));
    const long after = view.send(Sci::SCI_GETLINEENDPOSITION, view.send(Sci::SCI_LINEFROMPOSITION,
                                                                         std::min(view.length(), end + span)));
    ensureStyled(before, stretches.front().second, Near::StyledHere);
    ensureStyled(stretches.back().first, after, Near::StyledHere);
}

void StylingScheduler::forgetSkippedFrom(long endStyled)
{
    // An edit moves the styled end back to it, and the component restyles from there on as
    // the text is shown: what was skipped after it no longer matters. An edit inside a skipped
    // stretch would have the component start from styles that mean nothing, so the styled end
    // goes back to the start of that stretch.
    while (!skipped.empty() && skipped.back().first >= endStyled)
        skipped.pop_back();
    if (!skipped.empty() && skipped.back().second > endStyled) {
        view.send(Sci::SCI_STARTSTYLING, skipped.back().first, 0);
        skipped.pop_back();
    }
}

void StylingScheduler::colourKeepingEnd(long from, long to)
{
    // Styling moves the component's styled end to where it stopped; text above the styled end
    // leaves it where it was.
    const long endStyled = view.send(Sci::SCI_GETENDSTYLED);
    view.send(Sci::SCI_COLOURISE, from, to);
    view.send(Sci::SCI_STARTSTYLING, endStyled, 0);
}

void StylingScheduler::ensureStyled(long from, long to, Near near)
{
    to = std::min(to, view.length());
    if (to <= from)
        return;
    forgetSkippedFrom(view.send(Sci::SCI_GETENDSTYLED));
    // Skipped stretches in view: from their start when it is near, else from a restart point.
    std::vector<std::pair<long, long>> left;
    for (const auto &[skipStart, skipEnd] : skipped) {
        const long first = std::max(from, skipStart), last = std::min(to, skipEnd);
        if (first >= last) {
            left.emplace_back(skipStart, skipEnd);
            continue;
        }
        const long restart = first - skipStart <= farScreen ? skipStart : restartBefore(first, skipStart);
        colourKeepingEnd(restart, last);
        if (restart > skipStart)
            left.emplace_back(skipStart, restart);
        if (last < skipEnd)
            left.emplace_back(last, skipEnd);
    }
    skipped = std::move(left);
    // Below the styled end: in order when near, else from a restart point near the screen,
    // the stretch in between skipped.
    const long endStyled = view.send(Sci::SCI_GETENDSTYLED);
    if (to <= endStyled)
        return;
    if (from <= endStyled + farScreen) {
        if (near == Near::StyledHere)
            view.send(Sci::SCI_COLOURISE, endStyled, to);
        return;
    }
    const long restart = restartBefore(from, endStyled);
    view.send(Sci::SCI_COLOURISE, restart, to);
    if (restart > endStyled)
        skipped.emplace_back(endStyled, restart);
}

void StylingScheduler::colourVisibleCss()
{
    for (const auto &[start, end] : view.screenStretches())
        colourCss(start, end);
}

void StylingScheduler::colourCss(long start, long screenEnd)
{
    // Only what is on screen is coloured, so the cost does not grow with the document.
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
