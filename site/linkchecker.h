#pragma once

#include "linkcheck.h"

#include <QObject>
#include <QThreadPool>

#include <atomic>
#include <memory>

class OpenPages;

// Runs the link check of a whole site away from the user interface, one file at a time:
// each file with something to list is reported as soon as it is checked. One check at a time;
// a new one or a cancel drops the one running, and nothing more of it arrives.
class LinkChecker : public QObject
{
    Q_OBJECT
public:
    struct Summary
    {
        int files = 0;         // pages and style sheets checked
        int links = 0;         // local links looked at
        int problems = 0;      // links with a problem (external ones left out)
        int external = 0;
        int unreadable = 0;    // files that could not be checked
    };

    explicit LinkChecker(QObject *parent = nullptr);
    ~LinkChecker() override;

    // Checks the pages (*.htm, *.html) and style sheets (*.css) under folder, in place of any
    // check running; pages open in the program are checked in their editors' text as it is
    // now. False when the folder does not exist: errorMessage() says so.
    bool start(const QString &folder, const OpenPages *pages = nullptr);
    void cancel();
    bool isRunning() const { return running != nullptr; }
    QString errorMessage() const { return error; }

Q_SIGNALS:
    // A file with links to list, or one that could not be checked.
    void checked(const LinkCheck::FileLinks &file);
    void progress(int files);
    void finished(const LinkChecker::Summary &summary);

private:
    QThreadPool pool;
    std::shared_ptr<std::atomic_bool> running;   // the cancel flag of the check running
    QString error;
};

Q_DECLARE_METATYPE(LinkCheck::FileLinks)
Q_DECLARE_METATYPE(LinkChecker::Summary)
