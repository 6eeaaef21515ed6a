#pragma once

#include <QByteArrayView>
#include <QObject>

class QTimer;
class ScintillaView;

// When the text gets its colours. The HTML highlighter styles from the top of the text, in
// idle time; a screen far below what is styled is styled at once from a nearby line where the
// highlighter can start afresh, and the text before it in the background, a piece per event
// loop turn. The CSS of <style> elements, which the HTML highlighter leaves plain, is
// coloured on screen only, so that its cost does not grow with the document.
class StylingScheduler : public QObject
{
    Q_OBJECT
public:
    explicit StylingScheduler(ScintillaView &view, QObject *parent = nullptr);

    // Where the highlighter can start afresh before position at of the text, given the text
    // before it (which ends at at): the start of at's line, or of the line of a script, style
    // or comment opened before it and not closed, as far as before shows.
    static long restartPoint(QByteArrayView before, long at);

    // A screen further than this below the styled text is styled out of order.
    static constexpr long farScreen = 1024 * 1024;

private:
    void styleScreenOutOfOrder();
    void styleInBackground();
    void colourVisibleCss();

    ScintillaView &view;
    // The text up to farStyled is styled, but only up to backgroundFrom in order from the top;
    // the rest is done in the background.
    long backgroundFrom = -1;
    long farStyled = 0;
    QTimer *styleTimer;
};
