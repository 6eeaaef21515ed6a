#pragma once

#include "outline.h"

#include <QWidget>

#include <atomic>
#include <memory>
#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The outline of the page being edited: its headings, each under the one of a higher level
// before it, and the elements with an ID under their heading. A click on one asks for the
// caret to go there. The outline is worked out on a thread from a copy of the text, so the
// caller can hand it the text after every pause in typing. A line above the tree says when
// there is no outline to show, and why.
class OutlinePane : public QWidget
{
    Q_OBJECT
public:
    explicit OutlinePane(QWidget *parent = nullptr);
    ~OutlinePane() override;

    // Works out the outline of text (UTF-8, taken over) away from the user interface and
    // shows it; a text given before that one is done is dropped.
    void refresh(QByteArray text);
    // Shows these entries now.
    void showEntries(const std::vector<Outline::Entry> &entries);
    // Shows no outline, and note (in Italian) in its place; a text being worked out is dropped.
    void showNote(const QString &note);
    // What the line above the tree says; empty while it is hidden.
    QString note() const;
    const std::vector<Outline::Entry> &entries() const { return shown; }
    bool isWorking() const { return pending != nullptr; }

Q_SIGNALS:
    // Put the caret at position, in bytes of the text as the editor holds it
    // (DocumentEditor::selectBytes).
    void jumpTo(qsizetype position);
    // The outline shown has changed.
    void outlineShown();

private:
    void activate(QTreeWidgetItem *item);
    void setNote(const QString &note);

    QLabel *noteLabel;
    QTreeWidget *tree;
    std::vector<Outline::Entry> shown;
    std::shared_ptr<std::atomic_bool> pending;   // dropped when set
};
