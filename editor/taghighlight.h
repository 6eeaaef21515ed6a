#pragma once

#include <QByteArrayView>
#include <QObject>

#include <utility>
#include <vector>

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
    using Run = std::pair<long, long>;   // a marked stretch: its start and its end
    // The text read around the caret: as far as the two tags are looked for on each side.
    struct Near
    {
        long caret, from;
        QByteArrayView text;
    };
    Near nearCaret() const;
    void updateTags();
    void updateBraces();
    void clearTags();
    // The stretches marked now, as the component has kept them through the edits since.
    std::vector<Run> markedRuns() const;

    ScintillaView &view;
    bool enabled = true;
    bool pending = false;   // an update waits for the next turn of the event loop
    long lastCaret = -1;
    long lastLength = -1;
};
