#include "journalkeeper.h"

#include "documenteditor.h"
#include "journalfolder.h"
#include "journalformat.h"
#include "journalwriter.h"
#include "fileerrors.h"
#include "workspace.h"

#include <QDateTime>
#include <QDir>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// What the journal says of the document besides its text.
JournalFormat::Document documentOf(const DocumentEditor *editor)
{
    return {editor->fileName(), editor->encoding(), editor->lineBreak()};
}

} // namespace

JournalKeeper::JournalKeeper(Workspace &workspace, QWidget &window)
    : QObject(&window), workspace(workspace), retry(new QTimer(this))
{
    retry->setSingleShot(true);
    connect(retry, &QTimer::timeout, this, &JournalKeeper::tryBrokenAgain);
    folder = JournalFolder::createOwn(&folderProblem);
    if (!folder) {
        updateProblem();
        return;
    }
    writer = std::make_unique<JournalWriter>([this](const QString &path, int error) {
        QMetaObject::invokeMethod(this, [this, path, error] { reported(path, error); }, Qt::QueuedConnection);
    });
    workspace.forEveryEditor(this, [this](DocumentEditor *editor) {
        connect(editor, &DocumentEditor::edited, this,
                [this, editor](qsizetype position, qsizetype removed, QByteArrayView inserted) {
                    edited(editor, position, removed, inserted);
                });
        connect(editor, &DocumentEditor::replaced, this, [this, editor] {
            drop(editor);
            atStoredText.erase(editor);
        });
        if (editor->isAtSavePoint())
            atStoredText.insert(editor);
    });
    connect(&workspace, &Workspace::savedCopyChanged, this, &JournalKeeper::storedTextChanged);
    connect(&workspace, &Workspace::closing, this, [this](int slot) { drop(this->workspace.codice(slot)); });
}

JournalKeeper::~JournalKeeper()
{
    if (!folder)
        return;
    writer->waitUntilWritten();
    writer.reset();
    folder->remove();
}

QString JournalKeeper::folderPath() const
{
    return folder ? folder->path() : QString();
}

QString JournalKeeper::journalOf(int slot) const
{
    const auto found = journals.find(workspace.codice(slot));
    return found == journals.end() ? QString() : found->second.path;
}

void JournalKeeper::edited(DocumentEditor *editor, qsizetype position, qsizetype removed, QByteArrayView inserted)
{
    // Called while the editor changes: only the record is made here.
    auto [found, created] = journals.try_emplace(editor);
    Journal &journal = found->second;
    if (created)
        journal.fromStored = atStoredText.erase(editor) > 0;
    if (!journal.needsText || journal.fromStored)
        JournalFormat::appendEditRecord(journal.pending, QDateTime::currentMSecsSinceEpoch(), position, removed, inserted);
    queueFlush();
}

void JournalKeeper::storedTextChanged(int slot)
{
    DocumentEditor *editor = workspace.codice(slot);
    drop(editor);
    if (editor->isAtSavePoint()) {
        atStoredText.insert(editor);
        return;
    }
    // Known to differ from its file (recovered, or the file changed): kept from now on.
    atStoredText.erase(editor);
    journals[editor];
    queueFlush();
}

void JournalKeeper::drop(DocumentEditor *editor)
{
    const auto found = journals.find(editor);
    if (found == journals.end())
        return;
    if (!found->second.path.isEmpty())
        writer->remove(found->second.path);
    journals.erase(found);
    updateProblem();
}

void JournalKeeper::queueFlush()
{
    // One hand-over per edit group: the edits of one command or key arrive before it runs.
    if (flushQueued)
        return;
    flushQueued = true;
    QTimer::singleShot(0, this, &JournalKeeper::flush);
}

void JournalKeeper::flush()
{
    flushQueued = false;
    for (auto it = journals.begin(); it != journals.end();) {
        DocumentEditor *editor = it->first;
        Journal &journal = it->second;
        // An insertion still unreported would otherwise be in the text and follow it again.
        editor->reportEdits();
        if (editor->isAtSavePoint()) {   // undone back to the stored text
            if (!journal.path.isEmpty())
                writer->remove(journal.path);
            atStoredText.insert(editor);
            const bool broken = it->second.broken;
            it = journals.erase(it);
            if (broken)
                updateProblem();
            continue;
        }
        if (journal.needsText && !journal.copying && !journal.waitingForTry)
            startJournal(editor, journal);
        if (journal.needsText) {   // its text is still being copied: the records wait
            ++it;
            continue;
        }
        if (!journal.pending.isEmpty()) {
            writer->append(journal.path, std::exchange(journal.pending, QByteArray()));
        }
        ++it;
    }
}

void JournalKeeper::startJournal(DocumentEditor *editor, Journal &journal)
{
    if (journal.path.isEmpty())
        journal.path = folder->path() + QStringLiteral("/%1.journal").arg(++started, 6, 10, QLatin1Char('0'));
    const JournalFormat::Document document = documentOf(editor);
    const SavedCopy &stored = workspace.savedCopyOf(workspace.slotOf(editor));
    journal.base = QByteArray();
    journal.copying = false;
    const QByteArray beingLoaded = journal.fromStored && stored.isKeptByEditor()
        ? editor->storedTextBeingLoaded() : QByteArray();
    if (!beingLoaded.isNull()) {
        writer->start(journal.path, document, [beingLoaded] { return beingLoaded; });
        journal.needsText = false;
        return;
    }
    if (journal.fromStored && stored.isKeptByEditor() && editor->keepsStoredText()) {
        // Its edits since the stored text wait for the copy, which the editor's changes meanwhile
        // do not disturb: the stored text is what it keeps.
        journal.base.reserve(stored.size());
        journal.copying = true;
        queueCopy();
        return;
    }
    if (journal.fromStored && !stored.isEditorsTextAtSavePoint() && !stored.isKeptByEditor()) {
        // No copy here: the saved copy's bytes are shared, and unpacked if need be by the
        // writer's thread.
        writer->start(journal.path, document, [stored] { return stored.copiedText(); });
    } else {
        writer->start(journal.path, document, [text = editor->utf8().toByteArray()] { return text; });
        journal.pending.clear();
    }
    journal.needsText = false;
}

void JournalKeeper::queueCopy()
{
    if (copyQueued)
        return;
    copyQueued = true;
    QTimer::singleShot(0, this, &JournalKeeper::copyPieces);
}

void JournalKeeper::copyPieces()
{
    copyQueued = false;
    bool more = false;
    for (auto &[editor, journal] : journals) {
        if (!journal.copying)
            continue;
        const SavedCopy &stored = workspace.savedCopyOf(workspace.slotOf(editor));
        if (!stored.isKeptByEditor() || !editor->keepsStoredText()) {
            // The editor let the stored text go meanwhile (to a saved copy of its own): the
            // journal starts again from where it now is.
            startJournal(editor, journal);
        } else {
            const QByteArray piece = editor->storedTextPiece(journal.base.size(), copyPiece);
            journal.base += piece;
            if (piece.size() == copyPiece) {
                more = true;
                continue;
            }
            // A short piece is the end.
            writer->start(journal.path, documentOf(editor), [text = std::exchange(journal.base, QByteArray())] { return text; });
            journal.copying = false;
            journal.needsText = false;
        }
        if (!journal.needsText && !journal.pending.isEmpty())
            writer->append(journal.path, std::exchange(journal.pending, QByteArray()));
        more = more || journal.copying;
    }
    if (more)
        queueCopy();
}

bool JournalKeeper::isCopying() const
{
    return std::any_of(journals.begin(), journals.end(), [](const auto &entry) { return entry.second.copying; });
}

void JournalKeeper::waitUntilWritten()
{
    if (!folder)
        return;
    for (DocumentEditor *editor : workspace.madeEditors())
        editor->reportEdits();
    flush();
    while (isCopying())
        copyPieces();
    writer->waitUntilWritten();
}

void JournalKeeper::reported(const QString &path, int error)
{
    const auto found = std::find_if(journals.begin(), journals.end(),
                                    [&](const auto &entry) { return entry.second.path == path; });
    if (found == journals.end())
        return;   // dropped meanwhile
    Journal &journal = found->second;
    if (error == 0) {
        if (journal.broken) {
            journal.broken = false;
            updateProblem();
        }
        return;
    }
    // What was handed over after the failed write was not written: the journal starts again
    // from the editor's text, at the next try.
    journal.broken = true;
    journal.waitingForTry = true;
    journal.needsText = true;
    journal.fromStored = false;
    journal.copying = false;
    journal.base = QByteArray();
    journal.pending = QByteArray();
    lastFailure = FileErrors::whyUnwritable(path, QString::fromLocal8Bit(std::strerror(error)), error);
    if (!retry->isActive())
        retry->start(retryDelay);
    updateProblem();
}

void JournalKeeper::tryBrokenAgain()
{
    retryDelay = std::min(retryDelay * 2, retryLongest);
    for (auto &[editor, journal] : journals)
        journal.waitingForTry = false;
    queueFlush();
}

void JournalKeeper::updateProblem()
{
    QString now;
    if (!folder) {
        now = tr("Impossibile tenere i file di recupero dei documenti non salvati. %1 Se il programma si fermasse "
                 "all'improvviso, le modifiche non salvate andrebbero perse: conviene salvare i documenti.")
                  .arg(folderProblem);
    } else if (std::any_of(journals.begin(), journals.end(), [](const auto &entry) { return entry.second.broken; })) {
        now = tr("Impossibile scrivere i file di recupero dei documenti non salvati in %1. %2 Se il programma si "
                 "fermasse all'improvviso, le modifiche non salvate andrebbero perse: conviene salvare i documenti.")
                  .arg(QDir::toNativeSeparators(folder->path()), lastFailure);
    } else {
        retryDelay = retryFirst;
        retry->stop();
    }
    if (now == problem_)
        return;
    problem_ = now;
    Q_EMIT problemChanged(problem_);
}
