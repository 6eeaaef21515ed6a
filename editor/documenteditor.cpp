#include "documenteditor.h"

#include "csshighlight.h"
#include "documentfile.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QMenu>
#include <QSet>
#include <QTimer>

// The editing component's headers use Qt's bare signal and slot keywords.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

#include <algorithm>
#include <functional>
#include <utility>

using Sci = QsciScintillaBase;

// The editing component itself, with the conversions between its UTF-8 byte positions and the
// character offsets the rest of the program speaks in, and an Italian context menu.
class ScintillaView : public QsciScintilla
{
public:
    using QsciScintilla::QsciScintilla;

    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const
    {
        return SendScintilla(message, wParam, lParam);
    }

    long length() const { return send(SCI_GETLENGTH); }

    // Character offsets go through the UTF-16 line index, so that each conversion costs the
    // length of one line, not the distance from the start of the document.
    void ensureCharacterIndex()
    {
        if (!characterIndexAllocated) {
            send(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
            characterIndexAllocated = true;
        }
    }

    int offsetAt(long position)
    {
        ensureCharacterIndex();
        const long line = send(SCI_LINEFROMPOSITION, position);
        const long lineStart = send(SCI_POSITIONFROMLINE, line);
        return int(send(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16)
                   + send(SCI_COUNTCODEUNITS, lineStart, position));
    }

    long positionAt(int offset)
    {
        ensureCharacterIndex();
        if (offset <= 0)
            return 0;
        if (offset >= characterCount())
            return length();
        const long line = send(SCI_LINEFROMINDEXPOSITION, offset, SC_LINECHARACTERINDEX_UTF16);
        const long lineOffset = send(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16);
        const long lineStart = send(SCI_POSITIONFROMLINE, line);
        const long within = offset - lineOffset;
        const long position = send(SCI_POSITIONRELATIVECODEUNITS, lineStart, within);
        // An offset between the two halves of a surrogate pair names no position: it is taken
        // as the start of that character.
        if (position == 0 && within > 0)
            return send(SCI_POSITIONRELATIVECODEUNITS, lineStart, within - 1);
        // Nor does one between the CR and the LF of a line break: it is taken as its start.
        if (position > 0 && send(SCI_GETCHARAT, position) == '\n' && send(SCI_GETCHARAT, position - 1) == '\r')
            return position - 1;
        return position;
    }

    int characterCount()
    {
        ensureCharacterIndex();
        const long lastLine = send(SCI_GETLINECOUNT) - 1;
        const long lastLineStart = send(SCI_POSITIONFROMLINE, lastLine);
        return int(send(SCI_INDEXPOSITIONFROMLINE, lastLine, SC_LINECHARACTERINDEX_UTF16)
                   + send(SCI_COUNTCODEUNITS, lastLineStart, length()));
    }

    QByteArrayView bytes(long start, long end) const
    {
        if (end <= start)
            return {};
        const auto *data = reinterpret_cast<const char *>(send(SCI_GETRANGEPOINTER, start, end - start));
        return QByteArrayView(data, end - start);
    }

    QString textRange(long start, long end) const { return QString::fromUtf8(bytes(start, end)); }

    // The positions from the start of the first line on screen to the end of the last.
    std::pair<long, long> screenRange() const
    {
        const long firstLine = send(SCI_DOCLINEFROMVISIBLE, send(SCI_GETFIRSTVISIBLELINE));
        const long lastLine = std::min(send(SCI_GETLINECOUNT) - 1, firstLine + send(SCI_LINESONSCREEN) + 1);
        return {send(SCI_POSITIONFROMLINE, firstLine), send(SCI_GETLINEENDPOSITION, lastLine)};
    }

    // Cuts shown in the text, which copies and drags leave out.
    const DisplayBreaks *breaks = nullptr;
    // The clipboard's text as the component would paste it.
    QByteArray clipboardText(bool &rectangular) const
    {
        const QMimeData *source = QGuiApplication::clipboard()->mimeData();
        rectangular = false;
        return source && canInsertFromMimeData(source) ? fromMimeData(source, rectangular) : QByteArray();
    }
    // Pastes the clipboard through the editor when it holds a long line, so that the line goes
    // in cut; the component's own paste would put it in whole. Returns whether it did.
    std::function<bool()> pasteCut;

protected:
    QMimeData *toMimeData(const QByteArray &text, bool rectangular) const override
    {
        // The component's own copies (its menu, its keys, the selection of the desktop) and
        // drags hand over the text of the selection as it is shown.
        if (breaks && !breaks->isEmpty() && !rectangular) {
            const long start = send(SCI_GETSELECTIONSTART);
            if (bytes(start, send(SCI_GETSELECTIONEND)) == text)
                return QsciScintilla::toMimeData(breaks->stripped(text, start), rectangular);
        }
        return QsciScintilla::toMimeData(text, rectangular);
    }

    void contextMenuEvent(QContextMenuEvent *event) override
    {
        QMenu menu(this);
        const bool editable = !isReadOnly();
        menu.addAction(QStringLiteral("Annulla"), this, &QsciScintilla::undo)
            ->setEnabled(editable && isUndoAvailable());
        menu.addAction(QStringLiteral("Ripeti"), this, &QsciScintilla::redo)
            ->setEnabled(editable && isRedoAvailable());
        menu.addSeparator();
        menu.addAction(QStringLiteral("Taglia"), this, &QsciScintilla::cut)
            ->setEnabled(editable && hasSelectedText());
        menu.addAction(QStringLiteral("Copia"), this, &QsciScintilla::copy)
            ->setEnabled(hasSelectedText());
        menu.addAction(QStringLiteral("Incolla"), this, [this] {
            if (!pasteCut || !pasteCut())
                paste();
        })
            ->setEnabled(editable && send(SCI_CANPASTE));
        menu.addAction(QStringLiteral("Elimina"), this, &QsciScintilla::removeSelectedText)
            ->setEnabled(editable && hasSelectedText());
        menu.addSeparator();
        menu.addAction(QStringLiteral("Seleziona tutto"), this, [this] { selectAll(true); })
            ->setEnabled(length() > 0);
        menu.exec(event->globalPos());
    }

private:
    bool characterIndexAllocated = false;
};

namespace {

// Screen readers reach the text through this accessible. The component's own one counts
// characters from the start of the document on every caret move and every edit, which makes
// typing in a large document slow; this one uses the line index instead.
class EditorAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit EditorAccessible(ScintillaView *view)
        : QAccessibleWidget(view, QAccessible::EditableText), view(view)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !view->isReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || selectionCount() == 0)
            return;
        *startOffset = view->offsetAt(view->send(Sci::SCI_GETSELECTIONSTART));
        *endOffset = view->offsetAt(view->send(Sci::SCI_GETSELECTIONEND));
    }
    int selectionCount() const override
    {
        return view->send(Sci::SCI_GETSELECTIONSTART) != view->send(Sci::SCI_GETSELECTIONEND);
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { view->send(Sci::SCI_SETEMPTYSELECTION, view->send(Sci::SCI_GETCURRENTPOS)); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        view->send(Sci::SCI_SETSEL, view->positionAt(startOffset), view->positionAt(endOffset));
    }
    int cursorPosition() const override { return view->offsetAt(view->send(Sci::SCI_GETCURRENTPOS)); }
    void setCursorPosition(int position) override { view->send(Sci::SCI_GOTOPOS, view->positionAt(position)); }
    QString text(int startOffset, int endOffset) const override
    {
        return view->textRange(view->positionAt(startOffset), view->positionAt(endOffset));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QStringLiteral("Documento HTML");
        return QAccessibleWidget::text(t);
    }
    int characterCount() const override { return view->characterCount(); }
    QRect characterRect(int offset) const override
    {
        const long position = view->positionAt(offset);
        const int x = int(view->send(Sci::SCI_POINTXFROMPOSITION, 0, position));
        const int y = int(view->send(Sci::SCI_POINTYFROMPOSITION, 0, position));
        const int height = int(view->send(Sci::SCI_TEXTHEIGHT, view->send(Sci::SCI_LINEFROMPOSITION, position)));
        const QPoint topLeft = view->viewport()->mapToGlobal(QPoint(x, y));
        return QRect(topLeft, QSize(1, height));
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = view->viewport()->mapFromGlobal(point);
        const long position = view->send(Sci::SCI_POSITIONFROMPOINTCLOSE, local.x(), local.y());
        return position < 0 ? -1 : view->offsetAt(position);
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        view->send(Sci::SCI_SCROLLRANGE, view->positionAt(endIndex), view->positionAt(startIndex));
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    ScintillaView *view;
};

QAccessibleInterface *editorAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("QsciScintilla"))
        if (auto *view = dynamic_cast<ScintillaView *>(object))
            return new EditorAccessible(view);
    return nullptr;
}

void installAccessibleFactory()
{
    // Installed after the first component exists, so that it is asked before the
    // component's own factory.
    static const bool installed = [] {
        QAccessible::installFactory(editorAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

QByteArray withLineBreaks(const QString &text, TextCodec::LineBreak lineBreak)
{
    const QByteArray eol = lineBreak == TextCodec::LineBreak::CrLf ? QByteArrayLiteral("\r\n")
                         : lineBreak == TextCodec::LineBreak::Lf   ? QByteArrayLiteral("\n")
                                                                   : QByteArrayLiteral("\r");
    const QByteArray utf8 = text.toUtf8();
    if (!utf8.contains('\n') && !utf8.contains('\r'))
        return utf8;
    QByteArray out;
    out.reserve(utf8.size() + utf8.size() / 16);
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        if (c == '\r') {
            if (i + 1 < utf8.size() && utf8.at(i + 1) == '\n')
                ++i;
            out.append(eol);
        } else if (c == '\n') {
            out.append(eol);
        } else {
            out.append(c);
        }
    }
    return out;
}

// Indicators that colour the CSS of <style> elements, one per kind of span.
constexpr int firstCssIndicator = Sci::INDIC_CONTAINER;
constexpr unsigned cssColours[CssHighlight::kindCount] = {
    0x7F0055,   // selector
    0x0000C0,   // property
    0x2A7F00,   // value
    0x808080,   // comment
    0xA05000,   // at-rule
    0x9A2A9A,   // string
};
// How far before the screen a <style> tag is looked for, and how much of a very long line
// is coloured at once.
constexpr long cssLookBehind = 64 * 1024;
// A loaded text longer than the first piece goes in by pieces, each ending at a line end.
constexpr qsizetype firstLoadPiece = 256 * 1024;
constexpr qsizetype loadPiece = 4 * 1024 * 1024;
// A screen further than this below the styled text is styled at once from a nearby line, and
// the text before it in the background, a piece per event loop turn.
constexpr long farScreen = 1024 * 1024;
constexpr long stylePiece = 256 * 1024;
constexpr long restartLookBehind = 64 * 1024;

// Where the highlighter can start afresh before position at of text (which ends at at): the
// start of at's line, or of the line of a script, style or comment opened before it and not
// closed, as far as the look-behind shows.
long restartPoint(QByteArrayView before, long at)
{
    static constexpr QByteArrayView openers[] = {"<script", "<style", "<!--"};
    static constexpr QByteArrayView closers[] = {"</script", "</style", "-->"};
    const QByteArray lower = before.toByteArray().toLower();
    qsizetype open = -1;
    for (std::size_t i = 0; i < std::size(openers); ++i) {
        const qsizetype opened = lower.lastIndexOf(openers[i]);
        if (opened > lower.lastIndexOf(closers[i]))
            open = std::max(open, opened);
    }
    const qsizetype from = open >= 0 ? open : lower.size();
    const qsizetype lineStart = from > 0 ? lower.lastIndexOf('\n', from - 1) + 1 : 0;
    return at - long(lower.size() - lineStart);
}
constexpr long cssMaxRange = 256 * 1024;

// Room to grow after a text, so that the first edit does not copy the whole text and its
// styles; at most a megabyte, since the room is as resident as the text.
long withRoom(qsizetype size)
{
    return long(size + std::min<qsizetype>(size / 16, 1024 * 1024) + 4096);
}
// The symbol beside each line that goes on from the one above it, across a cut.
constexpr int breakMarker = 0;
constexpr int breakMargin = 1;

long bgr(unsigned rgb)
{
    return long(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

} // namespace

DocumentEditor::DocumentEditor(QWidget *parent)
    : QWidget(parent), view(new ScintillaView(this)), loadTimer(new QTimer(this))
{
    connect(loadTimer, &QTimer::timeout, this, [this] { appendPending(loadPiece); });
    styleTimer = new QTimer(this);
    connect(styleTimer, &QTimer::timeout, this, &DocumentEditor::styleInBackground);
    view->breaks = &breaks_;
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    installAccessibleFactory();
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    setFocusProxy(view);

    view->setUtf8(true);
    // The component reports each insertion and deletion just before it makes it; the cuts
    // and the undo history they follow are kept up to date from these reports. The reports
    // after each change are not asked for: each would have the component build an
    // accessibility event that counts the characters from the start of the text.
    view->send(Sci::SCI_SETMODEVENTMASK, Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE);
    view->pasteCut = [this] { return pasteCut(); };
    view->setWrapMode(QsciScintilla::WrapNone);
    view->send(Sci::SCI_SETSCROLLWIDTH, 1);
    view->send(Sci::SCI_SETSCROLLWIDTHTRACKING, 1);
    // Styling of a long document goes on in idle time; the screen is drawn first.
    view->send(Sci::SCI_SETIDLESTYLING, Sci::SC_IDLESTYLING_ALL);

    auto *lexer = new QsciLexerHTML(view);
    lexer->setCaseSensitiveTags(false);
    lexer->setFoldCompact(false);
    // Without bold (one font for every style) the script keywords need a colour of their own.
    lexer->setColor(QColor(0xB3, 0x5C, 0x00), QsciLexerHTML::JavaScriptKeyword);
    lexer->setColor(QColor(0xB3, 0x5C, 0x00), QsciLexerHTML::VBScriptKeyword);
    view->setLexer(lexer);
    // No fold margin is shown, so the lexer need not work out fold levels: a sixth of its time.
    view->SendScintilla(Sci::SCI_SETPROPERTY, "fold", "0");
    view->SendScintilla(Sci::SCI_SETPROPERTY, "fold.html", "0");

    view->setMarginType(0, QsciScintilla::NumberMargin);
    view->setMarginLineNumbers(0, true);
    view->setMarginWidth(1, 0);

    font_ = QApplication::font();
    applyFont();
    applyLineBreak();

    for (int kind = 0; kind < CssHighlight::kindCount; ++kind) {
        view->send(Sci::SCI_INDICSETSTYLE, firstCssIndicator + kind, Sci::INDIC_TEXTFORE);
        view->send(Sci::SCI_INDICSETFORE, firstCssIndicator + kind, bgr(cssColours[kind]));
    }

    view->send(Sci::SCI_MARKERDEFINE, breakMarker, Sci::SC_MARK_ARROWS);
    view->send(Sci::SCI_SETMARGINTYPEN, breakMargin, Sci::SC_MARGIN_SYMBOL);
    view->send(Sci::SCI_SETMARGINMASKN, breakMargin, 1 << breakMarker);
    connect(view, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length) { followChange(position, type, length); });

    connect(view, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & Sci::SC_UPDATE_CONTENT)
            updateMarginWidth();
        if (updated & Sci::SC_UPDATE_V_SCROLL)
            styleScreenOutOfOrder();
        if (updated & (Sci::SC_UPDATE_CONTENT | Sci::SC_UPDATE_V_SCROLL | Sci::SC_UPDATE_H_SCROLL))
            colourVisibleCss();
    });
}

DocumentEditor::~DocumentEditor() = default;

QString DocumentEditor::text() const
{
    ensureLoaded();
    return QString::fromUtf8(utf8());
}

void DocumentEditor::setText(const QString &text)
{
    setUtf8(text.toUtf8());
}

QByteArrayView DocumentEditor::utf8() const
{
    ensureLoaded();
    const long length = view->length();
    if (length == 0)
        return {};
    // Cuts given back by an undo are checked before the text is read without them.
    if (markersStale)
        const_cast<DocumentEditor *>(this)->refreshBreakMarkers();
    const auto *data = reinterpret_cast<const char *>(view->send(Sci::SCI_GETCHARACTERPOINTER));
    if (breaks_.isEmpty())
        return QByteArrayView(data, length);
    if (!strippedValid) {
        strippedText = breaks_.stripped(QByteArrayView(data, length));
        strippedValid = true;
    }
    return strippedText;
}

void DocumentEditor::setUtf8(QByteArrayView text)
{
    std::vector<qsizetype> cuts = DisplayBreaks::place(text);
    if (cuts.empty())
        replaceAll(text);
    else
        replaceAll(DisplayBreaks::withBreaks(text, cuts));
    trackBreaks(std::move(cuts));
}

void DocumentEditor::replaceAll(QByteArrayView text)
{
    reportEdits();
    if (firstChangeAwaited)
        reportChangeNow();
    pendingText = QByteArray();
    pendingBreaks.clear();
    loadTimer->stop();
    trackBreaks({});   // the old text's cuts go with it
    replacing = true;
    view->send(Sci::SCI_SETREADONLY, 0);
    view->send(Sci::SCI_SETUNDOCOLLECTION, 0);
    view->send(Sci::SCI_CLEARALL);
    view->send(Sci::SCI_ALLOCATE, withRoom(text.size()));
    if (!text.isEmpty())   // taken with its length: a NUL in the text does not cut it short
        view->SendScintilla(Sci::SCI_APPENDTEXT, text.size(), text.data());
    view->send(Sci::SCI_EMPTYUNDOBUFFER);
    view->send(Sci::SCI_SETUNDOCOLLECTION, 1);
    view->send(Sci::SCI_GOTOPOS, 0);
    // Emptying the undo history also moves the component's save point here, but this text is
    // not known to be the stored one until the caller says so.
    savePointKnown = false;
    replacing = false;
    updateMarginWidth();
    Q_EMIT replaced();
}

void DocumentEditor::streamSelection() const
{
    // A column selection is taken as the text between its corners, the same for reading and
    // for replacing, so that cut and paste never take one thing and put back another.
    if (view->send(Sci::SCI_SELECTIONISRECTANGLE))
        view->send(Sci::SCI_SETSEL, view->send(Sci::SCI_GETRECTANGULARSELECTIONANCHOR),
                   view->send(Sci::SCI_GETRECTANGULARSELECTIONCARET));
    else if (view->send(Sci::SCI_GETSELECTIONS) > 1)
        view->send(Sci::SCI_SETSEL, view->send(Sci::SCI_GETANCHOR), view->send(Sci::SCI_GETCURRENTPOS));
}

QString DocumentEditor::selText() const
{
    ensureLoaded();
    if (markersStale)
        const_cast<DocumentEditor *>(this)->refreshBreakMarkers();
    streamSelection();
    const long start = view->send(Sci::SCI_GETSELECTIONSTART);
    const QByteArrayView selected = view->bytes(start, view->send(Sci::SCI_GETSELECTIONEND));
    if (breaks_.isEmpty())
        return QString::fromUtf8(selected);
    return QString::fromUtf8(breaks_.stripped(selected, start));
}

void DocumentEditor::setSelText(const QString &text)
{
    ensureLoaded();
    streamSelection();
    std::vector<qsizetype> cuts;
    const QByteArray bytes = DisplayBreaks::cut(withLineBreaks(text, lineBreak_), cuts);
    pendingCuts = {cuts.empty() ? -1 : bytes.size(), std::move(cuts)};
    view->send(Sci::SCI_BEGINUNDOACTION);
    view->send(Sci::SCI_TARGETFROMSELECTION);
    view->SendScintilla(Sci::SCI_REPLACETARGET, bytes.size(), bytes.constData());
    pendingCuts = {};
    view->send(Sci::SCI_GOTOPOS, view->send(Sci::SCI_GETTARGETEND));
    view->send(Sci::SCI_ENDUNDOACTION);
}

void DocumentEditor::giveFocus()
{
    setFocus(Qt::OtherFocusReason);
}

int DocumentEditor::offsetOf(long position) const
{
    return view->offsetAt(position) - int(breaks_.countBefore(position));
}

long DocumentEditor::positionOf(int offset) const
{
    // The cuts before the offset: those whose own offset, less the cuts before them, is
    // below it. An offset at a cut is the end of the line before it.
    const std::vector<qsizetype> &cuts = breaks_.positions();
    size_t low = 0, high = cuts.size();
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (view->offsetAt(long(cuts[middle])) - qsizetype(middle) < offset)
            low = middle + 1;
        else
            high = middle;
    }
    return view->positionAt(offset + int(low));
}

int DocumentEditor::characterCount() const
{
    return view->characterCount() - int(breaks_.count());
}

int DocumentEditor::selStart() const
{
    ensureLoaded();
    return offsetOf(view->send(Sci::SCI_GETSELECTIONSTART));
}

void DocumentEditor::setSelStart(int start)
{
    ensureLoaded();
    view->send(Sci::SCI_SETEMPTYSELECTION, positionOf(start));
}

int DocumentEditor::selLength() const
{
    ensureLoaded();
    const long start = view->send(Sci::SCI_GETSELECTIONSTART);
    const long end = view->send(Sci::SCI_GETSELECTIONEND);
    return start == end ? 0 : offsetOf(end) - offsetOf(start);
}

void DocumentEditor::setSelLength(int length)
{
    ensureLoaded();
    const int start = selStart();
    const int end = int(std::min<qint64>(qint64(start) + std::max(length, 0), characterCount()));
    view->send(Sci::SCI_SETSEL, positionOf(start), positionOf(end));
}

void DocumentEditor::noteBreaks()
{
    if (hasDisplayBreaks() == breaksNoted)
        return;
    breaksNoted = !breaksNoted;
    Q_EMIT displayBreaksChanged();
}

void DocumentEditor::trackBreaks(std::vector<qsizetype> positions)
{
    breaks_.reset(std::move(positions));
    strippedText = QByteArray();
    strippedValid = false;
    refreshBreakMarkers();
    noteBreaks();
}

void DocumentEditor::reportFirstChange()
{
    firstChangeAwaited = true;
}

void DocumentEditor::reportChangeNow()
{
    firstChangeAwaited = false;
    Q_EMIT aboutToChange();
}

void DocumentEditor::followChange(int position, int type, int length)
{
    reportEdits();
    // In document terms: the cuts before the change, and those it takes away, do not count.
    const bool reported = !isLoading() && !replacing;
    const qsizetype documentPosition = reported ? position - breaks_.countBefore(position) : 0;
    qsizetype removed = 0;
    if (reported && (type & Sci::SC_MOD_BEFOREDELETE))
        removed = length - (breaks_.countBefore(position + length) - breaks_.countBefore(position));
    // The pieces of a text being loaded are not changes to it.
    if (firstChangeAwaited && !isLoading())
        reportChangeNow();
    using Origin = DisplayBreaks::Origin;
    const Origin origin = (type & Sci::SC_PERFORMED_UNDO)         ? Origin::Undo
                        : (type & Sci::SC_PERFORMED_REDO)         ? Origin::Redo
                        : view->send(Sci::SCI_GETUNDOCOLLECTION) ? Origin::User
                                                                  : Origin::Unrecorded;
    bool changed = false;
    // Every report before a change is followed by the change itself.
    if (type & Sci::SC_MOD_BEFOREINSERT) {
        PendingCuts pending = std::exchange(pendingCuts, {});
        if (origin != Origin::User || pending.length != length)
            pending.offsets.clear();
        changed = breaks_.inserted(position, length, origin, pending.offsets);
    }
    else if (type & Sci::SC_MOD_BEFOREDELETE)
        changed = breaks_.deleted(position, length, origin);
    strippedValid = false;
    if (breaks_.isEmpty())
        strippedText = QByteArray();
    // Lines joined or split across a cut: the symbols beside them are put right once the
    // component has finished the change.
    if (changed && !markersStale) {
        markersStale = true;
        QTimer::singleShot(0, this, &DocumentEditor::refreshBreakMarkers);
    }
    noteBreaks();
    if (!reported)
        return;
    if (type & Sci::SC_MOD_BEFOREINSERT) {
        pendingInsertion = {position, length, documentPosition};
        QTimer::singleShot(0, this, &DocumentEditor::reportEdits);
    } else if (type & Sci::SC_MOD_BEFOREDELETE) {
        Q_EMIT edited(documentPosition, removed, {});
    }
}

void DocumentEditor::reportEdits()
{
    const PendingInsertion insertion = std::exchange(pendingInsertion, {});
    if (insertion.position < 0)
        return;
    // The cuts inside the inserted range are the ones it brought.
    const long end = insertion.position + insertion.length;
    const QByteArrayView inserted = view->bytes(insertion.position, end);
    if (breaks_.countBefore(end) == breaks_.countBefore(insertion.position))
        Q_EMIT edited(insertion.documentPosition, 0, inserted);
    else
        Q_EMIT edited(insertion.documentPosition, 0, breaks_.stripped(inserted, insertion.position));
}

void DocumentEditor::refreshBreakMarkers()
{
    markersStale = false;
    if (const qsizetype dropped = breaks_.dropUnless(
            [this](qsizetype position) { return view->send(Sci::SCI_GETCHARAT, position) == '\n'; })) {
        qWarning("Quillora: %lld cuts held no line feed", static_cast<long long>(dropped));
        strippedValid = false;
    }
    view->send(Sci::SCI_MARKERDELETEALL, breakMarker);
    const bool shown = hasDisplayBreaks();
    view->send(Sci::SCI_SETMARGINWIDTHN, breakMargin, shown ? view->fontMetrics().height() : 0);
    for (const qsizetype cut : breaks_.positions())
        view->send(Sci::SCI_MARKERADD, view->send(Sci::SCI_LINEFROMPOSITION, cut + 1), breakMarker);
}

QString DocumentEditor::displayBreaksNote()
{
    return QStringLiteral("Righe molto lunghe: sono mostrate a capo dopo i tag (segno » nel margine). "
                          "Questi a capo non fanno parte del testo e non vengono salvati.");
}

QString DocumentEditor::fontName() const { return font_.family(); }

void DocumentEditor::setFontName(const QString &name)
{
    if (name == font_.family())
        return;
    font_.setFamily(name);
    applyFont();
}

double DocumentEditor::fontSize() const { return font_.pointSizeF(); }

void DocumentEditor::setFontSize(double points)
{
    if (points > 0 && points != font_.pointSizeF()) {
        font_.setPointSizeF(points);
        applyFont();
    }
}

void DocumentEditor::applyFont()
{
    // One font for every style: the document carries no formatting of its own.
    QsciLexer *lexer = view->lexer();
    lexer->setDefaultFont(font_);
    lexer->setFont(font_, -1);
    view->setFont(font_);
    view->setMarginsFont(font_);
    marginDigits = 0;
    updateMarginWidth();
}

void DocumentEditor::applyLineBreak()
{
    using LB = TextCodec::LineBreak;
    view->setEolMode(lineBreak_ == LB::CrLf ? QsciScintilla::EolWindows
                     : lineBreak_ == LB::Lf ? QsciScintilla::EolUnix
                                            : QsciScintilla::EolMac);
}

void DocumentEditor::updateMarginWidth()
{
    const int digits = int(QString::number(view->send(Sci::SCI_GETLINECOUNT)).size());
    if (digits == marginDigits)
        return;
    marginDigits = digits;
    view->setMarginWidth(0, QString(std::max(digits, 3) + 1, u'9'));
}

void DocumentEditor::styleScreenOutOfOrder()
{
    // The highlighter styles from the top: a jump far down would wait for all the text above.
    const long endStyled = view->send(Sci::SCI_GETENDSTYLED);
    const auto [screenStart, screenEnd] = view->screenRange();
    if (screenStart <= endStyled + farScreen)
        return;
    const long lookFrom = std::max(endStyled, screenStart - restartLookBehind);
    const auto *before = reinterpret_cast<const char *>(
        view->send(Sci::SCI_GETRANGEPOINTER, lookFrom, screenStart - lookFrom));
    const long from = restartPoint(QByteArrayView(before, screenStart - lookFrom), screenStart);
    if (backgroundFrom < 0)
        backgroundFrom = endStyled;
    view->send(Sci::SCI_COLOURISE, from, screenEnd);
    farStyled = std::max(farStyled, screenEnd);
    styleTimer->start(0);
}

void DocumentEditor::styleInBackground()
{
    // An edit moves the styled mark back to it; from there on the component restyles by
    // itself, so the background work ends there.
    const long endStyled = view->send(Sci::SCI_GETENDSTYLED);
    if (endStyled < farStyled) {
        farStyled = endStyled;
        backgroundFrom = std::min(backgroundFrom, endStyled);
    }
    if (backgroundFrom >= farStyled) {
        backgroundFrom = -1;
        farStyled = 0;
        styleTimer->stop();
        return;
    }
    long end = std::min(backgroundFrom + stylePiece, farStyled);
    if (end < farStyled)
        end = view->send(Sci::SCI_POSITIONFROMLINE, view->send(Sci::SCI_LINEFROMPOSITION, end) + 1);
    view->send(Sci::SCI_COLOURISE, backgroundFrom, end);
    backgroundFrom = end;
    if (backgroundFrom >= farStyled) {
        backgroundFrom = -1;
        farStyled = 0;
        styleTimer->stop();
        return;
    }
    // Colouring a piece moved the mark back to its end; the far screen is styled already.
    view->send(Sci::SCI_STARTSTYLING, farStyled, 0);
}

void DocumentEditor::colourVisibleCss()
{
    // Only what is on screen is coloured, so the cost does not grow with the document.
    const auto [start, screenEnd] = view->screenRange();
    const long end = std::min(screenEnd, start + cssMaxRange);
    const long from = std::max(0L, start - cssLookBehind);
    for (int kind = 0; kind < CssHighlight::kindCount; ++kind) {
        view->send(Sci::SCI_SETINDICATORCURRENT, firstCssIndicator + kind);
        view->send(Sci::SCI_INDICATORCLEARRANGE, start, end - start);
    }
    if (end <= from)
        return;
    const auto *text = reinterpret_cast<const char *>(view->send(Sci::SCI_GETRANGEPOINTER, from, end - from));
    for (const CssHighlight::Span &span : CssHighlight::spans(QByteArrayView(text, end - from))) {
        const long spanStart = std::max(from + long(span.start), start);
        const long spanEnd = std::min(from + long(span.start + span.length), end);
        if (spanEnd <= spanStart)
            continue;
        view->send(Sci::SCI_SETINDICATORCURRENT, firstCssIndicator + int(span.kind));
        view->send(Sci::SCI_INDICATORFILLRANGE, spanStart, spanEnd - spanStart);
    }
}

std::optional<QString> DocumentEditor::loadFile(const QString &path)
{
    DocumentFile::ReadResult read = DocumentFile::read(path);
    if (!read.content)
        return read.reason;
    load(*read.content, path);
    return std::nullopt;
}

void DocumentEditor::load(const TextCodec::Decoded &content, const QString &path)
{
    encoding_ = content.encoding;
    lineBreak_ = content.lineBreak;
    applyLineBreak();
    fileName_ = path;
    std::vector<qsizetype> cuts;
    const QByteArray text = DisplayBreaks::cut(content.utf8, cuts);
    const qsizetype firstEnd = text.size() <= firstLoadPiece ? -1 : text.lastIndexOf('\n', firstLoadPiece);
    if (firstEnd < 0) {   // short, or one long line: all at once
        replaceAll(text);
        trackBreaks(std::move(cuts));
        return;
    }
    replaceAll(QByteArrayView(text).first(firstEnd + 1));
    view->send(Sci::SCI_SETUNDOCOLLECTION, 0);
    view->send(Sci::SCI_SETREADONLY, 1);
    pendingText = text;   // shares the bytes: no copy
    pendingBreaks = std::move(cuts);
    if (!pendingBreaks.empty()) {
        refreshBreakMarkers();
        noteBreaks();
    }
    pendingOffset = firstEnd + 1;
    savePointWhenLoaded = false;
    loadTimer->start(0);
}

void DocumentEditor::appendPending(qsizetype maxBytes)
{
    if (!isLoading())
        return;
    qsizetype end = pendingText.size();
    if (end - pendingOffset > maxBytes) {
        const qsizetype lineEnd = pendingText.lastIndexOf('\n', pendingOffset + maxBytes);
        if (lineEnd >= pendingOffset)
            end = lineEnd + 1;
    }
    view->send(Sci::SCI_SETREADONLY, 0);
    // The room for the whole text is made after the first screen, not before it.
    view->send(Sci::SCI_ALLOCATE, withRoom(pendingText.size()));
    view->SendScintilla(Sci::SCI_APPENDTEXT, end - pendingOffset, pendingText.constData() + pendingOffset);
    pendingOffset = end;
    if (pendingOffset < pendingText.size()) {
        view->send(Sci::SCI_SETREADONLY, 1);
        return;
    }
    pendingText = QByteArray();
    loadTimer->stop();
    view->send(Sci::SCI_EMPTYUNDOBUFFER);
    view->send(Sci::SCI_SETUNDOCOLLECTION, 1);
    trackBreaks(std::exchange(pendingBreaks, {}));
    savePointKnown = savePointWhenLoaded;
    if (savePointWhenLoaded)
        view->send(Sci::SCI_SETSAVEPOINT);
    updateMarginWidth();
}

void DocumentEditor::finishLoading()
{
    appendPending(pendingText.size());
}

bool DocumentEditor::eventFilter(QObject *watched, QEvent *event)
{
    // A key or a click while the text is still going in acts on the whole text.
    if (isLoading() && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress
                        || event->type() == QEvent::Wheel))
        finishLoading();
    // The component's paste keys, for a clipboard that holds a long line.
    if (watched == view && event->type() == QEvent::KeyPress) {
        const QKeyCombination key = static_cast<QKeyEvent *>(event)->keyCombination();
        if ((key == QKeyCombination(Qt::ControlModifier, Qt::Key_V)
             || key == QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert))
            && pasteCut())
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool DocumentEditor::pasteCut()
{
    if (view->isReadOnly())
        return false;
    bool rectangular = false;
    const QByteArray text = view->clipboardText(rectangular);
    if (rectangular || DisplayBreaks::place(text).empty())
        return false;
    setSelText(QString::fromUtf8(text));
    view->send(Sci::SCI_SCROLLCARET);
    return true;
}

void DocumentEditor::ensureLoaded() const
{
    // Loading changes nothing the caller can see but how soon the text is all there.
    if (isLoading())
        const_cast<DocumentEditor *>(this)->finishLoading();
}

DocumentEditor::SaveOutcome DocumentEditor::saveFile(const QString &path,
                                                     std::optional<TextCodec::Encoding> encoding,
                                                     KeepEncoding keep)
{
    const TextCodec::Encoding target = encoding.value_or(encoding_);
    std::optional<QString> failure;
    if (target == TextCodec::Encoding::Utf8) {
        failure = DocumentFile::write(path, utf8());   // straight from the editor's buffer
    } else {
        const auto bytes = TextCodec::encode(utf8().toByteArray(), target);
        if (!bytes)
            return {SaveStatus::Unencodable, {}};
        failure = DocumentFile::write(path, *bytes);
    }
    if (failure)
        return {SaveStatus::Failed, *failure};
    if (keep == KeepEncoding::No)
        encoding_ = target;
    return {};
}

void DocumentEditor::setSavePoint()
{
    if (isLoading()) {
        savePointWhenLoaded = true;   // the text being loaded is the stored one
        return;
    }
    view->send(Sci::SCI_SETSAVEPOINT);
    savePointKnown = true;
}

void DocumentEditor::forgetSavePoint()
{
    if (isLoading())
        savePointWhenLoaded = false;
    else
        savePointKnown = false;
}

bool DocumentEditor::isAtSavePoint() const
{
    if (isLoading())
        return savePointWhenLoaded;
    return savePointKnown && !view->send(Sci::SCI_GETMODIFY);
}

void DocumentEditor::reserveShortcuts(std::span<const QKeyCombination> keys)
{
    QSet<int> reserved;
    for (const QKeyCombination key : keys)
        reserved.insert(key.toCombined());
    for (QsciCommand *command : view->standardCommands()->commands()) {
        if (reserved.contains(command->key()))
            command->setKey(0);
        if (reserved.contains(command->alternateKey()))
            command->setAlternateKey(0);
    }
}
