/*
 * Links the journals of the open documents with the one folder and the one writer thread they
 * share. The writer's reports are brought over to this object's thread, passed to the journal they
 * concern and summed up by updateProblem() in a single message. A failed write also starts a
 * timer, after which the journals are told to try again. Without a folder there is no writer
 * either, so the folder is checked before the writer is used.
 */
#include "journalkeeper.h"

#include "fileerrors.h"
#include "journalfolder.h"
#include "journalwriter.h"

#include <QDir>
#include <QTimer>

#include <algorithm>
#include <cstring>

JournalKeeper::JournalKeeper(QObject *parent)
    : QObject(parent), retry(new QTimer(this))
{
    retry->setSingleShot(true);
    connect(retry, &QTimer::timeout, this, &JournalKeeper::tryBrokenAgain);
    folder = JournalFolder::createOwn(&folderProblem);
    if (!folder) {
        // Nobody can be connected to the signal yet, so a missing folder has to be learnt from
        // problem().
        updateProblem();
        return;
    }
    // The writer calls this on its own thread; the queued call, with its own copies of path and
    // error, keeps the list of journals to one thread.
    writer_ = std::make_unique<JournalWriter>([this](const QString &path, int error) {
        QMetaObject::invokeMethod(this, [this, path, error] { reported(path, error); }, Qt::QueuedConnection);
    });
}

JournalKeeper::~JournalKeeper()
{
    if (!folder)
        return;
    writer_->waitUntilWritten();
    // Ends the writer's thread and closes its files before the folder they are in is removed.
    writer_.reset();
    folder->remove();
}

QString JournalKeeper::folderPath() const
{
    return folder ? folder->path() : QString();
}

void JournalKeeper::attach(Journal *journal)
{
    journals.push_back(journal);
}

// The journal leaving may have been the only broken one, so the problem is worked out again.
void JournalKeeper::detach(Journal *journal)
{
    journals.erase(std::remove(journals.begin(), journals.end(), journal), journals.end());
    updateProblem();
}

// Needs the folder. The number only goes up, from 000001, so a late report on a dropped journal
// cannot be taken for one on a newer journal.
QString JournalKeeper::newJournalPath()
{
    return folder->path() + QStringLiteral("/%1.journal").arg(++started, 6, 10, QLatin1Char('0'));
}

bool JournalKeeper::isCopying() const
{
    return std::any_of(journals.begin(), journals.end(), [](const Journal *journal) { return journal->isCopying(); });
}

void JournalKeeper::waitUntilWritten()
{
    if (!folder)
        return;
    // A journal handing over may start another one's copy: a copy of the list.
    const std::vector<Journal *> all = journals;
    for (Journal *journal : all)
        journal->handOver();
    writer_->waitUntilWritten();
}

void JournalKeeper::waitUntilOriginalsKept()
{
    waitUntilWritten();
    if (folder)
        writer_->waitUntilOriginalsKept();
}

void JournalKeeper::reported(const QString &path, int error)
{
    const auto found = std::find_if(journals.begin(), journals.end(),
                                    [&](const Journal *journal) { return journal->path() == path; });
    if (found == journals.end())
        return;   // dropped meanwhile
    (*found)->written(error);
    if (error != 0) {
        lastFailure = FileErrors::whyUnwritable(path, QString::fromLocal8Bit(std::strerror(error)), error);
        // A timer already running is left alone, so several failures share one try and cannot keep
        // putting it off.
        if (!retry->isActive())
            retry->start(retryDelay);
    }
    updateProblem();
}

// The delay is doubled before the try, for use if it fails: 2000, 4000, 8000 and so on up to
// 32000. Every journal is called, broken or not.
void JournalKeeper::tryBrokenAgain()
{
    retryDelay = std::min(retryDelay * 2, retryLongest);
    const std::vector<Journal *> all = journals;
    for (Journal *journal : all)
        journal->tryAgain();
}

void JournalKeeper::updateProblem()
{
    QString now;
    if (!folder) {
        now = tr("Impossibile tenere i file di recupero dei documenti non salvati. %1 Se il programma si fermasse "
                 "all'improvviso, le modifiche non salvate andrebbero perse: conviene salvare i documenti.")
                  .arg(folderProblem);
    } else if (std::any_of(journals.begin(), journals.end(),
                           [](const Journal *journal) { return journal->isBroken(); })) {
        now = tr("Impossibile scrivere i file di recupero dei documenti non salvati in %1. %2 Se il programma si "
                 "fermasse all'improvviso, le modifiche non salvate andrebbero perse: conviene salvare i documenti.")
                  .arg(QDir::toNativeSeparators(folder->path()), lastFailure);
    } else {
        // With no journal broken, the next failure starts again from the shortest delay.
        retryDelay = retryFirst;
        retry->stop();
    }
    if (now == problem_)
        return;
    problem_ = now;
    Q_EMIT problemChanged(problem_);
}
