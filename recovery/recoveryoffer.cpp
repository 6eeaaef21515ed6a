#include "recoveryoffer.h"

#include "documenteditor.h"
#include "documentfile.h"
#include "filecommands.h"
#include "journalfolder.h"
#include "journalformat.h"
#include "recoverydialog.h"
#include "workspace.h"

#include <memory>
#include <vector>

namespace {

struct Found
{
    JournalFolder *folder;
    QString path;
    JournalFormat::Replayed replayed;
};

void restore(Workspace &workspace, const JournalFormat::Replayed &replayed)
{
    const int slot = workspace.takeNextSlot();
    DocumentEditor *editor = workspace.codice(slot);
    const QString &path = replayed.document.path;
    editor->load({replayed.text, replayed.document.encoding, replayed.document.lineBreak}, path);
    workspace.setCaption(slot, path.isEmpty() ? QString(Workspace::newDocumentCaption) : path);
    // Compared with what its file holds now, if it still has one.
    QByteArray stored;
    if (!path.isEmpty())
        if (const DocumentFile::ReadResult read = DocumentFile::read(path); read.content)
            stored = read.content->utf8;
    workspace.setDifferingSavedCopy(slot, stored);
}

} // namespace

namespace RecoveryOffer {

int offer(Workspace &workspace, FileCommands &files, QWidget *parent)
{
    std::vector<std::unique_ptr<JournalFolder>> folders = JournalFolder::takeAbandoned();
    std::vector<Found> found;
    for (const auto &folder : folders) {
        for (const QString &path : folder->journals()) {
            if (auto replayed = JournalFormat::replay(folder->read(path).value_or(QByteArray())))
                found.push_back({folder.get(), path, std::move(*replayed)});
            else
                folder->removeJournal(path);   // not even its text could be read: nothing to give back
        }
    }
    int recovered = 0;
    if (!found.empty()) {
        QList<RecoveryDialog::Entry> entries;
        for (const Found &f : found)
            entries << RecoveryDialog::Entry{f.replayed.document.path.isEmpty() ? QString(Workspace::newDocumentCaption)
                                                                                : f.replayed.document.path,
                                             f.replayed.lastEdit, f.replayed.text.size(), f.replayed.complete};
        RecoveryDialog dialog(entries, parent);
        QObject::connect(&dialog, &RecoveryDialog::recoverRequested, &dialog, [&](int index) {
            if (files.refuseWhenFull()) {
                dialog.settle(index, false);
                return;
            }
            restore(workspace, found[size_t(index)].replayed);
            found[size_t(index)].folder->removeJournal(found[size_t(index)].path);
            ++recovered;
            dialog.settle(index, true);
        });
        QObject::connect(&dialog, &RecoveryDialog::discardRequested, &dialog, [&](int index) {
            found[size_t(index)].folder->removeJournal(found[size_t(index)].path);
            dialog.settle(index, true);
        });
        dialog.exec();
    }
    // A folder with a journal left unanswered stays for the next start.
    for (const auto &folder : folders)
        if (folder->journals().isEmpty())
            folder->remove();
    return recovered;
}

} // namespace RecoveryOffer
