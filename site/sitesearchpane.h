#pragma once

#include "sitereplace.h"
#include "sitesearch.h"
#include "sitesearcher.h"

class SiteReplacer;

#include <QWidget>

#include <deque>

class OpenPages;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Trova nei file" and "Sostituisci nei file": the query (what, in which folder, in which
// files, how), and the results under it by file, each match with its line. A double click on
// a match asks for its file to be opened with the match selected. With the replacement row
// shown, every match has a check box: "Sostituisci" replaces the ones ticked, the files not
// open in the program away from the user interface, with its progress and "Annulla".
class SiteSearchPane : public QWidget
{
    Q_OBJECT
public:
    explicit SiteSearchPane(QWidget *parent = nullptr);
    ~SiteSearchPane() override;

    // The pages open in the program, searched and replaced in their editors; may be null.
    void setOpenPages(OpenPages *pages);

    // Shows the pane for finding, or for finding and replacing, in folder (when not empty).
    void showFind(const QString &folder = QString());
    void showReplace(const QString &folder = QString());
    bool showsReplace() const { return replacing; }

    QString folder() const;
    void setFolder(const QString &folder);
    void setPattern(const QString &pattern);

    // Starts the search the pane's fields describe; false when it cannot start (the reason is
    // shown in the pane).
    bool search();
    // Cancels the search or the replacing going on.
    void cancel();
    bool isSearching() const;
    // Starts replacing the matches ticked; false when there is nothing to replace or a search
    // or another replacing is going on. What was done is shown in the pane at the end, and
    // replaced() sent.
    bool replaceChosen();
    bool isReplacing() const;

    QString status() const;
    // The files with matches found so far, in the order they were found.
    const std::deque<SiteSearch::FileResult> &results() const { return files; }

Q_SIGNALS:
    // Open the file at path and select the match: line from 1, start and end in bytes of the
    // text as the editor holds it (DocumentEditor::selectBytes).
    void openMatch(const QString &path, int line, qsizetype start, qsizetype end);
    // The search ended (it was not cancelled).
    void searchFinished(const SiteSearcher::Summary &summary);
    void replaced(const SiteReplace::Summary &summary);

private:
    void open(bool withReplace, const QString &folder);
    void chooseFolder();
    void addFile(const SiteSearch::FileResult &file);
    void showProgress(int searched, int skipped);
    void showFinished(const SiteSearcher::Summary &summary);
    void showReplaced(const SiteReplace::Summary &summary);
    // The buttons as they are when neither a search nor a replacing goes on.
    void showIdle();
    void activate(QTreeWidgetItem *item);
    QString shownPath(const QString &path) const;

    SiteSearcher *searcher;
    SiteReplacer *replacer;
    OpenPages *pages = nullptr;
    bool replacing = false;
    SiteSearch::Query query;         // of the results shown
    QString replacement;
    QString stoppedSearch;           // why the engine gave up, in the first file it did
    std::deque<SiteSearch::FileResult> files;   // stable addresses: items point at them

    QLineEdit *findText;
    QLineEdit *replaceText;
    QLineEdit *folderText;
    QLineEdit *patternsText;
    QCheckBox *matchCase;
    QCheckBox *wholeWord;
    QCheckBox *regularExpression;
    QPushButton *searchButton;
    QPushButton *cancelButton;
    QPushButton *replaceButton;
    QList<QWidget *> replaceRow;
    QProgressBar *progressBar;
    QLabel *statusLabel;
    QTreeWidget *tree;
};
