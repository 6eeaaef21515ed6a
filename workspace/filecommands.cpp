#include "filecommands.h"

#include "documenteditor.h"
#include "documentfile.h"
#include "messages.h"
#include "outsidechanges.h"
#include "workspace.h"

#include <QTabBar>

FileCommands::FileCommands(Workspace &workspace, QWidget &window)
    : QObject(&window), workspace(workspace), window(window), outside(new OutsideChanges(workspace, window))
{
    connect(&workspace, &Workspace::closeRequested, this, &FileCommands::closeDocument);
}

bool FileCommands::refuseWhenFull()
{
    if (!workspace.isFull())
        return false;
    Messages::warning(&window, QStringLiteral("Troppi documenti già aperti, chiuderne qualcuno e riprovare"));
    return true;
}

void FileCommands::newDocument()
{
    if (refuseWhenFull())
        return;
    const int n = workspace.takeNextSlot();
    workspace.setCaption(n, Workspace::newDocumentCaption);
    workspace.tabStrip()->setFocus(Qt::OtherFocusReason);
}

void FileCommands::open()
{
    if (refuseWhenFull())
        return;
    if (const auto path = CommonDialog1.askOpenPath(&window))
        openPath(*path);
}

bool FileCommands::openPath(const QString &path)
{
    if (refuseWhenFull())
        return false;
    const Opening opening = openPathUntold(path);
    if (opening.opened == Opened::Unreadable)
        Messages::error(&window, Messages::fileProblem(QStringLiteral("Impossibile aprire il file"),
                                                       path, opening.reason));
    return opening.opened == Opened::Yes;
}

FileCommands::Opening FileCommands::openPathUntold(const QString &path)
{
    if (refuseWhenFull())
        return {Opened::Declined, {}};
    const DocumentFile::ReadResult read = DocumentFile::read(path);
    if (!read.content)
        return {Opened::Unreadable, read.reason};
    if (TextCodec::looksBinary(*read.content)
        && Messages::question(&window, QStringLiteral("Il file sembra binario. Aprirlo comunque?"),
                              QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return {Opened::Declined, {}};
    const int n = workspace.takeNextSlot();
    DocumentEditor *editor = workspace.codice(n);
    editor->load(*read.content, path);
    workspace.setSavedCopy(n, read.content->utf8);
    workspace.setCaption(n, editor->fileName());
    Q_EMIT fileUsed(path);
    return {Opened::Yes, {}};
}

FileCommands::Write FileCommands::writeDocument(int slot, const QString &path, Copy copy)
{
    DocumentEditor *editor = workspace.codice(slot);
    // Another program's version of the document's own file is not overwritten unasked.
    if (copy == Copy::Document && path == editor->fileName() && !outside->mayOverwrite(slot))
        return Write::NotWritten;
    const auto keep = copy == Copy::Elsewhere ? DocumentEditor::KeepEncoding::Yes
                                              : DocumentEditor::KeepEncoding::No;
    DocumentEditor::SaveOutcome outcome = editor->saveFile(path, std::nullopt, keep);
    if (outcome.status == DocumentEditor::SaveStatus::Unencodable) {
        const auto answer = Messages::question(
            &window,
            QStringLiteral("Il documento contiene caratteri che la codifica del file "
                           "(Windows-1252) non può rappresentare.\nSalvarlo in UTF-8?"),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return Write::NotWritten;
        outcome = editor->saveFile(path, TextCodec::Encoding::Utf8, keep);
    }
    if (outcome.status == DocumentEditor::SaveStatus::Failed) {
        Messages::error(&window, Messages::fileProblem(QStringLiteral("Impossibile salvare il file"),
                                                       path, outcome.reason));
        return Write::NotWritten;
    }
    Q_EMIT fileUsed(path);
    return Write::Written;
}

void FileCommands::save()
{
    const int a = workspace.activeDoc();
    const QString c = workspace.caption(a);
    if (c != Workspace::newDocumentCaption) {
        if (writeDocument(a, c) == Write::Written)
            workspace.refreshSavedCopy(a);
        return;
    }
    saveNewDocument(a);
}

bool FileCommands::saveNewDocument(int slot)
{
    const auto path = CommonDialog1.askSavePath(&window);
    if (!path || writeDocument(slot, *path) != Write::Written)
        return false;
    adoptPath(slot, *path);
    return true;
}

void FileCommands::adoptPath(int slot, const QString &path)
{
    // The document is stored there now: unchanged, captioned and recorded with that path.
    workspace.refreshSavedCopy(slot);
    workspace.setCaption(slot, path);
    workspace.codice(slot)->setFileName(path);
}

void FileCommands::saveAs()
{
    const int a = workspace.activeDoc();
    const auto path = CommonDialog1.askSavePath(&window);
    if (path && writeDocument(a, *path, Copy::Elsewhere) == Write::Written)
        Q_EMIT savedAs(*path);
}

FileCommands::Answer FileCommands::offerToSave(int slot)
{
    const QString caption = workspace.caption(slot);
    const auto answer = Messages::question(
        &window, u"Il documento " + caption + u" è stato modificato, si desidera salvarlo ?",
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return Answer::NotSaved;
    if (answer != QMessageBox::Yes)
        return Answer::CalledOff;   // Cancel, or the box closed without an answer
    QString path = caption;
    if (caption == Workspace::newDocumentCaption) {
        const auto chosen = CommonDialog1.askSavePath(&window);
        if (!chosen)
            return Answer::NoPathChosen;
        path = *chosen;
    }
    // A failed save calls the rest off, so that this text is never lost.
    if (writeDocument(slot, path) != Write::Written)
        return Answer::CalledOff;
    if (caption == Workspace::newDocumentCaption)
        adoptPath(slot, path);
    else
        workspace.refreshSavedCopy(slot);
    return Answer::Saved;
}

bool FileCommands::saveWalk()
{
    const int tabCount = workspace.tabStrip()->count();
    for (int i = 1; i <= tabCount; ++i) {
        if (!workspace.isChanged(i))
            continue;
        // A new document whose save dialog was cancelled stops the walk like "Annulla": the
        // program keeps running with the text.
        const Answer answer = offerToSave(i);
        if (answer == Answer::CalledOff || answer == Answer::NoPathChosen)
            return false;
    }
    return true;
}

bool FileCommands::closeDocument(int slot)
{
    if (slot < 1 || slot > workspace.docCount())
        return false;
    if (workspace.isChanged(slot)) {
        const Answer answer = offerToSave(slot);
        if (answer != Answer::Saved && answer != Answer::NotSaved)
            return false;
    }
    workspace.closeSlot(slot);
    return true;
}
