#include "outsidechanges.h"

#include "document.h"
#include "documenteditor.h"
#include "documentfile.h"
#include "messages.h"
#include "regularfile.h"
#include "workspace.h"

#include <QEvent>
#include <QFileInfo>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <utility>

OutsideChanges::OutsideChanges(Workspace &workspace, QWidget &window)
    : QObject(&window), workspace(workspace), window(window), settle(new QTimer(this))
{
    settle->setSingleShot(true);
    settle->setInterval(100);
    connect(settle, &QTimer::timeout, this, [this] {
        // A file replaced by an atomic save is a new file: it is watched afresh.
        watchOpenFiles();
        checkAll(std::exchange(reported, {}));
    });
    connect(&watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString &path) {
        reported.insert(path);
        settle->start();
    });
    // A page's stamp is renewed whenever its saved text is set: its file is watched from then.
    const auto follow = [this](Document &page) {
        connect(&page, &Document::savedChanged, this, &OutsideChanges::watchOpenFiles);
    };
    for (int slot = 1; slot <= workspace.docCount(); ++slot)
        follow(workspace.document(slot));
    connect(&workspace, &Workspace::documentAdded, this, follow);
    connect(&workspace, &Workspace::documentClosed, this, [this] {
        QTimer::singleShot(0, this, &OutsideChanges::watchOpenFiles);
    });
    window.installEventFilter(this);
}

void OutsideChanges::watchOpenFiles()
{
    QSet<QString> wanted;
    for (int slot = 1; slot <= workspace.docCount(); ++slot)
        if (const QString &path = workspace.document(slot).stamp().path; !path.isEmpty() && QFileInfo::exists(path))
            wanted.insert(path);
    const QStringList watched = watcher.files();
    for (const QString &path : watched)
        if (!wanted.contains(path) || !QFileInfo::exists(path))
            watcher.removePath(path);
    for (const QString &path : wanted)
        if (!watcher.files().contains(path))
            watcher.addPath(path);
}

OutsideChanges::Comparison OutsideChanges::compare(const Document &page, const QString &path)
{
    const auto unreadable = [](const QString &reason) { return Comparison{Verdict::Unreadable, reason}; };
    const auto verdict = [](bool same) { return Comparison{same ? Verdict::Saved : Verdict::Different, {}}; };
    RegularFile file(path);
    if (!file.isOpen())
        return unreadable(file.reason());
    if (page.fileEncoding() != TextCodec::Encoding::Utf8) {
        // Decoded first; a file grown past what the editor takes is simply another text.
        if (file.size() > DocumentFile::editableBytes)
            return verdict(false);
        const DocumentFile::ReadResult read = DocumentFile::read(path);
        return read.content ? verdict(page.savedTextEquals(read.content->utf8)) : unreadable(read.reason);
    }
    // A plain UTF-8 document's file holds the saved text byte for byte: it is read a piece at a
    // time and each piece compared where the saved text lies, up to the first difference. Read,
    // not mapped: another program may shorten the file meanwhile, which a mapping of it would
    // not survive; read, the file just ends sooner and so differs.
    const qsizetype size = page.savedTextSize();
    if (file.size() != size)
        return verdict(false);
    QByteArray piece(std::min(size, comparedPiece), Qt::Uninitialized);
    for (qsizetype offset = 0; offset < size;) {
        const qint64 got = file.read(piece.data(), piece.size());
        if (got < 0)
            return unreadable(file.reason());
        if (got == 0 || !page.savedTextHolds(offset, QByteArrayView(piece.constData(), got)))
            return verdict(false);
        offset += got;
    }
    return verdict(true);
}

OutsideChanges::Comparison OutsideChanges::lookAt(Document &page, Look look)
{
    FileStamp &then = page.stamp();
    if (then.path.isEmpty())
        return {Verdict::Saved, {}};
    const FileStamp now = FileStamp::of(then.path);
    if (!now.exists || !then.exists)
        return {now.exists != then.exists ? Verdict::Different : Verdict::Saved, {}};
    // A name more or less for the same file, with its size and time as they were, changes none
    // of its bytes: the recovery journal's link to it, say.
    if (now.looksLike(then) && (look == Look::Quick || now.onlyRenamedSince(then))) {
        then.links = now.links;
        return {Verdict::Saved, {}};
    }
    // The content decides, against the text last read or saved: a file touched or written
    // back unchanged is no change.
    const Comparison comparison = compare(page, then.path);
    if (comparison.verdict == Verdict::Saved) {
        then.size = now.size;
        then.modified = now.modified;
        then.inode = now.inode;
        then.links = now.links;
        then.mode = now.mode;
        then.missingTold = false;
    }
    return comparison;
}

bool OutsideChanges::mayOverwrite(Document &page)
{
    const QString path = page.path();
    const Comparison comparison = lookAt(page, Look::Thorough);
    // A file gone is simply written again; where something else than a file took its place,
    // nothing is asked, since the save refuses to replace it and says why. A file that holds
    // the version the user chose not to load is another program's, whatever it compares with.
    if ((comparison.verdict == Verdict::Saved && !page.stamp().foreign) || !QFileInfo::exists(path)
        || RegularFile::whyNotRegular(path))
        return true;
    // A file that cannot be read may hold another program's version: the user decides, and
    // the text stays here either way.
    const QString question =
        comparison.verdict == Verdict::Unreadable
            ? tr("Il file %1 non si può leggere: non si può sapere se un altro programma lo abbia modificato "
                 "dopo l'apertura.\n\n%2\n\nSalvarlo comunque, sostituendolo?")
                  .arg(path, comparison.reason)
            : tr("Il file %1 è stato modificato da un altro programma dopo l'apertura. Sovrascriverlo?").arg(path);
    return Messages::question(&window, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning)
           == QMessageBox::Yes;
}

void OutsideChanges::checkAll(const QSet<QString> &reportedPaths)
{
    // A question shown here activates the window again when it closes.
    if (checking)
        return;
    checking = true;
    for (int slot = 1; slot <= workspace.docCount(); ++slot) {
        Document &page = workspace.document(slot);
        check(page, reportedPaths.contains(page.path()) ? Look::Thorough : Look::Quick);
    }
    checking = false;
}

void OutsideChanges::check(Document &page, Look look)
{
    if (page.stamp().path.isEmpty())
        return;
    const Comparison comparison = lookAt(page, look);
    FileStamp &stamp = page.stamp();
    if (comparison.verdict != Verdict::Unreadable)
        stamp.unreadableTold = false;
    if (comparison.verdict == Verdict::Saved)
        return;
    if (!QFileInfo::exists(stamp.path)) {
        if (stamp.missingTold)
            return;
        stamp.missingTold = true;
        Messages::warning(&window, tr("Il file %1 è stato cancellato o spostato da un altro programma. "
                                      "«Salva» lo scrive di nuovo.")
                                       .arg(stamp.path));
        // Its text is now nowhere but here.
        page.fileGone();
        return;
    }
    // It may still hold the saved text, or not: said once, and the document stays as it is.
    // Saving it asks first.
    if (comparison.verdict == Verdict::Unreadable) {
        if (stamp.unreadableTold)
            return;
        stamp.unreadableTold = true;
        Messages::warning(&window, tr("Il file %1 non si può più leggere.\n\n%2").arg(stamp.path, comparison.reason));
        return;
    }
    // A changed document keeps its text; saving it will ask before overwriting.
    if (page.isChanged())
        return;
    const auto answer = Messages::question(
        &window, tr("Il file %1 è stato modificato da un altro programma. Ricaricarlo?").arg(stamp.path),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        reload(page);
        return;
    }
    // Kept as it is: the document now differs from its file, and is not asked about again
    // until the file changes once more.
    const DocumentFile::ReadResult read = DocumentFile::read(stamp.path);
    page.keepOwnText(read.content ? read.content->utf8 : QByteArray());
}

void OutsideChanges::reload(Document &page)
{
    DocumentEditor *editor = &page.editor();
    const QString path = page.path();
    const DocumentFile::ReadResult read = DocumentFile::read(path);
    if (!read.content) {
        Messages::error(&window, Messages::fileProblem(tr("Impossibile aprire il file"), path, read.reason));
        return;
    }
    // The caret goes back to the same line.
    const QString before = editor->text();
    const char16_t lineEnd = editor->lineBreak() == TextCodec::LineBreak::Cr ? u'\r' : u'\n';
    const qsizetype line = QStringView(before).left(editor->selStart()).count(lineEnd);
    page.load(*read.content, path);
    const QString after = editor->text();
    const char16_t newLineEnd = editor->lineBreak() == TextCodec::LineBreak::Cr ? u'\r' : u'\n';
    qsizetype offset = 0;
    for (qsizetype n = 0; n < line && offset >= 0; ++n) {
        offset = after.indexOf(newLineEnd, offset);
        if (offset >= 0)
            ++offset;
    }
    editor->setSelStart(int(offset < 0 ? after.size() : offset));
}

bool OutsideChanges::eventFilter(QObject *watched, QEvent *event)
{
    // The check waits for the event loop, so that the window handles its activation before a
    // question can open.
    if (watched == &window && event->type() == QEvent::ActivationChange && window.isActiveWindow())
        QTimer::singleShot(0, this, [this] { checkAll(); });
    return QObject::eventFilter(watched, event);
}
