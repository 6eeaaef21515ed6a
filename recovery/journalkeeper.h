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
    // Says over window, once, when a journal cannot be written.
    JournalKeeper(Workspace &workspace, QWidget &window);
    ~JournalKeeper() override;

    // Hands over the edits made so far and waits until they are written to the kernel.
    void waitUntilWritten();
    // The journal of a slot's document, or an empty string when it has none.
    QString journalOf(int slot) const;
    QString folderPath() const;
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
    };
    void edited(DocumentEditor *editor, qsizetype position, qsizetype removed, QByteArrayView inserted);
    void storedTextChanged(int slot);
    void drop(DocumentEditor *editor);
    void queueFlush();
    void flush();
    void tellFailure();

    Workspace &workspace;
    QWidget &window;
    std::unique_ptr<JournalFolder> folder;
    std::unique_ptr<JournalWriter> writer;
    std::map<DocumentEditor *, Journal> journals;
    std::set<const DocumentEditor *> atStoredText;   // their text is their saved copy
    int started = 0;
    bool flushQueued = false;
    bool failureTold = false;
};
