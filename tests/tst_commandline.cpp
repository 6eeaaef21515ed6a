// The program's own command line, run as a user runs it: the help and the version answer in
// Italian and end the program before any window, even where no display can be reached (a
// terminal over ssh); an unknown option is refused in Italian.

#include "testsupport.h"

#include <QProcess>

// Starts the built program as a separate process for each data row and compares its exit code,
// standard output and standard error with the exact expected text. The _data functions supply the
// rows, and each test fetches its row, hands the arguments to run() and checks the Run it gets
// back. run() prepares the child's environment from scratch on each call, so one row cannot
// influence the next through it. Help and version are run with no display at all, unknown options
// with Qt's offscreen platform.
class CommandLineTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { config = TestSupport::isolateConfiguration(); }

    void help_data();
    void help();
    void version_data();
    void version();
    void unknownOption_data();
    void unknownOption();

private:
    struct Run
    {
        // Stays -1 when the program did not start, ran out of time or crashed, so a comparison
        // with 0 or 1 fails in those cases too.
        int exitCode = -1;
        QString out;
        QString err;
    };
    enum class Display { None, Offscreen };
    // The program run with these arguments; it must end by itself.
    Run run(const QStringList &arguments, Display display);

    // Held for the life of the test object, because a QTemporaryDir removes its folder when it is
    // destroyed.
    std::unique_ptr<QTemporaryDir> config;
};

CommandLineTest::Run CommandLineTest::run(const QStringList &arguments, Display display)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // All three go whatever the display asked for, so the desktop the tests run on never decides
    // the platform.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    // Must follow the removal above, which would otherwise take this value out again. With
    // Display::None nothing is put back.
    if (display == Display::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The English of the terminal must not leak in.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QLatin1String(name));
    // LANG is the fallback once the LC_ variables are gone. It names no Italian locale, so Italian
    // output cannot come from the environment.
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUILLORA_EXECUTABLE), arguments);
    Run result;
    // A program that opens a window and waits would never end by itself: after 60 seconds it is
    // killed and waited for, and the untouched result is returned.
    if (!program.waitForStarted() || !program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return result;
    }
    // After a crash exitCode() is not meaningful, so the -1 is left in place.
    if (program.exitStatus() == QProcess::NormalExit)
        result.exitCode = program.exitCode();
    result.out = QString::fromUtf8(program.readAllStandardOutput());
    // The root-only note about the web engine's sandbox comes before the command line is read.
    const QStringList errors = QString::fromUtf8(program.readAllStandardError()).split(u'\n');
    // Each kept line gets its line break back, so "a\n" splits into "a" and "" and is rebuilt as
    // "a\n". Blank lines are lost, so expected error texts cannot contain any.
    for (const QString &line : errors)
        if (!line.contains(QLatin1String("sandbox")) && !line.isEmpty())
            result.err += line + u'\n';
    return result;
}

void CommandLineTest::help_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--help") << QStringLiteral("--help");
    QTest::newRow("-h") << QStringLiteral("-h");
}

void CommandLineTest::help()
{
    QFETCH(QString, option);
    const Run result = run({option}, Display::None);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    const QStringList lines = result.out.split(u'\n');
    QCOMPARE(lines.first(), QStringLiteral("Uso: quillora [opzioni] [file...]"));
    const QRegularExpression helpLine(QStringLiteral("^  -h, --help +Mostra questo aiuto ed esce\\.$"));
    const QRegularExpression versionLine(QStringLiteral("^  -v, --version +Mostra la versione del programma ed esce\\.$"));
    const QRegularExpression fileLine(QStringLiteral("^  file\\.\\.\\. +I documenti da aprire"));
    // Exactly one match each. This also guarantees that first() below has an element to return.
    QCOMPARE(lines.filter(helpLine).size(), 1);
    QCOMPARE(lines.filter(versionLine).size(), 1);
    QCOMPARE(lines.filter(fileLine).size(), 1);
    // The descriptions start in one column.
    const qsizetype column = lines.filter(helpLine).first().indexOf(QLatin1String("Mostra"));
    QCOMPARE(lines.filter(versionLine).first().indexOf(QLatin1String("Mostra")), column);
    QCOMPARE(lines.filter(fileLine).first().indexOf(QLatin1String("I documenti")), column);
    // Nothing of the parser's own English.
    for (const char *english : {"Usage", "Options", "Arguments", "Displays", "help-all", "commandline"})
        QVERIFY2(!result.out.contains(QLatin1String(english), Qt::CaseInsensitive), english);
    // The same text whichever spelling asked for it.
    static QString first;
    // Static, so it survives from one data row to the next: the "--help" row stores its text, and
    // the "-h" row is compared with it.
    if (first.isEmpty())
        first = result.out;
    QCOMPARE(result.out, first);
}

void CommandLineTest::version_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--version") << QStringLiteral("--version");
    QTest::newRow("-v") << QStringLiteral("-v");
}

void CommandLineTest::version()
{
    QFETCH(QString, option);
    const Run result = run({option}, Display::None);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.out, QStringLiteral("quillora 1.00\n"));
}

void CommandLineTest::unknownOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("long") << QStringList{QStringLiteral("--bogus")} << QStringLiteral("--bogus");
    QTest::newRow("short, before a file") << QStringList{QStringLiteral("-x"), QStringLiteral("pagina.htm")}
                                          << QStringLiteral("-x");
    // The error wins over an earlier valid option: unknownOption() expects empty standard output,
    // so no help may be printed first.
    QTest::newRow("after --help") << QStringList{QStringLiteral("--help"), QStringLiteral("--bogus")}
                                  << QStringLiteral("--bogus");
}

void CommandLineTest::unknownOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // A platform is available here, so the exit code of 1 cannot come from an unreachable display.
    const Run result = run(arguments, Display::Offscreen);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err, QStringLiteral("quillora: opzione sconosciuta: %1\n"
                                        "Le opzioni sono descritte da \"quillora --help\".\n").arg(named));
}

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
