#pragma once

#include <QToolBar>

class PreviewBrowser;
class QAction;
class QPushButton;

// tbToolBar: the six navigation buttons of the preview, each carrying its key as object name,
// then the wide button "Ricomincia ad editare" (Command2) that takes most of the rest. Esc
// presses it from anywhere in the window while it is shown, and Tab goes between the page and it.
class NavigationToolBar : public QToolBar
{
    Q_OBJECT
public:
    // The buttons act on browser, which must outlive the toolbar.
    NavigationToolBar(PreviewBrowser &browser, QWidget *parent = nullptr);

Q_SIGNALS:
    // "Ricomincia ad editare" was clicked.
    void editingResumed();

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void buttonClick(QAction *button);

    PreviewBrowser &browser;
    QPushButton *resume;
};
