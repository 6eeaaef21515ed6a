/*
 * Inserts the snippets of the insertCommands rows into the active editor, at once or on a
 * single-shot timer. Choosing a command calls run(), which by the row's timing inserts, stores the
 * text for Timer1, or inserts and leaves the caret to Timer2. The editor is looked up at the
 * moment of insertion, so a deferred snippet goes to whichever one is active at the tick.
 */
#include "deferredinsertion.h"

#include "commandset.h"
#include "snippet.h"
#include "snippettarget.h"

#include <QTimer>

namespace {
constexpr int timer1Interval = 300;
constexpr int timer2Interval = 500;
// Back 4 from the end of "<B></B>", 7 characters, puts the caret at 3, between the tags. The timed
// rows use these two constants; their own caretBack is not read.
constexpr int timer1CaretBack = 4;   // every deferred snippet ends in a four-character tag
constexpr int timer2CaretBack = 9;   // the length of "</CENTER>"

QTimer *makeTimer(const char *name, int interval, QObject *parent)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(interval);
    timer->setSingleShot(true);
    return timer;
}

void arm(QTimer *timer)
{
    if (!timer->isActive())
        timer->start();
}
} // namespace

DeferredInsertion::DeferredInsertion(SnippetTargetLookup activeEditor, QObject *parent)
    : QObject(parent),
      activeEditor(std::move(activeEditor)),
      Timer1(makeTimer("Timer1", timer1Interval, this)),
      Timer2(makeTimer("Timer2", timer2Interval, this))
{
    connect(Timer1, &QTimer::timeout, this, &DeferredInsertion::timer1Tick);
    connect(Timer2, &QTimer::timeout, this, &DeferredInsertion::timer2Tick);
}

void DeferredInsertion::declareCommands(CommandSet &commands)
{
    for (const InsertCommand &row : insertCommands) {
        if (row.item.isSeparator())
            continue;
        CommandSet::Declaration command = commands.declare(row.item.name);
        // Capturing row by reference is sound because insertCommands has static storage; this
        // object must still exist whenever the action is triggered.
        command.caption(row.item.caption).runs([this, &row] { run(row); });
        if (row.item.hasShortcut())
            command.shortcut(row.item.shortcut);
    }
}

void DeferredInsertion::run(const InsertCommand &command)
{
    const QString snippet = QString::fromLatin1(command.snippet);
    switch (command.timing) {
    case InsertTiming::Deferred:
        deferSnippet(snippet);
        break;
    case InsertTiming::AtOnceCaretLater:
        insertSnippet(activeEditor(), snippet, 0, false);
        arm(Timer2);
        break;
    case InsertTiming::AtOnce:
        insertSnippet(activeEditor(), snippet, command.caretBack, false);
        break;
    }
}

void DeferredInsertion::deferSnippet(const QString &snippet)
{
    // Ticks are ordinary events, so arming before storing the snippet is safe.
    arm(Timer1);
    // A running Timer1 is not restarted: bold then italic within 300 ms stores "<I></I>" over
    // "<B></B>", and the single tick inserts the italic tags only.
    pendingTag_ = snippet;
}

void DeferredInsertion::timer1Tick()
{
    if (SnippetTarget *editor = activeEditor())
        editor->setSelText(pendingTag_);
    sendLeftKeys(timer1CaretBack);
}

void DeferredInsertion::timer2Tick()
{
    sendLeftKeys(timer2CaretBack);
}
