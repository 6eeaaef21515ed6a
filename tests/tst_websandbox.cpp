// The web engine's sandbox is turned off for root only, and only when nobody said otherwise.

#include "testsupport.h"
#include "websandbox.h"

#include <QProcess>

#include <unistd.h>

// Tests the rule twice: decision() calls it directly with made-up users and environments, and
// programAsRootNotesItOnce() starts the real program and reads its error output.
class WebSandboxTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { config = TestSupport::isolateConfiguration(); }

    void decision_data();
    void decision();
    void programAsRootNotesItOnce();

private:
    std::unique_ptr<QTemporaryDir> config;
};

// What counts is whether the variable is present, not its value: 1, 0 and an empty value all leave
// the decision to whoever set it. The name must match in full, and no uid other than 0 qualifies.
void WebSandboxTest::decision_data()
{
    QTest::addColumn<uint>("uid");
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<bool>("turnOff");
    QTest::newRow("root") << 0u << QStringList{"HOME=/root"} << true;
    QTest::newRow("root, empty environment") << 0u << QStringList{} << true;
    QTest::newRow("root, already off") << 0u << QStringList{"QTWEBENGINE_DISABLE_SANDBOX=1"} << false;
    QTest::newRow("root, set to 0") << 0u << QStringList{"QTWEBENGINE_DISABLE_SANDBOX=0"} << false;
    QTest::newRow("root, set empty") << 0u << QStringList{"QTWEBENGINE_DISABLE_SANDBOX="} << false;
    QTest::newRow("root, similar name") << 0u << QStringList{"QTWEBENGINE_DISABLE_SANDBOX_X=1"} << true;
    QTest::newRow("user") << 1000u << QStringList{"HOME=/home/utente"} << false;
    QTest::newRow("user, already off") << 1000u << QStringList{"QTWEBENGINE_DISABLE_SANDBOX=1"} << false;
    QTest::newRow("uid 1") << 1u << QStringList{} << false;
    QTest::newRow("nobody") << 65534u << QStringList{} << false;
}

void WebSandboxTest::decision()
{
    QFETCH(uint, uid);
    QFETCH(QStringList, variables);
    QFETCH(bool, turnOff);
    QProcessEnvironment environment;
    for (const QString &variable : variables) {
        // Splits at the first equals sign. "QTWEBENGINE_DISABLE_SANDBOX=" therefore inserts the
        // variable with an empty value, which is different from leaving it out.
        const qsizetype equals = variable.indexOf(u'=');
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    QCOMPARE(WebSandbox::mustTurnOff(uid_t(uid), environment), turnOff);
}

void WebSandboxTest::programAsRootNotesItOnce()
{
    if (geteuid() != 0)
        QSKIP("the program turns the sandbox off only for root");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // An inherited switch would count as a choice already made, and the program would then have
    // nothing to note.
    environment.remove(QString::fromLatin1(WebSandbox::switchName));
    // Lets the program start without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUILLORA_EXECUTABLE), QStringList{});
    QVERIFY(program.waitForStarted());
    QByteArray errors;
    // The comma expression collects new output on each retry and then looks for a complete line,
    // for up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT((errors += program.readAllStandardError(), errors.contains('\n')), 20000);
    program.kill();
    program.waitForFinished();
    // Picks up what was written between the last read and the end of the process.
    errors += program.readAllStandardError();
    QList<QByteArray> notes;
    for (const QByteArray &line : errors.split('\n'))
        if (line.contains("sandbox"))
            notes << line;
    QCOMPARE(notes.size(), 1);
    QVERIFY2(notes.first().startsWith("quillora: "), notes.first().constData());
}

QTEST_MAIN(WebSandboxTest)
#include "tst_websandbox.moc"
