// New, Open, Save, Save As and the save walk through the real main window: every answer of
// every question, the failures a disk can give (unreadable, too large, binary, full) and the
// encodings. Long because each of these is a scenario of its own.

#include "document.h"
#include "documenteditor.h"
#include "documentfile.h"
#include "filecommands.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAction>
#include <QSignalSpy>
#include <QTabBar>

using TestSupport::ModalAnswers;
using TestSupport::readBytes;
using TestSupport::writeBytes;

// Slots count from 1, and a fresh window already has one empty new document in slot 1, so the
// first file opened lands in slot 2. Answers to dialogs are queued before the action that raises
// them, because the action runs through its dialogs before it returns. allUsed() then shows that
// each expected question came, and unexpected that no other did.
class FileCommandsTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls initTestCase() once, but init() and cleanup() around each test and each data
    // row, so every row gets a window of its own.
    void initTestCase();
    void init();
    void cleanup();

    void openTakesTheNextSlot();
    void openCancelled();
    void unreadableFileGetsNoSlot_data();
    void unreadableFileGetsNoSlot();
    void saveRoundTrip_data();
    void saveRoundTrip();
    void tooLargeFileGetsNoSlot_data();
    void tooLargeFileGetsNoSlot();
    void utf16OpensAsText();
    void binaryFileAsksFirst_data();
    void binaryFileAsksFirst();
    void saveWritesToTheTabsPath();
    void saveNewDocumentAsksOnce();
    void saveNewDocumentCancelled();
    void saveAsKeepsTabAndSavedCopy();
    void saveDialogAsksBeforeReplacing();
    void failedSaveChangesNothing();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void unencodableTextAsksForUtf8();
    void saveAsLeavesTheDocumentsEncoding();

    void walkWithNothingChanged();
    void walkAsksAboutTypedNewDocument();
    void walkNoThenCancel();
    void walkYesSavesAndEnds();
    void walkSaveDialogCancelledStops_data();
    void walkSaveDialogCancelledStops();
    void walkAfterSaveAsAsksForAName();
    void walkStopsWhenASaveFails();
    void closingTheWindow();

private:
    // Moves the caret behind the last character and replaces the empty selection there, which
    // appends the text. It works on a slot whose tab is not in front, so tests can change several
    // documents without clicking.
    void type(int slot, const QString &text)
    {
        DocumentEditor *editor = workspace()->codice(slot);
        editor->setSelStart(editor->text().size());
        editor->setSelText(text);
    }

    std::unique_ptr<QTemporaryDir> config;
    int endings = 0;   // how often the program would have ended
};

void FileCommandsTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void FileCommandsTest::init()
{
    openWindow();
    endings = 0;
    // Ending is replaced by a counter, so a walk that runs to its end leaves the test program
    // alive and can be checked. The window has to exist first.
    window->setEndOfProgram([this] { ++endings; });
}

void FileCommandsTest::cleanup()
{
    closeWindow();
}

void FileCommandsTest::openTakesTheNextSlot()
{
    const QString path = fixture(QStringLiteral("pagina.htm"), "<HTML>\r\n<BODY>ciao</BODY>\r\n</HTML>\r\n");
    type(1, QStringLiteral("prima"));
    ModalAnswers answers;
    answers.chooseFile(path);
    trigger("open");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(workspace()->docCount(), 2);
    QCOMPARE(workspace()->caption(2), path);
    QCOMPARE(workspace()->codice(2)->text(), QStringLiteral("<HTML>\r\n<BODY>ciao</BODY>\r\n</HTML>\r\n"));
    QCOMPARE(workspace()->codice(2)->fileName(), path);
    QVERIFY(!workspace()->document(2).isChanged());
    // Open does not bring the new document to the front: slot 2 is filled but hidden, and slot 1
    // stays active.
    QVERIFY(workspace()->codice(2)->isHidden());
    QCOMPARE(workspace()->activeDoc(), 1);
    // Typing after Open still goes into the document that was active.
    type(1, QStringLiteral(" dopo"));
    QCOMPARE(workspace()->codice(1)->text(), QStringLiteral("prima dopo"));
    QVERIFY(!workspace()->document(2).isChanged());
}

void FileCommandsTest::openCancelled()
{
    const QString path = fixture(QStringLiteral("a.htm"), "a");
    ModalAnswers answers;
    answers.chooseFile(path).cancel();
    trigger("open");
    trigger("open");   // starts with the earlier name, cancelled: nothing opens
    QVERIFY(answers.allUsed());
    // The new document and the file from the first Open; the cancelled one added nothing.
    QCOMPARE(workspace()->docCount(), 2);
}

void FileCommandsTest::unreadableFileGetsNoSlot_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QStringLiteral("sparito.htm") << QStringLiteral("Il file non esiste.");
    QTest::newRow("folder") << QStringLiteral("cartella") << QStringLiteral("Il percorso indica una cartella, non un file.");
}

void FileCommandsTest::unreadableFileGetsNoSlot()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // Made in both rows, while "sparito.htm" is never created, so each row fails for its own
    // reason.
    QDir(files->path()).mkdir(QStringLiteral("cartella"));
    const QString path = files->filePath(name);
    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    // Called directly, without the file dialog, so that a path with no file behind it can be
    // tried.
    QVERIFY(!window->fileCommands()->openPath(path));
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{u"Impossibile aprire il file:\n" + path + u"\n\n" + reason});
    QCOMPARE(workspace()->docCount(), 1);
    // The tab strip is checked beside the document count, so that no tab is left for a file that
    // did not open.
    QCOMPARE(workspace()->tabStrip()->count(), 1);
}

void FileCommandsTest::saveRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("utf8 crlf") << QByteArray("<P>perch\xC3\xA9</P>\r\n<P>\xE2\x82\xAC</P>\r\n");
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF<P>gi\xC3\xA0</P>\r\n");
    QTest::newRow("lf") << QByteArray("<P>uno</P>\n<P>due</P>\n");
    // Breaks of different kinds have to survive side by side: loading and saving must not make
    // them alike.
    QTest::newRow("mixed") << QByteArray("uno\r\ndue\ntre");
    // The last five bytes have no character assigned in Windows-1252 and still have to come back
    // as they were.
    QTest::newRow("1252") << QByteArray("<P>perch\xE9 \x93\x80\x94 \x81\x8D\x8F\x90\x9D</P>\r\n");
    // The length is given because the text contains zero bytes, at which a plain C string would
    // end: a two-byte mark and seven characters of two bytes make 16.
    QTest::newRow("utf16 le") << QByteArray("\xFF\xFE<\0P\0>\0\xE9\0\xAC\x20\r\0\n\0", 16);
    QTest::newRow("utf16 be") << QByteArray("\xFE\xFF\0<\0P\0>\0\xE9\x20\xAC\0\n", 14);
}

void FileCommandsTest::saveRoundTrip()
{
    QFETCH(QByteArray, bytes);
    const QString path = fixture(QStringLiteral("giro.htm"), bytes);
    ModalAnswers answers;
    answers.chooseFile(path);
    trigger("open");
    clickTab(2);
    // The document is unchanged, so its old file would pass the comparison even if nothing were
    // written. With the file gone, the bytes can only come from the save.
    QFile::remove(path);
    trigger("save");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(readBytes(path), bytes);
}

void FileCommandsTest::tooLargeFileGetsNoSlot_data()
{
    QTest::addColumn<qint64>("size");
    // The limit itself is still allowed, so one byte more is the smallest size refused.
    QTest::newRow("one byte over") << DocumentFile::editableBytes + 1;
    // 2147483648 + 100, past the largest 32-bit signed number. The cast comes before the shift
    // because the shift would overflow an int.
    QTest::newRow("past what offsets can count") << (qint64(2) << 30) + 100;
}

void FileCommandsTest::tooLargeFileGetsNoSlot()
{
    QFETCH(qint64, size);
    // Sparse: the file takes no room and nothing of it is read.
    const QString path = fixture(QStringLiteral("enorme.htm"), "<HTML>");
    QVERIFY(QFile::resize(path, size));
    QCOMPARE(QFileInfo(path).size(), size);
    ModalAnswers answers;
    // Two answers for one action: the file is chosen, then the error box is dismissed.
    answers.chooseFile(path).press(QMessageBox::Ok);
    trigger("open");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{u"Impossibile aprire il file:\n" + path
                                           + u"\n\nIl file è troppo grande: si possono aprire file fino a 1024 MB."});
    QCOMPARE(workspace()->docCount(), 1);
    QCOMPARE(workspace()->tabStrip()->count(), 1);
}

void FileCommandsTest::utf16OpensAsText()
{
    const QString path = fixture(QStringLiteral("sedici.htm"), QByteArray("\xFF\xFE<\0P\0>\0\xE9\0\r\0\n\0", 14));
    ModalAnswers answers;
    answers.chooseFile(path);
    trigger("open");
    clickTab(2);
    QCOMPARE(workspace()->codice(2)->text(), QStringLiteral("<P>é\r\n"));
    type(2, QStringLiteral("€"));
    trigger("save");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    // The typed euro sign is written as the two bytes AC 20 in the file's own byte order, so 14
    // bytes become 16. The mark stays at the front and is not repeated.
    QCOMPARE(readBytes(path), QByteArray("\xFF\xFE<\0P\0>\0\xE9\0\r\0\n\0\xAC\x20", 16));
}

void FileCommandsTest::binaryFileAsksFirst_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("open anyway") << QMessageBox::Yes;
    QTest::newRow("leave it") << QMessageBox::No;
}

void FileCommandsTest::binaryFileAsksFirst()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QByteArray bytes;
    // As 7 is odd, b * 7 goes through all 256 byte values once per round, zero included. Each
    // round starts one value further on: 0, 7, 14, then 1, 8, 15. The file holds 768 bytes in all.
    for (int round = 0; round < 3; ++round)
        for (int b = 0; b < 256; ++b)
            bytes.append(char((b * 7 + round) % 256));
    const QString path = fixture(QStringLiteral("immagine.gif"), bytes);
    ModalAnswers answers;
    // Handled by a function instead of press(), so that the buttons offered can be checked before
    // one is clicked.
    answers.chooseFile(path).then([answer](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        box->button(answer)->click();
    });
    trigger("open");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{"Il file sembra binario. Aprirlo comunque?"});
    // After No the file must leave no trace: no slot and no tab.
    if (answer == QMessageBox::No) {
        QCOMPARE(workspace()->docCount(), 1);
        QCOMPARE(workspace()->tabStrip()->count(), 1);
        return;
    }
    QCOMPARE(workspace()->docCount(), 2);
    QCOMPARE(workspace()->caption(2), path);
    QVERIFY(!workspace()->document(2).isChanged());
    // Saved unchanged, it keeps every byte.
    clickTab(2);
    QFile::remove(path);
    trigger("save");
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(readBytes(path), bytes);
}

void FileCommandsTest::saveWritesToTheTabsPath()
{
    const QString path = fixture(QStringLiteral("doc.htm"), "<P></P>\r\n");
    const QString other = files->filePath(QStringLiteral("altro.htm"));
    ModalAnswers answers;
    // Used in the order queued: the first name goes to Open, the second to Save As.
    answers.chooseFile(path).chooseFile(other);
    trigger("open");
    clickTab(2);
    type(2, QStringLiteral("<BR>"));
    QVERIFY(workspace()->document(2).isChanged());
    trigger("saveas");   // the dialog's last name is now another file
    // Save As wrote a copy only; the document's own file is still behind, so it still counts as
    // changed.
    QVERIFY(workspace()->document(2).isChanged());
    trigger("save");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    // The typed tag goes to the path the document was opened from, not to the last name used in a
    // dialog.
    QCOMPARE(readBytes(path), QByteArray("<P></P>\r\n<BR>"));
    QCOMPARE(workspace()->caption(2), path);
    QVERIFY(!workspace()->document(2).isChanged());
}

void FileCommandsTest::saveNewDocumentAsksOnce()
{
    const QString path = files->filePath(QStringLiteral("nuovo.html"));
    type(1, QStringLiteral("<H1>Titolo</H1>"));
    ModalAnswers answers;
    // One answer for two saves. If the second save asked for a name again, that dialog would show
    // up in unexpected.
    answers.chooseFile(path);
    trigger("save");
    QCOMPARE(workspace()->caption(1), path);
    // The first save gives the document its path, in the tab and in the editor, which is what lets
    // the next save go without a dialog.
    QCOMPARE(workspace()->codice(1)->fileName(), path);
    QVERIFY(!workspace()->document(1).isChanged());
    QCOMPARE(readBytes(path), QByteArray("<H1>Titolo</H1>"));
    type(1, QStringLiteral("\r\n"));
    trigger("save");   // no dialog this time
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(readBytes(path), QByteArray("<H1>Titolo</H1>\r\n"));
}

void FileCommandsTest::saveNewDocumentCancelled()
{
    type(1, QStringLiteral("testo"));
    ModalAnswers answers;
    answers.cancel();
    trigger("save");
    QVERIFY(answers.allUsed());
    // A cancelled dialog leaves the document without a name and still changed, and the folder
    // empty.
    QCOMPARE(workspace()->caption(1), QStringLiteral("Nuovo documento"));
    QVERIFY(workspace()->document(1).isChanged());
    QCOMPARE(QDir(files->path()).entryList(QDir::Files), QStringList());
}

void FileCommandsTest::saveAsKeepsTabAndSavedCopy()
{
    const QString path = files->filePath(QStringLiteral("copia.htm"));
    type(1, QStringLiteral("<B>x</B>"));
    ModalAnswers answers;
    answers.chooseFile(path);
    trigger("saveas");
    QVERIFY(answers.allUsed());
    QCOMPARE(readBytes(path), QByteArray("<B>x</B>"));
    // The window title takes the copy's path, while the tab keeps the document's own name and the
    // text still counts as unsaved.
    QCOMPARE(window->windowTitle(), u"Quillora v1.00  " + path);
    QCOMPARE(workspace()->caption(1), QStringLiteral("Nuovo documento"));
    QVERIFY(workspace()->document(1).isChanged());
    trigger("new");
    clickTab(2);
    QCOMPARE(window->windowTitle(), u"Quillora v1.00  " + path);   // the caption stays
}

void FileCommandsTest::saveDialogAsksBeforeReplacing()
{
    const QString path = fixture(QStringLiteral("esiste.htm"), "vecchio");
    type(1, QStringLiteral("nuovo"));
    ModalAnswers answers;
    answers.chooseFile(path).then([](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        // Looked up before the click, which closes the box. The question about replacing is a
        // child of the save dialog, so its parent is the dialog to give up.
        auto *dialog = qobject_cast<QFileDialog *>(box->parentWidget());
        box->button(QMessageBox::No)->click();
        // The save dialog is still open after No; give up there.
        QVERIFY(dialog);
        // Put off to the next turn of the event loop: at this point the save dialog is still
        // waiting for the answer from its own question.
        QTimer::singleShot(0, dialog, &QDialog::reject);
    });
    trigger("saveas");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages.size(), 1);   // the question about replacing the file
    QVERIFY(answers.messages.constFirst().contains(QStringLiteral("esiste.htm")));
    QCOMPARE(readBytes(path), QByteArray("vecchio"));
}

void FileCommandsTest::failedSaveChangesNothing()
{
    QDir(files->path()).mkdir(QStringLiteral("sub"));
    // The file has a folder to itself, so that the folder can vanish after opening and the save
    // has nowhere to write.
    const QString path = fixture(QStringLiteral("sub/doc.htm"), "originale");
    ModalAnswers answers;
    answers.chooseFile(path);
    trigger("open");
    clickTab(2);
    type(2, QStringLiteral(" modificato"));
    QVERIFY(QDir(files->filePath(QStringLiteral("sub"))).removeRecursively());
    // Queued only now, since opening the file raised no message.
    answers.press(QMessageBox::Ok);
    trigger("save");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{u"Impossibile salvare il file:\n" + path + u"\n\nLa cartella non esiste."});
    QCOMPARE(workspace()->caption(2), path);
    QVERIFY(workspace()->document(2).isChanged());
    // The copy of the last saved text must stay at the old content. If the failed save replaced
    // it, the document would look unchanged and the edit could be lost on quitting.
    QCOMPARE(workspace()->document(2).savedText(), QByteArray("originale"));
}

void FileCommandsTest::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<int>("room");   // bytes a file may take before writes fail
    const QByteArray small("<HTML>\r\n<BODY>poco</BODY>\r\n</HTML>\r\n");
    // 22 bytes a line, 44000 in all. Half the room is then 22000, so that save breaks off in the
    // middle, just as 10 bytes break off the small file of 36.
    const QByteArray large = QByteArray("<P>riga di testo</P>\r\n").repeated(2000);
    QTest::newRow("small, no room") << small << 0;
    QTest::newRow("small, some room") << small << 10;
    QTest::newRow("large, no room") << large << 0;
    QTest::newRow("large, half the room") << large << int(large.size() / 2);
}

void FileCommandsTest::fullDiskKeepsTheOldFile()
{
    QFETCH(QByteArray, original);
    QFETCH(int, room);
    const QString path = fixture(QStringLiteral("pieno.htm"), original);
    ModalAnswers answers;
    answers.chooseFile(path);
    trigger("open");
    clickTab(2);
    type(2, QStringLiteral(" modificato"));
    answers.press(QMessageBox::Ok);
    {
        // The limit is held by this block only, so that the checks after it run without it.
        TestSupport::WriteLimit full(room);
        // If the limit had not taken hold, the save would succeed and the failures below would
        // mislead.
        QVERIFY(full.isActive());
        trigger("save");
    }
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{u"Impossibile salvare il file:\n" + path
                                           + u"\n\nIl file supera la dimensione massima consentita dal sistema."});
    // The old file is whole, not cut short at the limit, and the folder holds no half-written
    // second file.
    QCOMPARE(readBytes(path), original);
    QCOMPARE(QDir(files->path()).entryList(QDir::Files), QStringList{"pieno.htm"});
    QVERIFY(workspace()->document(2).isChanged());
    // Quitting still asks about the text that was not stored.
    answers.press(QMessageBox::Cancel);
    // Cancel at this question stops the walk, so the program does not end.
    trigger("exit");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages.size(), 2);
    QCOMPARE(answers.messages.last(), u"Il documento " + path + u" è stato modificato, si desidera salvarlo ?");
    QCOMPARE(endings, 0);
}

void FileCommandsTest::unencodableTextAsksForUtf8()
{
    const QString path = fixture(QStringLiteral("latino.htm"), "caff\xE8");
    ModalAnswers answers;
    answers.chooseFile(path);
    trigger("open");
    clickTab(2);
    // Windows-1252 has ó but neither Ł nor ź, so the text can't be written in the file's encoding
    // and the question about UTF-8 comes up.
    type(2, QStringLiteral(" Łódź"));
    answers.press(QMessageBox::No);
    trigger("save");
    // No means no save at all: nothing is written with characters replaced, and the document stays
    // changed.
    QCOMPARE(readBytes(path), QByteArray("caff\xE8"));
    QVERIFY(workspace()->document(2).isChanged());
    answers.press(QMessageBox::Yes);
    trigger("save");
    QVERIFY(answers.allUsed());
    // Yes converts the whole document, so the è that was E8 is now C3 A8. The d is spelled \x64
    // because a plain d after \xB3 would be read as one more hex digit.
    QCOMPARE(readBytes(path), QByteArray("caff\xC3\xA8 \xC5\x81\xC3\xB3\x64\xC5\xBA"));
    QVERIFY(!workspace()->document(2).isChanged());
}

void FileCommandsTest::saveAsLeavesTheDocumentsEncoding()
{
    const QString path = fixture(QStringLiteral("latino.htm"), "caff\xE8");
    const QString copy = files->filePath(QStringLiteral("copia.htm"));
    ModalAnswers answers;
    answers.chooseFile(path);
    trigger("open");
    clickTab(2);
    type(2, QStringLiteral(" Łódź"));
    // The name is asked for first, and only then the question about the encoding.
    answers.chooseFile(copy).press(QMessageBox::Yes);   // the copy is written as UTF-8
    trigger("saveas");
    QCOMPARE(readBytes(copy), QByteArray("caff\xC3\xA8 \xC5\x81\xC3\xB3\x64\xC5\xBA"));
    // Saving the document itself asks again: its file is still Windows-1252.
    answers.press(QMessageBox::No);
    trigger("save");
    QVERIFY(answers.allUsed());
    // One question for the copy and one for the document: the Yes given for the copy was not
    // remembered.
    QCOMPARE(answers.messages.size(), 2);
    QCOMPARE(readBytes(path), QByteArray("caff\xE8"));
}

void FileCommandsTest::walkWithNothingChanged()
{
    const QString path = fixture(QStringLiteral("p.htm"), "x");
    ModalAnswers answers;
    answers.chooseFile(path);
    trigger("open");
    trigger("new");   // empty new documents are not changed
    trigger("exit");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    // With nothing to ask, the walk goes straight to the end of the program, and does so once.
    QCOMPARE(endings, 1);
}

void FileCommandsTest::walkAsksAboutTypedNewDocument()
{
    trigger("new");
    clickTab(2);
    type(2, QStringLiteral("<P>"));
    ModalAnswers answers;
    answers.then([](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        QVERIFY(box);
        // The three buttons stand for save, let go and stay; No is clicked, so the walk runs on
        // and ends the program.
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box->button(QMessageBox::No)->click();
    });
    trigger("exit");
    QVERIFY(answers.allUsed());
    // A document without a file is named by its tab's caption.
    QCOMPARE(answers.messages, QStringList{"Il documento Nuovo documento è stato modificato, si desidera salvarlo ?"});
    QCOMPARE(answers.titles, QStringList{"Quillora"});
    QCOMPARE(endings, 1);
}

void FileCommandsTest::walkNoThenCancel()
{
    QStringList paths;
    ModalAnswers answers;
    for (int i = 1; i <= 3; ++i) {
        paths << fixture(QStringLiteral("d%1.htm").arg(i), "orig");
        answers.chooseFile(paths.last());
        trigger("open");
    }
    // Slot 1 is left empty, so the walk has nothing to ask about it and starts at slot 2.
    for (int slot = 2; slot <= 4; ++slot)
        type(slot, QStringLiteral("+"));
    // No lets slot 2 go and the walk moves on; Cancel at slot 3 stops it, so slot 4 is never asked
    // about and there are two messages, not three.
    answers.press(QMessageBox::No).press(QMessageBox::Cancel);
    trigger("exit");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages, (QStringList{u"Il documento " + paths[0] + u" è stato modificato, si desidera salvarlo ?",
                                            u"Il documento " + paths[1] + u" è stato modificato, si desidera salvarlo ?"}));
    QCOMPARE(endings, 0);
    for (int slot = 2; slot <= 4; ++slot) {
        // This includes slot 2: No saves nothing and does not clear the mark either, so the next
        // walk will ask about it again.
        QVERIFY(workspace()->document(slot).isChanged());
        QCOMPARE(readBytes(paths[slot - 2]), QByteArray("orig"));
    }
}

void FileCommandsTest::walkYesSavesAndEnds()
{
    const QString opened = fixture(QStringLiteral("aperto.htm"), "a");
    const QString chosen = files->filePath(QStringLiteral("scelto.htm"));
    ModalAnswers answers;
    answers.chooseFile(opened);
    trigger("open");
    type(1, QStringLiteral("nuovo"));
    type(2, QStringLiteral("b"));
    // In slot order: Yes for slot 1, which has no file and so needs a name, then Yes for slot 2,
    // which is saved to its own path without a dialog.
    answers.press(QMessageBox::Yes).chooseFile(chosen).press(QMessageBox::Yes);
    trigger("exit");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(readBytes(chosen), QByteArray("nuovo"));
    QCOMPARE(readBytes(opened), QByteArray("ab"));
    QCOMPARE(workspace()->caption(1), chosen);
    // Each Yes really saved, so nothing is changed any more by the time the program ends.
    QVERIFY(!workspace()->anyChanged());
    QCOMPARE(endings, 1);
}

void FileCommandsTest::walkSaveDialogCancelledStops_data()
{
    QTest::addColumn<bool>("closeButton");   // the window's close button rather than "Esci"
    QTest::newRow("exit") << false;
    QTest::newRow("close button") << true;
}

void FileCommandsTest::walkSaveDialogCancelledStops()
{
    QFETCH(bool, closeButton);
    const QString earlier = files->filePath(QStringLiteral("prima.htm"));
    ModalAnswers answers;
    type(1, QStringLiteral("uno"));
    answers.chooseFile(earlier);
    trigger("saveas");   // leaves a name in the dialog
    trigger("new");
    type(2, QStringLiteral("due"));
    // With the copy gone, finding it again at the end would mean that the cancelled dialog had
    // still written to the name it was left with.
    QFile::remove(earlier);
    // "Sì", then the save dialog cancelled: the walk stops there, like "Annulla".
    answers.press(QMessageBox::Yes).cancel();
    if (closeButton)
        QVERIFY(!window->close());
    else
        trigger("exit");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    // Only slot 1 was asked about: the walk stopped before it came to slot 2, which keeps its text
    // and its mark.
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY(!QFile::exists(earlier));
    QVERIFY(workspace()->document(1).isChanged());
    QCOMPARE(workspace()->caption(1), QStringLiteral("Nuovo documento"));
    QCOMPARE(workspace()->codice(1)->text(), QStringLiteral("uno"));
    QVERIFY(workspace()->document(2).isChanged());
    QVERIFY(window->isVisible());
    QCOMPARE(endings, 0);
}

void FileCommandsTest::walkAfterSaveAsAsksForAName()
{
    const QString copy = files->filePath(QStringLiteral("copia.htm"));
    const QString final = files->filePath(QStringLiteral("finale.htm"));
    type(1, QStringLiteral("testo"));
    ModalAnswers answers;
    answers.chooseFile(copy);
    trigger("saveas");
    // Save As gave the document no path, so saving it on the way out needs a name, and a different
    // one is given to tell the two files apart.
    answers.press(QMessageBox::Yes).chooseFile(final);
    trigger("exit");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList{"Il documento Nuovo documento è stato modificato, si desidera salvarlo ?"});
    QCOMPARE(readBytes(final), QByteArray("testo"));
    QCOMPARE(endings, 1);
}

void FileCommandsTest::walkStopsWhenASaveFails()
{
    QDir(files->path()).mkdir(QStringLiteral("via"));
    const QString path = fixture(QStringLiteral("via/doc.htm"), "x");
    ModalAnswers answers;
    answers.chooseFile(path);
    trigger("open");
    // Slot 2 is typed into before slot 1, yet the answers below begin with slot 1: the walk
    // follows the slots, not the order of the edits.
    type(2, QStringLiteral("y"));
    type(1, QStringLiteral("z"));
    QVERIFY(QDir(files->filePath(QStringLiteral("via"))).removeRecursively());
    // Slot 1 is let go; the save of slot 2 fails and the walk stops there.
    answers.press(QMessageBox::No).press(QMessageBox::Yes).press(QMessageBox::Ok);
    trigger("exit");
    QVERIFY(answers.allUsed());
    // Two questions and the error. A failed save counts as a stop, so the program does not end
    // with the text unsaved.
    QCOMPARE(answers.messages.size(), 3);
    QVERIFY(answers.messages.last().startsWith(QStringLiteral("Impossibile salvare il file:\n")));
    QCOMPARE(endings, 0);
    QVERIFY(workspace()->document(2).isChanged());
}

void FileCommandsTest::closingTheWindow()
{
    type(1, QStringLiteral("testo"));
    ModalAnswers answers;
    answers.press(QMessageBox::Cancel);
    // Cancel refuses the close and leaves the window usable; closing again starts a new walk,
    // which asks the same question afresh.
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCOMPARE(endings, 0);
    answers.press(QMessageBox::No);
    QVERIFY(window->close());
    QVERIFY(answers.allUsed());
    // Still one after two attempts: the cancelled close did not count.
    QCOMPARE(endings, 1);
}

QTEST_MAIN(FileCommandsTest)
#include "tst_filecommands.moc"
