#pragma once

#include <QObject>

class BreakMirror;
class ScintillaView;

// Enter keeps the indentation of the line it ends: the spaces and tabs that line starts with,
// as it holds them, go in after the new line break. The line is the document's, read across
// the display cuts of a long line, so a piece of it shown on a line of its own lends it no
// indentation of its own.
class AutoIndent : public QObject
{
    Q_OBJECT
public:
    AutoIndent(ScintillaView &view, const BreakMirror &mirror, QObject *parent);
    void setEnabled(bool on) { enabled = on; }
    bool isEnabled() const { return enabled; }

private:
    void characterAdded(int character);

    ScintillaView &view;
    const BreakMirror &mirror;
    bool enabled = true;
};
