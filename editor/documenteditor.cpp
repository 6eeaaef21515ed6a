#include "documenteditor.h"

#include "autoindent.h"
#include "breakmirror.h"
#include "caretplace.h"
#include "completionlist.h"
#include "cutawarecommands.h"
#include "displaybreaks.h"
#include "documentfile.h"
#include "foldmargin.h"
#include "editoraccessible.h"
#include "htmllexer.h"
#include "htmlcheck.h"
#include "pieceloader.h"
#include "scintillaview.h"
#include "spellunderline.h"
#include "stylingscheduler.h"
#include "tagautoclose.h"
#include "taghighlight.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscilexerhtml.h>
#undef signals
#undef slots

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

DocumentEditor::DocumentEditor(QWidget *parent)
    : QWidget(parent), view(new ScintillaView(this))
{
    loader = new PieceLoader(*view, this);
    // The rest of a text being loaded belongs to the stored text: it adds to its untouched end.
    // An insertion still unreported is read before the text moves.
    loader->beforeRestIn = [this](qsizetype added) {
        reportEdits();
        stored.appended(added);
        ++revision_;
    };
    loader->onLoaded = [this](std::vector<qsizetype> cuts, bool atSavePoint) {
        loaded(std::move(cuts), atSavePoint);
    };
    mirror = new BreakMirror(*view, this);
    mirror->marginWanted = [this] { return hasDisplayBreaks(); };
    lineCommands = std::make_unique<CutAwareCommands>(*view, *mirror);
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    EditorAccessible::install();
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
    // Where lines wrap, the rest of a line starts below its indentation, after a mark at the
    // end of the part above.
    view->send(Sci::SCI_SETWRAPINDENTMODE, Sci::SC_WRAPINDENT_SAME);
    view->send(Sci::SCI_SETWRAPVISUALFLAGS, Sci::SC_WRAPVISUALFLAG_END);
    view->send(Sci::SCI_SETSCROLLWIDTH, 1);
    view->send(Sci::SCI_SETSCROLLWIDTHTRACKING, 1);
    // The laid-out lines of the screen are kept, so that a key lays out again only its own
    // line, not every line it repaints: a quarter of a key's cost.
    view->send(Sci::SCI_SETLAYOUTCACHE, Sci::SC_CACHE_PAGE);
    // No annotations are shown: with them on, every document the view takes (a long page's
    // whole text, built apart) has the height of each of its lines set, 50 ms per 200 MB.
    view->setAnnotationDisplay(QsciScintilla::AnnotationHidden);

    view->setLexer(HtmlLexer::create(QApplication::font(), view));

    view->setMarginType(0, QsciScintilla::NumberMargin);
    view->setMarginLineNumbers(0, true);
    view->setMarginWidth(1, 0);

    font_ = QApplication::font();
    applyFont();
    applyLineBreak();

    connect(view, &QsciScintillaBase::SCN_MODIFIED, this, [this](int position, int type, const char *text, int length) {
        view->beforeChange(position, length, type & Sci::SC_MOD_BEFOREINSERT, text);
        if (!movingGap)
            followChange(position, type, length);
    });
    // What the menus show of undoing and redoing is right before the next key arrives.
    view->keyHandled = [this] {
        if (undoStatePending)
            reportUndoState();
        // A line break typed just before a cut leaves the caret between the two, which the
        // component shows at the end of the line above: it goes to the line it is on.
        const long caret = view->send(Sci::SCI_GETCURRENTPOS);
        if (view->send(Sci::SCI_GETSELECTIONS) == 1 && caret == view->send(Sci::SCI_GETANCHOR)
            && mirror->outsideLineBreak(caret) != caret)
            view->send(Sci::SCI_SETEMPTYSELECTION, caret + 1);
    };
    // The editor zooms by its own keys and wheel: the component's keys for it are free for
    // the window's commands.
    view->releaseKeys(std::array{QKeyCombination(Qt::ControlModifier, Qt::Key_Plus),
                                 QKeyCombination(Qt::ControlModifier, Qt::Key_Minus)});
    connect(view, &QsciScintillaBase::SCN_ZOOM, this, &DocumentEditor::zoomed);
    connect(view, &QsciScintillaBase::SCN_SAVEPOINTREACHED, this, &DocumentEditor::savePointChanged);
    connect(view, &QsciScintillaBase::SCN_SAVEPOINTLEFT, this, &DocumentEditor::savePointChanged);
    gapTimer = new QTimer(this);
    gapTimer->setSingleShot(true);
    gapTimer->setInterval(caretRest);
    connect(gapTimer, &QTimer::timeout, this, &DocumentEditor::moveGapToCaret);
    connect(view, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & Sci::SC_UPDATE_CONTENT) {
            updateMarginWidth();
            if (wrapWanted)
                updateWrap(isLoading() ? loader->text().size() : view->length());
        }
        if ((updated & Sci::SC_UPDATE_SELECTION) && !movingGap)
            gapTimer->start();
    });
    styling = new StylingScheduler(*view, this);
    autoClose = new TagAutoClose(*view, this);
    completion = new CompletionList(*view, this);
    tagHighlight = new TagHighlight(*view, this);
    caretPlace = new CaretPlace(*view, *mirror, this);
    connect(caretPlace, &CaretPlace::moved, this, &DocumentEditor::caretMoved);
    spelling = new SpellUnderline(*view, this);
    indenting = new AutoIndent(*view, *mirror, this);
    folds = new FoldMargin(*view, this);
    applyColours();
}

DocumentEditor::~DocumentEditor()
{
    // Before the component goes: a load under way may still ask it for its document.
    loader->cancel();
}

bool DocumentEditor::isLoading() const
{
    return loader->isLoading();
}

bool DocumentEditor::hasDisplayBreaks() const
{
    return !mirror->isEmpty() || !loader->pendingCuts().empty();
}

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
    mirror->checkBeforeReading();
    const auto *data = reinterpret_cast<const char *>(view->send(Sci::SCI_GETCHARACTERPOINTER));
    return mirror->text(QByteArrayView(data, length));
}

qsizetype DocumentEditor::byteCount() const
{
    const long length = view->length();
    if (mirror->isEmpty())
        return length;
    mirror->checkBeforeReading();
    return length - mirror->breaks().count();
}

QByteArrayView DocumentEditor::utf8Between(qsizetype start, qsizetype end) const
{
    ensureLoaded();
    if (hasDisplayBreaks())
        return utf8().sliced(start, end - start);
    return view->bytes(long(start), long(end));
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

void DocumentEditor::replaceAll(QByteArrayView text, qsizetype pageSize)
{
    reportEdits();
    if (firstChangeAwaited)
        reportChangeNow();
    // A stored text being kept is all of the text being loaded, which goes in before it goes.
    if (stored.isKept())
        ensureLoaded();
    loader->cancel();
    // Before the text goes in, so that a page too large to wrap is never wrapped.
    updateWrap(pageSize < 0 ? text.size() : pageSize);
    trackBreaks({});   // the old text's cuts go with it
    replacing = true;
    view->send(Sci::SCI_SETREADONLY, 0);
    view->send(Sci::SCI_SETUNDOCOLLECTION, 0);
    view->send(Sci::SCI_CLEARALL);
    view->send(Sci::SCI_ALLOCATE, PieceLoader::withRoom(text.size()));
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
    reportUndoState();
    Q_EMIT savePointChanged();
    Q_EMIT replaced();
}

std::vector<std::pair<long, long>> DocumentEditor::selectedRanges() const
{
    // A column selection is its rows, top to bottom, and so are the carets a column leaves on
    // its rows once its text is gone; of several other selections the main one alone is taken,
    // so that nothing outside what the user sees selected is ever touched. Only read: the
    // selection stays as it is.
    std::vector<std::pair<long, long>> ranges;
    const long count = view->send(Sci::SCI_GETSELECTIONS);
    const long mode = view->send(Sci::SCI_GETSELECTIONMODE);
    if (count > 1 && (mode == Sci::SC_SEL_RECTANGLE || mode == Sci::SC_SEL_THIN)) {
        for (long row = 0; row < count; ++row)
            ranges.emplace_back(view->send(Sci::SCI_GETSELECTIONNSTART, row),
                                view->send(Sci::SCI_GETSELECTIONNEND, row));
        std::sort(ranges.begin(), ranges.end());
    } else {
        const long main = view->send(Sci::SCI_GETMAINSELECTION);
        ranges.emplace_back(view->send(Sci::SCI_GETSELECTIONNSTART, main),
                            view->send(Sci::SCI_GETSELECTIONNEND, main));
    }
    return ranges;
}

QString DocumentEditor::selText() const
{
    ensureLoaded();
    mirror->checkBeforeReading();
    // A column's rows are joined with the document's line break; carets alone select nothing.
    const std::vector<std::pair<long, long>> ranges = selectedRanges();
    if (std::all_of(ranges.begin(), ranges.end(), [](const auto &range) { return range.first == range.second; }))
        return {};
    QByteArray text;
    const QByteArrayView eol = TextCodec::lineBreakBytes(form.lineBreak());
    bool first = true;
    for (const auto &[start, end] : ranges) {
        if (!std::exchange(first, false))
            text += eol;
        text += mirror->stripped(view->bytes(start, end), start);
    }
    return QString::fromUtf8(text);
}

void DocumentEditor::setSelText(const QString &text)
{
    ensureLoaded();
    const std::vector<std::pair<long, long>> ranges = selectedRanges();
    view->send(Sci::SCI_BEGINUNDOACTION);
    // A column's rows go, from the bottom up so that the positions above stay; the text goes
    // in where the top row was.
    for (auto row = ranges.rbegin(); row != ranges.rend() - 1; ++row)
        view->send(Sci::SCI_DELETERANGE, row->first, row->second - row->first);
    const long end = mirror->replace(ranges.front().first, ranges.front().second, form.withLineBreaks(text));
    view->send(Sci::SCI_GOTOPOS, end);
    view->send(Sci::SCI_ENDUNDOACTION);
    reportUndoState();
}

void DocumentEditor::giveFocus()
{
    setFocus(Qt::OtherFocusReason);
}

int DocumentEditor::selStart() const
{
    ensureLoaded();
    return mirror->offsetOf(view->send(Sci::SCI_GETSELECTIONSTART));
}

void DocumentEditor::setSelStart(int start)
{
    ensureLoaded();
    const long position = mirror->positionOf(start);
    view->send(Sci::SCI_SETEMPTYSELECTION, position);
    showLinesOf(position, position);
    // The component tells of a caret moved only as it paints, and a caret put out of sight
    // may not be painted at all.
    Q_EMIT caretMoved();
}

int DocumentEditor::selLength() const
{
    ensureLoaded();
    const long start = view->send(Sci::SCI_GETSELECTIONSTART);
    const long end = view->send(Sci::SCI_GETSELECTIONEND);
    return start == end ? 0 : mirror->offsetOf(end) - mirror->offsetOf(start);
}

void DocumentEditor::setSelLength(int length)
{
    ensureLoaded();
    const int start = selStart();
    const int end = int(std::min<qint64>(qint64(start) + std::max(length, 0), mirror->characterCount()));
    view->send(Sci::SCI_SETSEL, mirror->positionOf(start), mirror->positionOf(end));
    Q_EMIT caretMoved();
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
    mirror->track(std::move(positions));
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
    const bool appending = loader->isAppending();
    const bool reported = !appending && !replacing;
    const qsizetype documentPosition = reported ? position - mirror->breaks().countBefore(position) : 0;
    qsizetype removed = 0;
    if (reported && (type & Sci::SC_MOD_BEFOREDELETE))
        removed = length - (mirror->breaks().countBefore(position + length) - mirror->breaks().countBefore(position));
    // The load's own changes are not changes to the text.
    if (!appending) {
        if (firstChangeAwaited)
            reportChangeNow();
        noteTouched(position, type, length);
        loader->holdOff();
    }
    ++revision_;
    scheduleUndoState();
    mirror->follow(position, type, length);
    noteBreaks();
    // Cut lines move what the text's positions mean, and large deletions make the kept bytes
    // many: the stored text, still whole before this change, goes to a copy.
    if (stored.isKept() && (hasDisplayBreaks() || stored.keptBytes() > StoredText::keptLimit)) {
        // Read as the text is still before this change, which the stored text already follows.
        const QByteArray text = appending ? stored.text(view->length(), reader()) : stored.textBeforeChange(reader());
        stored.forget();
        Q_EMIT storedTextLetGo(text);
    }
    if (!reported)
        return;
    if (type & Sci::SC_MOD_BEFOREINSERT) {
        pendingInsertion = {position, length, documentPosition};
        // One turn of the event loop reports the last insertion of a command; each earlier one
        // is reported by the change after it.
        if (!insertionReportQueued) {
            insertionReportQueued = true;
            QTimer::singleShot(0, this, [this] {
                insertionReportQueued = false;
                reportEdits();
            });
        }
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
    if (mirror->breaks().countBefore(end) == mirror->breaks().countBefore(insertion.position))
        Q_EMIT edited(insertion.documentPosition, 0, inserted);
    else
        Q_EMIT edited(insertion.documentPosition, 0, mirror->stripped(inserted, insertion.position));
}

QString DocumentEditor::displayBreaksNote()
{
    return tr("Righe molto lunghe: sono mostrate a capo dopo i tag (segno » nel margine). "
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
    view->setEolMode(form.lineBreak() == LB::CrLf ? QsciScintilla::EolWindows
                     : form.lineBreak() == LB::Lf ? QsciScintilla::EolUnix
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
    form.adopt(content, path);
    applyLineBreak();
    std::vector<qsizetype> cuts;
    const QByteArray text = DisplayBreaks::cut(content.utf8, cuts);
    const qsizetype firstEnd = PieceLoader::firstPieceEnd(text);
    if (firstEnd < 0) {   // short, or one long line: all at once
        replaceAll(text);
        trackBreaks(std::move(cuts));
        return;
    }
    replaceAll(QByteArrayView(text).first(firstEnd + 1), text.size());
    loader->start(text, firstEnd + 1, std::move(cuts));
    if (!loader->pendingCuts().empty()) {
        mirror->refreshMarkers();
        noteBreaks();
    }
}

void DocumentEditor::moveGapToCaret()
{
    // Not while the text is still loading or has cuts, whose places the byte would move, nor
    // beside several carets or one in the space past a line's end, which the byte would take.
    if (isLoading() || hasDisplayBreaks() || view->isReadOnly() || view->send(Sci::SCI_GETSELECTIONS) != 1
        || view->send(Sci::SCI_GETSELECTIONNCARETVIRTUALSPACE, 0) != 0
        || view->send(Sci::SCI_GETSELECTIONNANCHORVIRTUALSPACE, 0) != 0)
        return;
    const long caret = view->send(Sci::SCI_GETCURRENTPOS);
    if (std::abs(caret - view->send(Sci::SCI_GETGAPPOSITION)) < farFromGap)
        return;
    // Outside the undo history, which stays as it was: the two undo each other. The save
    // point is in the history, so it does not move either.
    movingGap = true;
    const long collecting = view->send(Sci::SCI_GETUNDOCOLLECTION);
    view->send(Sci::SCI_SETUNDOCOLLECTION, 0);
    view->SendScintilla(Sci::SCI_INSERTTEXT, caret, " ");
    view->send(Sci::SCI_DELETERANGE, caret, 1);
    view->send(Sci::SCI_SETUNDOCOLLECTION, collecting);
    movingGap = false;
}

void DocumentEditor::loaded(std::vector<qsizetype> cuts, bool atSavePoint)
{
    trackBreaks(std::move(cuts));
    savePointKnown = atSavePoint;
    // The component's save point is still where the load began, before anything typed
    // meanwhile: the text as stored.
    if (atSavePoint && !view->send(Sci::SCI_CANUNDO))
        view->send(Sci::SCI_SETSAVEPOINT);
    updateMarginWidth();
    reportUndoState();
    Q_EMIT savePointChanged();
}

void DocumentEditor::ensureLoaded() const
{
    // Loading changes nothing the caller can see but how soon the text is all there.
    if (isLoading())
        loader->finish();
}

DocumentEditor::SaveOutcome DocumentEditor::saveFile(const QString &path,
                                                     std::optional<TextCodec::Encoding> encoding,
                                                     KeepEncoding keep)
{
    return form.save(path, utf8(), encoding, keep);
}

void DocumentEditor::setSavePoint()
{
    stored.mark(view->length(), false);
    if (isLoading()) {
        loader->setSavePointWhenLoaded();   // the text being loaded is the stored one
    } else {
        view->send(Sci::SCI_SETSAVEPOINT);
        savePointKnown = true;
    }
    Q_EMIT savePointChanged();
}

void DocumentEditor::forgetSavePoint()
{
    ensureLoaded();
    savePointKnown = false;
    stored.forget();   // nor is any part of it known to be the stored text
    Q_EMIT savePointChanged();
}

bool DocumentEditor::isAtSavePoint() const
{
    if (isLoading())
        return loader->savePointWhenLoaded() && !view->send(Sci::SCI_GETMODIFY);
    return savePointKnown && !view->send(Sci::SCI_GETMODIFY);
}

void DocumentEditor::reserveShortcuts(std::span<const QKeyCombination> keys)
{
    view->releaseKeys(keys);
}
