// The benchmark program: Google Benchmark over the program's own code paths, on the offscreen
// platform, with a summary of every figure, its baseline, their ratio and the verdict at the end.

#include "benchsupport.h"
#include "probes.h"

#include "application.h"
#include "websandbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QtMessageHandler standardMessages = nullptr;

void quietMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!Bench::isOffscreenChatter(message))
        standardMessages(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    standardMessages = qInstallMessageHandler(quietMessages);
    // As the program does: the web view of figure 10 runs as root only without its sandbox.
    WebSandbox::applyForThisProcess();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const auto exitCode = Probes::runIfAsked(argc, argv))
        return *exitCode;

    // Settings and data folders of its own, inherited by the probes: the program's defaults apply.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // The recovery journals of the documents typed into, too.
    qputenv("XDG_DATA_HOME", config.filePath(QStringLiteral("data")).toUtf8());
    const QString runtime = config.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);
    Quillora::configureApplication(app);
    benchmark::RunSpecifiedBenchmarks();
    Bench::printSummary();
    benchmark::Shutdown();
    return 0;
}
