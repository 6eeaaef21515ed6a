#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class CommandSet;
class DocumentEditor;
class OutlinePane;
class QAction;
class QSplitter;
class QWidget;
class Workspace;

// "Struttura della pagina": the outline of the active page (its headings and the elements with
// an ID) in a pane beside the documents, shown and hidden by a checkable item, off at first. It
// follows the typing once the user pauses, and another tab at once; a click on an entry puts
// the caret there. The text is copied only then, never on a key, and a page too large for the
// copy to go unnoticed gets a note instead of an outline.
class OutlineCommand : public QObject
{
    Q_OBJECT
public:
    // The outline waits this long after the last edit.
    static constexpr int pauseMs = 500;
    // Pages above this size have no outline: copying them would hold the window up.
    static constexpr qsizetype largestPage = qsizetype(4) << 20;

    // The pane goes, hidden, into splitter, at index.
    OutlineCommand(Workspace &workspace, QSplitter *splitter, int index, QObject *parent);

    void declareCommand(CommandSet &commands);
    void setOn(bool on);
    bool isOn() const;
    OutlinePane *pane() const { return outline; }

private:
    void edited(DocumentEditor *editor);
    // Works out the outline of the active page now.
    void refresh();
    void jump(qsizetype position);

    Workspace &workspace;
    QWidget *box;
    OutlinePane *outline;
    QAction *item = nullptr;
    QTimer pause;
    // The editor whose outline is shown or being worked out.
    QPointer<DocumentEditor> outlined;
};
