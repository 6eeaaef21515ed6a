#pragma once

#include <QObject>

class BrowserPathsDialog;
class CommandSet;
class QWidget;

// The "&?" menu: "Help", the help page in the Internet Explorer path's browser or, with none
// set, the program's own help window; "Scorciatoie via tastiera", which is there and does
// nothing; "About", the About box.
class HelpCommands : public QObject
{
    Q_OBJECT
public:
    // Messages and the About box go over window.
    HelpCommands(const BrowserPathsDialog &browserPaths, QWidget &window);

    void declareCommands(CommandSet &commands);

    void help();
    void about();

private:
    const BrowserPathsDialog &browserPaths;
    QWidget &window;
};
