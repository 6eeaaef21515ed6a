#include "pieceloader.h"

#include "scintillaview.h"

#include <QTimer>

#include <algorithm>
#include <utility>

PieceLoader::PieceLoader(ScintillaView &view, QObject *parent)
    : QObject(parent), view(view), loadTimer(new QTimer(this))
{
    connect(loadTimer, &QTimer::timeout, this, [this] {
        loadTimer->setInterval(0);   // after a pause in the typing, the rest goes in at once
        appendPending(piece);
    });
}

void PieceLoader::holdOff()
{
    if (isLoading())
        loadTimer->start(typingPause);
}

qsizetype PieceLoader::firstPieceEnd(const QByteArray &text)
{
    return text.size() <= firstPiece ? -1 : text.lastIndexOf('\n', firstPiece);
}

long PieceLoader::withRoom(qsizetype size)
{
    return long(size + std::min<qsizetype>(size / 16, 1024 * 1024) + 4096);
}

void PieceLoader::start(QByteArray text, qsizetype from, std::vector<qsizetype> cuts)
{
    // Typing may go on while the rest goes in at the end, except in a text with cuts, whose
    // places an edit before them would move.
    view.send(Sci::SCI_SETREADONLY, cuts.empty() ? 0 : 1);
    pendingText = std::move(text);   // shares the bytes: no copy
    pendingBreaks = std::move(cuts);
    pendingOffset = from;
    savePointWhenLoaded_ = false;
    loadTimer->start(0);
}

void PieceLoader::cancel()
{
    pendingText = QByteArray();
    pendingBreaks.clear();
    loadTimer->stop();
}

void PieceLoader::appendPending(qsizetype maxBytes)
{
    if (!isLoading())
        return;
    qsizetype end = pendingText.size();
    if (end - pendingOffset > maxBytes) {
        const qsizetype lineEnd = pendingText.lastIndexOf('\n', pendingOffset + maxBytes);
        if (lineEnd >= pendingOffset)
            end = lineEnd + 1;
    }
    view.send(Sci::SCI_SETREADONLY, 0);
    // The room for the whole text is made after the first screen, not before it.
    view.send(Sci::SCI_ALLOCATE, withRoom(pendingText.size()));
    // The pieces are no edits: the undo history keeps only what the user typed meanwhile,
    // all of it before the end where the pieces go, so its positions stay right.
    view.send(Sci::SCI_SETUNDOCOLLECTION, 0);
    appending = true;
    view.SendScintilla(Sci::SCI_APPENDTEXT, end - pendingOffset, pendingText.constData() + pendingOffset);
    appending = false;
    view.send(Sci::SCI_SETUNDOCOLLECTION, 1);
    pendingOffset = end;
    if (pendingOffset < pendingText.size()) {
        view.send(Sci::SCI_SETREADONLY, pendingBreaks.empty() ? 0 : 1);
        return;
    }
    pendingText = QByteArray();
    loadTimer->stop();
    if (onLoaded)
        onLoaded(std::exchange(pendingBreaks, {}), savePointWhenLoaded_);
}
