#pragma once

#include "htmlcheck.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class CommandSet;
class Document;
class DocumentEditor;
class HtmlChecker;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Controlla HTML": the findings of the HTML check of one document, listed under the editors
// (line, column, message) and marked in its margin; a click on one puts the caret there. The
// check runs in the background; "Annulla" or a switch to another tab drops it.
class HtmlCheckPane : public QWidget
{
    Q_OBJECT
public:
    explicit HtmlCheckPane(QWidget *parent = nullptr);
    ~HtmlCheckPane() override;

    // "Controlla HTML", on the active page.
    void declareCommand(CommandSet &commands);
    // Starts checking the editor's text, in place of any check running.
    void check(DocumentEditor *editor);
    void checkPage(Document &page);
    bool isChecking() const;
    void cancel();
    // Hides the pane and takes the marks away.
    void close();

Q_SIGNALS:
    // The findings are listed (or none was found).
    void checked();

private:
    void showFindings(const std::vector<HtmlFinding> &findings);
    void jump(QTreeWidgetItem *item);

    HtmlChecker *checker;
    QPointer<DocumentEditor> checkedEditor;
    QLabel *status;
    QPushButton *cancelButton;
    QTreeWidget *list;
};
