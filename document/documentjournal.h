#pragma once

#include "journalformat.h"
#include "journalkeeper.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QPointer>
#include <QString>

class Document;
class QTimer;

// The recovery journal of one page, fed by its editor's edits: the page's text when it first
// changes, then each edit and each encoding or line-break style it is given, written by the keeper's writer into the keeper's folder. The journal
// goes away when the page is saved, reloaded or closed, or undone to its saved text, and when
// it has been typed back to that text by hand, after a moment; a journal whose write failed is
// written whole again at the next try.
class DocumentJournal : public QObject, public JournalKeeper::Journal
{
    Q_OBJECT
public:
    DocumentJournal(Document &document, JournalKeeper &keeper);
    ~DocumentJournal() override;   // its file goes

    // How long a page back at its saved text keeps its journal, in case typing goes on: a
    // letter typed and taken back, and typed again, then costs no copy of a large page's text
    // into a new journal. A page killed meanwhile is not offered either: its text is its file's.
    static constexpr int keptWhileBack = 2000;   // milliseconds

    // Empty while the page has no journal.
    QString path() const override { return current.path; }
    bool isCopying() const override { return current.copying; }
    bool isBroken() const override { return current.broken; }
    void handOver() override;
    void written(int error) override;
    void tryAgain() override;

private:
    // What is known of the journal being kept; active is false while the page has none.
    struct State
    {
        bool active = false;
        QString path;          // empty until the journal is started
        bool needsText = true; // the whole text goes first, once the edit group ends
        // Its edits started from the saved text: the journal's text is the saved one, with
        // every edit after it. Otherwise the editor's text is copied once the group ends.
        bool fromStored = false;
        QByteArray pending;    // edit records not handed over yet
        // The saved text as far as copied: a long text the editor keeps is copied a piece per
        // turn of the event loop, so that the first key in a large page holds nothing up.
        QByteArray base;
        bool copying = false;
        // A write failed: the journal is written whole again when the next try comes.
        bool broken = false;
        bool waitingForTry = false;
        // The page's file is as it was read or written: the journal names it instead of
        // holding its text. The text the editor keeps is hashed a piece per turn meanwhile.
        bool namesFile = false;
        JournalFormat::FileRef file;
        qsizetype hashed = 0;
    };
    bool mayNameFile() const;
    void edited(qsizetype position, qsizetype removed, QByteArrayView inserted);
    void formChanged();
    void savedTextSet();
    void drop();
    void queueFlush();
    void flush();
    void start();
    void queueCopy();
    void copyPiece();
    void dropIfBack();

    Document &document;
    QPointer<JournalKeeper> keeper;
    State current;
    // The page's text is its saved text: the edits to come can start from it.
    bool atStoredText = true;
    bool flushQueued = false;
    bool copyQueued = false;
    QTimer *back;   // runs while the page is back at its saved text
};
