#pragma once

#include "recentfiles.h"

#include <QMenu>
#include <QString>

class CommandSet;

// "Documenti recenti": one item per recent document, most recent first, and one that empties
// the list. The list is read again each time the menu opens. Choosing a document that is no longer there drops it from the list
// with a message; any other is handed on through fileChosen.
class RecentFilesMenu : public QMenu
{
    Q_OBJECT
public:
    // Messages are shown over window, which also owns the menu.
    explicit RecentFilesMenu(QWidget &window);

    // "Documenti recenti", the item of the "&File" menu that opens this menu.
    void declareCommand(CommandSet &commands);

    // A document was opened or saved: it goes first.
    void remember(const QString &path);
    // Builds the items from the list as stored now.
    void refresh();

    static QString goneMessage(const QString &path);

Q_SIGNALS:
    void fileChosen(const QString &path);

private:
    void choose(const QString &path);

    QWidget &window;
    RecentFiles recent;
};
