#pragma once

#include "documentform.h"
#include "documentsearch.h"
#include "snippettarget.h"
#include "storedtext.h"
#include "textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFont>
#include <QKeyCombination>
#include <QList>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class AutoIndent;
class BreakMirror;
class CaretPlace;
class FoldMargin;
class QTimer;
struct HtmlFinding;
class CompletionList;
class SpellUnderline;
class TagAutoClose;
class TagHighlight;
class CutAwareCommands;
class PieceLoader;
class ScintillaView;
class StylingScheduler;
class QWheelEvent;

// One document editor: plain HTML source with syntax highlighting and line numbers, in one
// display font. It holds the text as UTF-8 and remembers the file's encoding and line-break
// style, so that a file read and written back unchanged keeps its bytes. This is the only
// class that talks to the editing component.
class DocumentEditor : public QWidget, public SnippetTarget
{
    Q_OBJECT
public:
    // Selecting this many characters from position 0 selects the whole text: no text the
    // editor can hold (pages open up to 1 GB) has more characters than an int counts.
    static constexpr int selectAllLength = std::numeric_limits<int>::max();

    explicit DocumentEditor(QWidget *parent = nullptr);
    ~DocumentEditor() override;

    // The whole text, with the document's own line breaks (CR LF for new documents).
    QString text() const;
    // Replaces the whole text; the undo history starts afresh.
    void setText(const QString &text);
    // The text as UTF-8, without a copy unless lines are shown cut; valid until the text
    // next changes.
    QByteArrayView utf8() const;
    // Replaces the whole text with UTF-8 bytes, which are taken as they are.
    void setUtf8(QByteArrayView text);
    // The size of utf8(), told without reading the text; of the part loaded so far while the
    // text is still loading.
    qsizetype byteCount() const;
    // The bytes of utf8() from start to end, read where they lie: the rest of the text is not
    // moved about for them (unless lines are shown cut). Valid until the text next changes.
    QByteArrayView utf8Between(qsizetype start, qsizetype end) const;

    QString selText() const;
    void setSelText(const QString &text) override;
    void giveFocus() override;

    // Selection in characters (UTF-16 code units). Setting the start puts the caret there with
    // nothing selected; setting the length selects from the start onwards, clipped at the end.
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);

    QString fontName() const;
    void setFontName(const QString &name);
    double fontSize() const;   // points, fractions kept
    void setFontSize(double points);

    // Reads the file and shows its text; records path as fileName(). Returns the reason, in
    // Italian, when the file cannot be read; then nothing changes.
    std::optional<QString> loadFile(const QString &path);
    // Shows text already read from path. A long text goes in piece by piece from the event
    // loop, so that its first screen shows at once; a key, a click or any call that needs the
    // whole text first puts the rest in.
    void load(const TextCodec::Decoded &content, const QString &path);
    bool isLoading() const;

    using SaveStatus = DocumentForm::SaveStatus;
    using SaveOutcome = DocumentForm::SaveOutcome;
    using KeepEncoding = DocumentForm::KeepEncoding;
    // Writes the whole text to path atomically, in the document's encoding or in the one
    // given (which the document then keeps). Unencodable: the text holds characters the
    // encoding cannot write; nothing was written.
    // A copy written elsewhere (Save As) leaves the document's own encoding as it was.
    SaveOutcome saveFile(const QString &path,
                         std::optional<TextCodec::Encoding> encoding = std::nullopt,
                         KeepEncoding keep = KeepEncoding::No);

    QString fileName() const { return form.fileName(); }
    void setFileName(const QString &path) { form.setFileName(path); }
    TextCodec::Encoding encoding() const { return form.encoding(); }
    TextCodec::LineBreak lineBreak() const { return form.lineBreak(); }
    // The encoding the next save writes the text in.
    void setEncoding(TextCodec::Encoding encoding);
    // Every line break of the text made one of this style, as one step to undo, the caret
    // kept where it is; new line breaks take it too.
    void setLineBreak(TextCodec::LineBreak lineBreak);

    // The save point marks the text that was last stored: while the editor is at it, the text
    // is known to be unchanged without comparing it.
    void setSavePoint();
    bool isAtSavePoint() const;
    // The text is no longer known to be the stored one (the file changed under it).
    void forgetSavePoint();
    // Bytes at the start and at the end of the text that no change has touched since the save
    // point was set, so that a comparison with the stored text may leave them out. Both are
    // the whole length while nothing has changed, and nothing is known (0) while lines are
    // shown cut.
    struct Untouched
    {
        qsizetype head = 0;
        qsizetype tail = 0;
    };
    Untouched untouchedSinceSavePoint() const;
    // From the save point on, the editor keeps the stored text itself: the bytes its changes
    // overwrite, as they do. False when it cannot (lines shown cut); it also stops, handing the
    // stored text over with storedTextLetGo(), when lines come to be shown cut or changes far
    // apart would have it keep many megabytes.
    bool keepStoredText();
    bool keepsStoredText() const;
    bool matchesStoredText() const;
    QByteArray storedText() const;
    // A piece of it, as StoredText::piece(): empty when the stored text is not kept.
    QByteArray storedTextPiece(qsizetype from, qsizetype count) const;
    // While the stored text is still being loaded, the whole of it, its bytes shared with the
    // load: no copy. Null otherwise.
    QByteArray storedTextBeingLoaded() const;
    // Whether the stored text holds bytes from offset on.
    bool storedTextHolds(qsizetype offset, QByteArrayView bytes) const;
    // Asks for aboutToChange() once, just before the text next changes.
    void reportFirstChange();

    // Reports at once an insertion not reported yet (see edited()).
    void reportEdits();

    // Help while writing HTML: the end tag put in after a start tag, the completion list,
    // the marks on the tags of the element under the caret, the spelling of the text on
    // screen. Completion and matching are on at first.
    void setAutoClose(bool on);
    void setCompletion(bool on);
    void setTagMatching(bool on);
    void setSpellCheck(bool on);
    // Checks the spelling of the screen now rather than when the screen has stayed still.
    void checkSpellingNow();

    // Enter keeps the indentation of the line it ends: the same spaces and tabs, as the line
    // holds them. On at first; a line without indentation gives exactly what is typed.
    void setAutoIndent(bool on);
    // Columns from one tab stop to the next, and whether Tab and indenting put in tabs or
    // spaces up to the next stop.
    void setTabWidth(int columns);
    int tabWidth() const;
    void setIndentWithTabs(bool tabs);
    bool indentsWithTabs() const;

    // The view drawn larger or smaller, by points added to the font of every style and of the
    // line numbers: the font the editor reports and the text are left as they are. Also
    // Ctrl++ (Ctrl+=), Ctrl+-, Ctrl+0 and Ctrl with the wheel.
    static constexpr int minZoom = -8;
    static constexpr int maxZoom = 20;
    int zoom() const;
    void setZoom(int points);
    void zoomIn();
    void zoomOut();
    void resetZoom();

    // Long lines go on on the next line of the screen, at a space where they can: display
    // only, the text keeps its own lines, and lines are still counted as the text's. Off at
    // first. Wrapping lays out every line of the page, again whenever the window's width
    // changes, so in a page larger than wrapLimit it waits until the page is smaller.
    static constexpr qsizetype wrapLimit = 1024 * 1024;
    void setWordWrap(bool on);
    bool wordWrap() const { return wrapWanted; }
    bool isWordWrapApplied() const;
    // Why the lines of a page that wants wrapping do not wrap.
    static QString wordWrapHeldBackNote();

    // Elements and comments over several lines fold from a margin beside the line numbers: a
    // click on the mark beside the first line hides the rest, another shows it again. Only
    // the screen changes: saving, copying, cutting and finding take the hidden lines as any
    // others, and a find, a jump or the caret going into them shows them. On at first.
    void setFolding(bool on);
    bool folding() const;
    // Folds the element or comment the caret's line starts or lies in, or shows it again.
    void toggleFold();
    void unfoldAll();

    // The two tags of the element at the caret, as the matching tags are marked: from its start
    // tag the caret goes before its end tag, from its end tag or its content before its start
    // tag (a caret just before a tag counts as on it). Selecting the element selects it from
    // its start tag to its end tag; with an element selected, the one around it. Both look as
    // far as the marks do on each side of the caret, and say whether they found one.
    bool jumpToMatchingTag();
    bool selectElement();

    // Marks in the margin beside the lines of the HTML check's findings; an empty list takes
    // them away.
    void setCheckMarks(const std::vector<HtmlFinding> &findings);

    // Keys the program's menus use: the editor gives up its own bindings of them.
    void reserveShortcuts(std::span<const QKeyCombination> keys);

    // A line too long to be laid out at every key is shown cut into lines of a few kilobytes.
    // The cuts are not part of the text: nothing read from the editor or saved holds them.
    bool hasDisplayBreaks() const;
    static QString displayBreaksNote();

    // Finding, replacing and moving by line work on the document's own bytes and lines, which
    // display cuts never enter. Byte offsets are those of utf8().
    std::pair<qsizetype, qsizetype> selectionBytes() const;
    // Selects the bytes from start to end and brings them into view.
    void selectBytes(qsizetype start, qsizetype end);
    // Replaces each range (in order, none overlapping) with its replacement, all as one step
    // to undo; the caret goes after the last replacement.
    void replaceBytes(std::span<const DocumentSearch::Match> ranges, std::span<const QByteArray> replacements);
    // Changes whenever the text does.
    quint64 revision() const { return revision_; }
    // Lines as in the file, from 1.
    int lineCount() const;
    int caretLine() const;
    // Where the caret is: its line as in the file and its column, both from 1, the column
    // counted in characters, a tab reaching the next tab stop. Nothing while a text shown cut
    // is still being loaded. caretMoved() says when it may have changed.
    struct CaretPosition
    {
        long line = 1;
        qint64 column = 1;
    };
    std::optional<CaretPosition> caretPosition() const;
    void goToLine(int line);

    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();

Q_SIGNALS:
    // What there is to undo or redo may have changed.
    void undoStateChanged();
    // The editor reached its save point or left it.
    void savePointChanged();
    void displayBreaksChanged();
    // The text is about to change for the first time since reportFirstChange(); it is still
    // the text it was then.
    void aboutToChange();
    // Every change to the text, in document bytes (the cuts shown in long lines left out), in
    // order: at position, removed bytes go and inserted comes in. A deletion is reported just
    // before it is made, an insertion once it is in: at the next change, when the event loop
    // next runs, or at reportEdits(). Loading and replacing the whole text are not edits; a
    // whole replacement reports replaced() instead.
    // Receivers must neither read nor change the editor while it reports.
    void edited(qsizetype position, qsizetype removed, QByteArrayView inserted);
    void replaced();
    // Wrapping was asked for or no longer, or is held back or applied again.
    void wordWrapChanged();
    // The view's zoom changed, in points added to the font.
    void zoomChanged(int points);
    // The stored text the editor kept, which it can keep no longer.
    void storedTextLetGo(const QByteArray &text);
    // The text or the selection changed, as the screen is brought up to date: the caret's
    // position may have changed.
    void caretMoved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The colours follow the desktop's palette, when it changes too.
    void changeEvent(QEvent *event) override;

private:
    void applyFont();
    void applyLineBreak();
    void updateMarginWidth();
    void ensureLoaded() const;
    std::vector<std::pair<long, long>> selectedRanges() const;
    bool pasteCut();
    // pageSize: the size of the whole page, of which shown may be the first piece.
    void replaceAll(QByteArrayView shown, qsizetype pageSize = -1);
    void trackBreaks(std::vector<qsizetype> positions);
    void noteBreaks();   // tells whether there are cuts, when that changes
    void reportChangeNow();
    void followChange(int position, int type, int length);
    void noteTouched(int position, int type, int length);
    StoredText::Reader reader() const;
    bool typesInPlace(const QKeyEvent &key) const;
    void loaded(std::vector<qsizetype> cuts, bool atSavePoint);
    void scheduleUndoState();
    void reportUndoState();
    void zoomed();
    void applyColours();
    // The element around a byte offset of the text, in byte offsets of the text.
    struct Element
    {
        qsizetype openStart = 0, openEnd = 0, closeStart = 0, closeEnd = 0;
    };
    std::optional<Element> elementAround(qsizetype offset) const;
    // Unfolds what hides the lines of these positions of the component.
    void showLinesOf(long from, long to);
    // Wraps lines or not, as asked for and as a page of this size allows; whether that changed.
    bool updateWrap(qsizetype pageSize);
    // Margin 2, beside the line numbers and the marks of the cuts: the HTML check's marks.
    static constexpr int checkMargin = 2;
    bool zoomKey(QKeyCombination key);
    bool zoomWheel(const QWheelEvent &wheel);

    ScintillaView *view;
    DocumentForm form;
    BreakMirror *mirror;
    TagAutoClose *autoClose;
    CompletionList *completion;
    TagHighlight *tagHighlight;
    CaretPlace *caretPlace;
    SpellUnderline *spelling;
    AutoIndent *indenting;
    FoldMargin *folds;
    std::unique_ptr<CutAwareCommands> lineCommands;
    PieceLoader *loader;
    StylingScheduler *styling;
    QFont font_;
    int marginDigits = 0;
    int wheelZoom = 0;
    bool wrapWanted = false;
    QList<QRgb> coloursFor;   // the palette's colours the editor's were last chosen for   // a turn of the wheel with Ctrl not yet a whole step
    bool savePointKnown = true;   // false after the whole text was replaced from outside
    bool breaksNoted = false;
    bool firstChangeAwaited = false;
    quint64 revision_ = 0;
    bool undoStatePending = false;
    bool replacing = false;   // the whole text is being replaced: no edits to report
    // The component keeps a gap in its text where the last change was; a change far from it
    // first moves all the text in between (10 ms per 100 MB). Once the caret has gone far
    // from it and stays, the gap goes there: a byte put in and taken out again, which are no
    // changes to the text.
    void moveGapToCaret();
    QTimer *gapTimer = nullptr;
    bool movingGap = false;
    static constexpr long farFromGap = 1024 * 1024;   // bytes
    static constexpr int caretRest = 100;             // milliseconds
    // An insertion made and not reported yet: the component tells of it before it is made,
    // without its text, which is read once it is in.
    struct PendingInsertion
    {
        long position = -1;
        long length = 0;
        qsizetype documentPosition = 0;
    };
    PendingInsertion pendingInsertion;
    bool insertionReportQueued = false;
    StoredText stored;
};
