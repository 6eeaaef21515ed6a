#pragma once

#include <QColor>
#include <QObject>

class QWidget;
class ScintillaView;

// The folding of elements and comments: the HTML highlighter works out which lines start a
// block of lines (an element or a comment over several lines), and the margin beside the text
// shows a box beside each such line on screen, with a minus while the block is shown and a
// plus while it is folded; a click on it folds or shows the block. Folding only hides lines
// from the screen; the text is all there.
//
// The boxes are drawn by the editor over the margin, for the lines on screen as they are
// drawn. The component's own fold margin fills its whole height with a pattern at every
// repaint, which costs a fifth of a key; markers on the lines would cost a pointer for every
// line of the page, 14 MB in a page of 50 MB.
class FoldMargin : public QObject
{
    Q_OBJECT
public:
    static constexpr int margin = 3;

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
    // The boxes' colours: their outline and sign, and their inside.
    void setColours(const QColor &ink, const QColor &fill);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class FoldBoxes;

    ScintillaView &view;
    QWidget *boxes;
    QColor ink{Qt::black};
    QColor fill{Qt::white};
    bool enabled = false;
};
