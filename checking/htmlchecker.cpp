#include "htmlchecker.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr QLatin1StringView helperName{"quillora-htmlcheck"};

// A check that gave no findings of its own: one at the start of the page saying why.
std::vector<HtmlFinding> failure(const QString &why)
{
    return {{1, 1, 0, u"Errore: " + why}};
}

} // namespace

HtmlChecker::~HtmlChecker()
{
    cancel();
    // Ended at once by the kill: waiting for each spares the process object its warning.
    for (QProcess *process : findChildren<QProcess *>(Qt::FindDirectChildrenOnly))
        process->waitForFinished(1000);
}

QString HtmlChecker::helperPath()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QStringList candidates{folder + QStringLiteral("/lib/quillora/") + helperName,
                                 folder + QStringLiteral("/../lib/quillora/") + helperName};
    for (const QString &candidate : candidates) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return QFileInfo(candidates.first()).absoluteFilePath();
}

void HtmlChecker::start(QByteArray page)
{
    cancel();
    auto *process = new QProcess(this);
    running = process;
    process->setProgram(helperPath());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Queued: a program that cannot be started says so within start() itself, and the caller
    // learns of the end of its check from the event loop, as of any other.
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end(process, failure(QCoreApplication::translate("HtmlChecker", "Impossibile avviare il controllo dell\u2019HTML "
                                                                            "(%1): %2")
                                     .arg(process->program(), process->errorString())));
    }, Qt::QueuedConnection);
    connect(process, &QProcess::finished, this, [this, process](int exitCode, QProcess::ExitStatus status) {
        std::optional<std::vector<HtmlFinding>> findings;
        if (status == QProcess::NormalExit && exitCode == 0)
            findings = HtmlCheck::fromBytes(process->readAllStandardOutput());
        end(process, findings ? std::move(*findings)
                              : failure(QCoreApplication::translate("HtmlChecker", "Il controllo dell\u2019HTML si \u00e8 "
                                                                                   "interrotto prima della fine.")));
    }, Qt::QueuedConnection);
    process->start(QIODevice::ReadWrite);
    // Written as the process reads it, from the event loop; then the end of the page.
    process->write(page);
    process->closeWriteChannel();
}

void HtmlChecker::end(QProcess *process, std::vector<HtmlFinding> findings)
{
    process->deleteLater();
    if (process != running)
        return;
    running = nullptr;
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
