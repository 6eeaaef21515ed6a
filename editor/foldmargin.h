#pragma once

#include <QObject>

class ScintillaView;

// The folding of elements and comments: the HTML highlighter works out which lines start a
// block of lines (an element or a comment over several lines), and the margin beside the text
// shows a box beside each such line on screen, with a minus while the block is shown and a
// plus while it is folded; a click on it folds or shows the block. The boxes are markers of
// the editor's own, put on the lines of the screen once it is drawn: the component's own fold
// margin fills its whole height with a pattern at every repaint, which costs a fifth of a key.
// Folding only hides lines from the screen; the text is all there.
class FoldMargin : public QObject
{
    Q_OBJECT
public:
    static constexpr int margin = 3;
    static constexpr int openMarker = 2;
    static constexpr int foldedMarker = 3;

    FoldMargin(ScintillaView &view, QObject *parent);

    void setEnabled(bool on);
    bool isEnabled() const { return enabled; }
    // Folds, or shows again, the block that line starts, or else the one it lies in.
    void toggle(long line);
    void unfoldAll();
    // Shows the line, unfolding whatever hides it.
    void show(long line);
    // The margin's width for the lines' height, after a zoom.
    void resize();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Puts the boxes right beside the lines on screen.
    void refresh();
    void clearMarkers();

    ScintillaView &view;
    bool enabled = false;
    bool refreshPending = false;
};
