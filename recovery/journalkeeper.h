#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <map>
#include <set>
#include <memory>

class DocumentEditor;
class JournalFolder;
class JournalWriter;
class QWidget;
class Workspace;

// Keeps a recovery journal for every changed document of the workspace, in this copy of the
// program's own folder: the document's text when it first changes, then each edit. A journal
// goes away when its document is saved, reloaded, closed or back at its stored text, and all
// of them at a normal end of the program.
class JournalKeeper : public QObject
{
    Q_OBJECT
public:
    // How much of a stored text the editor keeps is copied into its journal per turn.
    static constexpr qsizetype copyPiece = 1024 * 1024;

    // Says over window, once, when a journal cannot be written.
    JournalKeeper(Workspace &workspace, QWidget &window);
    ~JournalKeeper() override;

    // Hands over the edits made so far and waits until they are written to the kernel.
    void waitUntilWritten();
    // The journal of a slot's document, or an empty string when it has none.
    QString journalOf(int slot) const;
    QString folderPath() const;
    // Whether a journal's text is still being copied, before its edits can follow.
    bool isCopying() const;
    bool isEnabled() const { return folder != nullptr; }

private:
    struct Journal
    {
        QString path;          // empty until the journal is started
        bool needsText = true; // the whole text goes first, once the edit group ends
        // Its edits started from the stored text: the saved copy is the journal's text, with
        // every edit after it. Otherwise the editor's text is copied once the group ends.
        bool fromStored = false;
        QByteArray pending;    // edit records not handed over yet
        // The stored text as far as copied: a long text the editor keeps is copied a piece
        // per turn of the event loop, so that the first key in a large page holds nothing up.
        QByteArray base;
        bool copying = false;
    };
    void edited(DocumentEditor *editor, qsizetype position, qsizetype removed, QByteArrayView inserted);
    void storedTextChanged(int slot);
    void drop(DocumentEditor *editor);
    void queueFlush();
    void flush();
    void startJournal(DocumentEditor *editor, Journal &journal);
    void queueCopy();
    void copyPieces();
    void tellFailure();

    Workspace &workspace;
    QWidget &window;
    std::unique_ptr<JournalFolder> folder;
    QString folderProblem;   // why there is no folder
    std::unique_ptr<JournalWriter> writer;
    std::map<DocumentEditor *, Journal> journals;
    std::set<const DocumentEditor *> atStoredText;   // their text is their saved copy
    int started = 0;
    bool flushQueued = false;
    bool copyQueued = false;
    bool failureTold = false;
};
