#pragma once

#include "findreplace.h"

#include <QWidget>

#include <functional>

class DocumentEditor;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// findBar: the bar under the documents for finding and replacing in the active one. It holds
// the query; the work is FindReplace's. Esc closes it and gives the editor back the focus.
class FindBar : public QWidget
{
    Q_OBJECT
public:
    explicit FindBar(std::function<DocumentEditor *()> activeEditor, QWidget *parent = nullptr);

    // Shows the bar with the text box ready for typing; with the replacement row or without.
    void showFind();
    void showReplace();
    // The query in the bar, on the active editor; with nothing to look for, the bar opens.
    void findNext();
    void findPrevious();
    void replace();
    void replaceAll();
    void close();

    QString status() const;
    // The active document changed, or another became active: the count is done again, once
    // the user pauses.
    void documentChanged();

private:
    FindReplace::Query query() const;
    void open(bool withReplace);
    void report(const FindReplace::Result &result);
    void recount();
    bool needsPattern();

    std::function<DocumentEditor *()> activeEditor;
    FindReplace engine;
    QLineEdit *findText;
    QLineEdit *replaceText;
    QCheckBox *matchCase;
    QCheckBox *wholeWord;
    QCheckBox *regularExpression;
    QLabel *matchCount;
    QList<QWidget *> replaceRow;
    QTimer *recountTimer;
};
