#pragma once

#include "mainbartable.h"

#include <QToolBar>

class QAction;

// Toolbar1, built from toolbar1Buttons. Each button carries its row's key as object name and
// data. The toolbar runs nothing itself: a click on a button whose key is in the table comes
// out as commandRequested; any other action triggered on the toolbar is ignored.
class MainToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit MainToolBar(QWidget *parent = nullptr);

Q_SIGNALS:
    // The key of the clicked button: "new", "open", ... "about".
    void commandRequested(const QString &key);

private:
    void buttonClick(QAction *button);
};
