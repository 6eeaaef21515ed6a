#pragma once

#include "editorpages.h"

#include <QObject>
#include <QString>

class CommandSet;
class Document;
class FileCommands;
class FilePane;
class LinkCheckPane;
class QSplitter;
class QTabWidget;
class QWidget;
class SiteSearchPane;
class Workspace;

// The work on the whole site in the main window: "Trova nei file…", "Sostituisci nei file…"
// and "Controlla collegamenti", whose results share the tabs of a strip under the documents.
// The pages open in the program are searched, replaced and checked in their editors. A result
// chosen shows its page, selecting its tab when the page is open already and opening it when
// not, and selects the match or the link in it.
class SiteCommands : public QObject
{
    Q_OBJECT
public:
    // The strip goes, hidden, at the foot of splitter, under the documents.
    SiteCommands(Workspace &workspace, FileCommands &files, const FilePane &filePane, QSplitter *splitter,
                 QWidget &window);
    ~SiteCommands() override;

    void declareCommands(CommandSet &commands);

    // The search pane, in the file pane's folder (or the one chosen in it before).
    void findInFiles();
    void replaceInFiles();
    // Checks the links of the site: the file pane's folder, or the active page's own when the
    // page lies elsewhere.
    void checkLinks();
    // Shows the page of the file at path and selects start to end in it (bytes of its text as
    // the editor holds it). False when the page could not be opened (the reason was shown).
    bool showInPage(const QString &path, qsizetype start, qsizetype end);

    // The folder whose links "Controlla collegamenti" checks.
    QString siteFolder() const;

    SiteSearchPane *searchPane() const { return search; }
    LinkCheckPane *linkPane() const { return links; }
    // The strip of tabs with both.
    QTabWidget *resultsStrip() const { return strip; }

private:
    void showSearch(bool withReplace);
    void showTab(QWidget *pane);
    void closeStrip();
    // The slot of the open page of the file at path (any name of that file), or 0.
    int slotOfFile(const QString &path) const;

    Workspace &workspace;
    FileCommands &files;
    const FilePane &filePane;
    EditorPages pages;
    QTabWidget *strip;
    SiteSearchPane *search;
    LinkCheckPane *links;
    // The file pane's folder when it was last given to the search pane: a folder the user chose
    // there stays until the file pane moves to another.
    QString givenFolder;
};
