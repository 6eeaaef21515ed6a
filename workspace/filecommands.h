#pragma once

#include "documentdialogs.h"

#include <QObject>
#include <QString>

class OutsideChanges;
class QWidget;
class Workspace;

// New, Open, Save, Save As, Close and the save walk of quitting, on the workspace's slots.
// Messages and dialogs are shown over the given window.
class FileCommands : public QObject
{
    Q_OBJECT
public:
    FileCommands(Workspace &workspace, QWidget &window);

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
    void save();
    void saveAs();
    // Asks for a path and saves the slot's document there, which becomes its file. False
    // when the dialog was cancelled or the save failed (the reason has been shown).
    bool saveNewDocument(int slot);

    // "Chiudi documento": a changed document is offered for saving first, as on quitting.
    // False when the user called it off, a save dialog was cancelled or a save failed.
    bool closeDocument(int slot);

    // Offers to save every changed document in slot order. False when the user called it off
    // ("Annulla", or the save dialog of a new document cancelled) or a save failed.
    bool saveWalk();

    // With every slot in use: shows the limit message and answers true.
    bool refuseWhenFull();

Q_SIGNALS:
    // Save As wrote the active document to path.
    void savedAs(const QString &path);
    // A document was read from path or written to it (by any command, Save As included).
    void fileUsed(const QString &path);

private:
    enum class Write { Written, NotWritten };
    // Writes a slot's editor to path, asking about the encoding when needed and showing why a
    // save failed. Nothing changes in the workspace here.
    // Elsewhere: a copy under another name (Save As), which leaves the document as it was.
    enum class Copy { Document, Elsewhere };
    Write writeDocument(int slot, const QString &path, Copy copy = Copy::Document);
    void adoptPath(int slot, const QString &path);
    // Asks whether to save a changed document, and saves it when told to.
    enum class Answer { Saved, NotSaved, NoPathChosen, CalledOff };
    Answer offerToSave(int slot);

    Workspace &workspace;
    QWidget &window;
    OutsideChanges *outside;
    DocumentDialogs CommonDialog1;
};
