#pragma once

#include <QObject>

class CommandSet;
class Workspace;

// "Documento successivo" and "Documento precedente": the next or the previous tab selected
// from the keyboard, round from the last to the first, as a click on it selects it. Typing
// goes on in the page shown.
class TabCommands : public QObject
{
    Q_OBJECT
public:
    explicit TabCommands(Workspace &workspace, QObject *parent = nullptr);

    void declareCommands(CommandSet &commands);

    // step: +1 for the next tab, -1 for the previous one.
    void selectNeighbour(int step);

private:
    Workspace &workspace;
};
