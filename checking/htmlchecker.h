#pragma once

#include "htmlcheck.h"

#include <QByteArray>
#include <QObject>

#include <atomic>
#include <memory>

// Runs the HTML check away from the user interface: a big page is checked while the user
// goes on typing. One check at a time; a new one or a cancel drops the one running, and its
// findings never arrive.
class HtmlChecker : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~HtmlChecker() override;

    // page: UTF-8, taken over (the check reads its own copy).
    void start(QByteArray page);
    void cancel();
    bool isRunning() const { return running != nullptr; }

Q_SIGNALS:
    void finished(const std::vector<HtmlFinding> &findings);

private:
    std::shared_ptr<std::atomic_bool> running;   // the cancel flag of the check running
};
