#include "document.h"

#include "documenteditor.h"
#include "documentjournal.h"
#include "journalformat.h"
#include "journalkeeper.h"
#include "programinfo.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

Document::Document(DocumentEditor &editor, JournalKeeper *journals, QObject *parent)
    : QObject(parent), editor_(editor)
{
    // A new page is empty and unchanged until something is typed into it.
    editor_.setText(QString());
    editor_.setSavePoint();
    connect(&editor_, &DocumentEditor::aboutToChange, this, &Document::takeSavedCopy);
    connect(&editor_, &DocumentEditor::savePointChanged, this, &Document::noteSavePoint);
    connect(&editor_, &DocumentEditor::storedTextLetGo, this, [this](const QByteArray &text) {
        saved_ = SavedCopy(text);
        lastAnswer.reset();
        compactInBackground();
    });
    // After an edit group: whether the text is the saved one again, which only comparing tells
    // (a letter typed and deleted again).
    connect(&editor_, &DocumentEditor::edited, this, &Document::queueLook);
    connect(&editor_, &DocumentEditor::replaced, this, &Document::queueLook);
    if (journals && journals->isEnabled())
        journal_ = std::make_unique<DocumentJournal>(*this, *journals);
}

Document::~Document() = default;

QString Document::path() const
{
    // The editor's form keeps the file with its encoding and line breaks; only the page sets it.
    return editor_.fileName();
}

QString Document::caption() const
{
    return hasFile() ? path() : QCoreApplication::translate("Quillora", Quillora::untitledCaption.data());
}

void Document::load(const TextCodec::Decoded &content, const QString &path)
{
    const QString before = this->path();
    fileEncoding_ = content.encoding;
    encodingChosen = false;
    editor_.load(content, path);
    setSaved(&content.utf8, content.utf8.size());
    // The bytes as read, shared: the journal's first key then costs nothing per byte.
    if (hasFile() && content.utf8.size() >= hashedAheadFrom)
        savedHash = QtConcurrent::run([bytes = content.utf8] { return JournalFormat::textHash(bytes); });
    if (path != before)
        Q_EMIT pathChanged();
}

std::function<quint32()> Document::savedTextHash() const
{
    if (!savedHash.isValid())
        return {};
    return [hash = savedHash]() mutable { return hash.result(); };
}

void Document::restore(const TextCodec::Decoded &content, const QString &path, const QByteArray &fileText,
                       std::optional<TextCodec::Encoding> fileEncoding)
{
    const QString before = this->path();
    // Recovered as it was kept: the encoding was the page's, chosen or found.
    fileEncoding_ = fileEncoding.value_or(content.encoding);
    encodingChosen = true;
    editor_.load(content, path);
    renewStamp();
    setDiffering(fileText);
    if (path != before)
        Q_EMIT pathChanged();
}

void Document::clear()
{
    load(TextCodec::Decoded{}, QString());
}

DocumentForm::SaveOutcome Document::write(const QString &path, std::optional<TextCodec::Encoding> encoding,
                                          DocumentForm::KeepEncoding keep)
{
    return editor_.saveFile(path, encoding, keep);
}

void Document::saved(const QString &path)
{
    const bool moved = path != this->path();
    fileEncoding_ = editor_.encoding();
    editor_.setFileName(path);
    setSaved(nullptr, editor_.utf8().size());
    if (moved)
        Q_EMIT pathChanged();
}

void Document::setSaved(const QByteArray *text, qsizetype size)
{
    lastAnswer.reset();
    savedHash = QFuture<quint32>();
    if (!holdInEditor(size))
        saved_ = SavedCopy(text ? *text : editor_.utf8().toByteArray());
    renewStamp();
    setShownChanged(false);
    Q_EMIT savedChanged();
}

void Document::setDiffering(const QByteArray &text)
{
    lastAnswer.reset();
    savedHash = QFuture<quint32>();
    saved_ = SavedCopy(text);
    editor_.forgetSavePoint();
    compactInBackground();
    setShownChanged(true);
    Q_EMIT savedChanged();
}

void Document::renewStamp()
{
    const bool told = stamp_.path == path() && stamp_.unreadableTold;
    stamp_ = hasFile() ? FileStamp::of(path()) : FileStamp{};
    // A file still unreadable after a save is not told again.
    stamp_.unreadableTold = told && hasFile();
}

void Document::keepOwnText(const QByteArray &fileText)
{
    renewStamp();
    stamp_.foreign = true;
    setDiffering(fileText);
}

void Document::fileGone()
{
    if (isChanged())
        return;
    renewStamp();
    setDiffering(QByteArray());
}

bool Document::holdInEditor(qsizetype size)
{
    editor_.setSavePoint();
    if (size < SavedCopy::compactFrom)
        return false;
    saved_ = SavedCopy::heldByEditor(size);
    editor_.keepStoredText();
    editor_.reportFirstChange();
    return true;
}

void Document::takeSavedCopy()
{
    // The editor is still at its save point: its text is the saved one.
    if (!saved_.isEditorsTextAtSavePoint())
        return;
    if (editor_.keepsStoredText()) {
        saved_ = SavedCopy::keptByEditor(saved_.size());
        return;
    }
    saved_ = SavedCopy(editor_.utf8().toByteArray());
    compactInBackground();
}

void Document::compactInBackground()
{
    // The pieces are compressed on worker threads from a shared, unchanging text; they are
    // taken only if that text is still the copy waiting for them.
    if (!saved_.needsCompacting() || compacting)
        return;
    const QByteArray plain = saved_.plainText();
    QList<qsizetype> offsets;
    for (qsizetype offset = 0; offset < plain.size(); offset += SavedCopy::pieceSize)
        offsets << offset;
    auto *watcher = new QFutureWatcher<QByteArray>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, plain] {
        const QList<QByteArray> pieces = watcher->future().results();
        saved_.adoptPieces(plain, std::vector<QByteArray>(pieces.cbegin(), pieces.cend()));
        watcher->deleteLater();
        compacting = false;
        compactInBackground();   // a copy taken meanwhile
    });
    compacting = true;
    watcher->setFuture(QtConcurrent::mapped(offsets, [plain](qsizetype offset) {
        return SavedCopy::compressed(plain, offset);
    }));
}

QByteArray Document::savedText() const
{
    if (saved_.isKeptByEditor())
        return editor_.storedText();
    return saved_.isEditorsTextAtSavePoint() ? editor_.utf8().toByteArray() : saved_.copiedText();
}

bool Document::savedTextEquals(QByteArrayView bytes) const
{
    return bytes.size() == savedTextSize() && savedTextHolds(0, bytes);
}

bool Document::savedTextHolds(qsizetype offset, QByteArrayView bytes) const
{
    if (saved_.isKeptByEditor())
        return editor_.storedTextHolds(offset, bytes);
    if (saved_.isEditorsTextAtSavePoint()) {
        const QByteArrayView text = editor_.utf8();
        return offset >= 0 && bytes.size() <= text.size() - offset && text.sliced(offset, bytes.size()) == bytes;
    }
    return saved_.holds(offset, bytes);
}

qsizetype Document::savedTextSize() const
{
    return saved_.isEditorsTextAtSavePoint() ? editor_.utf8().size() : saved_.size();
}

Document::SharedText Document::sharedSavedText() const
{
    if (saved_.isKeptByEditor()) {
        // While the text is still being loaded, it is the load's, shared.
        const QByteArray beingLoaded = editor_.storedTextBeingLoaded();
        if (!beingLoaded.isNull())
            return {SavedSource::Shared, [beingLoaded] { return beingLoaded; }};
        if (editor_.keepsStoredText())
            return {SavedSource::InPieces, {}};
        return {};
    }
    if (saved_.isEditorsTextAtSavePoint())
        return {};
    // The copy's bytes are shared, and unpacked if need be where the text is wanted.
    return {SavedSource::Shared, [copy = saved_] { return copy.copiedText(); }};
}

QByteArray Document::savedTextPiece(qsizetype from, qsizetype count) const
{
    if (!saved_.isKeptByEditor() || !editor_.keepsStoredText())
        return {};
    return editor_.storedTextPiece(from, count);
}

void Document::setEncoding(TextCodec::Encoding encoding)
{
    encodingChosen = true;
    if (encoding == editor_.encoding())
        return;
    editor_.setEncoding(encoding);
    Q_EMIT formChanged();
    setShownChanged(isChangedNow());
}

void Document::setLineBreak(TextCodec::LineBreak lineBreak)
{
    const TextCodec::LineBreak before = editor_.lineBreak();
    // The edits of the conversion reach the journal and the change test on their own way.
    editor_.setLineBreak(lineBreak);
    if (lineBreak != before)
        Q_EMIT formChanged();
}

bool Document::encodingDiffers() const
{
    return hasFile() && editor_.encoding() != fileEncoding_;
}

bool Document::isChanged() const
{
    return encodingDiffers() || textDiffers();
}

bool Document::textDiffers() const
{
    // At the save point the text is the saved one; otherwise compare, since an edit may have
    // been undone by hand.
    if (editor_.isAtSavePoint())
        return false;
    const quint64 revision = editor_.revision();
    if (lastAnswer && lastAnswer->first == revision)
        return lastAnswer->second;
    bool changed;
    if (!editor_.isLoading() && editor_.byteCount() != saved_.size() && !saved_.isEditorsTextAtSavePoint()) {
        changed = true;   // a text of another length, told without reading it
    } else if (saved_.isKeptByEditor()) {
        changed = !editor_.matchesStoredText();
    } else if (const qsizetype size = editor_.byteCount(); !editor_.isLoading() && size == saved_.size()) {
        // Of a text as long as the saved one, only what lies between the untouched start and
        // end is compared, read where it lies.
        const DocumentEditor::Untouched untouched = editor_.untouchedSinceSavePoint();
        const qsizetype from = std::min(untouched.head, size);
        const qsizetype to = std::max(from, size - std::min(untouched.tail, size));
        changed = !saved_.holds(from, editor_.utf8Between(from, to));
    } else {
        const QByteArrayView text = editor_.utf8();
        const DocumentEditor::Untouched untouched = editor_.untouchedSinceSavePoint();
        changed = !saved_.matches(text, untouched.head, untouched.tail);
    }
    lastAnswer = {editor_.revision(), changed};
    return changed;
}

bool Document::isChangedNow() const
{
    if (encodingDiffers())
        return true;
    if (editor_.isAtSavePoint())
        return false;
    return editor_.isLoading() || textDiffers();
}

void Document::noteSavePoint()
{
    // Told while the editor changes: the change is read once it is done.
    if (editor_.isAtSavePoint()) {
        setShownChanged(encodingDiffers());
    } else {
        setShownChanged(true);
        queueLook();
    }
}


void Document::queueLook()
{
    if (lookQueued)
        return;
    lookQueued = true;
    QTimer::singleShot(0, this, &Document::look);
}

void Document::look()
{
    lookQueued = false;
    setShownChanged(isChangedNow());
}

void Document::setShownChanged(bool changed)
{
    if (changed == shownChanged)
        return;
    shownChanged = changed;
    Q_EMIT changedChanged(changed);
}

QString Document::journalPath() const
{
    return journal_ ? journal_->path() : QString();
}
