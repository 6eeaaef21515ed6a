#pragma once

// Shared by the test programs, those of a library alone too: isolated configuration and data
// folders, files read and written whole, writes made to fail, and scripted answers to the modal
// dialogs and message boxes a command opens.

#include "programinfo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <deque>
#include <functional>
#include <memory>

#include <sys/resource.h>

namespace TestSupport {

// Points the per-user configuration, data and runtime folders at a fresh temporary folder, and
// names the application as the program does, so that its folders are the program's own.
inline std::unique_ptr<QTemporaryDir> isolateFolders()
{
    auto dir = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", dir->path().toUtf8());
    // Recovery journals go to the data folder.
    qputenv("XDG_DATA_HOME", (dir->path() + QStringLiteral("/data")).toUtf8());
    const QString runtime = dir->path() + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    QCoreApplication::setApplicationName(Quillora::applicationName);
    return dir;
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// While it lives, no file of this process can grow past the given size: a write beyond it
// fails with EFBIG, the way a full disk fails one with ENOSPC. The old limit comes back after.
class WriteLimit
{
public:
    explicit WriteLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);   // the error, not the signal that ends the process
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit limit = saved;
        limit.rlim_cur = bytes;
        active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~WriteLimit() { setrlimit(RLIMIT_FSIZE, &saved); }
    WriteLimit(const WriteLimit &) = delete;
    WriteLimit &operator=(const WriteLimit &) = delete;

    bool isActive() const { return active; }

private:
    rlimit saved{};
    bool active = false;
};

// Answers modal windows in the order they appear, one action each. A modal window that
// appears with no action left is recorded in unexpected and closed, so a test never hangs.
class ModalAnswers : public QObject
{
public:
    using Action = std::function<void(QWidget *)>;

    ModalAnswers() { qApp->installEventFilter(this); }
    ~ModalAnswers() override { qApp->removeEventFilter(this); }

    ModalAnswers &then(Action action)
    {
        actions.push_back(std::move(action));
        return *this;
    }
    ModalAnswers &press(QMessageBox::StandardButton button)
    {
        return then([button](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY2(box, qPrintable(QStringLiteral("expected a message box, got ") + w->metaObject()->className()));
            box->button(button)->click();
        });
    }
    // Chooses path in a file dialog.
    ModalAnswers &chooseFile(const QString &path)
    {
        return then([path](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            QVERIFY2(dialog, qPrintable(QStringLiteral("expected a file dialog, got ") + w->metaObject()->className()));
            dialog->selectFile(path);
            static_cast<QDialog *>(dialog)->accept();   // QFileDialog hides its override
        });
    }
    ModalAnswers &cancel()
    {
        return then([](QWidget *w) {
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
        });
    }

    bool allUsed() const { return actions.empty(); }

    QStringList messages;     // the text of every message box answered, in order
    QStringList titles;       // their window titles
    QStringList unexpected;   // modal windows nobody expected

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(object);
            if (widget->isWindow() && widget->isModal()) {
                QPointer<QWidget> shown(widget);
                QTimer::singleShot(0, this, [this, shown] {
                    if (shown && shown->isVisible())
                        answer(shown);
                });
            }
        }
        return false;
    }

private:
    void answer(QWidget *widget)
    {
        if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            messages << box->text();
            titles << box->windowTitle();
        }
        if (actions.empty()) {
            unexpected << QString::fromLatin1(widget->metaObject()->className()) + u' '
                              + widget->objectName();
            if (auto *dialog = qobject_cast<QDialog *>(widget))
                dialog->reject();
            widget->hide();
            return;
        }
        Action action = std::move(actions.front());
        actions.pop_front();
        action(widget);
    }

    std::deque<Action> actions;
};

} // namespace TestSupport
