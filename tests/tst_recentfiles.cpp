/*
 * Drives the main window's commands and reads the recent files submenu back to check its order,
 * its length, its labels and what choosing an entry does. Each test starts with the stored list
 * deleted and a new window, which WindowFixture holds together with the folder of test files.
 * offered() opens the submenu in effect and gives its paths; recentItem() then finds a single
 * entry, so it is called after offered(). ModalAnswers takes the replies to dialogs before the
 * command that shows them is triggered.
 */
#include "documenteditor.h"
#include "filecommands.h"
#include "filepane.h"
#include "mainwindow.h"
#include "recentfiles.h"
#include "recentfilesmenu.h"
#include "settingsfile.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAction>
#include <QListView>
#include <QMenu>
#include <QTabBar>

using TestSupport::ModalAnswers;
using TestSupport::readBytes;

// "Documenti recenti" through the real main window: what goes in, in which order, what a
// choice does, and what happens to a file that has gone.
class RecentFilesTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void commandsPutTheirFileFirst_data();
    void commandsPutTheirFileFirst();
    void keepsTheLastTenOnce();
    void choosingOneOpensItLikeOpen();
    void goneFileIsDroppedWithAMessage();
    void listOutlivesTheWindow();
    void clearingEmptiesTheList();
    void deepPathIsShortenedInTheMiddle();

private:
    QMenu *recentMenu() const
    {
        return window->findChild<QAction *>(QStringLiteral("recent"))->menu();
    }
    // The paths the submenu offers, top to bottom, as it shows them when opened.
    QStringList offered() const
    {
        QMenu *menu = recentMenu();
        // The signal stands in for opening the menu, which lets the entries be brought up to date
        // without showing a popup.
        Q_EMIT menu->aboutToShow();
        QStringList paths;
        for (QAction *item : menu->actions())
            if (item->objectName().startsWith(u"recent") && item->data().isValid())
                paths << item->data().toString();
        return paths;
    }
    QAction *recentItem(int row) const
    {
        // Rows count from 1. The menu is not refreshed here, and the result is null when there is
        // no such row.
        return recentMenu()->findChild<QAction *>(QStringLiteral("recent%1").arg(row));
    }
    std::unique_ptr<QTemporaryDir> config;
};

void RecentFilesTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void RecentFilesTest::init()
{
    // Comes before the window is opened, so that the window can't start with the list of the test
    // before.
    QFile::remove(RecentFiles::defaultStorePath());
    openWindow();
}

void RecentFilesTest::cleanup()
{
    closeWindow();
}

void RecentFilesTest::commandsPutTheirFileFirst_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("open") << QStringLiteral("open");
    QTest::newRow("file pane") << QStringLiteral("pane");
    QTest::newRow("save") << QStringLiteral("save");
    QTest::newRow("save new document") << QStringLiteral("savenew");
    QTest::newRow("save as") << QStringLiteral("saveas");
    QTest::newRow("quit walk") << QStringLiteral("exit");
}

void RecentFilesTest::commandsPutTheirFileFirst()
{
    QFETCH(QString, command);
    const QString earlier = fixture(QStringLiteral("prima.htm"), "prima");
    // Puts another file in the list first, so that the target must be seen to go above it and not
    // merely to be there.
    QVERIFY(window->fileCommands()->openPath(earlier));
    const QString target = fixture(QStringLiteral("pagina.htm"), "<P>pagina</P>");
    ModalAnswers answers;
    if (command == u"open") {
        answers.chooseFile(target);
        trigger("open");
    } else if (command == u"pane") {
        FilePane *pane = window->pane();
        QVERIFY(pane->setFolder(files->path()));
        auto *list = pane->findChild<QListView *>(QStringLiteral("File1"));
        QModelIndex index;
        // Asks again until the file shows up in the list, which may be filled later. match() needs
        // a start index among the rows to search: the first child of the root index if that is
        // valid, otherwise the first top row. value(0) gives an invalid index while nothing
        // matches.
        QTRY_VERIFY((index = list->model()->match(list->rootIndex().isValid()
                                                       ? list->model()->index(0, 0, list->rootIndex())
                                                       : list->model()->index(0, 0),
                                                   Qt::DisplayRole, QStringLiteral("pagina.htm"))
                                 .value(0))
                        .isValid());
        list->setCurrentIndex(index);
        QTest::keyClick(list, Qt::Key_Return);
    } else if (command == u"save") {
        QVERIFY(window->fileCommands()->openPath(target));
        // Opening leaves document 1 selected, so the target has to be picked by hand. Tabs count
        // from 0 and documents from 1: document 1 was there at the start, the earlier file is 2
        // and the target 3, at tab 2.
        QTest::mouseClick(workspace()->tabStrip(), Qt::LeftButton, {},
                          workspace()->tabStrip()->tabRect(2).center());
        QCOMPARE(workspace()->activeDoc(), 3);
        workspace()->activeEditor()->setSelText(QStringLiteral("x"));
        QVERIFY(window->fileCommands()->openPath(earlier));   // the target is no longer first
        // Opening the earlier file again did not change the selection, so the command saves
        // document 3, the target.
        trigger("save");
        QCOMPARE(readBytes(target), QByteArray("x<P>pagina</P>"));
    } else if (command == u"savenew") {
        // The fixture made this file; it is removed so that the existence check at the end proves
        // that the command wrote it.
        QFile::remove(target);
        workspace()->activeEditor()->setSelText(QStringLiteral("nuovo"));
        answers.chooseFile(target);
        trigger("save");
    } else if (command == u"saveas") {
        QFile::remove(target);
        answers.chooseFile(target);
        trigger("saveas");
    } else {
        QFile::remove(target);
        workspace()->activeEditor()->setSelText(QStringLiteral("nuovo"));
        // The order is that of the dialogs: first the question whether to save, then the choice of
        // a file for the unnamed document.
        answers.press(QMessageBox::Yes).chooseFile(target);
        trigger("exit");
    }
    // An answer left over means that an expected dialog never came, while unexpected collects
    // those nobody had prepared for.
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QVERIFY(QFile::exists(target));
    QCOMPARE(offered(), (QStringList{target, earlier}));
}

void RecentFilesTest::keepsTheLastTenOnce()
{
    QStringList opened;
    for (int i = 1; i <= 12; ++i) {
        // Prepending keeps the newest first, as the menu does: after the loop index 0 is p12.htm
        // and index 11 is p1.htm.
        opened.prepend(fixture(QStringLiteral("p%1.htm").arg(i), "x"));
        QVERIFY(window->fileCommands()->openPath(opened.constFirst()));
    }
    QCOMPARE(offered(), opened.mid(0, RecentFiles::maxCount));
    // Opening one again moves it to the top without a second entry.
    QVERIFY(window->fileCommands()->openPath(opened.at(5)));
    QStringList expected = opened.mid(0, RecentFiles::maxCount);
    // Index 5 is p7.htm, so the order becomes p7, p12, p11, p10, p9, p8, p6 and so on: the others
    // keep their places among themselves.
    expected.move(5, 0);
    QCOMPARE(offered(), expected);
    QCOMPARE(recentItem(1)->text(), u"&1  " + expected.at(0));
    // The tenth entry has its mnemonic on the 0, since 1 already belongs to the first.
    QCOMPARE(recentItem(10)->text(), u"1&0  " + expected.at(9));
}

void RecentFilesTest::choosingOneOpensItLikeOpen()
{
    const QString path = fixture(QStringLiteral("uno & due.htm"), "<B>uno</B>");
    QVERIFY(window->fileCommands()->openPath(path));
    QCOMPARE(offered(), QStringList{path});
    // A single & in a menu text marks a mnemonic, so one in a file name must be doubled to be
    // seen. The path in the entry's data stays as it is.
    QCOMPARE(recentItem(1)->text(), QStringLiteral("&1  ") + QString(path).replace(u'&', QStringLiteral("&&")));
    ModalAnswers answers;
    recentItem(1)->trigger();
    QCOMPARE(answers.unexpected, QStringList());
    // The first document, the file opened above and the same file opened once more by the choice
    // make three: an open file is opened again, not just brought forward.
    QCOMPARE(workspace()->docCount(), 3);
    QCOMPARE(workspace()->caption(3), path);
    QCOMPARE(workspace()->codice(3)->text(), QStringLiteral("<B>uno</B>"));
    // As with Open, the document being worked on stays selected.
    QCOMPARE(workspace()->selectedTab(), 1);
    QCOMPARE(workspace()->activeDoc(), 1);
}

void RecentFilesTest::goneFileIsDroppedWithAMessage()
{
    const QString kept = fixture(QStringLiteral("resta.htm"), "a");
    const QString gone = fixture(QStringLiteral("sparisce.htm"), "b");
    QVERIFY(window->fileCommands()->openPath(kept));
    QVERIFY(window->fileCommands()->openPath(gone));
    // Closed first, so that only the list, not an open document, meets the missing file.
    QVERIFY(window->fileCommands()->closeDocument(workspace()->document(3)));
    QVERIFY(QFile::remove(gone));
    // Showing the menu doesn't weed out missing files; the entry goes only when it is chosen.
    QCOMPARE(offered(), (QStringList{gone, kept}));
    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    recentItem(1)->trigger();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{RecentFilesMenu::goneMessage(gone)});
    // The line above compares with the program's own message, so this one makes sure that the
    // message names the file.
    QVERIFY(answers.messages.constFirst().contains(gone));
    QCOMPARE(workspace()->docCount(), 2);
    QCOMPARE(offered(), QStringList{kept});
    // A newly made RecentFiles has the same list, so the entry is gone from the store and not only
    // from this window's menu.
    QCOMPARE(RecentFiles().paths(), QStringList{kept});
}

void RecentFilesTest::listOutlivesTheWindow()
{
    const QString a = fixture(QStringLiteral("a.htm"), "a");
    const QString b = fixture(QStringLiteral("b.htm"), "b");
    QVERIFY(window->fileCommands()->openPath(a));
    QVERIFY(window->fileCommands()->openPath(b));
    // Destroys the window, so what is checked next can only come from the disk.
    window.reset();
    QVERIFY(QFile::exists(RecentFiles::defaultStorePath()));
    QCOMPARE(QFileInfo(RecentFiles::defaultStorePath()).absolutePath(), QFileInfo(SettingsFiles::folder()).absoluteFilePath());
    // The four settings files are left alone.
    for (const QLatin1StringView file : {SettingsFiles::fontNameFile, SettingsFiles::fontSizeFile,
                                         SettingsFiles::explorerFile, SettingsFiles::navigatorFile})
        QVERIFY(!QFile::exists(SettingsFiles::path(file)));
    // Made directly and not through init(), which would delete the stored list first.
    window = std::make_unique<MainWindow>();
    QCOMPARE(offered(), (QStringList{b, a}));
}

void RecentFilesTest::clearingEmptiesTheList()
{
    QVERIFY(window->fileCommands()->openPath(fixture(QStringLiteral("a.htm"), "a")));
    QCOMPARE(offered().size(), 1);
    recentMenu()->findChild<QAction *>(QStringLiteral("recentClear"))->trigger();
    QCOMPARE(offered(), QStringList());
    QCOMPARE(RecentFiles().paths(), QStringList());
    // What is left to see says so, and cannot be chosen.
    const QList<QAction *> items = recentMenu()->actions();
    // offered() has refreshed the menu since the clearing, so the clearing entry is gone as well
    // and only the placeholder is left.
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.constFirst()->text(), QStringLiteral("(nessun documento)"));
    QVERIFY(!items.constFirst()->isEnabled());
}

void RecentFilesTest::deepPathIsShortenedInTheMiddle()
{
    QString folder = files->path();
    for (int i = 0; i < 8; ++i)
        folder += QStringLiteral("/cartella-con-un-nome-lungo-%1").arg(i);
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/ultima.htm");
    TestSupport::writeBytes(path, "x");
    QVERIFY(window->fileCommands()->openPath(path));
    QCOMPARE(offered(), QStringList{path});   // the whole path is still what it opens
    const QString text = recentItem(1)->text();
    QVERIFY2(text.size() < path.size(), qPrintable(text));
    // Both ends must survive the shortening: the root right after the number, and the file name.
    QVERIFY(text.startsWith(QStringLiteral("&1  /")));
    QVERIFY(text.endsWith(QStringLiteral("/ultima.htm")));
    // The character U+2026 is the single ellipsis that stands for the part left out.
    QVERIFY(text.contains(QChar(0x2026)));
    // The tooltip keeps the whole path, since the label no longer shows it.
    QCOMPARE(recentItem(1)->toolTip(), path);
}

QTEST_MAIN(RecentFilesTest)
#include "tst_recentfiles.moc"
