#pragma once

#include <QObject>
#include <QString>

class QMenu;
class QPoint;
class QTimer;
class ScintillaView;
class Speller;

// Underlines the misspelt words of the page text on screen, a moment after the screen
// changes, and offers the dictionary's suggestions and "Aggiungi al dizionario" in the
// editor's context menu for the word under the mouse.
class SpellUnderline : public QObject
{
    Q_OBJECT
public:
    static constexpr int indicator = 21;
    // How long the screen stays still before it is checked.
    static constexpr int delayMs = 150;

    SpellUnderline(ScintillaView &view, QObject *parent);
    void setEnabled(bool on);
    // Checks the screen now rather than after the delay.
    void checkNow();

    // The Italian dictionary every editor shares, loaded when first asked for.
    static Speller &speller();

private:
    void schedule();
    // A change to the text on these lines of the component: only they are checked again,
    // unless the screen changes meanwhile.
    void scheduleLines(long first, long last);
    void underline(long from, long to);
    void addMenuItems(QMenu &menu, const QPoint &point);

    ScintillaView &view;
    bool enabled = false;
    QTimer *timer;
    // The screen last checked: a key or a scroll checks again only what changed.
    long checkedFrom = -1;
    long checkedTo = -1;
    // The lines changed since the last check, when only lines changed.
    long dirtyFirst = -1;
    long dirtyLast = -1;
    bool wholeScreen = true;
};
