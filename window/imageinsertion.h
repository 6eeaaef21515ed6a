#pragma once

#include <QObject>
#include <QString>

class CommandSet;
class Document;
class QWidget;

// Pictures put into the active page: "Immagine da file…", an IMG tag for an image chosen in a
// file dialog, its address relative to the page's folder; and an image double-clicked in the
// file pane, its bare name in an IMG tag.
class ImageInsertion : public QObject
{
    Q_OBJECT
public:
    // The dialog and messages go over window.
    explicit ImageInsertion(QWidget &window);

    void declareCommand(CommandSet &commands);

    void insertFromFile(Document &page);
    // The tag for an image named in the file pane, at the caret, the focus left where it is.
    void insertChosen(Document &page, const QString &fileName);

private:
    QWidget &window;
};
