#pragma once

#include <QStatusBar>

class Document;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class Workspace;

// The status bar under the documents, for the page shown: where its caret is (line and column,
// the column in characters with a tab reaching its stop), its encoding and line breaks, and
// "SOLA LETTURA" while its file cannot be written over. The caret's place is read once the key
// that moved it has been handled and drawn, at most once per turn of the event loop, and only
// while the bar is shown. A click on the encoding or the line breaks opens the menu given for it.
class DocumentStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit DocumentStatusBar(Workspace &workspace, QWidget *parent = nullptr);

    void setMenus(QMenu *encodings, QMenu *lineBreaks);

    // Reads again what the bar says of the page shown: its form and whether its file can be
    // written (which another program may have changed).
    void refreshPage();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void scheduleCaret();
    void showCaret();
    void watch(Document &page);

    Workspace &workspace;
    QLabel *readOnlyMark;
    QLabel *caretPosition;
    QToolButton *encoding;
    QToolButton *lineBreaks;
    QTimer *whileLoading;   // a page shown cut tells its lines once it is all in
    bool caretPending = false;
};
