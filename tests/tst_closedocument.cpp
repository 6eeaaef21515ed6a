/*
 * Tests the closing of documents in the main window: how the later ones move down a slot, what is
 * left after the last one, and the question asked about unsaved changes. Each test drives the real
 * window through menus, keys and mouse clicks, with a fresh window opened by init() and closed by
 * cleanup(). Dialogs block the call that opens them, so their answers are queued in a ModalAnswers
 * before the close is triggered. Slots are counted from 1, while tab indexes and the lists of
 * expected values are counted from 0.
 */
#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "journalkeeper.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAction>
#include <QTabBar>

using TestSupport::ModalAnswers;
using TestSupport::readBytes;

enum class How { Menu, Shortcut, CloseButton, MiddleClick };
// Lets the enum be a column of the test data.
Q_DECLARE_METATYPE(How)

class CloseDocumentTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void closeMovesTheLaterSlotsDown_data();
    void closeMovesTheLaterSlotsDown();
    void closingTheLastDocumentLeavesANewOne();
    void changedDocumentIsOfferedForSaving_data();
    void changedDocumentIsOfferedForSaving();

private:
    void closeTab(How how, int slot);

    // Holds the temporary folder for the whole run; it is deleted when this pointer goes, so it
    // must not be a local of initTestCase().
    std::unique_ptr<QTemporaryDir> config;
};

void CloseDocumentTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void CloseDocumentTest::init()
{
    openWindow();
}

void CloseDocumentTest::cleanup()
{
    closeWindow();
}

// Closes the document of a slot in one of the four ways. The menu and the shortcut act on the
// selected document, so its tab is clicked first; the close button and the middle click act on a
// tab without selecting it before, which is how a document other than the selected one gets
// closed.
void CloseDocumentTest::closeTab(How how, int slot)
{
    QTabBar *tabs = workspace()->tabStrip();
    switch (how) {
    case How::Menu:
        clickTab(slot);
        window->findChild<QAction *>(QStringLiteral("close"))->trigger();
        break;
    case How::Shortcut:
        clickTab(slot);
        // Keys are sent to the focus proxy, the widget that takes the keyboard for the editor.
        QTest::keyClick(workspace()->activeEditor()->focusProxy(), Qt::Key_W, Qt::ControlModifier);
        break;
    case How::CloseButton: {
        QWidget *button = tabs->tabButton(slot - 1, QTabBar::RightSide);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    case How::MiddleClick:
        QTest::mouseClick(tabs, Qt::MiddleButton, {}, tabs->tabRect(slot - 1).center());
        break;
    }
}

// Four documents are open in each row. Closing the selected one selects the document that takes
// its slot, or the one before if it was the last: 2 stays 2, 4 becomes 3. Otherwise the selected
// document stays selected and its number drops by one if the closed one came before it: 3 becomes
// 2, 4 becomes 3, and 1 stays 1.
void CloseDocumentTest::closeMovesTheLaterSlotsDown_data()
{
    QTest::addColumn<How>("how");
    QTest::addColumn<int>("closed");
    QTest::addColumn<int>("selected");          // before the close
    QTest::addColumn<int>("selectedAfter");     // the slot selected afterwards
    QTest::newRow("menu, the selected one") << How::Menu << 2 << 2 << 2;
    QTest::newRow("shortcut, the selected last one") << How::Shortcut << 4 << 4 << 3;
    QTest::newRow("close button, before the selected one") << How::CloseButton << 2 << 3 << 2;
    QTest::newRow("close button, after the selected one") << How::CloseButton << 3 << 1 << 1;
    QTest::newRow("middle click, the first one") << How::MiddleClick << 1 << 4 << 3;
}

void CloseDocumentTest::closeMovesTheLaterSlotsDown()
{
    QFETCH(How, how);
    QFETCH(int, closed);
    QFETCH(int, selected);
    QFETCH(int, selectedAfter);

    // Slot 1 a typed new document, slots 2 to 4 files, each with its own text.
    QStringList captions = {QStringLiteral("Nuovo documento")};
    QList<QByteArray> texts = {"<P>scritto</P>"};
    workspace()->codice(1)->setUtf8(texts[0]);
    for (int i = 2; i <= 4; ++i) {
        const QByteArray text = "<P>file " + QByteArray::number(i) + "</P>\n";
        captions << fixture(QStringLiteral("f%1.htm").arg(i), text);
        texts << text;
        QVERIFY(window->fileCommands()->openPath(captions.last()));
    }
    // Slot 3 changed, so that its journal and its saved copy must travel with it.
    clickTab(3);
    QTest::keyClicks(workspace()->codice(3)->focusProxy(), QStringLiteral("x"));
    // The typed character goes in at the start of the text, where the cursor is after opening.
    texts[2].prepend('x');
    // The journal must be on disk before its path is noted, or there would be nothing to follow
    // below.
    window->journalKeeper()->waitUntilWritten();
    const QString journalOfThree = window->workspace()->document(3).journalPath();
    QVERIFY(!journalOfThree.isEmpty());
    // Noted before the close, when the slot still belongs to that document. It may be empty, as
    // files without changes need no journal.
    const QString journalOfClosed = window->workspace()->document(closed).journalPath();
    clickTab(selected);
    // Kept as a pointer, to check later that the same editor object moved down and was not made
    // anew.
    const DocumentEditor *selectedEditor = workspace()->codice(selected);

    ModalAnswers answers;
    // Slot 1 was typed and slot 3 changed; slots 2 and 4 are unchanged files, and a question about
    // them would be listed as unexpected.
    if (closed == 1 || closed == 3)   // changed: asked first
        answers.press(QMessageBox::No);
    closeTab(how, closed);
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());

    // The expected lists lose the same entry, so from here on index i - 1 is what slot i must hold
    // after the move.
    captions.removeAt(closed - 1);
    texts.removeAt(closed - 1);
    QCOMPARE(workspace()->docCount(), 3);
    QCOMPARE(workspace()->tabStrip()->count(), 3);
    for (int i = 1; i <= 3; ++i) {
        DocumentEditor *editor = workspace()->codice(i);
        QCOMPARE(workspace()->caption(i), captions[i - 1]);
        // The object names follow the slots, so a search by name must lead to the editor now in
        // that slot and not to the one that was there before.
        QCOMPARE(editor->objectName(), QStringLiteral("codice(%1)").arg(i));
        QCOMPARE(window->findChild<DocumentEditor *>(QStringLiteral("codice(%1)").arg(i)), editor);
        QCOMPARE(editor->utf8().toByteArray(), texts[i - 1]);
        // Changed are the document with the typed x, wherever it went, and the new one in slot 1
        // unless that was closed.
        QCOMPARE(workspace()->document(i).isChanged(), texts[i - 1].startsWith('x') || (i == 1 && closed != 1));
        if (captions[i - 1] != QLatin1String("Nuovo documento"))
            QCOMPARE(workspace()->document(i).savedText(), readBytes(captions[i - 1]));
        QCOMPARE(editor->isVisibleTo(window.get()), i == workspace()->activeDoc());
    }
    QCOMPARE(workspace()->selectedTab(), selectedAfter);
    QCOMPARE(workspace()->activeDoc(), selectedAfter);
    if (closed != selected)
        QCOMPARE(workspace()->activeEditor(), selectedEditor);
    // The closed editor waits empty in the last slot.
    QCOMPARE(workspace()->codice(Workspace::slotCount)->utf8().size(), 0);
    // Journals: the closed document's went, the changed one's followed it down.
    window->journalKeeper()->waitUntilWritten();
    if (!journalOfClosed.isEmpty())
        QVERIFY(!QFile::exists(journalOfClosed));
    if (closed != 3) {
        // The changed document goes from slot 3 to 2 when 1 or 2 was closed, and stays in 3 when 4
        // was. Its journal keeps the same path in both cases.
        const int moved = closed < 3 ? 2 : 3;
        QCOMPARE(window->workspace()->document(moved).journalPath(), journalOfThree);
        QVERIFY(QFile::exists(journalOfThree));
    }
    // Typing goes to the document of the selected tab.
    const qsizetype size = texts[selectedAfter - 1].size();
    QTest::keyClicks(workspace()->activeEditor()->focusProxy(), QStringLiteral("q"));
    QCOMPARE(workspace()->codice(selectedAfter)->utf8().size(), size + 1);
}

// With a single document open, closing it empties the slot instead of removing it, so the window
// has at least one document throughout.
void CloseDocumentTest::closingTheLastDocumentLeavesANewOne()
{
    const QString path = fixture(QStringLiteral("solo.htm"), "<P>uno</P>\n");
    window->findChild<QAction *>(QStringLiteral("close"))->trigger();   // the empty one
    QCOMPARE(workspace()->docCount(), 1);
    QVERIFY(window->fileCommands()->openPath(path));
    // The file was opened in slot 2, beside the empty document. Closing slot 1 brings it down, as
    // the caption shows.
    closeTab(How::CloseButton, 1);
    QCOMPARE(workspace()->caption(1), path);
    closeTab(How::MiddleClick, 1);
    QCOMPARE(workspace()->docCount(), 1);
    QCOMPARE(workspace()->tabStrip()->count(), 1);
    QCOMPARE(workspace()->caption(1), QStringLiteral("Nuovo documento"));
    DocumentEditor *editor = workspace()->codice(1);
    QCOMPARE(editor->utf8().size(), 0);
    QCOMPARE(editor->fileName(), QString());
    // The closed file had LF line ends. The new document must not inherit them.
    QCOMPARE(editor->lineBreak(), TextCodec::LineBreak::CrLf);
    QVERIFY(!workspace()->document(1).isChanged());
    QVERIFY(editor->isVisibleTo(window.get()));
    // Saving it asks for a name: it has no file any more.
    const QString other = files->filePath(QStringLiteral("nuovo.htm"));
    QTest::keyClicks(editor->focusProxy(), QStringLiteral("ciao"));
    ModalAnswers answers;
    // Queued before the save, since trigger() does not return until the dialog is closed.
    answers.chooseFile(other);
    window->findChild<QAction *>(QStringLiteral("save"))->trigger();
    QVERIFY(answers.allUsed());
    QCOMPARE(readBytes(other), QByteArray("ciao"));
    // The text went to the chosen file alone; the one closed before is as it was.
    QCOMPARE(readBytes(path), QByteArray("<P>uno</P>\n"));
}

// A new document needs a name after "yes". Cancelling that dialog counts as cancelling the close,
// so the document stays open.
void CloseDocumentTest::changedDocumentIsOfferedForSaving_data()
{
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("chooseName");   // in the save dialog of a new document
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("yes") << false << int(QMessageBox::Yes) << false << true << true;
    QTest::newRow("no") << false << int(QMessageBox::No) << false << true << false;
    QTest::newRow("cancel") << false << int(QMessageBox::Cancel) << false << false << false;
    QTest::newRow("new document, yes, named") << true << int(QMessageBox::Yes) << true << true << true;
    QTest::newRow("new document, yes, dialog cancelled") << true << int(QMessageBox::Yes) << false << false << false;
    QTest::newRow("new document, no") << true << int(QMessageBox::No) << false << true << false;
}

void CloseDocumentTest::changedDocumentIsOfferedForSaving()
{
    QFETCH(bool, untitled);
    QFETCH(int, answer);
    QFETCH(bool, chooseName);
    QFETCH(bool, closes);
    QFETCH(bool, saved);

    const QString path = untitled ? files->filePath(QStringLiteral("scelto.htm"))
                                  : fixture(QStringLiteral("pagina.htm"), "<P>uno</P>\n");
    // For a new document the file does not exist yet. The same result after the close then shows
    // that none was written.
    const QByteArray before = readBytes(path);
    if (untitled)
        window->fileCommands()->newDocument();
    else
        QVERIFY(window->fileCommands()->openPath(path));
    window->fileCommands()->newDocument();   // a third one after it
    clickTab(2);
    QTest::keyClicks(workspace()->codice(2)->focusProxy(), QStringLiteral("<B>"));
    // Text and caption are read before the close, as slot 2 holds the third document afterwards.
    const QByteArray typed = workspace()->codice(2)->utf8().toByteArray();
    const QString caption = workspace()->caption(2);

    ModalAnswers answers;
    // The order matters: the question comes first, and the save dialog only after "yes" for a
    // document without a file.
    answers.press(QMessageBox::StandardButton(answer));
    if (untitled && answer == QMessageBox::Yes) {
        if (chooseName)
            answers.chooseFile(path);
        else
            answers.cancel();
    }
    closeTab(How::Menu, 2);
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages.first(),
             u"Il documento " + caption + u" è stato modificato, si desidera salvarlo ?");
    // Three documents were open: the one the window starts with, the tested one in slot 2 and the
    // new one after it.
    QCOMPARE(workspace()->docCount(), closes ? 2 : 3);
    QCOMPARE(readBytes(path), saved ? typed : before);
    // A cancelled close leaves the text, the changed mark and the selection as they were.
    if (!closes) {
        QCOMPARE(workspace()->codice(2)->utf8().toByteArray(), typed);
        QVERIFY(workspace()->document(2).isChanged());
        QCOMPARE(workspace()->activeDoc(), 2);
    }
}

QTEST_MAIN(CloseDocumentTest)
#include "tst_closedocument.moc"
