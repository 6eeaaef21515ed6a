#pragma once

#include <QObject>

class BreakMirror;
class ScintillaView;

// Where the caret stands in the document's own lines: its line, and its column counted in
// characters with a tab reaching the next tab stop, the display cuts left out. Only the line
// the caret is on is read, and of a long line only what lies between the place counted last
// and the caret, as long as no change came before that place since.
class CaretPlace : public QObject
{
    Q_OBJECT
public:
    struct Place
    {
        long line = 1;     // from 1
        qint64 column = 1; // from 1
    };

    CaretPlace(ScintillaView &view, BreakMirror &mirror, QObject *parent);

    Place now() const;

Q_SIGNALS:
    // The text or the selection changed, as the component brings the screen up to date.
    void moved();

private:
    // The column counted up to a place of a line, kept while nothing before it changes.
    struct Counted
    {
        long lineStart = -1;
        long position = -1;
        qint64 column = 0;   // from 0
    };

    ScintillaView &view;
    BreakMirror &mirror;
    mutable Counted counted;
};
