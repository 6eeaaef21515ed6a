#pragma once

#include "documentdialogs.h"
#include "textcodec.h"

#include <QObject>
#include <QString>

class CommandSet;
class Document;
class OutsideChanges;
class QWidget;
class Workspace;

// New, Open, Save, Save As, Close and the save walk of quitting, on the workspace's pages.
// Messages and dialogs are shown over the given window.
class FileCommands : public QObject
{
    Q_OBJECT
public:
    FileCommands(Workspace &workspace, QWidget &window);

    // "Nuovo documento HTML", "Apri documento HTML", "Salva", "Salva con nome" and "Chiudi
    // documento".
    void declareCommands(CommandSet &commands);

    void newDocument();
    void open();
    // Reads path into the next slot, like Open without a dialog. A file that cannot be read
    // gets no slot: the reason is shown and the workspace stays as it was. A file that looks
    // binary is opened only when the user says so.
    bool openPath(const QString &path);
    // The same, except that a file that cannot be read is not told here: its reason comes back,
    // for the caller to tell together with others.
    enum class Opened { Yes, Declined, Unreadable };   // Declined: the user left a binary file
    struct Opening
    {
        Opened opened = Opened::Unreadable;
        QString reason;   // why it could not be read
    };
    Opening openPathUntold(const QString &path);
    // A document recovered after an abnormal end, into the next slot: it differs from what its
    // file (path, when it had one) holds now. With every slot in use, the limit message is
    // shown and false comes back.
    bool openRecovered(const TextCodec::Decoded &content, const QString &path);
    void save(Document &page);
    void saveAs(Document &page);
    // Asks for a path and saves the page there, which becomes its file. False when the dialog
    // was cancelled or the save failed (the reason has been shown).
    bool saveNewDocument(Document &page);

    // "Chiudi documento": a changed document is offered for saving first, as on quitting.
    // False when the user called it off, a save dialog was cancelled or a save failed.
    bool closeDocument(Document &page);

    // Offers to save every changed document in slot order. False when the user called it off
    // ("Annulla", or the save dialog of a new document cancelled) or a save failed.
    bool saveWalk();

    // With every slot in use: shows the limit message and answers true.
    bool refuseWhenFull();

Q_SIGNALS:
    // Save As wrote a document to path.
    void savedAs(const QString &path);
    // A document was read from path or written to it (by any command, Save As included).
    void fileUsed(const QString &path);

private:
    enum class Write { Written, NotWritten };
    // Writes a page's text to path, asking about the encoding when needed and showing why a
    // save failed. The page stays as it was here.
    // Elsewhere: a copy under another name (Save As), which leaves the document as it was.
    enum class Copy { OwnFile, Elsewhere };
    Write writeDocument(Document &page, const QString &path, Copy copy = Copy::OwnFile);
    // Asks whether to save a changed document, and saves it when told to.
    enum class Answer { Saved, NotSaved, NoPathChosen, CalledOff };
    Answer offerToSave(Document &page);

    Workspace &workspace;
    QWidget &window;
    OutsideChanges *outside;
    DocumentDialogs CommonDialog1;
};
