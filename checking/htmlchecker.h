#pragma once

#include "htmlcheck.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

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

    // The helper program: in lib/quillora beside, or else above, the folder of the executable;
    // empty when in neither.
    static QString helperPath();

Q_SIGNALS:
    void finished(const std::vector<HtmlFinding> &findings);

private:
    static QStringList helperCandidates();
    // The check running is over: its findings are those.
    void end(std::vector<HtmlFinding> findings);

    QProcess *running = nullptr;   // the process of the check running
};
