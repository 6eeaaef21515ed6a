// The first toolbar and the commands of the File and "?" menus that reach outside the
// documents: printing, help and the About box.

#include "browserpathsdialog.h"
#include "commandset.h"
#include "documenteditor.h"
#include "helppage.h"
#include "mainwindow.h"
#include "missingwebengine.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "urlrecorder.h"
#include "workspace.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QToolBar>

#include <functional>

using TestSupport::ModalAnswers;

// Runs the commands through the toolbar and the menus of a real main window and checks what comes
// out: documents, clipboard, dialogs, messages and a started browser. Each test has a window of
// its own, made in init() and closed in cleanup(). Modal dialogs block the call that opens them,
// so the answers are queued in a ModalAnswers before the command runs, and allUsed() afterwards
// tells whether every expected dialog came. Nothing may reach the real desktop: a recorder takes
// the addresses that would be opened there.
class MainCommandsTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyMenuItemHasItsCommand();
    void toolbar1RunsTheMenuCommands();
    void aboutIsNewAtEveryOpening();
    void printWithoutPrinter();
    void helpWithoutAndWithABrowser();

private:
    // Matches the object name exactly and gives null when no button has it.
    QAction *toolbar1Button(const char *key) const
    {
        for (QAction *button : window->findChild<QToolBar *>(QStringLiteral("Toolbar1"))->actions())
            if (button->objectName() == QLatin1String(key))
                return button;
        return nullptr;
    }
    void click(const char *key)
    {
        auto *toolbar = window->findChild<QToolBar *>(QStringLiteral("Toolbar1"));
        // The mouse event goes to the button's widget, so the button itself is tested too;
        // triggering the action would bypass it.
        QTest::mouseClick(toolbar->widgetForAction(toolbar1Button(key)), Qt::LeftButton);
    }
    // Must outlive every test: its folder goes when it is destroyed, and the help test also uses
    // its path.
    std::unique_ptr<QTemporaryDir> config;
};

void MainCommandsTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void MainCommandsTest::init()
{
    openWindow();
}

void MainCommandsTest::cleanup()
{
    closeWindow();
}

void MainCommandsTest::everyMenuItemHasItsCommand()
{
    // Annulla and Ripeti are there to choose when there is something to undo and to redo.
    DocumentEditor *editor = window->workspace()->activeEditor();
    // Two edits and one undo leave one step to undo and one to redo, so both items should be
    // enabled.
    editor->setSelText(QStringLiteral("uno"));
    editor->setSelText(QStringLiteral("due"));
    editor->undo();
    // The item may be enabled only once the event loop has run, hence the wait.
    QTRY_VERIFY(window->menuBar()->findChild<QAction *>(QStringLiteral("redo"))->isEnabled());
    // Looks at the items directly in each menu, not at those inside submenus.
    for (QAction *menu : window->menuBar()->actions())
        for (QAction *item : menu->menu()->actions())
            QVERIFY2(item->isSeparator() || item->isEnabled(), qPrintable(item->objectName()));
    // Every item of every menu and submenu, and every button of the first toolbar, is a
    // declared command's own action.
    QCOMPARE(window->commands()->missing(), QStringList());
    QList<QAction *> items;
    // A std::function, because the lambda has to call itself by name for the submenus.
    const std::function<void(QMenu *)> walk = [&](QMenu *menu) {
        for (QAction *item : menu->actions()) {
            if (item->isSeparator())
                continue;
            items << item;
            // Into the submenus the layout gives, not those their owners fill at run time.
            if (item->menu() && item->menu()->objectName() == item->objectName())
                walk(item->menu());
        }
    };
    for (QAction *menu : window->menuBar()->actions())
        walk(menu->menu());
    for (QAction *button : window->findChild<QToolBar *>(QStringLiteral("Toolbar1"))->actions())
        if (!button->isSeparator())
            items << button;
    // Keeps the loop below from passing on a list that came out nearly empty.
    QVERIFY(items.size() > 50);
    for (QAction *item : items) {
        QVERIFY2(!item->objectName().isEmpty(), qPrintable(item->text()));
        // The same object, not one that merely looks the same: the command set looks the name up
        // and must give back this very action.
        QCOMPARE(window->commands()->action(QLatin1StringView(item->objectName().toLatin1())), item);
        QVERIFY2(!item->text().isEmpty(), qPrintable(item->objectName()));
    }
}

// Uses the clipboard commands in a chain, each starting from what the one before left. The new
// document does not become the active one, so they all act on slot 1.
void MainCommandsTest::toolbar1RunsTheMenuCommands()
{
    click("new");
    QCOMPARE(window->workspace()->docCount(), 2);
    DocumentEditor *editor = window->workspace()->codice(1);
    editor->setText(QStringLiteral("uno due"));
    editor->setSelStart(0);
    // Selects "uno", the characters 0 to 2. Cutting it leaves " due", four characters long, so the
    // caret set at 4 is at the end and pasting gives " dueuno".
    editor->setSelLength(3);
    click("copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("uno"));
    click("cut");
    QCOMPARE(editor->text(), QStringLiteral(" due"));
    editor->setSelStart(4);
    click("paste");
    QCOMPARE(editor->text(), QStringLiteral(" dueuno"));
    ModalAnswers answers;
    // Queued before the click, which does not return until the dialog is closed.
    answers.then([](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("Form14"));
        static_cast<QDialog *>(w)->accept();
    });
    click("about");
    QVERIFY(answers.allUsed());
}

void MainCommandsTest::aboutIsNewAtEveryOpening()
{
    // A QPointer turns null when its widget is destroyed, which is how the test sees that the
    // first box is gone and not just hidden.
    QPointer<QWidget> first;
    ModalAnswers answers;
    answers.then([&](QWidget *w) {
        first = w;
        w->findChild<QAbstractButton *>(QStringLiteral("Command1"))->click();   // OK
    });
    answers.then([&](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("Form14"));
        QCOMPARE(w->windowTitle(), QStringLiteral("About"));
        w->findChild<QAbstractButton *>(QStringLiteral("Command1"))->click();
    });
    window->findChild<QAction *>(QStringLiteral("about"))->trigger();
    // The box may be destroyed a little after it closes, so this waits before opening the second.
    QTRY_VERIFY(first.isNull());
    window->findChild<QAction *>(QStringLiteral("about"))->trigger();
    QVERIFY(answers.allUsed());
}

void MainCommandsTest::printWithoutPrinter()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this machine has a printer; the message is for machines without one");
    ModalAnswers answers;
    // Must be set before the click, since the message box holds it until OK is pressed.
    answers.press(QMessageBox::Ok);
    click("print");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{"Nessuna stampante disponibile"});
}

// Goes through both ways of showing help in one window, first with no browser set and then with a
// script in its place. The inner block ends the life of the missing engine and of the answers
// before the second part.
void MainCommandsTest::helpWithoutAndWithABrowser()
{
    UrlRecorder desktop;   // the desktop's handler of files, which may well be an editor
    {
        // No browser configured: the program's own help window, which needs the web engine.
        const MissingWebEngine engine(config->path());
        ModalAnswers answers;
        answers.press(QMessageBox::Ok);
        click("help");
        QVERIFY(answers.allUsed());
        // One message was answered and no other dialog came up.
        QCOMPARE(answers.unexpected, QStringList());
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.constFirst().startsWith(QStringLiteral("Guida non disponibile:\n")),
                 qPrintable(answers.messages.constFirst()));
        // The message must name the file that was looked for and the setting that offers a way
        // round it.
        QVERIFY(answers.messages.constFirst().contains(engine.path));
        QVERIFY(answers.messages.constFirst().contains(QStringLiteral("\"Browser esterno\"")));
        QCOMPARE(desktop.opened, QList<QUrl>());
        // No empty help window may stay open after the message; only the main window may be
        // visible.
        for (QWidget *shown : QApplication::topLevelWidgets())
            QVERIFY2(shown == window.get() || !shown->isVisible(), qPrintable(shown->objectName()));
    }

    QTemporaryDir folder;
    const QString record = folder.filePath(QStringLiteral("argomenti.txt"));
    const QString browser = folder.filePath(QStringLiteral("browser.sh"));
    TestSupport::writeBytes(browser, QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '%1'; done\n").arg(record).toUtf8());
    // The script can be started only with the execute permission, which a newly written file does
    // not have.
    QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    window->browserPathsDialog()->setExplorerPath(browser);
    window->findChild<QAction *>(QStringLiteral("help"))->trigger();
    QTRY_VERIFY(QFile::exists(record));
    // The script runs as a separate process, and its file can exist before the line is in it. The
    // exact match, with the newline that echo adds, allows the page's path and no other argument.
    QTRY_COMPARE(TestSupport::readBytes(record), HelpPage::helpPagePath().toLocal8Bit() + '\n');
    QCOMPARE(desktop.opened, QList<QUrl>());
}

QTEST_MAIN(MainCommandsTest)
#include "tst_maincommands.moc"
