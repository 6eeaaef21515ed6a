#pragma once

#include "menutables.h"
#include "snippettarget.h"

#include <QObject>
#include <QString>

class CommandSet;
class QTimer;

// The two timer-deferred insertions of the "&Inserisci" menu. Timer1 inserts pendingTag into
// the editor that is active when it ticks and moves the caret back 4; Timer2 only moves the
// caret back 9. Both fire once per arming; arming an armed timer leaves it as it is.
class DeferredInsertion : public QObject
{
    Q_OBJECT
public:
    // activeEditor names the target at the moment of each insertion.
    DeferredInsertion(SnippetTargetLookup activeEditor, QObject *parent);

    // The commands of the "&Inserisci" table, each running its row.
    void declareCommands(CommandSet &commands);
    // Runs one row of the "&Inserisci" table.
    void run(const InsertCommand &command);

    const QString &pendingTag() const { return pendingTag_; }

private:
    void deferSnippet(const QString &snippet);
    void timer1Tick();
    void timer2Tick();

    SnippetTargetLookup activeEditor;
    QString pendingTag_;   // never cleared: keeps the last deferred snippet
    QTimer *Timer1;
    QTimer *Timer2;
};
