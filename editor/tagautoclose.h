#pragma once

#include <QObject>

class ScintillaView;

// Typing the ">" of a start tag puts its end tag right after the caret, as its own step of
// the undo history; not inside comments, scripts and style blocks.
class TagAutoClose : public QObject
{
    Q_OBJECT
public:
    TagAutoClose(ScintillaView &view, QObject *parent);
    void setEnabled(bool on) { enabled = on; }

private:
    void characterAdded(int character);

    ScintillaView &view;
    bool enabled = false;   // off unless asked for: typing then gives exactly what is typed
};
