#pragma once

#include "linkchecker.h"

#include <QWidget>

class OpenPages;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Controlla collegamenti": the links of a whole site that lead nowhere (a missing file or
// anchor, a name in other capitals, an address out of the site's folder), and the links to
// other sites, which are listed, not fetched; by file, each with its line. A click on one asks
// for its file to be opened at the link.
class LinkCheckPane : public QWidget
{
    Q_OBJECT
public:
    explicit LinkCheckPane(QWidget *parent = nullptr);

    // The pages open in the program, checked in their editors' text; may be null.
    void setOpenPages(OpenPages *pages);

    QString folder() const;
    void setFolder(const QString &folder);

    // Checks the site in the pane's folder (or in folder, when given); false when it cannot
    // start (the reason is shown in the pane).
    bool check(const QString &folder = QString());
    void cancel();
    bool isChecking() const;
    QString status() const;

Q_SIGNALS:
    // Open the file at path at the link: line from 1, start and end of its address in bytes of
    // the text as the editor holds it (DocumentEditor::selectBytes).
    void jumpToLink(const QString &path, int line, qsizetype start, qsizetype end);
    void checkFinished(const LinkChecker::Summary &summary);

private:
    void addFile(const LinkCheck::FileLinks &file);
    void showFinished(const LinkChecker::Summary &summary);
    void activate(QTreeWidgetItem *item);

    LinkChecker *checker;
    OpenPages *pages = nullptr;
    QString checkedFolder;
    QLineEdit *folderText;
    QPushButton *checkButton;
    QPushButton *cancelButton;
    QProgressBar *progressBar;
    QLabel *statusLabel;
    QTreeWidget *tree;
};
