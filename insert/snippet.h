#pragma once

#include <QString>

class SnippetTarget;

// The insertion primitive: replaces the target's selection with text, gives the target the
// keyboard focus if asked, then moves the caret back caretBack characters with Left keystrokes
// sent to whatever widget holds the focus. A null target inserts nothing.
void insertSnippet(SnippetTarget *target, const QString &text, int caretBack, bool focus);

// Queues count Left arrow presses for the widget that has the keyboard focus now. They are
// processed after the current handler returns, in order with the user's own input.
void sendLeftKeys(int count);
