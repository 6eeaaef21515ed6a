#pragma once

#include <QKeyCombination>

#include <memory>

class BreakMirror;
class ScintillaView;

// The component's own commands that work on whole lines or rewrite the selected text (delete,
// copy, cut, duplicate or swap lines, duplicate the selection, change its case, indent, delete
// words or to a line's end). The component takes a cut for a line break, so where cuts are
// among the lines such a command touches, it is run here instead, on those lines of the
// document's text without cuts, in a component of its own; what it makes of them goes back
// cut afresh, in one undo step, and what it puts on the clipboard has no cut in it either.
// Elsewhere the component runs its commands itself, at no cost.
class CutAwareCommands
{
public:
    CutAwareCommands(ScintillaView &view, BreakMirror &mirror);
    ~CutAwareCommands();

    // Whether the command (a QsciCommand::Command) is one of those.
    static bool worksOnLines(int command);

    // Runs the command bound to key here when cuts are among the lines it touches; false when
    // the component may run it itself.
    bool handleKey(QKeyCombination key);
    bool run(int command);

private:
    long realLineStart(long position) const;
    long nextRealLineStart(long position) const;

    ScintillaView &view;
    BreakMirror &mirror;
    std::unique_ptr<ScintillaView> scratch;
};
