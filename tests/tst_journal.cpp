// The recovery journals of the window's pages: what each holds, when it goes, what a large
// page costs it, and what the window shows when journals cannot be written.

#include "document.h"
#include "documenteditor.h"
#include "documentfile.h"
#include "filecommands.h"
#include "journalformat.h"
#include "journalkeeper.h"
#include "journalreplay.h"
#include "storedtext.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "workspace.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTabBar>

using TestSupport::ModalAnswers;
using TestSupport::readBytes;

namespace {

// Table rows up to size bytes: a page large enough for the editor to load it in pieces and
// to keep its saved text itself.
QByteArray largePage(qsizetype size, const QByteArray &cell)
{
    QByteArray page;
    // Stops at the first whole row that reaches size, so the page may be a little longer than
    // asked but is never shorter.
    for (int i = 0; page.size() < size; ++i)
        page += "<TR><TD>riga " + QByteArray::number(i) + "</TD>" + cell + "</TR>\n";
    return page;
}

// Shows the window and opens path in its second slot, selected.
bool openSelected(MainWindow &window, const QString &path)
{
    window.show();
    if (!QTest::qWaitForWindowActive(&window) || !window.fileCommands()->openPath(path))
        return false;
    // The tab has to be clicked to make the opened document the active one. Tab index 1 is slot 2,
    // which is why 2 is expected below.
    QTabBar *tabs = window.workspace()->tabStrip();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    return window.workspace()->activeDoc() == 2;
}

} // namespace

class JournalTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();

    void journalFollowsTheDocument_data();
    void journalFollowsTheDocument();
    void largeJournalStartsFromTheCompressedCopy();
    void largeJournalCopiedBetweenKeys_data();
    void largeJournalCopiedBetweenKeys();
    void normalEndRemovesTheFolder();
    void journalFailureLeavesTheKeysToTheEditor();
    void noJournalFolderIsShownInTheWindow_data();
    void noJournalFolderIsShownInTheWindow();

private:
    std::unique_ptr<QTemporaryDir> config;
};

void JournalTest::initTestCase()
{
    // The temporary folder is deleted with the object returned, so it is kept for the whole run.
    config = TestSupport::isolateConfiguration();
}

void JournalTest::journalFollowsTheDocument_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("saved") << QStringLiteral("saved");
    QTest::newRow("undone to the stored text") << QStringLiteral("undone");
    QTest::newRow("typed back to the stored text") << QStringLiteral("typed back");
    QTest::newRow("file opened into the slot") << QStringLiteral("reloaded");
}

void JournalTest::journalFollowsTheDocument()
{
    QFETCH(QString, ending);
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("pagina.htm"));
    TestSupport::writeBytes(path, "<P>uno</P>\n");

    MainWindow window;
    window.setEndOfProgram([] {});
    QVERIFY(openSelected(window, path));
    Workspace *workspace = window.workspace();
    JournalKeeper *keeper = window.journalKeeper();
    QVERIFY(keeper->isEnabled());
    QVERIFY(window.workspace()->document(2).journalPath().isEmpty());

    QWidget *view = workspace->codice(2)->focusProxy();
    QTest::keyClicks(view, QStringLiteral("<B>"));
    keeper->waitUntilWritten();
    const QString journal = window.workspace()->document(2).journalPath();
    QVERIFY(!journal.isEmpty());
    QVERIFY(journal.startsWith(keeper->folderPath()));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                    | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFileInfo(keeper->folderPath()).permissions() & others, QFile::Permissions());
    const auto replayed = replayJournal(journal);
    QVERIFY(replayed);
    QCOMPARE(replayed->text, QByteArray("<B><P>uno</P>\n"));
    QCOMPARE(replayed->document.path, path);
    QCOMPARE(replayed->document.lineBreak, TextCodec::LineBreak::Lf);

    if (ending == QLatin1String("saved")) {
        window.findChild<QAction *>(QStringLiteral("save"))->trigger();
        QCOMPARE(readBytes(path), QByteArray("<B><P>uno</P>\n"));
    } else if (ending == QLatin1String("undone")) {
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(workspace->codice(2)->utf8().toByteArray(), QByteArray("<P>uno</P>\n"));
    } else if (ending == QLatin1String("typed back")) {
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(view, Qt::Key_Backspace, Qt::NoModifier, 1);
        QCOMPARE(workspace->codice(2)->utf8().toByteArray(), QByteArray("<P>uno</P>\n"));
        QVERIFY(!workspace->codice(2)->isAtSavePoint());
    } else {
        const DocumentFile::ReadResult read = DocumentFile::read(path);
        workspace->document(2).load(*read.content, path);
    }
    keeper->waitUntilWritten();
    // Typed back by hand, it goes after a moment, in case typing goes on.
    QTRY_VERIFY_WITH_TIMEOUT(window.workspace()->document(2).journalPath().isEmpty(), 10000);
    keeper->waitUntilWritten();
    QVERIFY(!QFile::exists(journal));
    // Nor is it marked or asked about as changed.
    QVERIFY(!workspace->document(2).isChanged());
    QTRY_VERIFY(!workspace->hasChangedMark(2));
    // An untouched document has none either.
    QVERIFY(window.workspace()->document(1).journalPath().isEmpty());
    QCOMPARE(QDir(keeper->folderPath()).entryList(QDir::Files), QStringList());
}

void JournalTest::largeJournalStartsFromTheCompressedCopy()
{
    // Large enough for its saved copy to be compressed while the program is idle.
    const QByteArray page = largePage(6 * 1024 * 1024, "<TD>città</TD>");
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("grande.htm"));
    TestSupport::writeBytes(path, page);
    MainWindow window;
    QVERIFY(openSelected(window, path));
    Workspace *workspace = window.workspace();
    QWidget *view = workspace->codice(2)->focusProxy();
    JournalKeeper *keeper = window.journalKeeper();

    QTest::keyClicks(view, QStringLiteral("a"));
    QTRY_VERIFY_WITH_TIMEOUT(!workspace->document(2).savedCopy().needsCompacting(), 20000);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);   // back to the stored text
    keeper->waitUntilWritten();
    QVERIFY(window.workspace()->document(2).journalPath().isEmpty());
    QTest::keyClicks(view, QStringLiteral("<B>"), Qt::NoModifier, 1);
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(view, QStringLiteral("fine"), Qt::NoModifier, 1);
    keeper->waitUntilWritten();
    const auto replayed = replayJournal(window.workspace()->document(2).journalPath());
    QVERIFY(replayed);
    QVERIFY(replayed->complete);
    QVERIFY(replayed->text == workspace->codice(2)->utf8());
    QVERIFY(replayed->text == "<B>" + page + "fine");
}

void JournalTest::largeJournalCopiedBetweenKeys_data()
{
    QTest::addColumn<bool>("whileLoading");
    QTest::addColumn<bool>("farApart");
    // Saved once before the keys: the journal then names a file whose text's hash it works out
    // itself, a piece per turn of the event loop, instead of the one worked out as it was read.
    QTest::addColumn<bool>("savedFirst");
    QTest::newRow("changes near each other") << false << false << false;
    QTest::newRow("changes near each other, after a save") << false << false << true;
    QTest::newRow("a large deletion, the stored text let go") << false << true << false;
    QTest::newRow("keys while the page is still loading") << true << false << false;
}

void JournalTest::largeJournalCopiedBetweenKeys()
{
    // The text of a large page goes into its journal a piece per turn of the event loop, or
    // shared with the load while that goes on; keys typed meanwhile, before and after the
    // part copied, must not change what it takes.
    QFETCH(bool, whileLoading);
    QFETCH(bool, farApart);
    QFETCH(bool, savedFirst);
    // Plain ASCII, so that characters and bytes count alike.
    const QByteArray page = largePage(6 * JournalKeeper::copyPiece, {});
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("grande.htm"));
    TestSupport::writeBytes(path, page);
    MainWindow window;
    QVERIFY(openSelected(window, path));
    DocumentEditor *editor = window.workspace()->codice(2);
    QWidget *view = editor->focusProxy();
    JournalKeeper *keeper = window.journalKeeper();
    const int piece = int(JournalKeeper::copyPiece);
    const auto typeAt = [&](int at, Qt::Key key) {
        editor->setSelStart(at);
        QTest::keyClick(view, key);
        QCoreApplication::processEvents();
    };
    if (whileLoading) {
        // Typed at the start, where the caret is: a key that moves it would finish the load.
        QVERIFY(editor->isLoading());
        QTest::keyClick(view, Qt::Key_X);
        QCoreApplication::processEvents();
        QTest::keyClick(view, Qt::Key_Y);
        QCoreApplication::processEvents();
        // Typing holds the rest of the load back, and the journal does not wait for it.
        QVERIFY(editor->isLoading());
        QVERIFY(!keeper->isCopying());
        QTRY_VERIFY(!editor->isLoading());
        typeAt(5 * piece, Qt::Key_Z);
    } else {
        QTRY_VERIFY(!editor->isLoading());
        if (savedFirst)
            window.findChild<QAction *>(QStringLiteral("save"))->trigger();
        typeAt(3 * piece, Qt::Key_X);                        // the first change starts the copy
        QCoreApplication::processEvents();
        typeAt(piece / 2, Qt::Key_Y);                        // in the part copied
        typeAt(2 * piece + piece / 2, Qt::Key_Backspace);    // before the first change, not copied yet
        typeAt(4 * piece, Qt::Key_Z);                        // after it
        if (farApart) {
            // More than the editor keeps of the stored text: it lets it go to a copy.
            editor->setSelStart(piece);
            editor->setSelLength(int(StoredText::keptLimit) + piece / 4);
            QTest::keyClick(view, Qt::Key_Delete);
            QCoreApplication::processEvents();
        }
        // The saved text is gone through between keys only when it is the editor's and its
        // hash is not known yet.
        QCOMPARE(keeper->isCopying(), !farApart && savedFirst);
    }
    keeper->waitUntilWritten();
    QVERIFY(!keeper->isCopying());
    auto replayed = replayJournal(window.workspace()->document(2).journalPath());
    QVERIFY(replayed);
    QVERIFY(replayed->complete);
    QVERIFY(replayed->text == editor->utf8());
    QVERIFY(replayed->text != page);
    // The keys after the copy follow it.
    typeAt(std::min(5 * piece + 7, int(editor->utf8().size()) - 7), Qt::Key_W);
    keeper->waitUntilWritten();
    replayed = replayJournal(window.workspace()->document(2).journalPath());
    QVERIFY(replayed && replayed->text == editor->utf8());
}

void JournalTest::normalEndRemovesTheFolder()
{
    QString folder;
    {
        MainWindow window;
        window.show();
        QTest::keyClicks(window.workspace()->codice(1)->focusProxy(), QStringLiteral("testo"));
        window.journalKeeper()->waitUntilWritten();
        folder = window.journalKeeper()->folderPath();
        // One changed document, one journal. It also shows that the folder existed, without which
        // its absence below would mean nothing.
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    }
    // The window has been destroyed at the end of the scope, and that is what removes the folder.
    // The lock file lies beside the folder, not in it, and so needs its own check.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".lock")));
}

namespace {

// Types text key by key into whatever has the keyboard, as a user's keys go, with the event
// loop running between keys.
bool typeIntoFocus(const QString &text)
{
    for (const QChar c : text) {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return false;
        QTest::keyClick(focus, c.toLatin1());
        QCoreApplication::processEvents();
    }
    return true;
}

// Sets an environment variable while it lives.
struct ScopedVariable
{
    ScopedVariable(const char *name, const QByteArray &value) : name(name), saved(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable() { qputenv(name, saved); }
    const char *name;
    QByteArray saved;
};

} // namespace

void JournalTest::journalFailureLeavesTheKeysToTheEditor()
{
    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("grande.htm"));
    const QByteArray page = QByteArray(200 * 1024, 'a') + '\n';
    TestSupport::writeBytes(path, page);
    MainWindow window;
    QVERIFY(openSelected(window, path));
    DocumentEditor *editor = window.workspace()->codice(2);
    QWidget *view = editor->focusProxy();
    JournalKeeper *keeper = window.journalKeeper();
    auto *warning = window.findChild<QLabel *>(QStringLiteral("journalWarning"));
    QVERIFY(warning);
    QVERIFY(!warning->isVisible());
    editor->giveFocus();   // the tab was clicked; the keyboard goes back to the page
    QCOMPARE(QApplication::focusWidget(), view);
    ModalAnswers answers;
    const QString typed = QStringLiteral("x tasti e spazi, tanti tasti");
    {
        // Smaller than a journal's start, which names the page's file.
        TestSupport::WriteLimit limit(100);
        QVERIFY(limit.isActive());
        QVERIFY(typeIntoFocus(typed.left(1)));
        keeper->waitUntilWritten();
        QTRY_VERIFY(warning->isVisible());
        QVERIFY2(warning->text().startsWith(QStringLiteral("Impossibile scrivere i file di recupero")),
                 qPrintable(warning->text()));
        QVERIFY(warning->text().contains(keeper->folderPath()));
        QVERIFY(warning->text().contains(QStringLiteral("dimensione massima")));   // why
        // What is typed while it shows goes into the document, spaces too.
        QVERIFY(typeIntoFocus(typed.mid(1)));
        keeper->waitUntilWritten();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QApplication::focusWidget(), view);
        QVERIFY(warning->isVisible());
    }
    QCOMPARE(editor->utf8().toByteArray(), typed.toLatin1() + page);
    QCOMPARE(answers.unexpected, QStringList());
    // Writes work again: the journal is written whole again, and the warning goes.
    QTRY_VERIFY_WITH_TIMEOUT(!warning->isVisible(), 30000);
    keeper->waitUntilWritten();
    const auto replayed = replayJournal(window.workspace()->document(2).journalPath());
    QVERIFY(replayed);
    QVERIFY(replayed->complete);
    QCOMPARE(replayed->text, editor->utf8().toByteArray());
    QVERIFY(typeIntoFocus(QStringLiteral("y")));
    keeper->waitUntilWritten();
    QCOMPARE(replayJournal(window.workspace()->document(2).journalPath())->text, typed.toLatin1() + "y" + page);
    QVERIFY(!warning->isVisible());
}

void JournalTest::noJournalFolderIsShownInTheWindow_data()
{
    QTest::addColumn<QString>("why");
    QTest::newRow("the data folder cannot be made") << QStringLiteral("file");
    QTest::newRow("the recovery folder is a link") << QStringLiteral("link");
}

void JournalTest::noJournalFolderIsShownInTheWindow()
{
    QFETCH(QString, why);
    QTemporaryDir place;
    QString blocked;
    if (why == QLatin1String("file")) {
        // A file stands where a folder on the way should be.
        blocked = place.filePath(QStringLiteral("occupato"));
        TestSupport::writeBytes(blocked, "file");
    } else {
        blocked = place.filePath(QStringLiteral("dati/quillora/recovery"));
        QVERIFY(QDir().mkpath(place.filePath(QStringLiteral("dati/quillora"))));
        QVERIFY(QDir().mkpath(place.filePath(QStringLiteral("altrove"))));
        QVERIFY(QFile::link(place.filePath(QStringLiteral("altrove")), blocked));
    }
    ScopedVariable data("XDG_DATA_HOME", (why == QLatin1String("file") ? blocked + QStringLiteral("/dati")
                                                                       : place.filePath(QStringLiteral("dati")))
                                             .toUtf8());
    ModalAnswers answers;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!window.journalKeeper()->isEnabled());
    auto *warning = window.findChild<QLabel *>(QStringLiteral("journalWarning"));
    QVERIFY(warning);
    QVERIFY(warning->isVisible());
    QVERIFY2(warning->text().startsWith(QStringLiteral("Impossibile tenere i file di recupero")),
             qPrintable(warning->text()));
    QVERIFY2(warning->text().contains(blocked), qPrintable(warning->text()));
    QVERIFY(typeIntoFocus(QStringLiteral("<P>testo")));
    QCOMPARE(window.workspace()->codice(1)->utf8().toByteArray(), QByteArray("<P>testo"));
    QCOMPARE(answers.unexpected, QStringList());
    QVERIFY(warning->isVisible());
}

// Windows, the clipboard and message boxes need the full QApplication that this main creates.
QTEST_MAIN(JournalTest)
#include "tst_journal.moc"
