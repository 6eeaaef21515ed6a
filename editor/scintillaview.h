#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QKeyCombination>
#include <QString>

// The editing component's headers use Qt's bare signal and slot keywords.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

#include <functional>
#include <span>
#include <utility>
#include <vector>

class QMenu;

class DisplayBreaks;

using Sci = QsciScintillaBase;

// The editing component itself, with the conversions between its UTF-8 byte positions and the
// character offsets the rest of the program speaks in, its key bindings, and an Italian
// context menu. Nothing outside the editor's parts sees it.
class ScintillaView : public QsciScintilla
{
public:
    using QsciScintilla::QsciScintilla;

    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const
    {
        return SendScintilla(message, wParam, lParam);
    }

    long length() const { return send(SCI_GETLENGTH); }
    // The height of a line as drawn, zoom included: the width of a margin of symbols.
    int lineHeight() const { return int(send(SCI_TEXTHEIGHT, 0)); }

    // Character offsets (UTF-16 code units, cuts included) go through the UTF-16 line index,
    // so that each conversion costs the length of one line, not the distance from the start.
    int offsetAt(long position);
    long positionAt(int offset);
    int characterCount();
    // Told of each change just before it is made, with the text an insertion brings if known.
    // The component's own index goes wrong where a change splits a CR LF or makes one; it is
    // built afresh before its next use.
    void beforeChange(long position, long length, bool insertion, const char *text);

    // The component's bytes from start to end, without a copy; valid until the text changes.
    QByteArrayView bytes(long start, long end) const;
    QString textRange(long start, long end) const { return QString::fromUtf8(bytes(start, end)); }

    // The positions from the start of the first line on screen to the end of the last, lines
    // folded away between them included.
    std::pair<long, long> screenRange() const;
    // The stretches of lines shown on screen, top to bottom, each from the start of its first
    // line to the end of its last: more than one where folded lines lie between.
    std::vector<std::pair<long, long>> screenStretches() const;
    // The stretches from start to end where an indicator is set, cut to that range. Setting
    // an indicator repaints its lines even when nothing changes: callers compare first.
    std::vector<std::pair<long, long>> indicatorRuns(int indicator, long start, long end) const;

    // Gives up the component's own bindings of these keys, so that the window's actions get
    // them.
    void releaseKeys(std::span<const QKeyCombination> keys);

    // Cuts shown in the text, which copies and drags leave out.
    const DisplayBreaks *breaks = nullptr;
    // The clipboard's text as the component would paste it.
    QByteArray clipboardText(bool &rectangular) const;
    // Pastes the clipboard through the editor when it holds a long line, so that the line goes
    // in cut; the component's own paste would put it in whole. Returns whether it did.
    std::function<bool()> pasteCut;
    // Parts of the editor that offer commands of their own in the context menu: each puts its
    // items at the top of the menu for a click at that point of the viewport.
    std::vector<std::function<void(QMenu &, const QPoint &)>> menuExtensions;
    // Called after each key the component has handled.
    std::function<void()> keyHandled;

    // Shows document, a document of the component's own made away from the user interface
    // (whose one reference it takes over), in place of the one shown, with the shown one's
    // settings: code page, line breaks, indentation, word characters, the highlighter and its
    // settings. The old document's marks and the caret do not come along.
    void adoptDocument(void *document);
    // Called once a document was adopted, for the parts that keep marks in the text.
    std::vector<std::function<void()>> documentAdopted;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    QMimeData *toMimeData(const QByteArray &text, bool rectangular) const override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void ensureCharacterIndex();

    bool characterIndexAllocated = false;
    bool characterIndexStale = false;
};
