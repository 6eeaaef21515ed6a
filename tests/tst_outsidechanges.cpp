/*
 * Checks what the program does when the file of an open page is changed, deleted, made unreadable
 * or replaced from outside. Most tests drive a real main window: they queue the answers to the
 * message boxes, touch the file, and then compare the messages, the bytes on disk and the
 * document's changed state. Questions raised by the watch on the file come through the event loop
 * and are waited for, while those of a save are answered before save() returns. Two more tests
 * call OutsideChanges::compare() directly, one of them in a child process started from this same
 * program, which main() tells apart by its first argument.
 */
#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "journalkeeper.h"
#include "mainwindow.h"
#include "outsidechanges.h"
#include "savedcopy.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAction>
#include <QFile>
#include <QLocalServer>
#include <QProcess>
#include <QTabBar>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using TestSupport::ModalAnswers;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

// The tests compare whole messages, so these helpers must match the program's wording to the
// letter.
QString reloadQuestion(const QString &path)
{
    return u"Il file " + path + u" è stato modificato da un altro programma. Ricaricarlo?";
}

QString overwriteQuestion(const QString &path)
{
    return u"Il file " + path + u" è stato modificato da un altro programma dopo l'apertura. Sovrascriverlo?";
}

QString unreadableNote(const QString &path, const QString &reason)
{
    return u"Il file " + path + u" non si può più leggere.\n\n" + reason;
}

// While it lives, this thread opens files by their permissions alone, as a user who is not
// root does: root's power to pass them by is set aside, and taken back after.
class PermissionsApply
{
public:
    // Only the effective set is reduced. The permitted set keeps both powers, which is what lets
    // the destructor raise them again. If either call fails, active stays false and nothing is
    // changed, then or later.
    PermissionsApply()
    {
        if (::syscall(SYS_capget, &header, saved) != 0)
            return;
        // Version 3 of the interface spreads the capabilities over two 32-bit words. Both of these
        // have numbers below 32, so their bits are in the first word.
        __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active = ::syscall(SYS_capset, &header, reduced) == 0;
    }
    // Capabilities belong to a thread, so the object has to end on the thread that made it.
    ~PermissionsApply()
    {
        if (active)
            ::syscall(SYS_capset, &header, saved);
    }
    // A copy would put the saved powers back a second time, at the end of its own life.
    PermissionsApply(const PermissionsApply &) = delete;
    PermissionsApply &operator=(const PermissionsApply &) = delete;

private:
    // The 0 stands for the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool active = false;
};

// Answers a message box with No where it has one, else with OK; records nothing itself.
void noOrOk(QWidget *widget)
{
    auto *box = qobject_cast<QMessageBox *>(widget);
    QVERIFY(box);
    // No comes first, so that a question met where a note was expected is not agreed to. The
    // caller tells the two apart by the recorded text.
    QAbstractButton *button = box->button(QMessageBox::No);
    (button ? button : box->button(QMessageBox::Ok))->click();
}

// Writes a file behind the program's back; sameLook keeps its size and modification time,
// so that only its content tells.
void changeBehindTheBack(const QString &path, const QByteArray &bytes, bool sameLook)
{
    // Taken before the write, which moves the time. The size stays the same only if the caller
    // passes as many bytes as the file had, as with "<P>uno</P>\n" and "<P>UNO</P>\n".
    const QDateTime modified = QFileInfo(path).lastModified();
    writeBytes(path, bytes);
    if (sameLook) {
        // setFileTime() needs an open file, and ReadWrite opens it without cutting its content.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
}

// A page of n bytes of HTML lines, each line different.
QByteArray page(qsizetype n)
{
    QByteArray bytes;
    // The loop can run past n by less than one line, which is some 40 bytes, so 64 spare bytes
    // avoid a second allocation.
    bytes.reserve(n + 64);
    for (int line = 0; bytes.size() < n; ++line)
        bytes += "<P>riga " + QByteArray::number(line) + " di una pagina lunga</P>\n";
    // The result is exactly n bytes long, so its last line may be cut in the middle.
    bytes.truncate(n);
    return bytes;
}

// A page of about n bytes whose lines are each longer than the editor shows uncut.
QByteArray pageOfLongLines(qsizetype n)
{
    QByteArray line = "<P>";
    while (line.size() < 40 * 1024)
        line += "parole di una riga lunghissima ";
    line += "</P>\n";
    QByteArray bytes;
    // Whole lines only, so the result can be longer than n by up to one line of about 40 KiB.
    while (bytes.size() < n)
        bytes += line;
    return bytes;
}

// The child: the real main window with the file opened, comparing it with its saved text
// rounds times while the parent rewrites it. Prints "ready" once the page is open, then how
// the comparisons came out: saved, different, unreadable.
int runComparingChild(const QString &path, int rounds)
{
    Quillora::configureApplication(*qApp);
    MainWindow window;
    window.setEndOfProgram([] {});
    window.show();
    // The exit codes tell the parent how far the child got: 2 if the page did not open, 3 if no
    // "go" came, 0 at the end.
    if (!QTest::qWaitForWindowActive(&window) || !window.fileCommands()->openPath(path))
        return 2;
    const Workspace &workspace = *window.workspace();
    const int slot = workspace.docCount();
    // What the program has of the page is in place before the other program starts.
    workspace.codice(slot)->utf8();
    QTextStream out(stdout);
    // Qt::endl also flushes. Without that the word could stay in the buffer while the parent waits
    // for it and the child waits for "go".
    out << "ready" << Qt::endl;
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly) || in.readLine().trimmed() != "go")
        return 3;
    // The verdict's number is the index, so the order of the three figures printed is that of the
    // Verdict values.
    int counts[3] = {};
    for (int round = 0; round < rounds; ++round)
        ++counts[int(OutsideChanges::compare(workspace.document(slot), path).verdict)];
    out << counts[0] << ' ' << counts[1] << ' ' << counts[2] << Qt::endl;
    return 0;
}

} // namespace

// The fixture brings the window, its workspace and the folder for the files. QObject has to be the
// first base, as moc requires.
class OutsideChangesTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each data row too, so each row starts with a new
    // window.
    void init();
    void cleanup();

    void unchangedDocumentOffersReload_data();
    void unchangedDocumentOffersReload();
    void saveOverAChangedFileAsks_data();
    void saveOverAChangedFileAsks();
    void oneFileInTwoTabs();
    void reloadDeclinedThenSaveAsks();
    void deletedFileIsToldOnce();
    void saveOverAnUnreadableFile_data();
    void saveOverAnUnreadableFile();
    void saveWhereSomethingElseTookTheFilesPlace_data();
    void saveWhereSomethingElseTookTheFilesPlace();
    void comparingAStableFile_data();
    void comparingAStableFile();
    void comparingAFileRewrittenInPlace_data();
    void comparingAFileRewrittenInPlace();

private:
    // Goes through the window's own action, so a save here meets the same questions as one made by
    // a user. It returns after they are answered, which is why the answers must be queued before
    // it is called.
    void save() { window->findChild<QAction *>(QStringLiteral("save"))->trigger(); }
    // Returns the slot of the new document, which is the last one and so equals docCount(). A path
    // that is already open gets a second tab, which the tests with two tabs rely on.
    int open(const QByteArray &bytes)
    {
        writeBytes(path, bytes);
        window->fileCommands()->openPath(path);
        clickTab(workspace()->docCount());
        return workspace()->docCount();
    }

    std::unique_ptr<QTemporaryDir> config;
    QString path;
};

void OutsideChangesTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void OutsideChangesTest::init()
{
    openWindow();
    path = files->filePath(QStringLiteral("pagina.htm"));
}

void OutsideChangesTest::cleanup()
{
    closeWindow();
}

void OutsideChangesTest::unchangedDocumentOffersReload_data()
{
    QTest::addColumn<bool>("sameLook");
    QTest::addColumn<bool>("reload");
    QTest::newRow("yes") << false << true;
    QTest::newRow("no") << false << false;
    QTest::newRow("yes, same size and time") << true << true;
}

void OutsideChangesTest::unchangedDocumentOffersReload()
{
    QFETCH(bool, sameLook);
    QFETCH(bool, reload);

    const int slot = open("<P>uno</P>\n<P>due</P>\n<P>tre</P>\n");
    DocumentEditor *editor = workspace()->codice(slot);
    // Offset 25: two lines of 11 characters and the three of "<P>".
    editor->setSelStart(int(QByteArray("<P>uno</P>\n<P>due</P>\n<P>").size()));   // on the third line
    const QByteArray outside = "<P>UNO</P>\n<P>DUE</P>\n<P>TRE</P>\n";
    ModalAnswers answers;
    // Queued before the file is touched, since the question can come as soon as the event loop
    // runs.
    answers.press(reload ? QMessageBox::Yes : QMessageBox::No);
    changeBehindTheBack(path, outside, sameLook);
    QTRY_VERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{reloadQuestion(path)});
    QCOMPARE(workspace()->docCount(), slot);
    QCOMPARE(workspace()->activeDoc(), slot);
    QCOMPARE(workspace()->caption(slot), path);
    if (reload) {
        QCOMPARE(editor->utf8().toByteArray(), outside);
        QVERIFY(!workspace()->document(slot).isChanged());
        // Offset 22, the start of the third line: a reload keeps the caret's line but not its
        // column.
        QCOMPARE(editor->selStart(), int(QByteArray("<P>UNO</P>\n<P>DUE</P>\n").size()));   // the third line
    } else {
        QCOMPARE(editor->utf8().toByteArray(), QByteArray("<P>uno</P>\n<P>due</P>\n<P>tre</P>\n"));
        QVERIFY(workspace()->document(slot).isChanged());   // it differs from its file now
        // With the reload declined, the text exists only in the program, so it must also have
        // reached a journal. The keeper has to finish writing before the path can be checked.
        window->journalKeeper()->waitUntilWritten();
        QVERIFY(!window->workspace()->document(slot).journalPath().isEmpty());
    }
    // Asked once: looking again, as on activating the window, asks nothing more.
    QTest::qWait(300);
    QVERIFY(answers.unexpected.isEmpty());
    // Neither answer writes to the file.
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
    // Typing comes before the outside change, so that the document already counts as changed when
    // the file does. The keys go to the focus proxy, the widget that takes the editor's input.
    QTest::keyClicks(workspace()->codice(slot)->focusProxy(), QStringLiteral("<B>"));
    const QByteArray typed = workspace()->codice(slot)->utf8().toByteArray();
    // A changed document is not offered a reload: its text stays.
    changeBehindTheBack(path, "<P>UNO</P>\n", sameLook);
    ModalAnswers answers;
    answers.press(overwrite ? QMessageBox::Yes : QMessageBox::No);
    save();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{overwriteQuestion(path)});
    // The changed state follows the answer: after Yes the file holds the typed text and the
    // document is unchanged, after No the other program's bytes stay and the document is still
    // changed.
    QCOMPARE(readBytes(path), overwrite ? typed : QByteArray("<P>UNO</P>\n"));
    QCOMPARE(workspace()->document(slot).isChanged(), !overwrite);
    QCOMPARE(workspace()->codice(slot)->utf8().toByteArray(), typed);
    // Saved over it: the next save asks nothing.
    if (overwrite) {
        // No answer is queued for this save, so a question would end up in answers.unexpected.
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
    // Writes the same bytes again, so both tabs hold what the file has.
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
    // The second tab read "<P>uno</P>\n", but the first one's save has left "A<P>uno</P>\n". A
    // save from another tab of the same program counts as an outside change too.
    answers.press(QMessageBox::No);
    save();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{overwriteQuestion(path)});
    QCOMPARE(readBytes(path), QByteArray("A<P>uno</P>\n"));
    // Two answers for one save: this one lets the second tab overwrite, the next one takes the
    // reload offered to the first tab.
    answers.press(QMessageBox::Yes);
    // The first tab, unchanged since its save, is offered the version the second one wrote.
    answers.press(QMessageBox::Yes);
    save();
    QCOMPARE(readBytes(path), QByteArray("B<P>uno</P>\n"));
    // The first tab's question may come after save() has returned, so it is waited for.
    QTRY_VERIFY(answers.allUsed());
    QCOMPARE(answers.messages.last(), reloadQuestion(path));
    QCOMPARE(workspace()->codice(first)->utf8().toByteArray(), QByteArray("B<P>uno</P>\n"));
    QVERIFY(!workspace()->document(first).isChanged());
    QTest::qWait(300);
    QCOMPARE(answers.unexpected, QStringList());
}

void OutsideChangesTest::reloadDeclinedThenSaveAsks()
{
    const int first = open("<P>uno</P>\n");
    const int second = open("<P>uno</P>\n");
    clickTab(first);
    QTest::keyClicks(workspace()->codice(first)->focusProxy(), QStringLiteral("A"));
    ModalAnswers answers;
    // The second tab, unchanged, is offered what the first one wrote, and keeps its own text.
    answers.press(QMessageBox::No);
    // Declining the reload must not make the second tab take the new content for its own: it is
    // still compared with the text it read, so its save below has to ask.
    save();
    QTRY_VERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{reloadQuestion(path)});
    QCOMPARE(readBytes(path), QByteArray("A<P>uno</P>\n"));
    clickTab(second);
    QTest::keyClicks(workspace()->codice(second)->focusProxy(), QStringLiteral("B"));
    // Its file is not what it read: saving over it asks first.
    answers.press(QMessageBox::No);
    save();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, (QStringList{reloadQuestion(path), overwriteQuestion(path)}));
    QCOMPARE(readBytes(path), QByteArray("A<P>uno</P>\n"));
    QVERIFY(workspace()->document(second).isChanged());
    // Told to, it writes over it, and the first tab, unchanged, is offered that version.
    answers.press(QMessageBox::Yes);
    // Answers the offer to the first tab, which keeps "A<P>uno</P>\n".
    answers.press(QMessageBox::No);
    save();
    QCOMPARE(readBytes(path), QByteArray("B<P>uno</P>\n"));
    QVERIFY(!workspace()->document(second).isChanged());
    QTRY_VERIFY(answers.allUsed());
    QCOMPARE(answers.messages, (QStringList{reloadQuestion(path), overwriteQuestion(path), overwriteQuestion(path),
                                            reloadQuestion(path)}));
    // Its file is its own again: the next save asks nothing.
    QTest::keyClicks(workspace()->codice(second)->focusProxy(), QStringLiteral("C"));
    // The C goes in after the B, where the caret was left, which gives "BC<P>uno</P>\n". The first
    // tab declined its last offer and differs from its file, so this write brings it no new offer,
    // and the count of messages stays at four.
    save();
    QCOMPARE(readBytes(path), QByteArray("BC<P>uno</P>\n"));
    QTest::qWait(300);
    QCOMPARE(answers.messages.size(), 4);
    QCOMPARE(answers.unexpected, QStringList());
}

void OutsideChangesTest::deletedFileIsToldOnce()
{
    const int slot = open("<P>uno</P>\n");
    ModalAnswers answers;
    // A deleted file brings a note with OK, not a question, as there is nothing to reload.
    answers.press(QMessageBox::Ok);
    QVERIFY(QFile::remove(path));
    QTRY_VERIFY(answers.allUsed());
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY(answers.messages[0].startsWith(u"Il file " + path));
    // Its text is nowhere else now: the document counts as changed.
    QVERIFY(workspace()->document(slot).isChanged());
    // Looking again says nothing more.
    window->activateWindow();
    QTest::qWait(300);
    QCOMPARE(answers.unexpected, QStringList());
    // "Salva" writes it again, without a question.
    save();
    // The file is made anew from the text in the editor, and the document is unchanged again.
    QCOMPARE(readBytes(path), QByteArray("<P>uno</P>\n"));
    QVERIFY(!workspace()->document(slot).isChanged());
    QCOMPARE(answers.messages.size(), 1);
    QTest::qWait(300);
    QCOMPARE(answers.unexpected, QStringList());
}

void OutsideChangesTest::comparingAFileRewrittenInPlace_data()
{
    // In MiB: the test shifts it left by 20 bits, so 2 gives 2,097,152 bytes.
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("page whose saved text is a copy") << qsizetype(2);
    QTest::newRow("page whose saved text the editor holds") << qsizetype(8);
}

void OutsideChangesTest::comparingAFileRewrittenInPlace()
{
    QFETCH(qsizetype, size);
    const QByteArray bytes = page(size << 20);
    writeBytes(path, bytes);
    const int rounds = 400;
    QProcess child;
    // Runs this same test program again, in its child role. In a process of its own, a crash
    // during a comparison shows up as an exit status and does not end the tests.
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--compare-child"), path, QString::number(rounds)});
    // The child's errors go straight to this program's, so its standard output carries nothing but
    // the agreed lines.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    QVERIFY(child.waitForStarted());
    QVERIFY(child.waitForReadyRead(60000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));

    // Another program cuts the second half off the file and writes it back, over and over, in
    // place: the file the child compares shrinks under it again and again.
    std::atomic<bool> stop = false;
    // Both are shared with the other thread, hence atomic.
    std::atomic<int> rewrites = 0;
    std::thread other([&] {
        // Opened without O_TRUNC, so the file keeps its content until the loop cuts it. If it
        // can't be opened, rewrites stays 0 and the check further down fails.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY);
        if (fd < 0)
            return;
        const qsizetype half = bytes.size() / 2, piece = qsizetype(1) << 20;
        // pwrite() takes the offset with each call, so no file position has to be kept. A short
        // write counts as a failure.
        const auto put = [&](qsizetype from, qsizetype count) {
            return ::pwrite(fd, bytes.constData() + from, size_t(count), from) == count;
        };
        while (!stop) {
            // With 8 MiB the file drops to 4 MiB and grows back in one write. The loop after it
            // then rewrites all 8 MiB in pieces of 1 MiB, at full size.
            if (::ftruncate(fd, half) != 0 || !put(half, bytes.size() - half))
                break;
            // Then the same bytes again over the whole of it, which keeps its size for a while.
            for (qsizetype from = 0; from < bytes.size(); from += piece)
                if (!put(from, std::min(piece, bytes.size() - from)))
                    break;
            ++rewrites;
        }
        ::close(fd);
    });
    // Sent after the thread is started, so that the comparisons and the rewriting overlap.
    child.write("go\n");
    const bool finished = child.waitForFinished(120000);
    // The thread has to be stopped and joined before the first QVERIFY, which returns on failure:
    // destroying a thread that is still joinable ends the program, and this one uses local
    // variables by reference.
    stop = true;
    other.join();
    QVERIFY(finished);
    QVERIFY(rewrites > 0);
    // A child killed by a signal, such as one for reading mapped memory past the end of a shrunken
    // file, would show here as CrashExit.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> counts = child.readAll().trimmed().split(' ');
    QCOMPARE(counts.size(), 3);
    // How the 400 rounds split between saved and different depends on timing, so only their sum is
    // checked.
    QCOMPARE(counts[0].toInt() + counts[1].toInt(), rounds);
    QCOMPARE(counts[2].toInt(), 0);   // always readable: only its content moves
}

void OutsideChangesTest::saveOverAnUnreadableFile_data()
{
    QTest::addColumn<bool>("anyway");
    QTest::newRow("saved anyway") << true;
    QTest::newRow("not saved") << false;
}

void OutsideChangesTest::saveOverAnUnreadableFile()
{
    QFETCH(bool, anyway);
    const int slot = open("<P>uno</P>\n");
    QTest::keyClicks(workspace()->codice(slot)->focusProxy(), QStringLiteral("<B>"));
    const QByteArray typed = workspace()->codice(slot)->utf8().toByteArray();
    // The same reason has to appear in the note of the watch and in the question of the save.
    const QString reason = QStringLiteral("Permesso negato: non si hanno i diritti per leggere il file.");
    ModalAnswers answers;
    {
        // Lasts to the end of the block. What it set aside is back before the file is read again
        // for the final checks.
        const PermissionsApply asAUser;
        // Another program takes the right to read it away, and leaves the right to write it.
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        // Makes sure that the permissions really apply. Where this open succeeded, the rest would
        // prove nothing.
        QVERIFY(!QFile(path).open(QIODevice::ReadOnly));
        // The watch tells once that the file can no longer be read.
        answers.then(noOrOk);
        QTRY_VERIFY(answers.allUsed());
        QCOMPARE(answers.messages, QStringList{unreadableNote(path, reason)});
        answers.press(anyway ? QMessageBox::Yes : QMessageBox::No);
        save();
        QVERIFY(answers.allUsed());
        QTest::qWait(300);
    }
    // The note from the watch, then the question from the save.
    QCOMPARE(answers.messages.size(), 2);
    QCOMPARE(answers.messages[1], u"Il file " + path
                                      + u" non si può leggere: non si può sapere se un altro programma lo abbia "
                                        u"modificato dopo l'apertura.\n\n"
                                      + reason + u"\n\nSalvarlo comunque, sostituendolo?");
    QCOMPARE(answers.unexpected, QStringList());
    // With Yes the file is replaced although its content could not be compared. With No it keeps
    // its bytes and the document stays changed.
    QCOMPARE(readBytes(path), anyway ? typed : QByteArray("<P>uno</P>\n"));
    QCOMPARE(workspace()->document(slot).isChanged(), !anyway);
    QCOMPARE(workspace()->codice(slot)->utf8().toByteArray(), typed);
}

void OutsideChangesTest::saveWhereSomethingElseTookTheFilesPlace_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "named pipe" << "Non è un file normale: è una pipe con nome (FIFO).";
    QTest::newRow("socket") << "socket" << "Non è un file normale: è un socket.";
    QTest::newRow("folder") << "folder" << "Il percorso indica una cartella, non un file.";
}

void OutsideChangesTest::saveWhereSomethingElseTookTheFilesPlace()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const int slot = open("<P>uno</P>\n");
    QTest::keyClicks(workspace()->codice(slot)->focusProxy(), QStringLiteral("<B>"));
    const QByteArray typed = workspace()->codice(slot)->utf8().toByteArray();
    ModalAnswers answers;
    answers.then(noOrOk);
    // No event loop runs between this and the creation of the new thing, and the note expected
    // below gives that thing's reason, not the one for a missing file.
    QVERIFY(QFile::remove(path));
    // Declared outside the branches because the server must live through the whole test: its
    // socket goes when it closes.
    QLocalServer socket;
    // Nobody has the other end of the pipe, so a plain blocking open of it would hang the test.
    if (kind == u"named pipe")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == u"socket")
        QVERIFY(socket.listen(path));
    else
        QVERIFY(QDir().mkdir(path));
    QTRY_VERIFY(answers.allUsed());
    // Nothing is written over it, and nothing is asked: it is no file to save into.
    answers.then(noOrOk);
    save();
    QVERIFY(answers.allUsed());
    QTest::qWait(300);
    // The second message reports a failed save and offers no way to overwrite, unlike the one for
    // an unreadable file.
    QCOMPARE(answers.messages, (QStringList{unreadableNote(path, reason),
                                            u"Impossibile salvare il file:\n" + path + u"\n\n" + reason}));
    QCOMPARE(answers.unexpected, QStringList());
    QVERIFY(!QFileInfo(path).isFile());
    QVERIFY(workspace()->document(slot).isChanged());
    QCOMPARE(workspace()->codice(slot)->utf8().toByteArray(), typed);
}

void OutsideChangesTest::comparingAStableFile_data()
{
    // holder: where the saved text is while it is compared.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("holder");
    // 20 KiB and 6 MiB, to fall on either side of the size from which the saved text is no longer
    // held as a plain copy.
    const QByteArray small = page(20 * 1024), large = page(6 << 20);
    QTest::newRow("small page") << small << false << "copy";
    QTest::newRow("small page typed into") << small << true << "copy";
    QTest::newRow("large page") << large << false << "editor at its save point";
    QTest::newRow("large page typed into") << large << true << "editor";
    QTest::newRow("large page of long lines typed into") << pageOfLongLines(6 << 20) << true << "compressed copy";
    // E9 is é in Windows-1252, but followed by "<" it is not valid UTF-8. The file's bytes
    // therefore differ from the editor's UTF-8 text, and the comparison must still find them
    // equal.
    QTest::newRow("Windows-1252 page") << QByteArray("<P>perch\xE9</P>\n").repeated(1000) << true << "copy";
}

void OutsideChangesTest::comparingAStableFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, typed);
    QFETCH(QString, holder);
    const int slot = open(bytes);
    if (typed) {
        QTest::keyClicks(workspace()->codice(slot)->focusProxy(), QStringLiteral("x"));
        QVERIFY(workspace()->document(slot).isChanged());
    }
    const SavedCopy &copy = workspace()->document(slot).savedCopy();
    // Compression happens some time after the edit, so the test waits until the copy no longer
    // asks for it.
    if (holder == u"compressed copy")
        QTRY_VERIFY(!copy.needsCompacting());
    // The order matters: the two cases where the editor has the text are ruled out first, and only
    // then do size and compacting tell a compressed copy from a plain one.
    const QString held = copy.isKeptByEditor()            ? QStringLiteral("editor")
                         : copy.isEditorsTextAtSavePoint() ? QStringLiteral("editor at its save point")
                         : copy.size() >= SavedCopy::compactFrom && !copy.needsCompacting()
                             ? QStringLiteral("compressed copy")
                             : QStringLiteral("copy");
    // Without this check a row could pass while testing another way of holding the text than the
    // one it names.
    QCOMPARE(held, holder);

    using Verdict = OutsideChanges::Verdict;
    // Changes one byte and keeps the length. An x becomes y, anything else x, so the result
    // differs from the original whatever was there.
    const auto changedAt = [&](qsizetype at) {
        QByteArray changed = bytes;
        changed[at] = changed[at] == 'x' ? 'y' : 'x';
        return changed;
    };
    // Same length with a change at the start, past the middle and at the end, then one byte more,
    // one byte less and nothing at all. For the 20 KiB page the changed bytes are 0, 10241 and
    // 20479.
    const QList<std::pair<QByteArray, Verdict>> files{
        {bytes, Verdict::Saved},
        {changedAt(0), Verdict::Different},
        {changedAt(bytes.size() / 2 + 1), Verdict::Different},
        {changedAt(bytes.size() - 1), Verdict::Different},
        {bytes + "\n", Verdict::Different},
        {bytes.chopped(1), Verdict::Different},
        {QByteArray(), Verdict::Different},
    };
    for (const auto &[file, verdict] : files) {
        writeBytes(path, file);
        QCOMPARE(OutsideChanges::compare(workspace()->document(slot), path).verdict, verdict);
    }
    QVERIFY(QFile::remove(path));
    // A missing file counts as unreadable, not as different, and the reason says why.
    const OutsideChanges::Comparison gone = OutsideChanges::compare(workspace()->document(slot), path);
    QCOMPARE(gone.verdict, Verdict::Unreadable);
    QCOMPARE(gone.reason, QStringLiteral("Il file non esiste."));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // value() gives an empty string past the end of the list, so a run without arguments goes on
    // to the tests.
    if (app.arguments().value(1) == QLatin1String("--compare-child"))
        return runComparingChild(app.arguments().value(2), app.arguments().value(3).toInt());
    OutsideChangesTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_outsidechanges.moc"
