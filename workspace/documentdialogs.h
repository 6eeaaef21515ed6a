#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// The main window's open and save dialog: one object for the whole run, which starts every
// dialog with the last file name chosen in it and offers the HTML file types.
class DocumentDialogs
{
public:
    DocumentDialogs();

    // The chosen path, or nothing when the dialog was cancelled.
    std::optional<QString> askOpenPath(QWidget *parent);
    // Asks before an existing file is replaced; adds no extension to a typed name.
    std::optional<QString> askSavePath(QWidget *parent);

    QStringList filters() const { return filterList; }

private:
    std::optional<QString> ask(QWidget *parent, bool save);

    QStringList filterList;
    int filterIndex = 0;
    QString fileName;
};
