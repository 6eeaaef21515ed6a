#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <functional>
#include <optional>
#include <vector>

// Line breaks the editor shows but the document does not hold.
//
// The editing component lays out a whole line at every change to it, so a line of megabytes
// (a minified page) would cost seconds per key. Such a line is shown cut into pieces of a few
// kilobytes: each cut is a line feed in the component's text, kept here by position and taken
// out again of everything read from the editor, so that it never reaches a file.
//
// The positions follow every insertion and deletion. Each change the component records for
// undoing is recorded here too, with the cuts it put in or took away, so that undoing and
// redoing it puts back or takes away the same cuts rather than line breaks of the document.
class DisplayBreaks
{
public:
    static constexpr qsizetype longLine = 32 * 1024;     // a line longer than this is cut
    // A key lays its whole piece out again, every tag of it a run of its own to measure: half
    // a kilobyte of dense markup keeps that near a millisecond.
    static constexpr qsizetype pieceLength = 256;        // a cut comes after at least this much
    static constexpr qsizetype maxPieceLength = 512;     // and before this much at the latest

    // Where the long lines of text are cut: offsets before which a line feed is shown. A cut
    // goes between two tags (">" and "<") where it can, else after a ">" or a space, else at a
    // character boundary.
    static std::vector<qsizetype> place(QByteArrayView text);
    // text with a line feed at each cut; cuts become the line feeds' positions in the result.
    static QByteArray withBreaks(QByteArrayView text, std::vector<qsizetype> &cuts);
    // text with its long lines cut (itself, not copied, when none is long); cuts are set to the
    // line feeds' positions.
    static QByteArray cut(QByteArray text, std::vector<qsizetype> &cuts);

    // Starts afresh, with these positions of line feeds (sorted) and no history.
    void reset(std::vector<qsizetype> positions = {});

    bool isEmpty() const { return positions_.empty(); }
    qsizetype count() const { return qsizetype(positions_.size()); }
    const std::vector<qsizetype> &positions() const { return positions_; }

    // How a change came about: typed or made by a command, undone, redone, or made while the
    // component keeps no undo history.
    enum class Origin { User, Undo, Redo, Unrecorded };
    // Each is told of every change, before the component makes it, and returns whether cuts
    // were put in or taken away. cuts: offsets in an inserted text of line feeds that are cuts.
    bool inserted(qsizetype position, qsizetype length, Origin origin,
                  const std::vector<qsizetype> &cuts = {});
    bool deleted(qsizetype position, qsizetype length, Origin origin);

    // Drops every cut whose position does not hold a line feed, so that no character of the
    // text is ever taken for a cut; returns how many went. Only a fault could leave one.
    qsizetype dropUnless(const std::function<bool(qsizetype)> &isLineFeed);

    // The number of cuts before position.
    qsizetype countBefore(qsizetype position) const;
    // text, the component's bytes from position from on, without the cuts in it.
    QByteArray stripped(QByteArrayView text, qsizetype from = 0) const;

private:
    struct Change
    {
        bool insertion;
        qsizetype position;
        qsizetype length;
        std::vector<qsizetype> offsets;   // of the cuts it put in or took, from its position
    };
    std::vector<qsizetype>::iterator firstAtOrAfter(qsizetype position);
    std::vector<qsizetype> take(qsizetype position, qsizetype length);
    void put(qsizetype position, qsizetype length, const std::vector<qsizetype> &offsets);
    bool recorded() const { return trackedFrom >= 0 && depth > trackedFrom; }
    // The latest change of history, if it is this one; else the history is let go.
    std::optional<Change> latest(std::vector<Change> &history, bool insertion, qsizetype position,
                                 qsizetype length);
    void record(Change change);
    // An undone deletion or a redone insertion: the text comes back with the cuts of the
    // change recorded in from, which then goes to to.
    bool insertAgain(bool known, std::vector<Change> &from, bool insertion, std::vector<Change> &to,
                     qsizetype position, qsizetype length);

    std::vector<qsizetype> positions_;
    // The component's undo history, as the number of its changes that are done and not
    // undone. Changes are recorded here from trackedFrom on (-1: none are), once there are
    // cuts: every change from there, oldest first, and the undone ones, latest undone last.
    qsizetype depth = 0;
    qsizetype trackedFrom = -1;
    std::vector<Change> undoable;
    std::vector<Change> redoable;
};
