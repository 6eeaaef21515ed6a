#include "scintillaview.h"

#include "displaybreaks.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QSet>

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexer.h>
#undef signals
#undef slots

#include <algorithm>
#include <iterator>

void ScintillaView::ensureCharacterIndex()
{
    if (characterIndexStale) {
        send(SCI_RELEASELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
        characterIndexAllocated = characterIndexStale = false;
    }
    if (!characterIndexAllocated) {
        send(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
        characterIndexAllocated = true;
    }
}

void ScintillaView::beforeChange(long position, long length, bool insertion, const char *text)
{
    if (!characterIndexAllocated || characterIndexStale || position <= 0 || send(SCI_GETCHARAT, position - 1) != '\r')
        return;
    // After a carriage return: a line feed there now, or one coming next to it (an insertion
    // whose text is not told may bring one).
    const bool feedComes = insertion ? !text || (length > 0 && text[0] == '\n')
                                     : send(SCI_GETCHARAT, position + length) == '\n';
    if (feedComes || send(SCI_GETCHARAT, position) == '\n')
        characterIndexStale = true;
}

void ScintillaView::adoptDocument(void *document)
{
    // What belongs to the document rather than to the view, read before it goes.
    const std::pair<unsigned int, unsigned int> kept[] = {
        {SCI_GETCODEPAGE, SCI_SETCODEPAGE}, {SCI_GETEOLMODE, SCI_SETEOLMODE},
        {SCI_GETTABWIDTH, SCI_SETTABWIDTH}, {SCI_GETINDENT, SCI_SETINDENT},
        {SCI_GETUSETABS, SCI_SETUSETABS}, {SCI_GETTABINDENTS, SCI_SETTABINDENTS},
        {SCI_GETBACKSPACEUNINDENTS, SCI_SETBACKSPACEUNINDENTS},
        {SCI_GETLINEENDTYPESALLOWED, SCI_SETLINEENDTYPESALLOWED}, {SCI_GETREADONLY, SCI_SETREADONLY}};
    long values[std::size(kept)];
    for (std::size_t i = 0; i < std::size(kept); ++i)
        values[i] = send(kept[i].first);
    // A text the component gives: its length first, then the text itself.
    const auto textOf = [this](unsigned int message, const char *name = nullptr) {
        const auto get = [&](char *into) {
            return name ? SendScintilla(message, name, into) : SendScintilla(message, 0UL, static_cast<void *>(into));
        };
        // Room for the terminating NUL the component writes too.
        QByteArray value(int(get(nullptr)) + 1, '\0');
        get(value.data());
        value.chop(1);
        return value;
    };
    const QByteArray wordCharacters = textOf(SCI_GETWORDCHARS);
    const QByteArray whitespace = textOf(SCI_GETWHITESPACECHARS);
    const QByteArray punctuation = textOf(SCI_GETPUNCTUATIONCHARS);
    const long highlighter = send(SCI_GETLEXER);
    // Without a highlighter of the component's own there are no settings of it to ask for.
    const bool highlighted = highlighter != SCLEX_CONTAINER && highlighter != SCLEX_NULL;
    std::vector<std::pair<QByteArray, QByteArray>> properties;
    for (const QByteArray &name : highlighted ? textOf(SCI_PROPERTYNAMES).split('\n') : QList<QByteArray>())
        if (QByteArray value = name.isEmpty() ? QByteArray() : textOf(SCI_GETPROPERTY, name.constData());
            !value.isEmpty())   // one never set keeps its default, which an empty value is not
            properties.emplace_back(name, std::move(value));

    send(SCI_SETDOCPOINTER, 0, reinterpret_cast<long>(document));
    send(SCI_RELEASEDOCUMENT, 0, reinterpret_cast<long>(document));   // the view holds it now
    characterIndexAllocated = characterIndexStale = false;

    for (std::size_t i = 0; i < std::size(kept); ++i)
        send(kept[i].second, values[i]);
    SendScintilla(SCI_SETWORDCHARS, 0UL, wordCharacters.constData());
    SendScintilla(SCI_SETWHITESPACECHARS, 0UL, whitespace.constData());
    SendScintilla(SCI_SETPUNCTUATIONCHARS, 0UL, punctuation.constData());
    send(SCI_SETLEXER, highlighter);
    if (QsciLexer *highlighterSettings = highlighted ? lexer() : nullptr) {
        for (int set = 0; set < 9; ++set) {   // the component's keyword sets
            const char *words = highlighterSettings->keywords(set + 1);
            SendScintilla(SCI_SETKEYWORDS, set, words ? words : "");
        }
    }
    for (const auto &[name, value] : properties)
        SendScintilla(SCI_SETPROPERTY, name.constData(), value.constData());
    for (const auto &adopted : documentAdopted)
        adopted();
}

int ScintillaView::offsetAt(long position)
{
    ensureCharacterIndex();
    const long line = send(SCI_LINEFROMPOSITION, position);
    const long lineStart = send(SCI_POSITIONFROMLINE, line);
    // Units before the line plus units within it: if 100 precede the line and it starts with "è€",
    // the position 5 bytes in gives 102.
    return int(send(SCI_INDEXPOSITIONFROMLINE, line, SC_LINECHARACTERINDEX_UTF16)
               + send(SCI_COUNTCODEUNITS, lineStart, position));
}

long ScintillaView::positionAt(int offset)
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
    // The message answers 0 when it finds no position. The within > 0 test below tells that from a
    // true 0, the start of the document. For a line "a😀" at byte 0, offset 2 gives 0, and the
    // retry with 1 gives byte 1.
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

int ScintillaView::characterCount()
{
    ensureCharacterIndex();
    const long lastLine = send(SCI_GETLINECOUNT) - 1;
    const long lastLineStart = send(SCI_POSITIONFROMLINE, lastLine);
    // The index holds line starts, so the last line is counted separately: "é\nab" gives 2 + 2 =
    // 4.
    return int(send(SCI_INDEXPOSITIONFROMLINE, lastLine, SC_LINECHARACTERINDEX_UTF16)
               + send(SCI_COUNTCODEUNITS, lastLineStart, length()));
}

QByteArrayView ScintillaView::bytes(long start, long end) const
{
    if (end <= start)
        return {};
    const auto *data = reinterpret_cast<const char *>(send(SCI_GETRANGEPOINTER, start, end - start));
    return QByteArrayView(data, end - start);
}

std::vector<std::pair<long, long>> ScintillaView::indicatorRuns(int indicator, long start, long end) const
{
    std::vector<std::pair<long, long>> runs;
    for (long at = start; at < end;) {
        // The end reported is that of the stretch around at, set or clear, so the loop hops from
        // one to the next. From 10 to 50 with the indicator on 20 to 60, it skips 10 to 20 and
        // keeps 20 to 50.
        const long next = std::min(end, long(send(SCI_INDICATOREND, indicator, at)));
        // An indicator set nowhere may report an end that does not advance; without this the loop
        // would never finish.
        if (next <= at)
            break;
        if (send(SCI_INDICATORVALUEAT, indicator, at))
            runs.emplace_back(at, next);
        at = next;
    }
    return runs;
}

std::vector<std::pair<long, long>> ScintillaView::screenStretches() const
{
    // The lines of the screen as shown: a wrapped line takes several of the screen's, and
    // lines folded away between two shown ones are not on screen.
    std::vector<std::pair<long, long>> stretches;
    const long firstShown = send(SCI_GETFIRSTVISIBLELINE);
    const long lastShown = firstShown + send(SCI_LINESONSCREEN) + 1;
    long first = send(SCI_DOCLINEFROMVISIBLE, firstShown);
    long last = first;
    const auto close = [&] {
        stretches.emplace_back(send(SCI_POSITIONFROMLINE, first), send(SCI_GETLINEENDPOSITION, last));
    };
    for (long shown = firstShown + 1; shown <= lastShown; ++shown) {
        const long line = send(SCI_DOCLINEFROMVISIBLE, shown);
        if (line <= last + 1) {
            last = std::max(last, line);
            continue;
        }
        close();
        first = last = line;
    }
    close();
    return stretches;
}

std::pair<long, long> ScintillaView::screenRange() const
{
    const std::vector<std::pair<long, long>> stretches = screenStretches();
    return {stretches.front().first, stretches.back().second};
}

void ScintillaView::keyPressEvent(QKeyEvent *event)
{
    // The component acts first, so keyHandled sees the text and caret as the key left them.
    QsciScintilla::keyPressEvent(event);
    if (keyHandled)
        keyHandled();
}

void ScintillaView::releaseKeys(std::span<const QKeyCombination> keys)
{
    QSet<int> reserved;
    for (const QKeyCombination key : keys)
        reserved.insert(key.toCombined());
    for (QsciCommand *command : standardCommands()->commands()) {
        // A command has two independent bindings; clearing a reserved one leaves the other
        // working.
        if (reserved.contains(command->key()))
            command->setKey(0);
        if (reserved.contains(command->alternateKey()))
            command->setAlternateKey(0);
    }
}

QByteArray ScintillaView::clipboardText(bool &rectangular) const
{
    const QMimeData *source = QGuiApplication::clipboard()->mimeData();
    rectangular = false;
    // rectangular is set only by fromMimeData, so it stays false when there is nothing to insert.
    return source && canInsertFromMimeData(source) ? fromMimeData(source, rectangular) : QByteArray();
}

QMimeData *ScintillaView::toMimeData(const QByteArray &text, bool rectangular) const
{
    // The component's own copies (its menu, its keys, the selection of the desktop) and
    // drags hand over the text of the selection as it is shown.
    if (breaks && !breaks->isEmpty() && !rectangular) {
        const long start = send(SCI_GETSELECTIONSTART);
        // Cuts are known by their position in the document, so they can be removed only from text
        // known to start at the selection. Text that differs from the selection goes out
        // unchanged.
        if (bytes(start, send(SCI_GETSELECTIONEND)) == text)
            return QsciScintilla::toMimeData(breaks->stripped(text, start), rectangular);
    }
    return QsciScintilla::toMimeData(text, rectangular);
}

void ScintillaView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    const bool editable = !isReadOnly();
    menu.addAction(QCoreApplication::translate("ScintillaView", "Annulla"), this, &QsciScintilla::undo)
        ->setEnabled(editable && isUndoAvailable());
    menu.addAction(QCoreApplication::translate("ScintillaView", "Ripeti"), this, &QsciScintilla::redo)
        ->setEnabled(editable && isRedoAvailable());
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("ScintillaView", "Taglia"), this, &QsciScintilla::cut)
        ->setEnabled(editable && hasSelectedText());
    menu.addAction(QCoreApplication::translate("ScintillaView", "Copia"), this, &QsciScintilla::copy)
        ->setEnabled(hasSelectedText());
    menu.addAction(QCoreApplication::translate("ScintillaView", "Incolla"), this, [this] {
        if (!pasteCut || !pasteCut())
            paste();
    })
        ->setEnabled(editable && send(SCI_CANPASTE));
    menu.addAction(QCoreApplication::translate("ScintillaView", "Elimina"), this, &QsciScintilla::removeSelectedText)
        ->setEnabled(editable && hasSelectedText());
    menu.addSeparator();
    menu.addAction(QCoreApplication::translate("ScintillaView", "Seleziona tutto"), this, [this] { selectAll(true); })
        ->setEnabled(length() > 0);
    for (const auto &extend : menuExtensions)
        extend(menu, event->pos());   // the viewport's own: events reach the view from it
    menu.exec(event->globalPos());
}
