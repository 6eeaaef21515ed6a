#pragma once

// A main window in a child process, for what could hang or end the program: the test drives
// it through lines on its standard input and reads what it says on its standard output, so
// that a hang is a timeout and a crash an exit status, not the end of the test program.
//
// The child (ChildWindow::run, called from the test program's main() when its first argument
// is ChildWindow::mode) starts as the program does: the main window, the single-instance
// socket, then the files named after the mode, as from the command line. It answers every
// message box with its OK, No or Cancel button and reports it. Its address space is limited,
// so that a runaway read ends it instead of the machine's memory.
//
// Lines it writes: "ready" once the command line's files are handled, "received <count>"
// once a second start's files are, "message <hex text>" for each message box, "state <docCount> <changed 0/1 of the active slot> <hex captions...>"
// when asked, and "done <command>" after each command.
// Commands it reads: "open <hex path>" (Apri documento HTML, the path chosen in its dialog),
// "drop <hex path>" (the file dropped on the window), "trigger <action's object name>",
// "select <slot>", "type <hex text>" (into the active editor), "save" and "state".

#include "commandline.h"
#include "document.h"
#include "documenteditor.h"
#include "mainwindow.h"
#include "singleinstance.h"
#include "testsupport.h"
#include "workspace.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTextStream>
#include <QUrl>

#include <csignal>
#include <optional>

#include <sys/resource.h>
#include <unistd.h>

class ChildWindow
{
public:
    static constexpr QLatin1StringView mode{"--child-window"};

    // The child's side: never returns while the child runs.
    static int run(const QStringList &files)
    {
        rlimit memory{};
        memory.rlim_cur = memory.rlim_max = rlim_t(4) << 30;
        setrlimit(RLIMIT_AS, &memory);
        Quillora::configureApplication(*qApp);
        MainWindow window;
        window.setEndOfProgram([] {});
        window.show();
        if (!QTest::qWaitForWindowActive(&window))
            return 2;
        SingleInstance instance;
        if (!instance.listen())
            return 3;
        QObject::connect(&instance, &SingleInstance::filesReceived, &window, &MainWindow::openFromOutside);
        QObject::connect(&instance, &SingleInstance::filesReceived, &window,
                         [](const QStringList &paths) { say("received " + QByteArray::number(paths.size())); });
        Answerer answerer;
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QByteArray pending;
        QObject::connect(&input, &QSocketNotifier::activated, &window, [&] {
            char buffer[4096];
            const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (got <= 0) {
                input.setEnabled(false);
                return;
            }
            pending.append(buffer, got);
            for (qsizetype end; (end = pending.indexOf('\n')) >= 0;) {
                const QByteArray line = pending.first(end);
                pending.remove(0, end + 1);
                command(window, answerer, line);
            }
        });
        window.openFromOutside(Quillora::filesFromCommandLine(QStringList{QStringLiteral("quillora")} + files));
        say("ready");
        return qApp->exec();
    }

    // The test's side.
    ~ChildWindow()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    bool start(const QStringList &files)
    {
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setArguments(QStringList{mode} + files);
        process.start();
        return process.waitForStarted() && waitFor("ready").has_value();
    }
    void send(const QByteArray &command) { process.write(command + '\n'); }
    // What the child has written on its standard error so far.
    QByteArray errorOutput()
    {
        errors += process.readAllStandardError();
        return errors;
    }
    // The next line that starts with word, without it; nothing when the child said none in
    // time or ended. Messages said meanwhile go to messages.
    std::optional<QByteArray> waitFor(const QByteArray &word, int timeout = 30000)
    {
        QDeadlineTimer deadline(timeout);
        for (;;) {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                const qsizetype space = line.indexOf(' ');
                const QByteArray first = space < 0 ? line : line.first(space);
                const QByteArray rest = space < 0 ? QByteArray() : line.sliced(space + 1);
                if (first == "message")
                    messages << QString::fromUtf8(QByteArray::fromHex(rest));
                if (first == word)
                    return rest;
            }
            if (deadline.hasExpired()
                || (!process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))
                    && !process.canReadLine()))
                return std::nullopt;
        }
    }
    // A command, and the child's word that it is done with it.
    bool command(const QByteArray &line, int timeout = 30000)
    {
        send(line);
        const QByteArray name = line.split(' ').constFirst();
        return waitFor("done", timeout) == name;
    }
    struct State
    {
        int docCount = 0;
        bool activeChanged = false;
        QStringList captions;
    };
    // What the child's window shows; nothing when it does not answer.
    std::optional<State> state(int timeout = 30000)
    {
        send("state");
        const std::optional<QByteArray> said = waitFor("state", timeout);
        if (!said)
            return std::nullopt;
        const QList<QByteArray> words = said->split(' ');
        State state{words.value(0).toInt(), words.value(1) == "1", {}};
        for (const QByteArray &word : words.mid(2))
            state.captions << QString::fromUtf8(QByteArray::fromHex(word));
        return state;
    }
    static QByteArray hex(const QString &text) { return text.toUtf8().toHex(); }

    QProcess process;
    QStringList messages;
    QByteArray errors;

private:
    // Answers message boxes and, when told to, the next file dialog.
    class Answerer : public QObject
    {
    public:
        Answerer() { qApp->installEventFilter(this); }
        QString nextFile;

    protected:
        bool eventFilter(QObject *object, QEvent *event) override
        {
            if (event->type() != QEvent::Show || !object->isWidgetType())
                return false;
            QPointer<QWidget> shown(static_cast<QWidget *>(object));
            if (!shown->isWindow() || !shown->isModal())
                return false;
            QTimer::singleShot(0, this, [this, shown] {
                if (!shown || !shown->isVisible())
                    return;
                if (auto *box = qobject_cast<QMessageBox *>(shown.data())) {
                    say("message " + hex(box->text()));
                    for (const auto button : {QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel})
                        if (QAbstractButton *found = box->button(button)) {
                            found->click();
                            return;
                        }
                } else if (auto *dialog = qobject_cast<QFileDialog *>(shown.data()); dialog && !nextFile.isEmpty()) {
                    dialog->selectFile(std::exchange(nextFile, {}));
                    static_cast<QDialog *>(dialog)->accept();
                    return;
                }
                if (auto *dialog = qobject_cast<QDialog *>(shown.data()))
                    dialog->reject();
            });
            return false;
        }
    };

    static void say(const QByteArray &line)
    {
        QTextStream out(stdout);
        out << line << Qt::endl;
    }

    static void command(MainWindow &window, Answerer &answerer, const QByteArray &line)
    {
        const QList<QByteArray> words = line.split(' ');
        const QByteArray name = words.value(0);
        const QString argument = QString::fromUtf8(QByteArray::fromHex(words.value(1)));
        Workspace *workspace = window.workspace();
        if (name == "open") {
            answerer.nextFile = argument;
            window.findChild<QAction *>(QStringLiteral("open"))->trigger();
        } else if (name == "drop") {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(argument)});
            const QPoint at = window.rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&window, &enter);
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&window, &drop);
        } else if (name == "trigger") {
            if (QAction *action = window.findChild<QAction *>(QString::fromUtf8(words.value(1))))
                action->trigger();
        } else if (name == "select") {
            QTabBar *tabs = workspace->tabStrip();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(words.value(1).toInt() - 1).center());
        } else if (name == "type") {
            QTest::keyClicks(workspace->activeEditor()->focusProxy(), argument);
        } else if (name == "save") {
            window.findChild<QAction *>(QStringLiteral("save"))->trigger();
        } else if (name == "state") {
            QByteArray state = "state " + QByteArray::number(workspace->docCount()) + ' '
                               + (workspace->document(workspace->activeDoc()).isChanged() ? "1" : "0");
            for (int slot = 1; slot <= workspace->docCount(); ++slot)
                state += ' ' + hex(workspace->caption(slot));
            say(state);
        }
        say("done " + name);
    }
};
