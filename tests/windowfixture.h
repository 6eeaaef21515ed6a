#pragma once

// For tests that drive one main window at a time: the window, a folder for the documents it
// works on, and the menu commands by name.

#include "mainwindow.h"
#include "startupwindow.h"
#include "testsupport.h"
#include "workspace.h"

#include <QAction>
#include <QTabBar>

#include <memory>

class WindowFixture
{
public:
    enum class Start { Shown, ThroughSplash };

    // A fresh folder and window; ending the program does nothing, so that Esci can be tested.
    void openWindow(Start start = Start::Shown)
    {
        files = std::make_unique<QTemporaryDir>();
        window = std::make_unique<MainWindow>();
        window->setEndOfProgram([] {});
        if (start == Start::ThroughSplash) {
            StartupWindow startup;
            startup.run(*window);
        } else {
            window->show();
            window->activateWindow();   // no window manager does it under a virtual display
        }
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void closeWindow()
    {
        window.reset();
        files.reset();
    }

    // Writes bytes to a file called name in the folder; its path.
    QString fixture(const QString &name, const QByteArray &bytes) const
    {
        const QString path = files->filePath(name);
        TestSupport::writeBytes(path, bytes);
        return path;
    }
    // Writes a file in the folder, opens it through "Apri documento HTML" and selects its tab,
    // as the user would; its path.
    QString openAndSelect(const QString &name, const QByteArray &bytes) const
    {
        const QString path = fixture(name, bytes);
        TestSupport::ModalAnswers answers;
        answers.chooseFile(path);
        trigger("open");
        clickTab(workspace()->docCount());
        return path;
    }
    // Selects a slot's tab with the mouse, as the user would.
    void clickTab(int slot) const
    {
        QTabBar *tabs = workspace()->tabStrip();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(slot - 1).center());
    }
    void trigger(const char *name) const { window->findChild<QAction *>(QString::fromLatin1(name))->trigger(); }
    Workspace *workspace() const { return window->workspace(); }

    std::unique_ptr<QTemporaryDir> files;
    std::unique_ptr<MainWindow> window;
};
