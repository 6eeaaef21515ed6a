#include "recoveryoffer.h"

#include "documentfile.h"
#include "journalfolder.h"
#include "messages.h"
#include "programinfo.h"
#include "recoverydialog.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <memory>
#include <optional>
#include <vector>

namespace {

struct Found
{
    JournalFolder *folder;
    QString path;
    JournalFormat::Replayed replayed;
    QString note;   // what became of the file the journal names, when it is no longer as it was
};

// How the file a journal names stands now, and the text its edits start from: the file's, while
// it holds that text still, else the one kept beside the journal.
struct NamedFile
{
    enum class State { AsItWas, Changed, Gone } state = State::AsItWas;
};

JournalFormat::FileText fileTextFor(const JournalFolder &folder, const QString &journal, NamedFile &named)
{
    return [&folder, journal, &named](const JournalFormat::Document &document,
                                      const JournalFormat::FileRef &file) -> std::optional<QByteArray> {
        // The page may have read its file in an encoding chosen by the user, not the one its
        // bytes suggest: the encoding the journal names comes first.
        const auto textOf = [&document, &file](const QByteArray &bytes) -> std::optional<QByteArray> {
            for (const bool asNamed : {true, false}) {
                const std::optional<TextCodec::Decoded> decoded =
                    asNamed ? TextCodec::decodeAs(bytes, document.encoding) : std::optional(TextCodec::decode(bytes));
                if (decoded && JournalFormat::textHash(decoded->utf8) == file.hash)
                    return decoded->utf8;
            }
            return std::nullopt;
        };
        // A file of another size than the one named has changed: it is not even read.
        RegularFile now(document.path);
        if (now.isOpen() && now.size() == file.size) {
            if (const std::optional<QByteArray> bytes = now.readAll()) {
                if (std::optional<QByteArray> text = textOf(*bytes)) {
                    named.state = NamedFile::State::AsItWas;
                    return text;
                }
            }
        }
        const std::optional<QByteArray> kept = folder.readOriginal(journal);
        if (!kept)
            return std::nullopt;
        if (std::optional<QByteArray> text = textOf(*kept)) {
            named.state = QFileInfo::exists(document.path) ? NamedFile::State::Changed : NamedFile::State::Gone;
            return text;
        }
        return std::nullopt;
    };
}

QString noteFor(NamedFile::State state)
{
    switch (state) {
    case NamedFile::State::Changed:
        return QCoreApplication::translate("RecoveryOffer",
                                           "Il file è stato cambiato dopo l'interruzione: si recupera il documento "
                                           "com'era, con le modifiche non salvate.");
    case NamedFile::State::Gone:
        return QCoreApplication::translate("RecoveryOffer",
                                           "Il file non esiste più: si recupera il documento com'era, con le "
                                           "modifiche non salvate.");
    case NamedFile::State::AsItWas:
        break;
    }
    return {};
}

// A whole journal whose text and encoding are its document's file's as the file stands now
// (empty, for a document without a file) holds nothing to recover: its page was typed back to its saved text
// before the program ended.
bool holdsNothingNew(const JournalFormat::Replayed &replayed)
{
    if (!replayed.complete)
        return false;   // what followed is lost: the user decides
    if (replayed.document.path.isEmpty())
        return replayed.text.isEmpty();
    const DocumentFile::ReadResult read = DocumentFile::read(replayed.document.path);
    // A page given another encoding holds something new, its text unchanged.
    return read.content && read.content->utf8 == replayed.text && read.content->encoding == replayed.document.encoding;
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

int offer(const Restore &restore, QWidget *parent)
{
    std::vector<std::unique_ptr<JournalFolder>> folders = JournalFolder::takeAbandoned();
    std::vector<Found> found;
    QStringList unreadable;   // where each journal that cannot be read now is
    for (const auto &folder : folders) {
        for (const QString &path : folder->journals()) {
            const std::optional<QByteArray> bytes = folder->read(path);
            NamedFile named;
            if (auto replayed = bytes ? JournalFormat::replay(*bytes, fileTextFor(*folder, path, named)) : std::nullopt) {
                if (named.state == NamedFile::State::AsItWas && holdsNothingNew(*replayed))
                    folder->removeJournal(path);
                else
                    found.push_back({folder.get(), path, std::move(*replayed), noteFor(named.state)});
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
        const QString untitled = QCoreApplication::translate("Quillora", Quillora::untitledCaption.data());
        for (const Found &f : found)
            entries << RecoveryDialog::Entry{f.replayed.document.path.isEmpty() ? untitled : f.replayed.document.path,
                                             f.replayed.lastEdit, f.replayed.text.size(), f.replayed.complete,
                                             f.note};
        RecoveryDialog dialog(entries, parent);
        QObject::connect(&dialog, &RecoveryDialog::recoverRequested, &dialog, [&](int index) {
            if (!restore(found[size_t(index)].replayed)) {
                dialog.settle(index, false);
                return;
            }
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
