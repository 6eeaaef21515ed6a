#include "filecommands.h"

#include "documenteditor.h"
#include "documentfile.h"
#include "messages.h"
#include "workspace.h"

#include <QTabBar>

FileCommands::FileCommands(Workspace &workspace, QWidget &window)
    : QObject(&window), workspace(workspace), window(window)
{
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
    const DocumentFile::ReadResult read = DocumentFile::read(path);
    if (!read.content) {
        Messages::error(&window, Messages::fileProblem(QStringLiteral("Impossibile aprire il file"),
                                                       path, read.reason));
        return false;
    }
    if (TextCodec::looksBinary(*read.content)
        && Messages::question(&window, QStringLiteral("Il file sembra binario. Aprirlo comunque?"),
                              QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return false;
    const int n = workspace.takeNextSlot();
    DocumentEditor *editor = workspace.codice(n);
    editor->load(*read.content, path);
    workspace.setSavedCopy(n, read.content->utf8);
    workspace.setCaption(n, editor->fileName());
    Q_EMIT fileUsed(path);
    return true;
}

FileCommands::Write FileCommands::writeDocument(int slot, const QString &path, Copy copy)
{
    DocumentEditor *editor = workspace.codice(slot);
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

bool FileCommands::saveWalk()
{
    const int tabCount = workspace.tabStrip()->count();
    for (int i = 1; i <= tabCount; ++i) {
        if (!workspace.isChanged(i))
            continue;
        const QString caption = workspace.caption(i);
        const auto answer = Messages::question(
            &window, u"Il documento " + caption + u" è stato modificato, si desidera salvarlo ?",
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::No)
            continue;
        if (answer != QMessageBox::Yes)
            return false;   // Cancel, or the box closed without an answer
        QString path = caption;
        if (caption == Workspace::newDocumentCaption) {
            const auto chosen = CommonDialog1.askSavePath(&window);
            if (!chosen)
                return false;   // given up like "Annulla": the program keeps the text
            path = *chosen;
        }
        // A failed save stops the walk, so the program never ends with this text lost.
        if (writeDocument(i, path) != Write::Written)
            return false;
        if (caption == Workspace::newDocumentCaption)
            adoptPath(i, path);
        else
            workspace.refreshSavedCopy(i);
    }
    return true;
}
