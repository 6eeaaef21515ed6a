#include "cutawarecommands.h"

#include "breakmirror.h"
#include "displaybreaks.h"
#include "scintillaview.h"

// The QScintilla headers use these Qt keywords, so they are defined for those includes alone and
// removed again.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#undef signals
#undef slots

#include <algorithm>

namespace {

// How far beyond the selection's lines a command looks: a line above, a line below, or as
// many lines above or below as the word it deletes reaches over (empty lines run together).
enum class Reach { Lines, LineAbove, LineBelow, WordAbove, WordBelow };

struct LineCommand
{
    int command;
    Reach reach;
};

constexpr LineCommand lineCommands[] = {
    {Sci::SCI_LINEDELETE, Reach::Lines},
    {Sci::SCI_LINECUT, Reach::Lines},
    {Sci::SCI_LINECOPY, Reach::Lines},
    {Sci::SCI_LINEDUPLICATE, Reach::Lines},
    {Sci::SCI_SELECTIONDUPLICATE, Reach::Lines},
    {Sci::SCI_LOWERCASE, Reach::Lines},
    {Sci::SCI_UPPERCASE, Reach::Lines},
    {Sci::SCI_TAB, Reach::Lines},
    {Sci::SCI_BACKTAB, Reach::Lines},
    {Sci::SCI_DELLINELEFT, Reach::Lines},
    {Sci::SCI_DELLINERIGHT, Reach::Lines},
    {Sci::SCI_LINETRANSPOSE, Reach::LineAbove},
    {Sci::SCI_MOVESELECTEDLINESUP, Reach::LineAbove},
    {Sci::SCI_DELWORDLEFT, Reach::WordAbove},
    {Sci::SCI_MOVESELECTEDLINESDOWN, Reach::LineBelow},
    {Sci::SCI_DELWORDRIGHT, Reach::WordBelow},
    {Sci::SCI_DELWORDRIGHTEND, Reach::WordBelow},
};

const LineCommand *lineCommand(int command)
{
    const auto *found = std::find_if(std::begin(lineCommands), std::end(lineCommands),
                                     [command](const LineCommand &c) { return c.command == command; });
    return found == std::end(lineCommands) ? nullptr : found;
}

// Whether offset of text is no place to split it: inside a UTF-8 sequence or a CR LF.
bool inside(QByteArrayView text, qsizetype offset)
{
    return offset > 0 && offset < text.size()
        && ((static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80
            || (text[offset - 1] == '\r' && text[offset] == '\n'));
}

// The bytes that before and after have in common at their start and at their end, each
// ending where both may be split.
std::pair<qsizetype, qsizetype> commonEnds(QByteArrayView before, QByteArrayView after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    while (head > 0 && (inside(before, head) || inside(after, head)))
        --head;
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    while (tail > 0 && (inside(before, before.size() - tail) || inside(after, after.size() - tail)))
        --tail;
    return {head, tail};
}

} // namespace

CutAwareCommands::CutAwareCommands(ScintillaView &view, BreakMirror &mirror)
    : view(view), mirror(mirror)
{
}

CutAwareCommands::~CutAwareCommands() = default;

bool CutAwareCommands::worksOnLines(int command)
{
    return lineCommand(command) != nullptr;
}

bool CutAwareCommands::handleKey(QKeyCombination key)
{
    if (mirror.isEmpty())
        return false;
    // Shift+Tab comes as a key of its own, which the component takes for Tab with Shift.
    if (key.key() == Qt::Key_Backtab)
        key = QKeyCombination(key.keyboardModifiers() | Qt::ShiftModifier, Qt::Key_Tab);
    const QsciCommand *command = view.standardCommands()->boundTo(key.toCombined());
    return command && run(int(command->command()));
}

long CutAwareCommands::realLineStart(long position) const
{
    long line = view.send(Sci::SCI_LINEFROMPOSITION, position);
    long start = view.send(Sci::SCI_POSITIONFROMLINE, line);
    while (start > 0 && mirror.isCut(start - 1) && !mirror.followsCarriageReturn(start - 1))
        start = view.send(Sci::SCI_POSITIONFROMLINE, --line);
    return start;
}

// A line whose end is a cut goes on in the next one, so the search passes it; after the last line
// the result is the end of the text.
long CutAwareCommands::nextRealLineStart(long position) const
{
    const long lines = view.send(Sci::SCI_GETLINECOUNT);
    long line = view.send(Sci::SCI_LINEFROMPOSITION, position);
    while (line + 1 < lines && mirror.isCut(view.send(Sci::SCI_GETLINEENDPOSITION, line)))
        ++line;
    return line + 1 < lines ? view.send(Sci::SCI_POSITIONFROMLINE, line + 1) : view.length();
}

bool CutAwareCommands::run(int command)
{
    const LineCommand *known = lineCommand(command);
    if (!known || mirror.isEmpty() || view.isReadOnly())
        return false;
    // Between a carriage return and the cut after it is the start of the next line.
    const long anchor = mirror.outsideLineBreak(view.send(Sci::SCI_GETANCHOR));
    const long caret = mirror.outsideLineBreak(view.send(Sci::SCI_GETCURRENTPOS));
    long from = realLineStart(std::min(anchor, caret));
    long to = nextRealLineStart(std::max(anchor, caret));
    const bool above = known->reach == Reach::LineAbove || known->reach == Reach::WordAbove;
    const bool below = known->reach == Reach::LineBelow || known->reach == Reach::WordBelow;
    if (above && from > 0)
        from = realLineStart(from - 1);
    if (below && to < view.length())
        to = nextRealLineStart(to);
    const std::vector<qsizetype> &cuts = mirror.breaks().positions();
    const auto firstCut = std::lower_bound(cuts.begin(), cuts.end(), qsizetype(from));
    if (firstCut == cuts.end() || *firstCut >= to)
        return false;   // no cut among these lines: the component's own command is exact

    // The same lines without cuts, with the same selection, in a component of their own.
    if (!scratch)
        scratch = std::make_unique<ScintillaView>();
    scratch->setUtf8(true);
    scratch->setEolMode(view.eolMode());
    scratch->setTabWidth(view.tabWidth());
    scratch->setIndentationsUseTabs(view.indentationsUseTabs());
    const qsizetype anchorByte = mirror.byteOf(anchor);
    const qsizetype caretByte = mirror.byteOf(caret);
    QByteArray lines;
    qsizetype base = 0;
    for (long more = 1;; more *= 2) {
        lines = mirror.stripped(view.bytes(from, to), from);
        base = mirror.byteOf(from);
        scratch->send(Sci::SCI_CLEARALL);
        scratch->SendScintilla(Sci::SCI_APPENDTEXT, lines.size(), lines.constData());
        scratch->send(Sci::SCI_SETSEL, anchorByte - base, caretByte - base);
        scratch->send(command);
        // A word deleted up to the first or the last of these lines may go on beyond them:
        // again, with more lines on that side (twice as many each time).
        const long reached = scratch->send(Sci::SCI_GETCURRENTPOS);
        if (known->reach == Reach::WordAbove && reached == 0 && from > 0) {
            for (long line = 0; line < more && from > 0; ++line)
                from = realLineStart(from - 1);
        } else if (known->reach == Reach::WordBelow && reached == scratch->length() && to < view.length()) {
            for (long line = 0; line < more && to < view.length(); ++line)
                to = nextRealLineStart(to);
        } else {
            break;
        }
    }

    const QByteArrayView result = scratch->bytes(0, scratch->length());
    const long newAnchor = scratch->send(Sci::SCI_GETANCHOR);
    const long newCaret = scratch->send(Sci::SCI_GETCURRENTPOS);
    if (result != QByteArrayView(lines)) {
        // Only the bytes that changed go back, so that undoing the command puts the caret
        // where the component's own would; they are cut where the lines they are part of
        // would be.
        const auto [head, tail] = commonEnds(lines, result);
        const qsizetype middleEnd = result.size() - tail;
        std::vector<qsizetype> middleCuts;
        for (const qsizetype cut : DisplayBreaks::place(result))
            if (cut > head && cut < middleEnd)
                middleCuts.push_back(cut - head);
        const long changeStart = mirror.positionOfByte(base + head, BreakMirror::AtCut::After);
        const long changeEnd = std::max(changeStart, mirror.positionOfByte(base + lines.size() - tail));
        view.send(Sci::SCI_BEGINUNDOACTION);
        mirror.replace(changeStart, changeEnd, result.sliced(head, middleEnd - head), std::move(middleCuts));
        view.send(Sci::SCI_ENDUNDOACTION);
    }
    view.send(Sci::SCI_SETSEL, mirror.positionOfByte(base + newAnchor), mirror.positionOfByte(base + newCaret));
    view.send(Sci::SCI_SCROLLCARET);
    return true;
}
