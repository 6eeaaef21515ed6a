#pragma once

#include "displaybreaks.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>

#include <functional>
#include <vector>

class ScintillaView;

// The editor's side of the display cuts: it follows every change the component makes, keeps
// the cuts' positions and their undo history (DisplayBreaks), marks the lines that go on
// across a cut, and gives the component's text and positions without the cuts.
class BreakMirror : public QObject
{
    Q_OBJECT
public:
    explicit BreakMirror(ScintillaView &view, QObject *parent = nullptr);

    const DisplayBreaks &breaks() const { return breaks_; }
    bool isEmpty() const { return breaks_.isEmpty(); }

    // Starts afresh with these cuts in the component's text.
    void track(std::vector<qsizetype> positions);
    // The next insertion, if it has this length, brings cuts at these offsets of its text.
    void expectCuts(qsizetype length, std::vector<qsizetype> offsets);
    void clearExpected() { expected = {}; }

    // Follows a change the component is about to make (its modification report).
    void follow(int position, int type, int length);

    // The component's text shown, without the cuts: shown itself when there are none.
    QByteArrayView text(QByteArrayView shown) const;
    // A piece of the component's text from position start on, without the cuts in it.
    QByteArray stripped(QByteArrayView shown, long start) const;

    // Character offsets in the text without cuts, and back.
    int offsetOf(long position) const;
    long positionOf(int offset) const;
    int characterCount() const;

    // Puts the margin marks right and drops any cut that holds no line feed; done after every
    // change that moved cuts, and before the text is read.
    void refreshMarkers();
    void checkBeforeReading()
    {
        if (markersStale)
            refreshMarkers();
    }

    // Whether the margin of marks is shown: there are cuts, here or in a text being loaded.
    std::function<bool()> marginWanted;

private:
    ScintillaView &view;
    DisplayBreaks breaks_;
    struct ExpectedCuts
    {
        qsizetype length = -1;
        std::vector<qsizetype> offsets;
    };
    ExpectedCuts expected;
    mutable QByteArray strippedText;   // the text without the cuts, made when asked for
    mutable bool strippedValid = false;
    bool markersStale = false;
};
