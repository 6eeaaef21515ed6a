#pragma once

#include <QByteArrayView>
#include <QObject>

#include <utility>
#include <vector>

class QTimer;
class ScintillaView;

// When the text gets its colours. The HTML highlighter styles only what is shown, just before
// it is drawn, and after a scroll, in idle time, the screen above and the one below, which
// the user is about to see: text nobody looks at is never styled, so neither an open nor a key near the top
// makes it style the rest of a long page. A screen far below the styled text is styled from a
// nearby line where the highlighter can start afresh; the text skipped is remembered and
// styled the same way when it comes on screen. The CSS of <style> elements, which the HTML
// highlighter leaves plain, is coloured on screen only.
class StylingScheduler : public QObject
{
    Q_OBJECT
public:
    explicit StylingScheduler(ScintillaView &view, QObject *parent = nullptr);

    // Where the highlighter can start afresh before position at of the text, given the text
    // before it (which ends at at): the start of at's line, or of the line of a script, style
    // or comment opened before it and not closed, as far as before shows.
    static long restartPoint(QByteArrayView before, long at);

    // A screen further than this below styled text is styled from a restart point near it
    // rather than from the styled text on.
    static constexpr long farScreen = 32 * 1024;

    // The first of the indicators that colour the CSS of <style> elements, one per kind of
    // span (CssHighlight::Kind), in the order of the kinds.
    static constexpr int cssIndicator = 8;   // the component's INDIC_CONTAINER

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void styleScreen();
    void styleAround();
    enum class Near { StyledHere, LeftToComponent };
    void ensureStyled(long from, long to, Near near);
    void forgetSkippedFrom(long endStyled);
    long restartBefore(long at, long notBefore) const;
    void colourKeepingEnd(long from, long to);
    void colourVisibleCss();
    void colourCss(long start, long end);

    ScintillaView &view;
    // Stretches below the component's styled end that were skipped when a far screen was
    // styled, in order: their styles mean nothing until they are styled on coming into view.
    std::vector<std::pair<long, long>> skipped;
    QTimer *aroundTimer;
};
