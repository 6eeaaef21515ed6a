/*
 * Carries out the document commands on the workspace's pages and puts the questions they raise to
 * the user. Opening reads the file, asks about binary content and only then takes a slot, so a
 * refusal or a failed read leaves the workspace as it was. Saves of every kind pass through
 * writeDocument, which writes and reports but does not mark the page as saved. Its callers do that
 * once it answers Written, except Save As, which announces the copy instead. Closing a document
 * and the save walk share offerToSave and go on only when its answer allows it.
 */
#include "filecommands.h"

#include "commandset.h"
#include "document.h"
#include "documenteditor.h"
#include "documentfile.h"
#include "messages.h"
#include "outsidechanges.h"
#include "workspace.h"

#include <QTabBar>

// This object and the OutsideChanges it creates are children of the window, which deletes them.
// The workspace is held by reference only and must stay alive while commands can run.
FileCommands::FileCommands(Workspace &workspace, QWidget &window)
    : QObject(&window), workspace(workspace), window(window), outside(new OutsideChanges(workspace, window))
{
    // Slots count from 1: with three documents open, 1 to 3 are closed, while 0 or 4 is ignored.
    connect(&workspace, &Workspace::closeRequested, this, [this](int slot) {
        if (slot >= 1 && slot <= this->workspace.docCount())
            closeDocument(this->workspace.document(slot));
    });
}

// Commands bound with runs take no argument, while those bound with runsOnPage take the Document
// they work on. QT_TRANSLATE_NOOP only marks a text for extraction, so nothing is translated at
// this point.
void FileCommands::declareCommands(CommandSet &commands)
{
    commands.declare("new")
        .caption(QT_TRANSLATE_NOOP("Commands", "Nuovo documento HTML"))
        .shortcut(Qt::CTRL | Qt::Key_N)
        .button(MainIcon::NewPage, QT_TRANSLATE_NOOP("Commands", "Nuovo documento HTML"))
        .runs(this, &FileCommands::newDocument);
    commands.declare("open")
        .caption(QT_TRANSLATE_NOOP("Commands", "Apri documento HTML"))
        .shortcut(Qt::CTRL | Qt::Key_A)
        .button(MainIcon::OpenFolder, QT_TRANSLATE_NOOP("Commands", "Apri documento HTML"))
        .runs(this, &FileCommands::open);
    commands.declare("save")
        .caption(QT_TRANSLATE_NOOP("Commands", "Salva"))
        .shortcut(Qt::CTRL | Qt::Key_S)
        .button(MainIcon::Save, QT_TRANSLATE_NOOP("Commands", "Salva documento"))
        .runsOnPage(this, &FileCommands::save);
    commands.declare("saveas")
        .caption(QT_TRANSLATE_NOOP("Commands", "Salva con nome"))
        .shortcut(QKeyCombination(Qt::Key_F12))
        .runsOnPage(this, &FileCommands::saveAs);
    commands.declare("close")
        .caption(QT_TRANSLATE_NOOP("Commands", "Chiudi documento"))
        .shortcut(Qt::CTRL | Qt::Key_W)
        .runsOnPage(this, &FileCommands::closeDocument);
}

bool FileCommands::refuseWhenFull()
{
    if (!workspace.isFull())
        return false;
    Messages::warning(&window, tr("Troppi documenti già aperti, chiuderne qualcuno e riprovare"));
    return true;
}

void FileCommands::newDocument()
{
    if (refuseWhenFull())
        return;
    workspace.takeNextSlot();
    workspace.tabStrip()->setFocus(Qt::OtherFocusReason);
}

void FileCommands::open()
{
    // Checked before the dialog, so that the user does not choose a file that then has no slot.
    if (refuseWhenFull())
        return;
    if (const auto path = CommonDialog1.askOpenPath(&window))
        openPath(*path);
}

bool FileCommands::openPath(const QString &path)
{
    if (refuseWhenFull())
        return false;
    // Declined needs no message here: the user has either answered the binary question or seen the
    // limit message.
    const Opening opening = openPathUntold(path);
    if (opening.opened == Opened::Unreadable)
        Messages::error(&window, Messages::fileProblem(tr("Impossibile aprire il file"),
                                                       path, opening.reason));
    return opening.opened == Opened::Yes;
}

// A full workspace comes back as Declined too, with its message already shown, so a caller that
// gathers reasons has one to tell only for Unreadable.
FileCommands::Opening FileCommands::openPathUntold(const QString &path)
{
    if (refuseWhenFull())
        return {Opened::Declined, {}};
    const DocumentFile::ReadResult read = DocumentFile::read(path);
    if (!read.content)
        return {Opened::Unreadable, read.reason};
    // The question is put only for content that looks binary. Closing the box without an answer
    // counts as a refusal, as only Yes goes on.
    if (TextCodec::looksBinary(*read.content)
        && Messages::question(&window, tr("Il file sembra binario. Aprirlo comunque?"),
                              QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return {Opened::Declined, {}};
    // The slot is taken last, because the returns above must not leave an empty page behind.
    workspace.takeNextSlot().load(*read.content, path);
    Q_EMIT fileUsed(path);
    return {Opened::Yes, {}};
}

bool FileCommands::openRecovered(const TextCodec::Decoded &content, const QString &path)
{
    if (refuseWhenFull())
        return false;
    // Compared with what its file holds now, if it still has one.
    QByteArray fileText;
    // Without a path, or when the file cannot be read, fileText stays empty and the recovery still
    // goes ahead.
    if (!path.isEmpty())
        if (const DocumentFile::ReadResult read = DocumentFile::read(path); read.content)
            fileText = read.content->utf8;
    workspace.takeNextSlot().restore(content, path, fileText);
    return true;
}

FileCommands::Write FileCommands::writeDocument(Document &page, const QString &path, Copy copy)
{
    // Another program's version of the document's own file is not overwritten unasked.
    if (copy == Copy::OwnFile && path == page.path() && !outside->mayOverwrite(page))
        return Write::NotWritten;
    // Save As leaves the document with its own file, so it asks the page to keep its encoding.
    // Both write attempts below must get the same choice.
    const auto keep = copy == Copy::Elsewhere ? DocumentEditor::KeepEncoding::Yes
                                              : DocumentEditor::KeepEncoding::No;
    // The first attempt names no encoding. UTF-8 is forced only after the user agrees to it.
    DocumentEditor::SaveOutcome outcome = page.write(path, std::nullopt, keep);
    if (outcome.status == DocumentEditor::SaveStatus::Unencodable) {
        const auto answer = Messages::question(
            &window,
            tr("Il documento contiene caratteri che la codifica del file "
               "(Windows-1252) non può rappresentare.\nSalvarlo in UTF-8?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return Write::NotWritten;
        // The second outcome replaces the first, so the failure check below covers both attempts.
        outcome = page.write(path, TextCodec::Encoding::Utf8, keep);
    }
    if (outcome.status == DocumentEditor::SaveStatus::Failed) {
        Messages::error(&window, Messages::fileProblem(tr("Impossibile salvare il file"),
                                                       path, outcome.reason));
        return Write::NotWritten;
    }
    Q_EMIT fileUsed(path);
    return Write::Written;
}

void FileCommands::save(Document &page)
{
    if (!page.hasFile()) {
        saveNewDocument(page);
        return;
    }
    // Only a written file may mark the page as saved. After a refusal or an error it must still
    // count as changed, or closing it would drop the text without a question.
    if (writeDocument(page, page.path()) == Write::Written)
        page.saved(page.path());
}

bool FileCommands::saveNewDocument(Document &page)
{
    const auto path = CommonDialog1.askSavePath(&window);
    if (!path || writeDocument(page, *path) != Write::Written)
        return false;
    // The document is stored there now: unchanged, captioned and recorded with that path.
    page.saved(*path);
    return true;
}

void FileCommands::saveAs(Document &page)
{
    const auto path = CommonDialog1.askSavePath(&window);
    // page.saved is not called here: the document keeps its own path, and unsaved changes in it
    // are still offered for saving when it closes.
    if (path && writeDocument(page, *path, Copy::Elsewhere) == Write::Written)
        Q_EMIT savedAs(*path);
}

// Meant for a changed page, since it asks without checking. Saved and NotSaved let the caller go
// on; NoPathChosen and CalledOff stop it.
FileCommands::Answer FileCommands::offerToSave(Document &page)
{
    const auto answer = Messages::question(
        &window, tr("Il documento %1 è stato modificato, si desidera salvarlo ?").arg(page.caption()),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return Answer::NotSaved;
    if (answer != QMessageBox::Yes)
        return Answer::CalledOff;   // Cancel, or the box closed without an answer
    QString path = page.path();
    if (!page.hasFile()) {
        const auto chosen = CommonDialog1.askSavePath(&window);
        if (!chosen)
            return Answer::NoPathChosen;
        path = *chosen;
    }
    // A failed save calls the rest off, so that this text is never lost.
    if (writeDocument(page, path) != Write::Written)
        return Answer::CalledOff;
    // For a new document this also makes the chosen path its file.
    page.saved(path);
    return Answer::Saved;
}

// Closes nothing itself. Pages saved before the user calls the walk off stay saved, and a page
// answered with No stays open and changed.
bool FileCommands::saveWalk()
{
    const int tabCount = workspace.tabStrip()->count();
    for (int i = 1; i <= tabCount; ++i) {
        if (!workspace.document(i).isChanged())
            continue;
        // A new document whose save dialog was cancelled stops the walk like "Annulla": the
        // program keeps running with the text.
        const Answer answer = offerToSave(workspace.document(i));
        if (answer == Answer::CalledOff || answer == Answer::NoPathChosen)
            return false;
    }
    return true;
}

bool FileCommands::closeDocument(Document &page)
{
    if (page.isChanged()) {
        const Answer answer = offerToSave(page);
        // Cancel, a cancelled save dialog and a failed save all leave the document open.
        if (answer != Answer::Saved && answer != Answer::NotSaved)
            return false;
    }
    // The slot is looked up after the questions, just before it is needed, rather than kept from
    // before them.
    workspace.closeSlot(workspace.slotOf(page));
    return true;
}
