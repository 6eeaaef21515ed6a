#include "htmlchecker.h"

#include "htmlcheckmessages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr QLatin1StringView helperName{"quillora-htmlcheck"};

// A check that gave no findings of its own: one at the start of the page saying why.
std::vector<HtmlFinding> failure(const QString &why)
{
    HtmlFinding finding{1, 1, 0, HtmlCheckMessages::withKind(HtmlFinding::Kind::Error, why)};
    finding.libraryText = why;
    return {finding};
}

} // namespace

HtmlChecker::~HtmlChecker()
{
    cancel();
    // Ended at once by the kill: waiting for each spares the process object its warning.
    for (QProcess *process : findChildren<QProcess *>(Qt::FindDirectChildrenOnly))
        process->waitForFinished(1000);
}

QStringList HtmlChecker::helperCandidates()
{
    const QString folder = QCoreApplication::applicationDirPath();
    return {QFileInfo(folder + QStringLiteral("/lib/quillora/") + helperName).absoluteFilePath(),
            QFileInfo(folder + QStringLiteral("/../lib/quillora/") + helperName).absoluteFilePath()};
}

QString HtmlChecker::helperPath()
{
    for (const QString &candidate : helperCandidates()) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return candidate;
    }
    return {};
}

void HtmlChecker::start(QByteArray page)
{
    cancel();
    auto *process = new QProcess(this);
    running = process;
    // Whatever ends a check, even one that cannot begin, reaches the caller from the event loop,
    // never from within start(): the calls below are queued. One for a check cancelled since
    // does nothing (its process is being taken care of).
    const QString program = helperPath();
    if (program.isEmpty()) {
        QMetaObject::invokeMethod(this, [this, process] {
            if (process == running)
                end(failure(tr("Impossibile eseguire il controllo dell’HTML: il programma %1 non è installato (%2).")
                                .arg(helperName, helperCandidates().join(QStringLiteral(", ")))));
        }, Qt::QueuedConnection);
        return;
    }
    process->setProgram(program);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (process == running && error == QProcess::FailedToStart)
            end(failure(tr("Impossibile avviare il controllo dell’HTML (%1): %2")
                            .arg(process->program(), process->errorString())));
    }, Qt::QueuedConnection);
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        if (process != running)
            return;
        std::optional<std::vector<HtmlFinding>> findings;
        if (status == QProcess::NormalExit && exitCode == 0)
            findings = HtmlCheck::fromBytes(process->readAllStandardOutput());
        end(findings ? std::move(*findings)
                     : failure(tr("Il controllo dell’HTML si è interrotto prima della fine.")));
    }, Qt::QueuedConnection);
    process->start(QIODevice::ReadWrite);
    // Written as the process reads it, from the event loop; then the end of the page.
    process->write(page);
    process->closeWriteChannel();
}

void HtmlChecker::end(std::vector<HtmlFinding> findings)
{
    std::exchange(running, nullptr)->deleteLater();
    Q_EMIT finished(findings);
}

void HtmlChecker::cancel()
{
    QProcess *process = std::exchange(running, nullptr);
    if (!process)
        return;
    // Its findings are of no use: it ends now, and its object goes once it has.
    disconnect(process, nullptr, this, nullptr);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    process->kill();
}
