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

    // Checks the screen now rather than after the delay; waits for what is left of the
    // reading of the dictionary when it is not read yet.
    void checkNow();

    // The Italian dictionary every editor shares. It is read on a worker thread, from the
    // moment the first editor turns its spelling on; asked for before it is read, this waits
    // for the rest of the reading.
    static Speller &speller();
    // Starts reading the dictionary on a worker thread, unless it is read or being read.
    static void loadDictionary();
    // Whether the dictionary has been read (or found missing: then every word is right).
    static bool dictionaryReady();
    // Where the dictionary is read from (its path without ".aff" / ".dic"): the system's
    // Italian one unless another is chosen before the first editor turns its spelling on.
    static void setDictionary(const QString &path);

private:
    // The check once the screen is still: put off until the dictionary is read, if it is not
    // yet, so that the keys are never held up by the reading.
    void checkWhenReady();
    void schedule();
    // A change to the text on these lines of the component: only they are checked again,
    // unless the screen changes meanwhile.
    void scheduleLines(long first, long last);
    void underline(long from, long to);
    void addMenuItems(QMenu &menu, const QPoint &point);

    ScintillaView &view;
    bool enabled = false;
    QTimer *timer;
    // Told when the dictionary has been read, while a check waits for it.
    QObject *dictionaryWatch = nullptr;
    // The screen last checked: a key or a scroll checks again only what changed.
    long checkedFrom = -1;
    long checkedTo = -1;
    // The lines changed since the last check, when only lines changed.
    long dirtyFirst = -1;
    long dirtyLast = -1;
    bool wholeScreen = true;
};
