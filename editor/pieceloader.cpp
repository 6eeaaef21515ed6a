#include "pieceloader.h"

#include "scintillaview.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <utility>

// The component's loader of a document away from the user interface (what its
// SCI_CREATELOADER message gives): the text is added to a document of its own, which is then
// shown in place of another. Implemented by the component alone, so not in an unnamed
// namespace, where the compiler would take it to have no implementation at all.
class ComponentLoader
{
public:
    virtual int Release() = 0;
    virtual int AddData(const char *data, std::ptrdiff_t length) = 0;
    virtual void *ConvertToDocument() = 0;

protected:
    ~ComponentLoader() = default;
};

struct PieceLoader::Job
{
    std::mutex mutex;
    bool dropped = false;       // nobody waits for the document any more
    ComponentLoader *loader = nullptr;   // the whole text, once built
};

PieceLoader::PieceLoader(ScintillaView &view, QObject *parent)
    : QObject(parent), view(view), built(new QFutureWatcher<void>(this)), typingTimer(new QTimer(this))
{
    typingTimer->setSingleShot(true);
    connect(typingTimer, &QTimer::timeout, this, &PieceLoader::putRestIn);
    connect(built, &QFutureWatcherBase::finished, this, [this] {
        if (!typingTimer->isActive())
            putRestIn();
    });
}

PieceLoader::~PieceLoader()
{
    dropJob();   // no worker asks the maker for anything after this
}

void PieceLoader::holdOff()
{
    if (isLoading())
        typingTimer->start(typingPause);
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
    dropJob();
    // Typing may go on while the rest goes in, except in a text with cuts, whose places an
    // edit before them would move.
    view.send(Sci::SCI_SETREADONLY, cuts.empty() ? 0 : 1);
    pendingText = std::move(text);   // shares the bytes: no copy
    pendingBreaks = std::move(cuts);
    pendingOffset = from;
    savePointWhenLoaded_ = false;
    typingTimer->stop();
    job = std::make_shared<Job>();
    if (!maker)
        maker = std::make_unique<QsciScintillaBase>();
    const QsciScintillaBase *component = maker.get();
    built->setFuture(QtConcurrent::run([job = job, component, text = pendingText] {
        ComponentLoader *loader = nullptr;
        {
            // The component is asked for nothing once the load is dropped: it may be gone.
            // Making the loader makes a document, with its room for the whole text, and
            // starts the maker's view of its lines afresh, which nothing reads.
            const std::lock_guard lock(job->mutex);
            if (job->dropped)
                return;
            loader = reinterpret_cast<ComponentLoader *>(
                component->SendScintilla(Sci::SCI_CREATELOADER, static_cast<unsigned long>(withRoom(text.size())),
                                         long(Sci::SC_DOCUMENTOPTION_DEFAULT)));
        }
        if (!loader)
            return;
        const bool added = loader->AddData(text.constData(), text.size()) == Sci::SC_STATUS_OK;
        const std::lock_guard lock(job->mutex);
        if (job->dropped || !added)
            loader->Release();
        else
            job->loader = loader;
    }));
}

void PieceLoader::dropJob()
{
    if (!job)
        return;
    const std::lock_guard lock(job->mutex);
    job->dropped = true;
    if (job->loader)   // built and never shown: its one reference goes
        std::exchange(job->loader, nullptr)->Release();
    job.reset();
}

void PieceLoader::cancel()
{
    dropJob();
    pendingText = QByteArray();
    pendingBreaks.clear();
    typingTimer->stop();
}

void PieceLoader::finish()
{
    if (!isLoading())
        return;
    built->waitForFinished();
    putRestIn();
}

void PieceLoader::putRestIn()
{
    if (!isLoading() || !built->isFinished())
        return;
    typingTimer->stop();
    void *document = nullptr;
    if (job) {
        const std::lock_guard lock(job->mutex);
        if (ComponentLoader *loader = std::exchange(job->loader, nullptr))
            document = loader->ConvertToDocument();   // the loader's reference goes with it
    }
    job.reset();
    const qsizetype added = pendingText.size() - pendingOffset;
    if (beforeRestIn)
        beforeRestIn(added);
    appending = true;
    if (document) {
        const QByteArray typed = view.bytes(0, view.length()).toByteArray();
        const long anchor = view.send(Sci::SCI_GETANCHOR), caret = view.send(Sci::SCI_GETCURRENTPOS);
        const long firstLine = view.send(Sci::SCI_GETFIRSTVISIBLELINE), xOffset = view.send(Sci::SCI_GETXOFFSET);
        view.adoptDocument(document);
        // The whole text as stored is the one to go back to; what was typed is an edit to it.
        view.send(Sci::SCI_SETREADONLY, 0);
        view.send(Sci::SCI_SETUNDOCOLLECTION, 1);
        view.send(Sci::SCI_EMPTYUNDOBUFFER);
        view.send(Sci::SCI_SETSAVEPOINT);
        bringTypingAlong(typed);
        view.send(Sci::SCI_SETSEL, anchor, caret);
        view.send(Sci::SCI_SETFIRSTVISIBLELINE, firstLine);
        view.send(Sci::SCI_SETXOFFSET, xOffset);
    } else {
        appendRest();   // the component could not build it apart: it goes in here
    }
    appending = false;
    releaseElsewhere(std::exchange(pendingText, QByteArray()));
    if (onLoaded)
        onLoaded(std::exchange(pendingBreaks, {}), savePointWhenLoaded_);
}

void PieceLoader::releaseElsewhere(QByteArray text)
{
    // Giving hundreds of megabytes back to the system takes tens of milliseconds: when this is
    // the text's last holder, a worker does it, not the user interface's thread.
    if (text.size() < firstPiece * 16 || !text.isDetached())
        return;
    QThreadPool::globalInstance()->start([text = std::move(text)]() mutable { text = QByteArray(); });
}

void PieceLoader::bringTypingAlong(QByteArrayView typed)
{
    // The first piece as typed into stands in for the first piece as stored: one change over
    // what differs, at the end of what is the same at both ends.
    const QByteArrayView stored = QByteArrayView(pendingText).first(pendingOffset);
    if (typed == stored)
        return;
    const qsizetype shorter = std::min(typed.size(), stored.size());
    qsizetype same = 0;
    while (same < shorter && typed[same] == stored[same])
        ++same;
    qsizetype sameAtEnd = 0;
    while (sameAtEnd < shorter - same && typed[typed.size() - 1 - sameAtEnd] == stored[stored.size() - 1 - sameAtEnd])
        ++sameAtEnd;
    view.send(Sci::SCI_BEGINUNDOACTION);
    view.send(Sci::SCI_DELETERANGE, same, stored.size() - sameAtEnd - same);
    const QByteArrayView in = typed.sliced(same, typed.size() - sameAtEnd - same);
    if (!in.isEmpty()) {
        view.send(Sci::SCI_SETTARGETRANGE, same, same);
        view.SendScintilla(Sci::SCI_REPLACETARGET, in.size(), in.data());
    }
    view.send(Sci::SCI_ENDUNDOACTION);
}

void PieceLoader::appendRest()
{
    view.send(Sci::SCI_SETREADONLY, 0);
    view.send(Sci::SCI_ALLOCATE, withRoom(pendingText.size()));
    // The rest is no edit: the undo history keeps only what the user typed meanwhile, all of
    // it before the end where the rest goes, so its positions stay right.
    view.send(Sci::SCI_SETUNDOCOLLECTION, 0);
    view.SendScintilla(Sci::SCI_APPENDTEXT, pendingText.size() - pendingOffset, pendingText.constData() + pendingOffset);
    view.send(Sci::SCI_SETUNDOCOLLECTION, 1);
}
