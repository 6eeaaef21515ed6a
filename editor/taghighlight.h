#pragma once

#include <QObject>

class ScintillaView;

// Marks the start and end tag of the element under the caret with an indicator, and the
// bracket or quote next to the caret with its partner. Only the text near the caret is read.
class TagHighlight : public QObject
{
    Q_OBJECT
public:
    static constexpr int indicator = 20;

    TagHighlight(ScintillaView &view, QObject *parent);
    void setEnabled(bool on);

private:
    void update();
    void clearTags();

    ScintillaView &view;
    bool enabled = true;
    long lastCaret = -1;
    long lastLength = -1;
    // The two tags marked now, to be cleared alone rather than in the whole text.
    long marked[4] = {-1, -1, -1, -1};
};
