#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "journalfolder.h"
#include "journalformat.h"
#include "journalkeeper.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "workspace.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QThreadPool>

#include <csignal>
#include <cstdio>
#include <limits>

using TestSupport::ModalAnswers;
using TestSupport::readBytes;

namespace {

// A file with Windows-1252 bytes and LF line breaks, so that recovering it must keep both.
const QByteArray fileBytes = "<P>caff\xe8</P>\n<P>due</P>\n";

void clickTab(Workspace *workspace, int slot)
{
    QTabBar *tabs = workspace->tabStrip();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(slot - 1).center());
}

// Keys one at a time with the event loop running between them, as a user types.
void typeKeys(QWidget *widget, const QString &text)
{
    QTest::keyClicks(widget, text, Qt::NoModifier, 1);
}

void pressKey(QWidget *widget, Qt::Key key)
{
    QTest::keyClick(widget, key, Qt::NoModifier, 1);
}

// The child: the real main window, typed into through real keys, its journals written, then
// waiting to be killed. Prints "ready", its journal folder and both texts in hex.
int runChild(const QString &path)
{
    Quillora::configureApplication(*qApp);
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return 2;
    Workspace *workspace = window.workspace();
    QWidget *untitled = workspace->codice(1)->focusProxy();
    typeKeys(untitled, QStringLiteral("<H1>Titolo</H1>"));
    pressKey(untitled, Qt::Key_Return);
    typeKeys(untitled, QStringLiteral("<P>testo"));
    pressKey(untitled, Qt::Key_Backspace);
    if (!window.fileCommands()->openPath(path))
        return 3;
    clickTab(workspace, 2);
    QWidget *saved = workspace->codice(2)->focusProxy();
    typeKeys(saved, QStringLiteral("<B>"));
    pressKey(saved, Qt::Key_Delete);
    pressKey(saved, Qt::Key_End);
    pressKey(saved, Qt::Key_Return);
    typeKeys(saved, QStringLiteral("nuova"));
    window.journalKeeper()->waitUntilOriginalsKept();
    QTextStream out(stdout);
    out << "ready " << window.journalKeeper()->folderPath() << ' '
        << workspace->codice(1)->utf8().toByteArray().toHex() << ' '
        << workspace->codice(2)->utf8().toByteArray().toHex() << Qt::endl;
    return qApp->exec();
}

// The child for a large page: types at its top as soon as it is shown, while the rest of it is
// still loading, has the journal written and waits to be killed. Prints "ready", its journal
// folder, whether the page was still loading when typed into, and whether it still was once
// its whole text had been built apart (which the typing holds back from the screen).
int runLargeChild(const QString &path)
{
    Quillora::configureApplication(*qApp);
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window) || !window.fileCommands()->openPath(path))
        return 2;
    Workspace *workspace = window.workspace();
    clickTab(workspace, 2);
    DocumentEditor *editor = workspace->codice(2);
    const bool loading = editor->isLoading();
    typeKeys(editor->focusProxy(), QStringLiteral("<B>"));
    window.journalKeeper()->waitUntilOriginalsKept();
    QThreadPool::globalInstance()->waitForDone();
    QTextStream(stdout) << "ready " << window.journalKeeper()->folderPath() << ' '
                        << (loading ? "loading" : "loaded") << ' '
                        << (editor->isLoading() ? "loading" : "loaded") << Qt::endl;
    return qApp->exec();
}

// The child that quits as soon as a large page is open, while its rest is still being built:
// prints whether it was, then ends as the program does after Esci.
int runQuitChild(const QString &path)
{
    Quillora::configureApplication(*qApp);
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window) || !window.fileCommands()->openPath(path))
        return 2;
    QTextStream(stdout) << (window.workspace()->codice(2)->isLoading() ? "loading" : "loaded") << Qt::endl;
    QTimer::singleShot(0, &window, [&window] { window.findChild<QAction *>(QStringLiteral("exit"))->trigger(); });
    return qApp->exec();
}

// The child for journals left behind: a start of the program that recovers every document
// offered. Prints a line per row of "Recupero documenti" and one per document recovered,
// each in hex, then ends.
int runOfferChild()
{
    Quillora::configureApplication(*qApp);
    MainWindow window;
    window.setEndOfProgram([] {});
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        return 2;
    QStringList rows;
    ModalAnswers answers;
    answers.then([&rows](QWidget *w) {
        for (int i = 1; auto *label = w->findChild<QLabel *>(QStringLiteral("journalInfo(%1)").arg(i)); ++i) {
            rows << label->text();
            if (auto *button = w->findChild<QPushButton *>(QStringLiteral("recover(%1)").arg(i)))
                button->click();
        }
    });
    window.offerRecovery();
    QTextStream out(stdout);
    for (const QString &row : rows)
        out << "row " << row.toUtf8().toHex() << '\n';
    for (int slot = 2; slot <= window.workspace()->docCount(); ++slot)
        out << "text " << window.workspace()->codice(slot)->utf8().toByteArray().toHex() << '\n';
    out << "end" << Qt::endl;
    return 0;
}

// The child for documents brought back to their saved text by hand: a letter typed and taken
// back with Backspace, in the untitled document and in one opened from path, the journals
// written, then, when told to, the journals gone; then waiting to be killed. Prints "ready"
// and its journal folder.
int runEditedBackChild(const QString &path, bool untilGone)
{
    Quillora::configureApplication(*qApp);
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window) || !window.fileCommands()->openPath(path))
        return 2;
    Workspace *workspace = window.workspace();
    for (const int slot : {1, 2}) {
        clickTab(workspace, slot);
        QWidget *view = workspace->codice(slot)->focusProxy();
        typeKeys(view, QStringLiteral("x"));
        window.journalKeeper()->waitUntilWritten();
        pressKey(view, Qt::Key_Backspace);
    }
    window.journalKeeper()->waitUntilWritten();
    if (untilGone) {
        QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired()
               && !(workspace->document(1).journalPath().isEmpty() && workspace->document(2).journalPath().isEmpty()))
            QTest::qWait(50);
        window.journalKeeper()->waitUntilWritten();
    }
    QTextStream(stdout) << "ready " << window.journalKeeper()->folderPath() << Qt::endl;
    return qApp->exec();
}

// The child for a page read again in another encoding than the one its bytes suggest: typed
// into, its journal written, then waiting to be killed. Prints "ready", its journal folder and
// the page's text in hex.
int runReencodedChild(const QString &path)
{
    Quillora::configureApplication(*qApp);
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window) || !window.fileCommands()->openPath(path))
        return 2;
    Workspace *workspace = window.workspace();
    clickTab(workspace, 2);
    if (!window.fileCommands()->reopen(workspace->document(2), TextCodec::Encoding::Windows1252))
        return 3;
    typeKeys(workspace->codice(2)->focusProxy(), QStringLiteral("<B>"));
    window.journalKeeper()->waitUntilOriginalsKept();
    QTextStream(stdout) << "ready " << window.journalKeeper()->folderPath() << ' ' << QByteArray().toHex() << ' '
                        << workspace->codice(2)->utf8().toByteArray().toHex() << Qt::endl;
    return qApp->exec();
}

// Journals left in a folder of the program's whose copy is no longer running: no lock.
QString leaveJournals(const QString &name, const QList<QByteArray> &journals)
{
    const QString folder = JournalFolder::root() + u'/' + name;
    QDir().mkpath(folder);
    for (int i = 0; i < journals.size(); ++i)
        TestSupport::writeBytes(folder + QStringLiteral("/%1.journal").arg(i + 1, 6, 10, QLatin1Char('0')), journals[i]);
    return folder;
}

// A child started by a test, killed when the test is done with it.
struct Child
{
    QProcess process;
    QString folder;
    QByteArray untitledText;
    QByteArray savedText;
    QList<QByteArray> said;   // what the child printed after "ready"

    bool start(const QString &path, const QString &mode = QStringLiteral("--child"))
    {
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setArguments({mode, path});
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start();
        if (!process.waitForStarted())
            return false;
        QByteArray line;
        while (!line.endsWith('\n')) {
            if (!process.waitForReadyRead(60000))
                return false;
            line += process.readAll();
        }
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() < 2 || words[0] != "ready")
            return false;
        folder = QString::fromUtf8(words[1]);
        said = words.mid(2);
        untitledText = QByteArray::fromHex(said.value(0));
        savedText = QByteArray::fromHex(said.value(1));
        return true;
    }
    void kill()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
    }
    ~Child() { kill(); }
};

QStringList folderFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.journal")}, QDir::Files, QDir::Name);
}

// Clicks the button named name(i) for each row in turn; records what each row said first.
TestSupport::ModalAnswers::Action answerRows(const char *name, QStringList *rows)
{
    return [name, rows](QWidget *w) {
        QCOMPARE(w->objectName(), QStringLiteral("RecoveryDialog"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Recupero documenti"));
        for (int i = 1; auto *label = w->findChild<QLabel *>(QStringLiteral("journalInfo(%1)").arg(i)); ++i) {
            *rows << label->text();
            auto *button = w->findChild<QPushButton *>(QString::fromLatin1(name) + QStringLiteral("(%1)").arg(i));
            QVERIFY(button);
            QCOMPARE(button->text(), QString::fromLatin1(qstrcmp(name, "recover") == 0 ? "Recupera" : "Scarta"));
            button->click();
        }
    };
}

// Offers recovery in window and answers every row with name(i); the rows' texts, or nothing
// when the dialog did not come or another window did.
QStringList answerEveryRow(MainWindow &window, const char *name)
{
    QStringList rows;
    ModalAnswers answers;
    answers.then(answerRows(name, &rows));
    window.offerRecovery();
    if (!answers.allUsed() || !answers.unexpected.isEmpty())
        return {};
    return rows;
}

} // namespace

class CrashRecoveryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();

    void killedProgramIsRecovered_data();
    void killedProgramIsRecovered();
    void namedFileIsRecoveredWhateverBecameOfIt_data();
    void namedFileIsRecoveredWhateverBecameOfIt();
    void pageReadInAnotherEncodingIsRecovered();
    void twoProgramsKeepTheirOwnJournals();
    void unansweredDocumentsWaitForTheNextStart();
    void largePageTypedIntoWhileLoadingIsRecovered_data();
    void largePageTypedIntoWhileLoadingIsRecovered();
    void quitWhileALargePageLoads();
    void documentsEditedBackAreNotOffered_data();
    void documentsEditedBackAreNotOffered();
    void journalAsItsFileIsNotOffered();
    void craftedEditEndsTheReplay_data();
    void craftedEditEndsTheReplay();
    void unreadableJournalIsKeptAside_data();
    void unreadableJournalIsKeptAside();
    void manyDocumentsLeaveTheButtonsOnTheScreen();

private:
    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<QTemporaryDir> files;
    QString path;
};

void CrashRecoveryTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void CrashRecoveryTest::init()
{
    files = std::make_unique<QTemporaryDir>();
    path = files->filePath(QStringLiteral("pagina.htm"));
    TestSupport::writeBytes(path, fileBytes);
    QDir(JournalFolder::root()).removeRecursively();
}

void CrashRecoveryTest::killedProgramIsRecovered_data()
{
    QTest::addColumn<bool>("recover");
    QTest::addColumn<bool>("cutOff");   // the untitled document's journal loses its last bytes
    QTest::newRow("recovered") << true << false;
    QTest::newRow("journal cut off in a record") << true << true;
    QTest::newRow("discarded") << false << false;
}

void CrashRecoveryTest::killedProgramIsRecovered()
{
    QFETCH(bool, recover);
    QFETCH(bool, cutOff);

    Child child;
    QVERIFY(child.start(path));
    child.kill();
    const QStringList journals = folderFiles(child.folder);
    QCOMPARE(journals.size(), 2);
    QByteArray untitledText = child.untitledText;
    QCOMPARE(untitledText, QByteArray("<H1>Titolo</H1>\r\n<P>test"));
    QCOMPARE(TextCodec::encode(child.savedText, TextCodec::Encoding::Windows1252).value(),
             QByteArray("<B>P>caff\xe8</P>\n\n<P>due</P>\n").replace("\n\n<P>due", "\nnuova\n<P>due"));
    if (cutOff) {
        // Typing went first into the untitled document: its journal is the first one.
        QFile journal(QDir(child.folder).filePath(journals.first()));
        QVERIFY(journal.resize(journal.size() - 3));
        untitledText += 'o';   // the last key there, a Backspace, is lost: its letter stays
    }

    MainWindow window;
    window.setEndOfProgram([] {});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Workspace *workspace = window.workspace();
    const QStringList rows = answerEveryRow(window, recover ? "recover" : "discard");
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows[0].startsWith(QStringLiteral("Nuovo documento\nultima modifica: ")));
    QVERIFY(rows[1].startsWith(path + QStringLiteral("\nultima modifica: ")));
    QCOMPARE(rows[0].contains(QStringLiteral("danneggiato")), cutOff);
    QVERIFY(!rows[1].contains(QStringLiteral("danneggiato")));
    QVERIFY2(rows[1].contains(QStringLiteral("%1 byte").arg(child.savedText.size())), qPrintable(rows[1]));
    // The dead program's folder has been dealt with whole.
    QVERIFY(!QFileInfo::exists(child.folder));

    if (!recover) {
        QCOMPARE(workspace->docCount(), 1);
    } else {
        QCOMPARE(workspace->docCount(), 3);
        QCOMPARE(workspace->activeDoc(), 1);   // the tab selected stays as it was
        QCOMPARE(workspace->caption(2), QStringLiteral("Nuovo documento"));
        QCOMPARE(workspace->codice(2)->utf8().toByteArray(), untitledText);
        QVERIFY(workspace->document(2).isChanged());
        QCOMPARE(workspace->caption(3), path);
        QCOMPARE(workspace->codice(3)->fileName(), path);
        QCOMPARE(workspace->codice(3)->utf8().toByteArray(), child.savedText);
        QCOMPARE(workspace->codice(3)->encoding(), TextCodec::Encoding::Windows1252);
        QCOMPARE(workspace->codice(3)->lineBreak(), TextCodec::LineBreak::Lf);
        QVERIFY(workspace->document(3).isChanged());
        QCOMPARE(readBytes(path), fileBytes);
        // Recovered documents are journalled again at once, in case of another crash.
        window.journalKeeper()->waitUntilWritten();
        const QString again = window.workspace()->document(3).journalPath();
        QVERIFY(!again.isEmpty());
        QCOMPARE(JournalFormat::replay(readBytes(again))->text, child.savedText);
        // "Salva" writes it to its file, in its encoding.
        clickTab(workspace, 3);
        window.findChild<QAction *>(QStringLiteral("save"))->trigger();
        QCOMPARE(readBytes(path), TextCodec::encode(child.savedText, TextCodec::Encoding::Windows1252).value());
        QVERIFY(!workspace->document(3).isChanged());
        window.journalKeeper()->waitUntilWritten();
        QVERIFY(!QFileInfo::exists(again));
    }
    // Nothing is offered a second time.
    MainWindow next;
    ModalAnswers none;
    next.offerRecovery();
    QCOMPARE(none.unexpected, QStringList());
}

void CrashRecoveryTest::namedFileIsRecoveredWhateverBecameOfIt_data()
{
    // What happens to the page's file after the crash, and what the row then says of it.
    // 0: nothing, 1: replaced by another program, 2: deleted, 3: written over where it lies
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("note");
    QTest::newRow("file as it was") << 0 << QString();
    QTest::newRow("file replaced") << 1 << QStringLiteral("Il file è stato cambiato dopo l'interruzione");
    QTest::newRow("file deleted") << 2 << QStringLiteral("Il file non esiste più");
    // As cp or a shell's redirection write: the same file, its bytes changed.
    QTest::newRow("file written over") << 3 << QStringLiteral("Il file è stato cambiato dopo l'interruzione");
}

void CrashRecoveryTest::namedFileIsRecoveredWhateverBecameOfIt()
{
    QFETCH(int, after);
    QFETCH(QString, note);
    Child child;
    QVERIFY(child.start(path));
    child.kill();
    const QStringList journals = folderFiles(child.folder);
    QCOMPARE(journals.size(), 2);
    // The page's journal names its file, unchanged on disk, instead of holding its text; the
    // file's bytes are kept beside it.
    const QByteArray journal = readBytes(QDir(child.folder).filePath(journals[1]));
    QVERIFY(!journal.contains("caff"));
    const QString original = QDir(child.folder).filePath(QString(journals[1]).replace(u".journal"_qs, u".original"_qs));
    QCOMPARE(readBytes(original), fileBytes);
    const QByteArray other = "<P>un altro programma</P>\n";
    if (after == 1) {
        // As editors save: a new file takes the old one's place.
        TestSupport::writeBytes(path + u".nuovo", other);
        QVERIFY(std::rename(qPrintable(path + u".nuovo"), qPrintable(path)) == 0);
    } else if (after == 2) {
        QVERIFY(QFile::remove(path));
    } else if (after == 3) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(other), other.size());
    }

    MainWindow window;
    window.setEndOfProgram([] {});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QStringList rows = answerEveryRow(window, "recover");
    QCOMPARE(rows.size(), 2);
    QVERIFY(rows[1].startsWith(path + QStringLiteral("\nultima modifica: ")));
    if (note.isEmpty())
        QCOMPARE(rows[1].count(u'\n'), 1);
    else
        QVERIFY2(rows[1].contains(note), qPrintable(rows[1]));
    QVERIFY(!QFileInfo::exists(child.folder));
    Workspace *workspace = window.workspace();
    QCOMPARE(workspace->docCount(), 3);
    QCOMPARE(workspace->caption(3), path);
    QCOMPARE(workspace->codice(3)->utf8().toByteArray(), child.savedText);
    QVERIFY(workspace->document(3).isChanged());
    if (after == 1 || after == 3)
        QCOMPARE(readBytes(path), other);
    else if (after == 2)
        QVERIFY(!QFileInfo::exists(path));
    else
        QCOMPARE(readBytes(path), fileBytes);
}

// The journal names the file, but the page's text is the file read in the encoding the user
// chose, not the one its bytes suggest: the recovery reads the file as the page did.
void CrashRecoveryTest::pageReadInAnotherEncodingIsRecovered()
{
    const QByteArray utf8Bytes = "<P>caff\xc3\xa8</P>\n";
    TestSupport::writeBytes(path, utf8Bytes);
    Child child;
    QVERIFY(child.start(path, QStringLiteral("--child-reencoded")));
    QCOMPARE(child.savedText, QByteArray("<B><P>caff\xc3\x83\xc2\xa8</P>\n"));
    child.kill();

    MainWindow window;
    window.setEndOfProgram([] {});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QStringList rows = answerEveryRow(window, "recover");
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].startsWith(path + QStringLiteral("\nultima modifica: ")));
    Workspace *workspace = window.workspace();
    QCOMPARE(workspace->docCount(), 2);
    QCOMPARE(workspace->codice(2)->utf8().toByteArray(), child.savedText);
    QCOMPARE(workspace->codice(2)->encoding(), TextCodec::Encoding::Windows1252);
    QCOMPARE(readBytes(path), utf8Bytes);
}

void CrashRecoveryTest::twoProgramsKeepTheirOwnJournals()
{
    Child first;
    Child second;
    QVERIFY(first.start(path));
    QVERIFY(second.start(path));
    QVERIFY(first.folder != second.folder);
    const QStringList firstJournals = folderFiles(first.folder);
    QCOMPARE(firstJournals.size(), 2);
    QCOMPARE(folderFiles(second.folder).size(), 2);
    QByteArray firstBytes;
    for (const QString &name : firstJournals)
        firstBytes += readBytes(QDir(first.folder).filePath(name));

    {
        // Both running: neither's documents are offered, and nothing of theirs goes.
        MainWindow window;
        ModalAnswers answers;
        window.offerRecovery();
        QCOMPARE(answers.unexpected, QStringList());
        QCOMPARE(folderFiles(first.folder), firstJournals);
        QCOMPARE(folderFiles(second.folder).size(), 2);
    }
    second.kill();
    {
        // Only the one that ended is offered; the running one keeps its journals as they were.
        MainWindow window;
        QCOMPARE(answerEveryRow(window, "discard").size(), 2);
        QVERIFY(!QFileInfo::exists(second.folder));
        QByteArray stillThere;
        for (const QString &name : folderFiles(first.folder))
            stillThere += readBytes(QDir(first.folder).filePath(name));
        QCOMPARE(stillThere, firstBytes);
        QCOMPARE(first.process.state(), QProcess::Running);
    }
}

void CrashRecoveryTest::unansweredDocumentsWaitForTheNextStart()
{
    Child child;
    QVERIFY(child.start(path));
    child.kill();
    {
        // With every slot taken, "Recupera" says so and the document stays on offer.
        MainWindow window;
        while (!window.workspace()->isFull())
            window.fileCommands()->newDocument();
        ModalAnswers answers;
        answers.then([](QWidget *w) {
            auto *recover = w->findChild<QPushButton *>(QStringLiteral("recover(1)"));
            QVERIFY(recover);
            recover->click();
            QVERIFY(recover->isEnabled());
            static_cast<QDialog *>(w)->reject();   // closed without answering the rest
        });
        answers.press(QMessageBox::Ok);
        window.offerRecovery();
        QVERIFY(answers.allUsed());
        QCOMPARE(answers.messages, QStringList{QStringLiteral("Troppi documenti già aperti, chiuderne qualcuno e riprovare")});
        QCOMPARE(window.workspace()->docCount(), Workspace::slotCount);
    }
    QCOMPARE(folderFiles(child.folder).size(), 2);
    // The next start offers both again.
    MainWindow window;
    QCOMPARE(answerEveryRow(window, "recover").size(), 2);
    QCOMPARE(window.workspace()->docCount(), 3);
    QCOMPARE(window.workspace()->codice(3)->utf8().toByteArray(), child.savedText);
    QVERIFY(!QFileInfo::exists(child.folder));
}

void CrashRecoveryTest::largePageTypedIntoWhileLoadingIsRecovered_data()
{
    QTest::addColumn<bool>("writtenOver");   // the file written over where it lies after the crash
    QTest::newRow("file as it was") << false;
    QTest::newRow("file written over") << true;
}

void CrashRecoveryTest::largePageTypedIntoWhileLoadingIsRecovered()
{
    QFETCH(bool, writtenOver);
    // Large enough to load in pieces, and for the editor to keep its saved text itself.
    QByteArray page;
    for (int i = 0; page.size() < 6 * 1024 * 1024; ++i)
        page += "<TR><TD>riga " + QByteArray::number(i) + "</TD></TR>\n";
    TestSupport::writeBytes(path, page);
    Child child;
    QVERIFY(child.start(path, QStringLiteral("--child-large")));
    QCOMPARE(child.said.size(), 2);
    // The case is a key typed while the page still loads. Whether its rest was still held
    // apart when the journal had been written depends on the pause since that key, which a
    // busy machine lengthens: either way the journal must give the page back.
    if (child.said[0] != "loading")
        QSKIP("the page had loaded before the first key: the machine is too busy for this case");
    child.kill();
    QCOMPARE(folderFiles(child.folder).size(), 1);
    const QByteArray other = "<P>un altro programma</P>\n";
    if (writtenOver) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(other), other.size());
    }

    MainWindow window;
    window.setEndOfProgram([] {});
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(answerEveryRow(window, "recover").size(), 1);
    Workspace *workspace = window.workspace();
    QCOMPARE(workspace->docCount(), 2);
    QVERIFY(workspace->codice(2)->utf8() == QByteArray("<B>" + page));
    QCOMPARE(readBytes(path), writtenOver ? other : page);
}

void CrashRecoveryTest::quitWhileALargePageLoads()
{
    QByteArray page;
    for (int i = 0; page.size() < 16 * 1024 * 1024; ++i)
        page += "<TR><TD>riga " + QByteArray::number(i) + "</TD></TR>\n";
    TestSupport::writeBytes(path, page);
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--child-quit"), path});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("loading"));
    // A normal end leaves no journal folder of its own behind.
    QCOMPARE(QDir(JournalFolder::root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).filter(QStringLiteral("-")),
             QStringList());
}

void CrashRecoveryTest::documentsEditedBackAreNotOffered_data()
{
    QTest::addColumn<bool>("untilGone");
    QTest::newRow("killed at once") << false;
    QTest::newRow("killed once its journals went") << true;
}

void CrashRecoveryTest::documentsEditedBackAreNotOffered()
{
    QFETCH(bool, untilGone);
    Child child;
    QVERIFY(child.start(path, untilGone ? QStringLiteral("--child-edited-back-gone") : QStringLiteral("--child-edited-back")));
    child.kill();
    // Each document equals its saved text again: its journal went, or holds nothing new.
    if (untilGone)
        QCOMPARE(folderFiles(child.folder), QStringList());
    MainWindow window;
    ModalAnswers none;
    window.offerRecovery();
    QCOMPARE(none.unexpected, QStringList());
    QCOMPARE(window.workspace()->docCount(), 1);
    QVERIFY(!QFileInfo::exists(child.folder));
    QCOMPARE(readBytes(path), fileBytes);
}

void CrashRecoveryTest::journalAsItsFileIsNotOffered()
{
    // The file's own text, in its own encoding, as read; an untitled document left empty; and
    // one that differs from its file.
    const QByteArray asFile = JournalFormat::header()
                            + JournalFormat::documentRecord({path, TextCodec::Encoding::Windows1252, TextCodec::LineBreak::Lf})
                            + JournalFormat::textRecord("<P>caffè</P>\n<P>due</P>\n");
    const QByteArray empty = JournalFormat::header() + JournalFormat::documentRecord({}) + JournalFormat::textRecord({});
    const QByteArray other = JournalFormat::header()
                           + JournalFormat::documentRecord({path, TextCodec::Encoding::Windows1252, TextCodec::LineBreak::Lf})
                           + JournalFormat::textRecord("<P>caffè</P>\n<P>tre</P>\n");
    const QString folder = leaveJournals(QStringLiteral("4242-cafebabe"), {asFile, empty, other});
    MainWindow window;
    const QStringList rows = answerEveryRow(window, "discard");
    QCOMPARE(rows.size(), 1);
    QVERIFY(rows[0].startsWith(path + QStringLiteral("\nultima modifica: ")));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(readBytes(path), fileBytes);
}

void CrashRecoveryTest::craftedEditEndsTheReplay_data()
{
    // An edit record whose checksum is right but whose numbers do not fit the text.
    QTest::addColumn<qint64>("when");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("removed");
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    constexpr qint64 least = std::numeric_limits<qint64>::min();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 size = 17;   // of the text after the sound edits
    QTest::newRow("huge length") << now << qint64(1) << most;
    QTest::newRow("huge position") << now << most << qint64(0);
    QTest::newRow("huge position and length") << now << most << most;
    QTest::newRow("length up to the end and past it") << now << qint64(size - 1) << most - size + 3;
    QTest::newRow("negative position") << now << qint64(-1) << qint64(0);
    QTest::newRow("most negative position") << now << least << qint64(2);
    QTest::newRow("negative length") << now << qint64(2) << qint64(-3);
    QTest::newRow("position past the end") << now << size + 1 << qint64(0);
    QTest::newRow("length past the end") << now << qint64(size - 1) << qint64(2);
    QTest::newRow("time past any calendar") << most << qint64(0) << qint64(0);
    QTest::newRow("time before any calendar") << least << qint64(0) << qint64(0);
}

void CrashRecoveryTest::craftedEditEndsTheReplay()
{
    QFETCH(qint64, when);
    QFETCH(qint64, position);
    QFETCH(qint64, removed);
    // Two sound edits, then the crafted one.
    const QByteArray readSoFar = "<P>uno due</P>\nok";
    QByteArray journal = JournalFormat::header() + JournalFormat::documentRecord({})
                       + JournalFormat::textRecord("<P>uno</P>\n") + JournalFormat::editRecord(1000, 6, 0, " due")
                       + JournalFormat::editRecord(2000, 15, 0, "ok");
    journal += JournalFormat::editRecord(when, position, removed, "<B>");
    journal += JournalFormat::editRecord(4000, 0, 0, "mai");   // after the bad one: never read
    leaveJournals(QStringLiteral("4242-cafebabe"), {journal});

    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments({QStringLiteral("--child-offer")});
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QStringList rows;
    QList<QByteArray> texts;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("row "))
            rows << QString::fromUtf8(QByteArray::fromHex(line.mid(4)));
        else if (line.startsWith("text "))
            texts << QByteArray::fromHex(line.mid(5));
    }
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows[0].contains(QStringLiteral("danneggiato")), qPrintable(rows[0]));
    QCOMPARE(texts, QList<QByteArray>{readSoFar});
}

void CrashRecoveryTest::unreadableJournalIsKeptAside_data()
{
    const QByteArray whole = JournalFormat::header() + JournalFormat::documentRecord({})
                           + JournalFormat::textRecord("<P>testo perso</P>\n");
    QTest::addColumn<QByteArray>("unreadable");
    QTest::newRow("not a journal") << QByteArray("<HTML>non un diario</HTML>\n");
    QTest::newRow("cut inside its text") << whole.left(whole.size() - 4);
    QTest::newRow("empty") << QByteArray();
}

void CrashRecoveryTest::unreadableJournalIsKeptAside()
{
    QFETCH(QByteArray, unreadable);
    const QByteArray readable = JournalFormat::header() + JournalFormat::documentRecord({})
                              + JournalFormat::textRecord("<P>si legge</P>\n");
    const QString folder = leaveJournals(QStringLiteral("4242-cafebabe"), {unreadable, readable});
    const QString kept = JournalFolder::asideFolder() + QStringLiteral("/4242-cafebabe-000001.journal");
    {
        MainWindow window;
        QStringList rows;
        ModalAnswers answers;
        // A message first, then the dialog; anything else is closed, so that nothing hangs.
        answers
            .then([](QWidget *w) {
                if (auto *box = qobject_cast<QMessageBox *>(w))
                    box->button(QMessageBox::Ok)->click();
                else if (auto *dialog = qobject_cast<QDialog *>(w))
                    dialog->reject();
            })
            .then(answerRows("discard", &rows));
        window.offerRecovery();
        QVERIFY(answers.allUsed());
        QCOMPARE(answers.unexpected, QStringList());
        QCOMPARE(rows.size(), 1);   // the one that can be read
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages[0].contains(kept), qPrintable(answers.messages[0]));
    }
    QVERIFY(QFileInfo(kept).isFile());
    QCOMPARE(readBytes(kept), unreadable);
    QVERIFY(!QFileInfo::exists(folder));
    // Said once: the next start leaves it where it was put, without a word.
    MainWindow next;
    ModalAnswers none;
    next.offerRecovery();
    QCOMPARE(none.unexpected, QStringList());
    QCOMPARE(readBytes(kept), unreadable);
}

void CrashRecoveryTest::manyDocumentsLeaveTheButtonsOnTheScreen()
{
    constexpr int count = 40;
    QList<QByteArray> journals;
    for (int i = 1; i <= count; ++i)
        journals << JournalFormat::header()
                        + JournalFormat::documentRecord({QStringLiteral("/tmp/pagina-%1.htm").arg(i)})
                        + JournalFormat::textRecord(QByteArray("<P>documento " + QByteArray::number(i) + "</P>\n"));
    const QString folder = leaveJournals(QStringLiteral("4242-cafebabe"), journals);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ModalAnswers answers;
    answers.then([](QWidget *w) {
        const auto closeAtEnd = qScopeGuard([w] { static_cast<QDialog *>(w)->reject(); });
        QCOMPARE(w->objectName(), QStringLiteral("RecoveryDialog"));
        // Within the screen, and within one of 1024 x 768.
        const QRect screen = w->screen()->availableGeometry().intersected(QRect(0, 0, 1024, 768));
        const auto onScreen = [&](QWidget *widget) {
            return screen.contains(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
        };
        QVERIFY2(screen.contains(w->frameGeometry()), qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                                                      .arg(w->frameGeometry().width())
                                                                      .arg(w->frameGeometry().height())
                                                                      .arg(w->frameGeometry().x())
                                                                      .arg(w->frameGeometry().y())));
        auto *close = w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close);
        QVERIFY(onScreen(close));
        auto *list = w->findChild<QScrollArea *>();
        QVERIFY(list);
        // Each row's button is brought into view, as scrolling does, and clicked there.
        for (int i = 1; i < count; ++i) {
            auto *discard = w->findChild<QPushButton *>(QStringLiteral("discard(%1)").arg(i));
            QVERIFY(discard);
            list->ensureWidgetVisible(discard);
            const QRect inView(discard->mapTo(list->viewport(), QPoint(0, 0)), discard->size());
            QVERIFY2(list->viewport()->rect().contains(inView), qPrintable(QString::number(i)));
            QVERIFY(onScreen(discard));
            QTest::mouseClick(discard, Qt::LeftButton);
            QVERIFY(!discard->isEnabled());
        }
        QVERIFY(onScreen(close));
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!w->isVisible());
    });
    window.offerRecovery();
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    // The last one was left unanswered, for the next start.
    QCOMPARE(folderFiles(folder), QStringList{QStringLiteral("000040.journal")});
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("--child"))
        return runChild(app.arguments().value(2));
    if (app.arguments().value(1) == QLatin1String("--child-large"))
        return runLargeChild(app.arguments().value(2));
    if (app.arguments().value(1) == QLatin1String("--child-quit"))
        return runQuitChild(app.arguments().value(2));
    if (app.arguments().value(1) == QLatin1String("--child-edited-back"))
        return runEditedBackChild(app.arguments().value(2), false);
    if (app.arguments().value(1) == QLatin1String("--child-edited-back-gone"))
        return runEditedBackChild(app.arguments().value(2), true);
    if (app.arguments().value(1) == QLatin1String("--child-reencoded"))
        return runReencodedChild(app.arguments().value(2));
    if (app.arguments().value(1) == QLatin1String("--child-offer"))
        return runOfferChild();
    CrashRecoveryTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_crashrecovery.moc"
