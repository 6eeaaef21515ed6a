#pragma once

#include "htmlcheck.h"

#include <QByteArray>
#include <QObject>

class QProcess;

// Runs the HTML check away from the user interface, in a process of its own (the helper
// program quillora-htmlcheck): a big page is checked while the user goes on typing, and a
// check cancelled ends there and then, however long the HTML library would still work on it.
// One check at a time; a new one or a cancel drops the one running, and its findings never
// arrive. A check that cannot be run, or whose process ends abnormally, finishes with one
// finding saying so.
class HtmlChecker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~HtmlChecker() override;

    // page: UTF-8, taken over.
    void start(QByteArray page);
    void cancel();
    bool isRunning() const { return running != nullptr; }

    // Where the helper program is looked for: lib/quillora beside, then above, the folder of
    // the executable; the first of those when it is in neither.
    static QString helperPath();

Q_SIGNALS:
    void finished(const std::vector<HtmlFinding> &findings);

private:
    void end(QProcess *process, std::vector<HtmlFinding> findings);

    QProcess *running = nullptr;   // the process of the check running
};
