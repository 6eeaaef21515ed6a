/*
 * Checks how the program reacts when a file it has open is rewritten or deleted from outside. An
 * unchanged document is offered a reload, a changed one brings a question when it is saved, and a
 * deleted file is reported once. The tests queue their button presses in ModalAnswers before the
 * step that raises the message, then compare the recorded texts and look at both the editor and
 * the file. init() gives each test a new folder and window, and open() writes the test file, loads
 * it and selects its tab.
 */
#include "documenteditor.h"
#include "filecommands.h"
#include "journalkeeper.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "workspace.h"

#include <QAction>
#include <QFile>
#include <QTabBar>

using TestSupport::ModalAnswers;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// Must equal the program's message letter for letter, since the tests compare it with the text
// recorded from the message box.
QString reloadQuestion(const QString &path)
{
    return u"Il file " + path + u" è stato modificato da un altro programma. Ricaricarlo?";
}

QString overwriteQuestion(const QString &path)
{
    return u"Il file " + path + u" è stato modificato da un altro programma dopo l'apertura. Sovrascriverlo?";
}

// Writes a file behind the program's back; sameLook keeps its size and modification time,
// so that only its content tells.
void changeBehindTheBack(const QString &path, const QByteArray &bytes, bool sameLook)
{
    // Read before the write below, which gives the file a new time.
    const QDateTime modified = QFileInfo(path).lastModified();
    writeBytes(path, bytes);
    // Puts back the time alone. The size stays the same because the callers pass text of equal
    // length, such as <P>UNO</P> for <P>uno</P>.
    if (sameLook) {
        QFile file(path);
        // ReadWrite opens the file without emptying it, as WriteOnly would; setFileTime() needs it
        // open.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
}

} // namespace

class OutsideChangesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void unchangedDocumentOffersReload_data();
    void unchangedDocumentOffersReload();
    void saveOverAChangedFileAsks_data();
    void saveOverAChangedFileAsks();
    void oneFileInTwoTabs();
    void deletedFileIsToldOnce();

private:
    void clickTab(int slot)
    {
        QTabBar *tabs = workspace()->tabStrip();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(slot - 1).center());
    }
    void save() { window->findChild<QAction *>(QStringLiteral("save"))->trigger(); }
    Workspace *workspace() const { return window->workspace(); }
    // Writes the file anew and opens it in a further tab, so a second call gives two tabs on one
    // path. The tab is clicked because opening does not select it. The new document has the last
    // slot, so the count is also its number.
    int open(const QByteArray &bytes)
    {
        writeBytes(path, bytes);
        window->fileCommands()->openPath(path);
        clickTab(workspace()->docCount());
        return workspace()->docCount();
    }

    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<QTemporaryDir> files;
    std::unique_ptr<MainWindow> window;
    QString path;
};

void OutsideChangesTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void OutsideChangesTest::init()
{
    files = std::make_unique<QTemporaryDir>();
    path = files->filePath(QStringLiteral("pagina.htm"));
    window = std::make_unique<MainWindow>();
    window->setEndOfProgram([] {});
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void OutsideChangesTest::cleanup()
{
    // The window goes before the folder, so that deleting the files cannot look like an outside
    // change to a document still open.
    window.reset();
    files.reset();
}

void OutsideChangesTest::unchangedDocumentOffersReload_data()
{
    QTest::addColumn<bool>("sameLook");
    QTest::addColumn<bool>("reload");
    QTest::newRow("yes") << false << true;
    QTest::newRow("no") << false << false;
    // Here just the content differs, so comparing size and time would miss the change.
    QTest::newRow("yes, same size and time") << true << true;
}

void OutsideChangesTest::unchangedDocumentOffersReload()
{
    QFETCH(bool, sameLook);
    QFETCH(bool, reload);

    const int slot = open("<P>uno</P>\n<P>due</P>\n<P>tre</P>\n");
    DocumentEditor *editor = workspace()->codice(slot);
    // Two lines of 11 characters and the 3 of "<P>" put the caret at 25.
    editor->setSelStart(int(QByteArray("<P>uno</P>\n<P>due</P>\n<P>").size()));   // on the third line
    const QByteArray outside = "<P>UNO</P>\n<P>DUE</P>\n<P>TRE</P>\n";
    ModalAnswers answers;
    answers.press(reload ? QMessageBox::Yes : QMessageBox::No);
    changeBehindTheBack(path, outside, sameLook);
    // Nothing is pressed or clicked here: the program has to notice the change by itself, which
    // takes a while.
    QTRY_VERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{reloadQuestion(path)});
    // The reload happens in the same slot and opens no further tab.
    QCOMPARE(workspace()->docCount(), slot);
    QCOMPARE(workspace()->activeDoc(), slot);
    QCOMPARE(workspace()->caption(slot), path);
    if (reload) {
        QCOMPARE(editor->utf8().toByteArray(), outside);
        QVERIFY(!workspace()->isChanged(slot));
        // Position 22: the caret comes back to the start of its line, not to the column it had.
        QCOMPARE(editor->selStart(), int(QByteArray("<P>UNO</P>\n<P>DUE</P>\n").size()));   // the third line
    } else {
        QCOMPARE(editor->utf8().toByteArray(), QByteArray("<P>uno</P>\n<P>due</P>\n<P>tre</P>\n"));
        QVERIFY(workspace()->isChanged(slot));   // it differs from its file now
        // The journal is written in the background, so it has to be finished before it is looked
        // up. After "No" the file no longer holds this text, and the journal must.
        window->journalKeeper()->waitUntilWritten();
        QVERIFY(!window->journalKeeper()->journalOf(slot).isEmpty());
    }
    // Asked once: looking again, as on activating the window, asks nothing more.
    QTest::qWait(300);
    QVERIFY(answers.unexpected.isEmpty());
    // Whichever answer was given, the program has not written to the file.
    QCOMPARE(readBytes(path), outside);
}

void OutsideChangesTest::saveOverAChangedFileAsks_data()
{
    QTest::addColumn<bool>("sameLook");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("overwrite") << false << true;
    QTest::newRow("keep the other version") << false << false;
    QTest::newRow("same size and time, overwrite") << true << true;
    QTest::newRow("same size and time, keep") << true << false;
}

void OutsideChangesTest::saveOverAChangedFileAsks()
{
    QFETCH(bool, sameLook);
    QFETCH(bool, overwrite);

    const int slot = open("<P>uno</P>\n");
    // Typed into the widget that really takes the keys, before the file changes, so that the
    // document already counts as changed by then.
    QTest::keyClicks(workspace()->codice(slot)->focusProxy(), QStringLiteral("<B>"));
    const QByteArray typed = workspace()->codice(slot)->utf8().toByteArray();
    // A changed document is not offered a reload: its text stays.
    changeBehindTheBack(path, "<P>UNO</P>\n", sameLook);
    ModalAnswers answers;
    answers.press(overwrite ? QMessageBox::Yes : QMessageBox::No);
    save();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{overwriteQuestion(path)});
    // After "No" the file keeps the other program's text, while the editor keeps what was typed
    // and still counts as changed.
    QCOMPARE(readBytes(path), overwrite ? typed : QByteArray("<P>UNO</P>\n"));
    QCOMPARE(workspace()->isChanged(slot), !overwrite);
    QCOMPARE(workspace()->codice(slot)->utf8().toByteArray(), typed);
    // Saved over it: the next save asks nothing.
    if (overwrite) {
        // Makes the document changed again, so that there is something to save. No answer is
        // queued for this save, so a question would end up in answers.unexpected.
        QTest::keyClicks(workspace()->codice(slot)->focusProxy(), QStringLiteral("x"));
        save();
        QCOMPARE(readBytes(path), workspace()->codice(slot)->utf8().toByteArray());
    }
    QTest::qWait(300);
    QCOMPARE(answers.unexpected, QStringList());
}

void OutsideChangesTest::oneFileInTwoTabs()
{
    const int first = open("<P>uno</P>\n");
    // Writes the same bytes once more, so both tabs agree with the file at the start.
    const int second = open("<P>uno</P>\n");
    clickTab(first);
    QTest::keyClicks(workspace()->codice(first)->focusProxy(), QStringLiteral("A"));
    clickTab(second);
    QTest::keyClicks(workspace()->codice(second)->focusProxy(), QStringLiteral("B"));
    clickTab(first);
    ModalAnswers answers;
    save();   // the file is as both read it: no question
    QCOMPARE(readBytes(path), QByteArray("A<P>uno</P>\n"));
    QVERIFY(answers.messages.isEmpty());
    clickTab(second);
    // The second tab read the file before the first one saved its "A", so for it the file has
    // changed and saving has to ask.
    answers.press(QMessageBox::No);
    save();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{overwriteQuestion(path)});
    QCOMPARE(readBytes(path), QByteArray("A<P>uno</P>\n"));
    // Two presses are queued before the save: this one for overwriting, the next for the reload
    // offered to the first tab.
    answers.press(QMessageBox::Yes);
    // The first tab, unchanged since its save, is offered the version the second one wrote.
    answers.press(QMessageBox::Yes);
    save();
    // The second tab's text replaces the whole file; the two edits are not merged, and the "A" is
    // gone.
    QCOMPARE(readBytes(path), QByteArray("B<P>uno</P>\n"));
    // The offer to the first tab may come after save() has returned.
    QTRY_VERIFY(answers.allUsed());
    QCOMPARE(answers.messages.last(), reloadQuestion(path));
    QCOMPARE(workspace()->codice(first)->utf8().toByteArray(), QByteArray("B<P>uno</P>\n"));
    QVERIFY(!workspace()->isChanged(first));
    QTest::qWait(300);
    QCOMPARE(answers.unexpected, QStringList());
}

void OutsideChangesTest::deletedFileIsToldOnce()
{
    const int slot = open("<P>uno</P>\n");
    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    QVERIFY(QFile::remove(path));
    QTRY_VERIFY(answers.allUsed());
    QCOMPARE(answers.messages.size(), 1);
    // Compares just the beginning of the message, up to the path.
    QVERIFY(answers.messages[0].startsWith(u"Il file " + path));
    // Its text is nowhere else now: the document counts as changed.
    QVERIFY(workspace()->isChanged(slot));
    // Looking again says nothing more.
    window->activateWindow();
    QTest::qWait(300);
    QCOMPARE(answers.unexpected, QStringList());
    // "Salva" writes it again, without a question.
    save();
    QCOMPARE(readBytes(path), QByteArray("<P>uno</P>\n"));
    QVERIFY(!workspace()->isChanged(slot));
    // Still the one message about the deletion: writing the file again has raised no other.
    QCOMPARE(answers.messages.size(), 1);
    QTest::qWait(300);
    QCOMPARE(answers.unexpected, QStringList());
}

QTEST_MAIN(OutsideChangesTest)
#include "tst_outsidechanges.moc"
