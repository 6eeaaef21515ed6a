// The main window's regions working together: the generators of the Tools menu, the tag
// toolbars, the colour palette and the file pane, each reaching the right document.

#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "filepane.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFileSystemModel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>

#include <fcntl.h>
#include <unistd.h>

using TestSupport::ModalAnswers;

// Drives the parts of the window that write into documents or open them, and checks which slot is
// reached. Every test starts in a new window with one empty document in slot 1, and several add a
// second to tell the active document from the others. Input goes in as clicks on tabs, buttons and
// file lists or by triggering actions, and the result is read from the editors' text and caret.
// Dialogs are answered by functions queued in a ModalAnswers before the action that opens them.
class MainWindowPartsTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void generatorsWriteIntoTheSelectedTab_data();
    void generatorsWriteIntoTheSelectedTab();
    void listEditorIsNewAtEveryOpening();
    void frameWizardOpensModally();
    void toolbarAndPaletteReachTheActiveDocument();
    void popupOpensTheScriptEditor();
    void filePaneOpensIntoTheNextSlot();
    void filePaneRespectsTheLimit();
    void filePaneInsertsImageNames();
    void filePaneNameNotUtf8();
    void noteOnLinesShownCut();

private:
    // Finds an action at any depth in the window by its object name, and gives null when there is
    // none.
    QAction *action(const char *name) const { return window->findChild<QAction *>(QString::fromLatin1(name)); }
    void clickTab(int slot)
    {
        QTabBar *tabs = window->workspace()->tabStrip();
        // Slots count from 1 and tabs from 0, so slot 2 is the tab at index 1.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(slot - 1).center());
    }
    // The caption must match exactly and the button be visible, so a hidden button with the same
    // text is passed over. Null when none fits.
    static QPushButton *buttonCaptioned(QWidget *dialog, const QString &caption)
    {
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == caption && button->isVisible())
                return button;
        return nullptr;
    }
    void doubleClick(QAbstractItemView *view, const QString &name);

    // Holds the settings folder until the last test is done, as QTemporaryDir removes it on
    // destruction.
    std::unique_ptr<QTemporaryDir> config;
};

void MainWindowPartsTest::initTestCase()
{
    // Runs before the first window is made, so every window reads the isolated settings.
    config = TestSupport::isolateConfiguration();
}

void MainWindowPartsTest::init()
{
    openWindow();
}

void MainWindowPartsTest::cleanup()
{
    closeWindow();
}

// Each row gives the action to trigger, the object name of the dialog it opens and the start of
// the text it writes. A bare "<" asks only for a tag, whichever it is.
void MainWindowPartsTest::generatorsWriteIntoTheSelectedTab_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("blockStart");
    QTest::newRow("twizard") << "twizard" << "Form9" << "<TABLE";
    QTest::newRow("eliste") << "eliste" << "Form3" << "<";
    QTest::newRow("ecomm") << "ecomm" << "Form6" << "<!--";
    QTest::newRow("js") << "js" << "Form7" << "<SCRIPT";
    QTest::newRow("vb") << "vb" << "Form8" << "<SCRIPT";
    QTest::newRow("css") << "css" << "Form5" << "<";
}

// Accepts each generator's dialog as it opens and checks that the block replaces the selection in
// slot 2, between the text before and after it.
void MainWindowPartsTest::generatorsWriteIntoTheSelectedTab()
{
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    QFETCH(QString, blockStart);
    action("new")->trigger();
    // A new document is not selected by itself; without this click the block would go to slot 1.
    clickTab(2);
    DocumentEditor *second = window->workspace()->codice(2);
    second->setText(QStringLiteral("prima|dopo"));
    // "prima" takes the offsets 0 to 4, so the selection is the "|" at 5.
    second->setSelStart(5);
    second->setSelLength(1);   // the "|" goes

    ModalAnswers answers;
    answers.then([&](QWidget *w) {
        QCOMPARE(w->objectName(), dialog);
        QPushButton *ok = buttonCaptioned(w, QStringLiteral("OK"));
        QVERIFY(ok);
        ok->click();
    });
    action(item.toLatin1())->trigger();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    const QString text = second->text();
    QVERIFY2(text.startsWith(u"prima" + blockStart), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("dopo")));
    QVERIFY(!text.contains(u'|'));
    // "dopo" is four characters long, so this is the offset just before it.
    QCOMPARE(second->selStart(), text.size() - 4);   // the caret right after the block
    // The document in the other tab must stay empty.
    QCOMPARE(window->workspace()->codice(1)->text(), QString());
}

void MainWindowPartsTest::listEditorIsNewAtEveryOpening()
{
    // Does not keep the dialog alive: it turns null when the dialog is destroyed.
    QPointer<QWidget> first;
    ModalAnswers answers;
    answers.then([&](QWidget *w) {
        first = w;
        buttonCaptioned(w, QStringLiteral("Annulla"))->click();
    });
    answers.then([&](QWidget *w) {
        QVERIFY(w != first.data());
        buttonCaptioned(w, QStringLiteral("Annulla"))->click();
    });
    action("eliste")->trigger();
    QTRY_VERIFY(first.isNull());   // destroyed when it closed
    // Opened only after the first is gone, so this dialog cannot be the old one shown again.
    action("eliste")->trigger();
    QVERIFY(answers.allUsed());
}

void MainWindowPartsTest::frameWizardOpensModally()
{
    ModalAnswers answers;
    answers.then([](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("Form11"));
        QVERIFY(w->isModal());
        buttonCaptioned(w, QStringLiteral("Annulla"))->click();
    });
    action("fwizard")->trigger();
    QVERIFY(answers.allUsed());
    // Cancelling must leave the document as it was.
    QCOMPARE(window->workspace()->codice(1)->text(), QString());
}

// Uses the caret left by one part as the place where the next one writes: the tag button leaves it
// between the tags, and the colour goes in there.
void MainWindowPartsTest::toolbarAndPaletteReachTheActiveDocument()
{
    action("new")->trigger();
    clickTab(2);
    auto *toolbar3 = window->findChild<QToolBar *>(QStringLiteral("Toolbar3"));
    QVERIFY(toolbar3);
    QAction *bold = toolbar3->findChild<QAction *>(QStringLiteral("b"));
    QTest::mouseClick(toolbar3->widgetForAction(bold), Qt::LeftButton);
    DocumentEditor *second = window->workspace()->codice(2);
    QCOMPARE(second->text(), QStringLiteral("<B></B>"));
    // "<B>" is three characters long, so 3 is between the two tags. The caret may be set after the
    // click returns, hence the wait.
    QTRY_COMPARE(second->selStart(), 3);
    QVERIFY(second->hasFocus());
    auto *red = window->findChild<QWidget *>(QStringLiteral("Picture3"));
    QVERIFY(red);
    QTest::mouseClick(red, Qt::LeftButton);
    // Seven characters inserted at 3, inside the tags; inserted at the end, the colour would
    // follow "</B>".
    QCOMPARE(second->text(), QStringLiteral("<B>#FF0000</B>"));
    QCOMPARE(window->workspace()->codice(1)->text(), QString());
}

void MainWindowPartsTest::popupOpensTheScriptEditor()
{
    auto *toolbar3 = window->findChild<QToolBar *>(QStringLiteral("Toolbar3"));
    QAction *jscript = toolbar3->findChild<QAction *>(QStringLiteral("jscript"));
    QVERIFY(jscript);
    // The popup runs its own loop; choose "Editor di Java Script" from it once it is up.
    QTimer::singleShot(100, this, [] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(popup);
        for (QAction *item : popup->actions())
            if (item->objectName() == QLatin1String("edjsc"))
                item->trigger();
        // Ends the popup's loop even if no item had the name, so the test fails at the checks
        // below and does not hang.
        popup->close();
    });
    ModalAnswers answers;
    QString shown;
    answers.then([&](QWidget *w) {
        shown = w->objectName();
        buttonCaptioned(w, QStringLiteral("Annulla"))->click();
    });
    QTest::mouseClick(toolbar3->widgetForAction(jscript), Qt::LeftButton);
    // The editor may open only after the popup has closed, so its name is waited for.
    QTRY_COMPARE(shown, QStringLiteral("Form7"));
    // Afterwards the editor has the focus (asked of the window: offscreen leaves none active).
    QTRY_COMPARE(window->focusWidget(), window->workspace()->codice(1)->focusProxy());
}

// Finds the row with exactly this name under the view's root and double-clicks it as a user would.
// The test fails if the row does not appear in time.
void MainWindowPartsTest::doubleClick(QAbstractItemView *view, const QString &name)
{
    auto *model = view->model();
    QModelIndex found;
    // A folder's files can reach the model some time after the folder is set, so the rows are
    // searched again and again for up to 10000 milliseconds.
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            // Column 0 holds the name, and rows count from the view's root, which is the folder
            // shown and not the top of the model.
            const QModelIndex index = model->index(row, 0, view->rootIndex());
            if (index.data().toString() == name) {
                found = index;
                return true;
            }
        }
        return false;
    }(), 10000);
    // A row scrolled out of sight has a rectangle outside the viewport, where the clicks would
    // miss it.
    view->scrollTo(found);
    const QPoint at = view->visualRect(found).center();
    // An item view takes a double click only on the row it last saw pressed, so a plain click goes
    // first. Both go to the viewport, which is where the view gets its mouse events.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// The page goes into slot 2, after the empty document in slot 1, and slot 1 stays the active one.
void MainWindowPartsTest::filePaneOpensIntoTheNextSlot()
{
    QTemporaryDir folder;
    TestSupport::writeBytes(folder.filePath(QStringLiteral("INDEX.HTM")), "<HTML>\r\n</HTML>\r\n");
    QVERIFY(window->pane()->setFolder(folder.path()));
    auto *pages = window->findChild<QAbstractItemView *>(QStringLiteral("File1"));
    QVERIFY(pages);
    doubleClick(pages, QStringLiteral("INDEX.HTM"));
    Workspace *workspace = window->workspace();
    QCOMPARE(workspace->docCount(), 2);
    QCOMPARE(workspace->caption(2), QDir(folder.path()).filePath(QStringLiteral("INDEX.HTM")));
    // The line ends must come through as CR LF, just as they are in the file.
    QCOMPARE(workspace->codice(2)->text(), QStringLiteral("<HTML>\r\n</HTML>\r\n"));
    // Loading a file must not count as an edit.
    QVERIFY(!workspace->document(2).isChanged());
    QCOMPARE(workspace->activeDoc(), 1);
}

void MainWindowPartsTest::filePaneRespectsTheLimit()
{
    QTemporaryDir folder;
    TestSupport::writeBytes(folder.filePath(QStringLiteral("page.html")), "x");
    TestSupport::writeBytes(folder.filePath(QStringLiteral("Foto Mare.JPG")), "jpg");
    QVERIFY(window->pane()->setFolder(folder.path()));
    // Thirteen more with the one from the start make 14, which is the limit.
    for (int i = 0; i < 13; ++i)
        action("new")->trigger();
    QCOMPARE(window->workspace()->docCount(), 14);
    ModalAnswers answers;
    // Ready before the double click, because the refusal is a message box that waits for its
    // button.
    answers.press(QMessageBox::Ok);
    doubleClick(window->findChild<QAbstractItemView *>(QStringLiteral("File1")), QStringLiteral("page.html"));
    QTRY_VERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{"Troppi documenti già aperti, chiuderne qualcuno e riprovare"});
    // The refused page must not have taken a slot.
    QCOMPARE(window->workspace()->docCount(), 14);
    // Image names still go in.
    doubleClick(window->findChild<QAbstractItemView *>(QStringLiteral("File2")), QStringLiteral("Foto Mare.JPG"));
    // Slot 1 is still active after all the new documents, so the tag goes there. The space in the
    // name is kept as it is.
    QCOMPARE(window->workspace()->codice(1)->text(), QStringLiteral("<IMG SRC=\"Foto Mare.JPG\">"));
}

void MainWindowPartsTest::filePaneInsertsImageNames()
{
    QTemporaryDir folder;
    TestSupport::writeBytes(folder.filePath(QStringLiteral("il mio logo.gif")), "gif");
    QVERIFY(window->pane()->setFolder(folder.path()));
    DocumentEditor *editor = window->workspace()->codice(1);
    editor->setText(QStringLiteral("<P>vecchia</P>"));
    editor->setSelStart(3);
    // Selects "vecchia", seven characters from offset 3, just after "<P>".
    editor->setSelLength(7);
    auto *images = window->findChild<QAbstractItemView *>(QStringLiteral("File2"));
    doubleClick(images, QStringLiteral("il mio logo.gif"));
    QCOMPARE(editor->text(), QStringLiteral("<P><IMG SRC=\"il mio logo.gif\"></P>"));
    // The tag is 27 characters long: 10 up to the opening quote, 15 for the name and 2 to close.
    // Put in at 3, it ends at 30, where the caret must be.
    QCOMPARE(editor->selStart(), 30);
    QVERIFY(images->hasFocus());   // the focus stays on the image list
}

void MainWindowPartsTest::filePaneNameNotUtf8()
{
    QTemporaryDir folder;
    // The byte E8 followed by a dot is not valid UTF-8. The path is built from bytes, since a
    // QString could not be relied on to give this one back.
    const QByteArray raw = QFile::encodeName(folder.path()) + "/caff\xE8.htm";
    // The system call takes the bytes as they are, where a QFile would encode the name itself.
    const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    QVERIFY(window->pane()->setFolder(folder.path()));
    // The name as Qt decodes it from the same bytes, needed both to find the row and to check the
    // message.
    const QString shown = QFile::decodeName(QByteArray("caff\xE8.htm"));
    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    doubleClick(window->findChild<QAbstractItemView *>(QStringLiteral("File1")), shown);
    QTRY_VERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{u"Impossibile aprire il file:\n" + QDir(folder.path()).filePath(shown)
                                           + u"\n\nIl nome del file non è scritto in UTF-8: rinominarlo per aprirlo."});
    QCOMPARE(window->workspace()->docCount(), 1);
    // Removed by its raw bytes, as the shown name does not lead back to the file. It also proves
    // that the file was still there under its old name.
    QCOMPARE(::unlink(raw.constData()), 0);
}

// The note belongs to the document in view, so it must change both when the tab changes and when
// the text does.
void MainWindowPartsTest::noteOnLinesShownCut()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("minimizzata.html"));
    QByteArray line;
    // Each piece is 14 characters, so the loop stops after 7143 of them, at 100002, all on one
    // line with no break.
    while (line.size() < 100000)
        line += "<TD>cella</TD>";
    TestSupport::writeBytes(path, line);
    auto *note = window->findChild<QStatusBar *>(QStringLiteral("displayBreaksNote"));
    QVERIFY(note);
    QVERIFY(!note->isVisible());
    QVERIFY(window->fileCommands()->openPath(path));
    // The file is open in slot 2 but not in view, so the note has to stay hidden.
    QCOMPARE(window->workspace()->activeDoc(), 1);
    QVERIFY(!note->isVisible());
    QTabBar *tabs = window->workspace()->tabStrip();
    // Index 1 is slot 2, the one with the long line.
    tabs->setCurrentIndex(1);
    QVERIFY(note->isVisible());
    QCOMPARE(note->currentMessage(), DocumentEditor::displayBreaksNote());
    tabs->setCurrentIndex(0);
    QVERIFY(!note->isVisible());
    tabs->setCurrentIndex(1);
    // The long line is replaced while its tab is in view, so the note must go without a change of
    // tab.
    window->workspace()->codice(2)->setText(QStringLiteral("<P>corta</P>"));
    QVERIFY(!note->isVisible());
}

QTEST_MAIN(MainWindowPartsTest)
#include "tst_mainwindowparts.moc"
