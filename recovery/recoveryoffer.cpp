#include "recoveryoffer.h"

#include "documenteditor.h"
#include "documentfile.h"
#include "filecommands.h"
#include "journalfolder.h"
#include "journalformat.h"
#include "messages.h"
#include "recoverydialog.h"
#include "workspace.h"

#include <QCoreApplication>
#include <QDir>

#include <memory>
#include <optional>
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

QString unreadableMessage(const QStringList &paths)
{
    QStringList shown;
    for (const QString &path : paths)
        shown << QDir::toNativeSeparators(path);
    const QString kept = shown.join(u'\n');
    return paths.size() == 1
        ? QCoreApplication::translate("RecoveryOffer",
                                      "Impossibile leggere un file di recupero di un documento non salvato: "
                                      "non contiene un testo da recuperare. Il file si trova in:\n%1")
              .arg(kept)
        : QCoreApplication::translate("RecoveryOffer",
                                      "Impossibile leggere %1 file di recupero di documenti non salvati: non "
                                      "contengono un testo da recuperare. I file si trovano in:\n%2")
              .arg(paths.size())
              .arg(kept);
}

} // namespace

namespace RecoveryOffer {

int offer(Workspace &workspace, FileCommands &files, QWidget *parent)
{
    std::vector<std::unique_ptr<JournalFolder>> folders = JournalFolder::takeAbandoned();
    std::vector<Found> found;
    QStringList unreadable;   // where each journal that cannot be read now is
    for (const auto &folder : folders) {
        for (const QString &path : folder->journals()) {
            const std::optional<QByteArray> bytes = folder->read(path);
            if (auto replayed = bytes ? JournalFormat::replay(*bytes) : std::nullopt) {
                found.push_back({folder.get(), path, std::move(*replayed)});
            } else {
                // Not even its text can be read, but it may still hold something of the
                // user's: it goes aside, out of the way of the next starts.
                const QString kept = folder->putAside(path);
                unreadable << (kept.isEmpty() ? path : kept);
            }
        }
    }
    if (!unreadable.isEmpty())
        Messages::warning(parent, unreadableMessage(unreadable));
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
