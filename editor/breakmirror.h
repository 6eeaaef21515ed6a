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
    // The symbol beside each line that goes on from the one above it, across a cut.
    static constexpr int breakMarker = 0;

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

    // Replaces the component's text from..to with a piece of the document's text, cut where
    // its lines are long, or at the given offsets of it; returns the end of what went in.
    long replace(long from, long to, QByteArrayView documentText);
    long replace(long from, long to, QByteArrayView documentText, std::vector<qsizetype> cuts);

    bool isCut(long position) const;
    // Whether the cut at position comes right after a carriage return of the text. The
    // component takes the two for one line break (CR LF): such a cut adds no line, and the
    // place between them is none of the text's (see outsideLineBreak).
    bool followsCarriageReturn(long position) const;
    // position, or for the place between a carriage return and the cut after it, the place
    // after the cut: the start of the line the carriage return ends.
    long outsideLineBreak(long position) const;
    // Byte offsets in the document's text for component positions, and back; a byte offset
    // at a cut is the end of the line before it, or for AtCut::After the start of the one
    // after it (where a range that starts there begins, so that it never takes in the cut).
    enum class AtCut { Before, After };
    qsizetype byteOf(long position) const { return position - breaks_.countBefore(position); }
    long positionOfByte(qsizetype offset, AtCut at = AtCut::Before) const;

    // Character offsets in the text without cuts, and back.
    int offsetOf(long position) const;
    long positionOf(int offset) const;
    int characterCount() const;

    // Lines of the text without cuts, from 0: how many, the one at a position, where one starts.
    long lineCount() const;
    long lineOf(long position) const;
    long lineStart(long line) const;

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
    // The cuts that follow a carriage return, found when first asked for after a change.
    const std::vector<qsizetype> &cutsAfterCarriageReturns() const;
    qsizetype cutsAfterCarriageReturnsBefore(long position) const;

    // How many cuts lie before offset of the text without cuts, with placeOf giving a cut's
    // place in the component's text in the unit offset counts.
    template <typename Place> qsizetype cutsBefore(Place placeOf, qsizetype offset) const;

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
    mutable std::vector<qsizetype> afterCarriageReturns;
    mutable bool afterCarriageReturnsValid = false;
    bool markersStale = false;
    bool markersPlaced = false;   // symbols put beside lines since they were last cleared
};
