#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <optional>

class QCheckBox;
class QDialog;
class QWidget;

// The messages a previewed page opens with alert(), confirm() and prompt(), shown as the
// program's own boxes over the view, with the page's text as it is. Pages come from anyone, and
// one that opens boxes without end would keep the user from the program: from the second box
// on, each offers to block the page's further messages, and of boxes that follow each other at
// once only the first few are shown. Once blocked, the page gets at once the answer of a box
// closed unanswered (nothing, false, no text), and note() says so, until reset(). Its scripts
// may still be running then, between messages not shown.
class PageDialogs : public QObject
{
    Q_OBJECT
public:
    // At most this many boxes in a row, each asked for within followGap milliseconds of the
    // last one closing: a page that asks that soon asks by itself, not for the user's answer.
    static constexpr int inARowShown = 3;
    static constexpr int followGap = 1000;

    // Boxes go over view.
    PageDialogs(QWidget *view, QObject *parent);

    void alert(const QString &text);
    bool confirm(const QString &text);
    // The text the user gave; none when the box was cancelled or not shown.
    std::optional<QString> prompt(const QString &text, const QString &value);

    // A new page is shown: its messages are shown again.
    void reset();
    // No more messages are shown, for the reason why, in Italian.
    void block(const QString &why);
    bool isBlocked() const { return blocked; }
    // Why the page's messages are not shown, for the user; empty while they are.
    QString note() const { return blockedNote; }

Q_SIGNALS:
    void noteChanged(const QString &note);

private:
    bool mayShow();
    // Runs box, offering to block what follows when one was shown before, and lets it go; what
    // exec() gave, or QDialog::Rejected when the page went meanwhile.
    int run(QDialog *box, QCheckBox *offer);

    QWidget *view;
    QElapsedTimer sinceClosed;   // since the last box closed; invalid before the first
    int inARow = 0;
    int shown = 0;               // boxes shown since the last reset
    int page = 0;                // counts the resets
    bool blocked = false;
    QString blockedNote;
};
