#pragma once

#include "documentform.h"
#include "filestamp.h"
#include "savedcopy.h"
#include "textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DocumentEditor;
class DocumentJournal;
class JournalKeeper;

// One open page: its editor, its file, the text last loaded from or saved to that file (the
// saved copy) and the change test against it, what its file looked like then, and its recovery
// journal.
//
// It is the one place that knows where the saved text lies: a copy of its own (compressed in
// pieces once it is large), the editor's own text while the editor is at its save point, or
// kept by the editor as its changes overwrite it. A key typed goes from the editor to here,
// where the saved copy is taken before the first change and the journal records the edit, and
// nowhere else.
class Document : public QObject
{
    Q_OBJECT
public:
    // editor: the page's editor while it is open, emptied here; the page has no file and is
    // unchanged. journals: where its recovery journal goes; without them, or while they have
    // no folder, it keeps none.
    Document(DocumentEditor &editor, JournalKeeper *journals, QObject *parent = nullptr);
    ~Document() override;   // its journal goes; the editor stays as it is

    DocumentEditor &editor() const { return editor_; }

    // The page's file, empty while it has none.
    QString path() const;
    bool hasFile() const { return !path().isEmpty(); }
    // What its tab says: the path, or "Nuovo documento" for a page without a file.
    QString caption() const;

    // Shows text just read from path: the page is that file's, unchanged.
    void load(const TextCodec::Decoded &content, const QString &path);
    // Shows a recovered text of the page of path (empty for none), whose file holds fileText
    // now, in fileEncoding if it could be read: the page differs from it.
    void restore(const TextCodec::Decoded &content, const QString &path, const QByteArray &fileText,
                 std::optional<TextCodec::Encoding> fileEncoding = std::nullopt);
    // Empty again, without a file and without history, as a new page.
    void clear();

    // The encoding the page is to be written in from its next save on. A page with a file
    // differs from it while the encoding is not the file's.
    void setEncoding(TextCodec::Encoding encoding);
    // Whether the user chose the encoding (here, or by reading the file again in it), rather
    // than the program finding it in the file.
    bool isEncodingChosen() const { return encodingChosen; }
    // The encoding of the file as last read or written.
    TextCodec::Encoding fileEncoding() const { return fileEncoding_; }
    // Every line break of the text made one of this style, as one edit to undo; new line
    // breaks take it too.
    void setLineBreak(TextCodec::LineBreak lineBreak);

    // Writes the text to path as DocumentEditor::saveFile does; the page stays as it was.
    DocumentForm::SaveOutcome write(const QString &path, std::optional<TextCodec::Encoding> encoding = std::nullopt,
                                    DocumentForm::KeepEncoding keep = DocumentForm::KeepEncoding::No);
    // The text was written to path as the page's own file: it is the saved text now, and path
    // the page's file.
    void saved(const QString &path);

    // The change test: whether the text differs from the saved copy, compared exactly (at the
    // save point nothing needs comparing; otherwise only the stretch the changes reached).
    bool isChanged() const;
    // The same, as far as it can be told without waiting for a page being loaded: a page
    // typed into while it loads counts as changed. Never reads more than the change test.
    bool isChangedNow() const;

    // The saved text; compared where it lies, without putting it together.
    QByteArray savedText() const;
    bool savedTextEquals(QByteArrayView bytes) const;
    // Whether the saved text holds bytes from offset on.
    bool savedTextHolds(qsizetype offset, QByteArrayView bytes) const;
    qsizetype savedTextSize() const;
    const SavedCopy &savedCopy() const { return saved_; }

    // Where a recovery journal that starts from the saved text can take it from, without a copy
    // of it on this thread.
    enum class SavedSource {
        Shared,     // text() gives it, on any thread
        InPieces,   // the editor keeps it: savedTextPiece(), a piece at a time between changes
        None,       // nowhere apart from the editor's text
    };
    struct SharedText
    {
        SavedSource source = SavedSource::None;
        std::function<QByteArray()> text;
    };
    SharedText sharedSavedText() const;
    // count bytes of the saved text from offset from; empty once the editor no longer keeps it.
    QByteArray savedTextPiece(qsizetype from, qsizetype count) const;
    // The hash of a long saved text read from the file (JournalFormat::textHash()), worked out
    // on a pooled thread as soon as it is read, for the journal that names the file: gives it on
    // any thread, waiting for it if need be. Empty when there is none.
    std::function<quint32()> savedTextHash() const;
    static constexpr qsizetype hashedAheadFrom = 1024 * 1024;

    // The file as the page last read or wrote it; the watch on other programs' changes keeps
    // what it has told the user in it.
    FileStamp &stamp() { return stamp_; }
    const FileStamp &stamp() const { return stamp_; }
    // Another program changed the file, which now holds fileText, and the page keeps its own
    // text: it differs from its file, is not asked about again until the file changes once
    // more, and writing over the file asks first.
    void keepOwnText(const QByteArray &fileText);
    // The file is gone: the page's text is nowhere else now.
    void fileGone();

    // The page's recovery journal, or an empty string while it has none.
    QString journalPath() const;
    DocumentJournal *journal() const { return journal_.get(); }

Q_SIGNALS:
    // The page has another file: its caption changed with it.
    void pathChanged();
    // The encoding or the line-break style the page is to be written with changed.
    void formChanged();
    // The change test's answer changed: shown on the page's tab.
    void changedChanged(bool changed);
    // The saved text was set: the page was loaded, saved or found different from its file.
    void savedChanged();

private:
    // The editor's text, of size bytes, is the saved text now: a small one is copied, a large
    // one stays the editor's until it first changes.
    void setSaved(const QByteArray *text, qsizetype size);
    // The saved text is text, from which the editor's differs.
    void setDiffering(const QByteArray &text);
    void renewStamp();
    bool holdInEditor(qsizetype size);
    void takeSavedCopy();
    void compactInBackground();
    void noteSavePoint();
    void queueLook();
    void look();
    void setShownChanged(bool changed);

    DocumentEditor &editor_;
    SavedCopy saved_;
    bool compacting = false;
    FileStamp stamp_;
    QFuture<quint32> savedHash;
    std::unique_ptr<DocumentJournal> journal_;
    TextCodec::Encoding fileEncoding_ = TextCodec::Encoding::Utf8;
    bool encodingChosen = false;
    bool encodingDiffers() const;
    bool textDiffers() const;
    bool shownChanged = false;
    bool lookQueued = false;
    // The change test's last answer, for the text of that revision.
    mutable std::optional<std::pair<quint64, bool>> lastAnswer;
};
