#include "documentjournal.h"

#include "document.h"
#include "filestamp.h"
#include "documenteditor.h"
#include "journalformat.h"
#include "journalwriter.h"

#include <QDateTime>
#include <QTimer>

#include <utility>

DocumentJournal::DocumentJournal(Document &document, JournalKeeper &keeper)
    : QObject(&document), document(document), keeper(&keeper), back(new QTimer(this))
{
    back->setSingleShot(true);
    back->setInterval(keptWhileBack);
    connect(back, &QTimer::timeout, this, &DocumentJournal::dropIfBack);
    DocumentEditor &editor = document.editor();
    atStoredText = editor.isAtSavePoint();
    connect(&editor, &DocumentEditor::edited, this, &DocumentJournal::edited);
    connect(&editor, &DocumentEditor::replaced, this, [this] {
        drop();
        atStoredText = false;
    });
    connect(&document, &Document::savedChanged, this, &DocumentJournal::savedTextSet);
    connect(&document, &Document::formChanged, this, &DocumentJournal::formChanged);
    // Back at its saved text by hand: the journal goes at the next hand-over.
    connect(&document, &Document::changedChanged, this, [this](bool changed) {
        if (!changed && current.active)
            queueFlush();
    });
    keeper.attach(this);
}

DocumentJournal::~DocumentJournal()
{
    drop();
    if (keeper)
        keeper->detach(this);
}

void DocumentJournal::edited(qsizetype position, qsizetype removed, QByteArrayView inserted)
{
    // Called while the editor changes: only the record is made here.
    if (!current.active) {
        current = State{};
        current.active = true;
        current.fromStored = std::exchange(atStoredText, false);
    }
    if (!current.needsText || current.fromStored)
        JournalFormat::appendEditRecord(current.pending, QDateTime::currentMSecsSinceEpoch(), position, removed,
                                        inserted);
    queueFlush();
}

void DocumentJournal::formChanged()
{
    // A page given another encoding differs from its file even with its text unchanged.
    if (!current.active) {
        current = State{};
        current.active = true;
        current.fromStored = std::exchange(atStoredText, false);
    }
    if (!current.needsText || current.fromStored) {
        const DocumentEditor &editor = document.editor();
        current.pending += JournalFormat::formRecord(QDateTime::currentMSecsSinceEpoch(), editor.encoding(),
                                                     editor.lineBreak());
    }
    queueFlush();
}

void DocumentJournal::savedTextSet()
{
    drop();
    if (document.editor().isAtSavePoint()) {
        atStoredText = true;
        return;
    }
    // Known to differ from its file (recovered, or the file changed): kept from now on.
    atStoredText = false;
    current.active = true;
    queueFlush();
}

void DocumentJournal::drop()
{
    back->stop();
    if (!current.active)
        return;
    if (!current.path.isEmpty() && keeper)
        keeper->writer().remove(current.path);
    current = State{};
    if (keeper)
        keeper->noteJournalState();
}

void DocumentJournal::queueFlush()
{
    // One hand-over per edit group: the edits of one command or key arrive before it runs.
    if (flushQueued)
        return;
    flushQueued = true;
    QTimer::singleShot(0, this, &DocumentJournal::flush);
}

void DocumentJournal::flush()
{
    flushQueued = false;
    if (!current.active || !keeper)
        return;
    // An insertion still unreported would otherwise be in the text and follow it again.
    document.editor().reportEdits();
    const bool isBack = !document.isChangedNow();
    if (isBack && (document.editor().isAtSavePoint() || current.needsText || current.copying)) {
        // Undone to the saved text, or typed back before anything was written: nothing to
        // recover.
        drop();
        atStoredText = true;
        return;
    }
    if (isBack)
        back->start();
    else
        back->stop();
    if (current.needsText && !current.copying && !current.waitingForTry)
        start();
    if (current.needsText)   // its text is still being copied: the records wait
        return;
    if (!current.pending.isEmpty())
        keeper->writer().append(current.path, std::exchange(current.pending, QByteArray()));
}

void DocumentJournal::dropIfBack()
{
    if (!current.active || document.isChangedNow())
        return;
    drop();
    atStoredText = true;
}

bool DocumentJournal::mayNameFile() const
{
    // The edits start from the file's own text, and the file is still as it was read or
    // written; a page without a file, or whose file changed, has its whole text in its journal.
    if (!current.fromStored || !document.hasFile())
        return false;
    const FileStamp &stamp = document.stamp();
    return stamp.exists && !stamp.foreign && stamp.path == document.path()
        && FileStamp::of(document.path()).looksLike(stamp);
}

void DocumentJournal::start()
{
    if (current.path.isEmpty())
        current.path = keeper->newJournalPath();
    const DocumentEditor &editor = document.editor();
    const JournalFormat::Document described{document.path(), editor.encoding(), editor.lineBreak()};
    current.base = QByteArray();
    current.copying = false;
    const Document::SharedText saved = current.fromStored ? document.sharedSavedText() : Document::SharedText{};
    current.namesFile = saved.source != Document::SavedSource::None && mayNameFile();
    if (current.namesFile) {
        current.file = {document.stamp().size, document.stamp().modified.toMSecsSinceEpoch(), 0};
        current.hashed = 0;
    }
    if (saved.source == Document::SavedSource::Shared) {
        // No copy here: the writer's thread takes the saved text's bytes, to write them or to
        // hash them.
        if (current.namesFile)
            keeper->writer().startNamingFile(current.path, described, current.file, saved.text,
                                             document.savedTextHash());
        else
            keeper->writer().start(current.path, described, saved.text);
        current.needsText = false;
        return;
    }
    if (saved.source == Document::SavedSource::InPieces && current.namesFile) {
        if (std::function<quint32()> hash = document.savedTextHash()) {
            // Worked out as the page was read: nothing to go through here.
            keeper->writer().startNamingFile(current.path, described, current.file, {}, std::move(hash));
            current.needsText = false;
            return;
        }
    }
    if (saved.source == Document::SavedSource::InPieces) {
        // Its edits since the saved text wait for the copy, which the editor's changes
        // meanwhile do not disturb: the saved text is what the editor keeps.
        if (!current.namesFile)
            current.base.reserve(document.savedTextSize());
        current.copying = true;
        queueCopy();
        return;
    }
    keeper->writer().start(current.path, described, [text = editor.utf8().toByteArray()] { return text; });
    current.pending.clear();
    current.needsText = false;
}

void DocumentJournal::queueCopy()
{
    if (copyQueued)
        return;
    copyQueued = true;
    QTimer::singleShot(0, this, &DocumentJournal::copyPiece);
}

void DocumentJournal::copyPiece()
{
    copyQueued = false;
    if (!current.copying || !keeper)
        return;
    if (document.sharedSavedText().source != Document::SavedSource::InPieces) {
        // The editor let the saved text go meanwhile (to a saved copy of its own): the journal
        // starts again from where it now is.
        start();
    } else {
        const qsizetype from = current.namesFile ? current.hashed : current.base.size();
        const QByteArray piece = document.savedTextPiece(from, JournalKeeper::copyPiece);
        if (current.namesFile) {
            current.file.hash = from == 0 ? JournalFormat::textHash(piece) : JournalFormat::textHash(current.file.hash, piece);
            current.hashed += piece.size();
        } else {
            current.base += piece;
        }
        if (piece.size() == JournalKeeper::copyPiece) {
            queueCopy();
            return;
        }
        // A short piece is the end.
        const DocumentEditor &editor = document.editor();
        const JournalFormat::Document described{document.path(), editor.encoding(), editor.lineBreak()};
        if (current.namesFile)
            keeper->writer().startNamingFile(current.path, described, current.file);
        else
            keeper->writer().start(current.path, described,
                                   [text = std::exchange(current.base, QByteArray())] { return text; });
        current.copying = false;
        current.needsText = false;
    }
    if (!current.needsText && !current.pending.isEmpty())
        keeper->writer().append(current.path, std::exchange(current.pending, QByteArray()));
}

void DocumentJournal::handOver()
{
    document.editor().reportEdits();
    flush();
    while (current.copying)
        copyPiece();
}

void DocumentJournal::written(int error)
{
    if (error == 0) {
        current.broken = false;
        return;
    }
    // What was handed over after the failed write was not written: the journal starts again
    // from the editor's text, at the next try.
    current.broken = true;
    current.waitingForTry = true;
    current.needsText = true;
    current.fromStored = false;
    current.copying = false;
    current.base = QByteArray();
    current.pending = QByteArray();
}

void DocumentJournal::tryAgain()
{
    current.waitingForTry = false;
    queueFlush();
}
