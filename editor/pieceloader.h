#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

template <typename T> class QFutureWatcher;
class QsciScintillaBase;
class QTimer;
class ScintillaView;

// Puts a long text into the component so that its first screen shows at once: the first
// piece is put in by the caller; meanwhile the whole text goes into a document of the
// component's own on a worker thread (making room for it and counting its lines take tens of
// milliseconds per 50 MB), which then takes the shown one's place in one step, with whatever
// the user typed into the first piece meanwhile. While the text goes in, the user may type in
// what is there; a text with cuts is read-only meanwhile. The caller finishes the load first
// whenever it needs the whole text.
class PieceLoader : public QObject
{
    Q_OBJECT
public:
    static constexpr qsizetype firstPiece = 256 * 1024;

    explicit PieceLoader(ScintillaView &view, QObject *parent = nullptr);
    ~PieceLoader() override;

    // Where the first piece of text ends (just after a line feed), or -1 when the text is
    // short or one long line and goes in at once.
    static qsizetype firstPieceEnd(const QByteArray &text);
    // The room to make for a text of this size, so that the first edit does not copy the
    // whole text and its styles; at most a megabyte, since the room is as resident as the text.
    static long withRoom(qsizetype size);

    // The component holds text up to from; the rest goes in from the event loop. cuts: the
    // display cuts of the whole text, which the component takes on once it is all in.
    void start(QByteArray text, qsizetype from, std::vector<qsizetype> cuts);
    bool isLoading() const { return !pendingText.isNull(); }
    // A piece is going in now: the component's changes are the load's, not the user's.
    bool isAppending() const { return appending; }
    void finish();
    // The user changes the text: the whole text waits until the typing pauses before it takes
    // the first piece's place, which then moves the whole text in memory once, to bring what
    // was typed along.
    void holdOff();
    static constexpr int typingPause = 500;   // milliseconds
    // Drops a load under way: the component's text is being replaced.
    void cancel();

    // The whole text being loaded (its bytes shared, not copied).
    const QByteArray &text() const { return pendingText; }
    // The display cuts of the text being loaded.
    const std::vector<qsizetype> &pendingCuts() const { return pendingBreaks; }
    // The text being loaded is the stored one: the component gets its save point at the end.
    void setSavePointWhenLoaded(bool atSavePoint = true) { savePointWhenLoaded_ = atSavePoint; }
    bool savePointWhenLoaded() const { return savePointWhenLoaded_; }

    // Called just before the rest of the text comes in after the first piece, with its size.
    std::function<void(qsizetype added)> beforeRestIn;
    // Called when the whole text is in, with its cuts and whether it is at its save point.
    std::function<void(std::vector<qsizetype> cuts, bool atSavePoint)> onLoaded;

private:
    struct Job;
    void putRestIn();
    void appendRest();
    void bringTypingAlong(QByteArrayView typed);
    static void releaseElsewhere(QByteArray text);
    void dropJob();

    ScintillaView &view;
    QByteArray pendingText;    // the text being loaded, and how much of it the caller put in
    qsizetype pendingOffset = 0;
    std::vector<qsizetype> pendingBreaks;
    bool savePointWhenLoaded_ = false;
    bool appending = false;
    std::shared_ptr<Job> job;   // the whole text going into a document of its own
    // The component that makes the documents built apart: asked for one, a component starts
    // its own view of its lines afresh, so the one shown is never asked. Never shown, and
    // asked only by the worker, while it holds its job's lock.
    std::unique_ptr<QsciScintillaBase> maker;
    QFutureWatcher<void> *built;
    QTimer *typingTimer;
};
