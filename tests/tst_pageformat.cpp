/*
 * Drives the application window through its commands, menus and dialogs, and judges the outcome by
 * the bytes on disk, the status bar fields and the state of the page. Each test gets a fresh
 * window from init(), in which slot 1 holds an untitled page and a file opened by openAndSelect()
 * lands in slot 2. Dialogs are modal, so a ModalAnswers with its replies queued in order has to
 * exist before the command that raises them. The crash test runs this same executable again as a
 * child process, which is why main() looks at its arguments before the tests start.
 */
#include "childwindow.h"
#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "journalformat.h"
#include "journalkeeper.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

using TestSupport::ModalAnswers;
using TestSupport::readBytes;

// The encoding and the line breaks of a page, chosen by the user through the real window:
// from "Formato" in "Modifica" and from the status bar, written at the next save, kept by the
// recovery journal; and a page read again in another encoding.
class PageFormatTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds these three by name: initTestCase() runs once before the tests, init() and
    // cleanup() around each test and each row of its data.
    void initTestCase();
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the slot of the same name and is not run as a
    // test itself.
    void chosenEncodingIsWrittenAtTheNextSave_data();
    void chosenEncodingIsWrittenAtTheNextSave();
    void encodingChosenBackIsNoChange();
    void statusBarFieldOpensTheMenu();
    void lineBreaksAreConvertedInOneStep_data();
    void lineBreaksAreConvertedInOneStep();
    void unencodableCharacterIsToldAndNothingWritten_data();
    void unencodableCharacterIsToldAndNothingWritten();
    void choiceSurvivesACrash_data();
    void choiceSurvivesACrash();
    void reopenWithAnotherEncoding_data();
    void reopenWithAnotherEncoding();
    void reopenAsksFirstWhenChanged_data();
    void reopenAsksFirstWhenChanged();

private:
    // findChild() goes by object name and its result is used unchecked, so the status bar button
    // has to keep the name "pageEncoding".
    QString encodingShown() const
    {
        return window->findChild<QToolButton *>(QStringLiteral("pageEncoding"))->text();
    }
    QString lineBreaksShown() const
    {
        return window->findChild<QToolButton *>(QStringLiteral("pageLineBreaks"))->text();
    }
    // Takes the same id that the tests hand to trigger(), so one string both gives the command and
    // checks its tick.
    bool checked(const char *id) const { return window->findChild<QAction *>(QLatin1StringView(id))->isChecked(); }
    // Answers "Riapri con codifica…" with the encoding shown as shown.
    static TestSupport::ModalAnswers::Action chooseEncoding(const QString &shown)
    {
        // Captured by value, since the action runs later, when the dialog is up and the caller's
        // string may be gone.
        return [shown](QWidget *w) {
            auto *dialog = qobject_cast<QInputDialog *>(w);
            // A failed check leaves only this lambda, not the test; the class name printed tells
            // which other dialog came up.
            QVERIFY2(dialog, w->metaObject()->className());
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Riapri con codifica"));
            // Checked before the text is set, so that a missing encoding is reported as such and
            // not as a wrong result further on.
            QVERIFY(dialog->comboBoxItems().contains(shown));
            dialog->setTextValue(shown);
            dialog->accept();
        };
    }
    // Owns the temporary folder of the settings; it is removed with this object, so it has to live
    // as long as the tests do.
    std::unique_ptr<QTemporaryDir> config;
};

void PageFormatTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void PageFormatTest::init()
{
    openWindow();
}

void PageFormatTest::cleanup()
{
    closeWindow();
}

void PageFormatTest::chosenEncodingIsWrittenAtTheNextSave_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");
    // The è tells the encodings apart: C3 A8 in UTF-8, the single byte E8 in Windows-1252, the
    // unit 00E8 in UTF-16.
    const QByteArray utf8 = "<P>caff\xC3\xA8</P>\r\n";
    QTest::newRow("UTF-8 with BOM") << utf8 << QByteArray("encutf8bom") << "UTF-8 con BOM" << "\xEF\xBB\xBF" + utf8;
    QTest::newRow("Windows-1252") << utf8 << QByteArray("enc1252") << "Windows-1252" << QByteArray("<P>caff\xE8</P>\r\n");
    // The length is given because the zero bytes would end a plain literal: 2 bytes of mark and 14
    // characters of 2 bytes each make 30.
    QTest::newRow("UTF-16 LE") << utf8 << QByteArray("encutf16le") << "UTF-16 LE"
                               << QByteArray("\xFF\xFE<\0P\0>\0c\0a\0f\0f\0\xE8\0<\0/\0P\0>\0\r\0\n\0", 30);
    // High byte first, so the zero comes before each letter, and the mark is FE FF instead of FF
    // FE.
    QTest::newRow("UTF-16 BE") << utf8 << QByteArray("encutf16be") << "UTF-16 BE"
                               << QByteArray("\xFE\xFF\0<\0P\0>\0c\0a\0f\0f\0\xE8\0<\0/\0P\0>\0\r\0\n", 30);
    // E8 followed by < is not valid UTF-8, so the page has to open in another encoding, or
    // choosing UTF-8 would be no change.
    QTest::newRow("Windows-1252 to UTF-8") << QByteArray("<P>caff\xE8</P>\n") << QByteArray("encutf8") << "UTF-8"
                                           << QByteArray("<P>caff\xC3\xA8</P>\n");
    // The text stays the same character for character; only the three bytes of the mark go, and
    // that alone has to count as a change.
    QTest::newRow("the mark taken away") << "\xEF\xBB\xBF" + utf8 << QByteArray("encutf8") << "UTF-8" << utf8;
}

void PageFormatTest::chosenEncodingIsWrittenAtTheNextSave()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, command);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);
    const QString path = openAndSelect(QStringLiteral("pagina.htm"), file);
    // Kept to show that choosing an encoding leaves the characters alone, both in the page and in
    // the file read back.
    const QString text = workspace()->codice(2)->text();
    QVERIFY(!workspace()->document(2).isChanged());
    trigger(command.constData());
    // Chosen, not yet written: the page differs from its file until it is saved.
    QCOMPARE(encodingShown(), shown);
    QVERIFY(checked(command.constData()));
    QVERIFY(workspace()->document(2).isChanged());
    // Polled, because the mark on the tab may follow the state of the document only after some
    // turns of the event loop.
    QTRY_VERIFY(workspace()->hasChangedMark(2));
    QCOMPARE(readBytes(path), file);
    QCOMPARE(workspace()->codice(2)->text(), text);
    // Another page keeps its own.
    clickTab(1);
    QCOMPARE(encodingShown(), QStringLiteral("UTF-8"));
    QVERIFY(checked("encutf8"));
    clickTab(2);
    QVERIFY(checked(command.constData()));
    // No reply is queued: the save has to pass without a dialog, and one that came up would be
    // listed in messages or unexpected.
    ModalAnswers answers;
    trigger("save");
    QCOMPARE(answers.messages.join(u','), QString());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(readBytes(path), saved);
    QVERIFY(!workspace()->document(2).isChanged());
    QTRY_VERIFY(!workspace()->hasChangedMark(2));
    QCOMPARE(encodingShown(), shown);
    // Read again, the file is what the page showed.
    QVERIFY(window->fileCommands()->openPath(path));
    // The path opened a second time becomes a page of its own in slot 3, so what is recognised
    // from the bytes can be set beside the page that wrote them.
    QCOMPARE(workspace()->codice(3)->text(), text);
    QCOMPARE(workspace()->codice(3)->encoding(), workspace()->codice(2)->encoding());
}

// The changed state compares the encoding chosen with the one the file has. Going to Windows-1252
// and back to UTF-8 therefore leaves nothing to save, though two choices were made.
void PageFormatTest::encodingChosenBackIsNoChange()
{
    openAndSelect(QStringLiteral("pagina.htm"), "<P>uno</P>\n");
    trigger("enc1252");
    QVERIFY(workspace()->document(2).isChanged());
    trigger("encutf8");
    QVERIFY(!workspace()->document(2).isChanged());
    QTRY_VERIFY(!workspace()->hasChangedMark(2));
    // A page without a file takes the encoding for its first save, and has nothing to save.
    clickTab(1);
    trigger("encutf16le");
    QCOMPARE(encodingShown(), QStringLiteral("UTF-16 LE"));
    // With no file to differ from, the choice alone does not make an empty page changed.
    QVERIFY(!workspace()->document(1).isChanged());
}

void PageFormatTest::statusBarFieldOpensTheMenu()
{
    const QString path = openAndSelect(QStringLiteral("pagina.htm"), "<P>uno</P>\n<P>due</P>\n");
    // A click on a field opens its menu; the item chosen there is the menu's.
    const auto clickItem = [](QToolButton *field, const QString &caption) {
        QString offered;
        // Queued before the click, because the click does not return while the menu is open; the
        // lambda runs inside the menu's own event loop. It writes to offered by reference, which
        // holds only because it has run by the time clickItem returns.
        QTimer::singleShot(0, field, [&offered, caption] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *item : menu->actions()) {
                // An item without text, such as a separator, adds just the bar, hence the double
                // bar in the list expected below.
                offered += item->text() + u'|';
                if (item->text() == caption)
                    item->trigger();
            }
            // Triggering an item from code does not close the menu, and the click above would go
            // on waiting for it.
            menu->close();
        });
        QTest::mouseClick(field, Qt::LeftButton);
        return offered;
    };
    auto *encoding = window->findChild<QToolButton *>(QStringLiteral("pageEncoding"));
    auto *lineBreaks = window->findChild<QToolButton *>(QStringLiteral("pageLineBreaks"));
    const QString encodings = clickItem(encoding, QStringLiteral("Windows-1252 (Europa occidentale)"));
    QCOMPARE(encodings, QStringLiteral("UTF-8|UTF-8 con BOM|Windows-1252 (Europa occidentale)|UTF-16 LE|UTF-16 BE||"
                                       "Riapri con codifica…|"));
    QCOMPARE(encodingShown(), QStringLiteral("Windows-1252"));
    QCOMPARE(clickItem(lineBreaks, QStringLiteral("Fine riga CR LF (Windows)")),
             QStringLiteral("Fine riga LF (Linux, macOS)|Fine riga CR LF (Windows)|"));
    QCOMPARE(lineBreaksShown(), QStringLiteral("CR LF"));
    QVERIFY(checked("eolcrlf"));
    trigger("save");
    // The page is plain ASCII, the same bytes in UTF-8 and in Windows-1252, so only the line
    // breaks can differ from the file opened.
    QCOMPARE(readBytes(path), QByteArray("<P>uno</P>\r\n<P>due</P>\r\n"));
}

void PageFormatTest::lineBreaksAreConvertedInOneStep_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");   // after Enter typed at the end
    // The file already ends in a break, so the Enter typed at the end makes a second one.
    QTest::newRow("CR LF to LF") << QByteArray("<P>uno</P>\r\n<P>due</P>\r\n") << QByteArray("eollf") << "LF"
                                 << QByteArray("<P>uno</P>\n<P>due</P>\n\n");
    // Here the last line has no break of its own: the single CR LF at the end comes from the Enter
    // alone.
    QTest::newRow("LF to CR LF") << QByteArray("<P>uno</P>\n<P>due</P>") << QByteArray("eolcrlf") << "CR LF"
                                 << QByteArray("<P>uno</P>\r\n<P>due</P>\r\n");
    // CR LF, LF and a lone CR each count as one break. The CR LF must become one LF, not two, so
    // four breaks stay four and Enter adds the fifth.
    QTest::newRow("mixed, all made one") << QByteArray("a\r\nb\nc\rd\r\n") << QByteArray("eollf") << "LF"
                                         << QByteArray("a\nb\nc\nd\n\n");
    // The first break is CR LF already, yet choosing CR LF still has to convert the others and
    // mark the page changed. The CR LF that was there is not doubled.
    QTest::newRow("mixed, the style they started with") << QByteArray("a\r\nb\nc\r") << QByteArray("eolcrlf") << "CR LF"
                                                         << QByteArray("a\r\nb\r\nc\r\n\r\n");
    // A line long enough to be shown cut keeps its cuts out of the text.
    QByteArray cells;
    // Each cell is 14 bytes, so the loop stops at 7143 cells, a single line of 100002 bytes.
    while (cells.size() < 100000)
        cells += "<TD>cella</TD>";
    QTest::newRow("across a line shown cut") << "<TR>\r\n" + cells + "\r\n</TR>\r\n" << QByteArray("eollf") << "LF"
                                             << "<TR>\n" + cells + "\n</TR>\n\n";
}

void PageFormatTest::lineBreaksAreConvertedInOneStep()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, command);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);
    const QString path = openAndSelect(QStringLiteral("pagina.htm"), file);
    DocumentEditor *editor = workspace()->codice(2);
    // Position 1 lies before the first break in each of the rows, so a conversion that adds or
    // drops characters has no cause to move it.
    editor->setSelStart(1);
    const QByteArray before = editor->utf8().toByteArray();
    trigger(command.constData());
    QCOMPARE(lineBreaksShown(), shown);
    QVERIFY(checked(command.constData()));
    QVERIFY(workspace()->document(2).isChanged());
    QCOMPARE(readBytes(path), file);
    QCOMPARE(editor->selStart(), 1);   // the caret stays where it was
    // One step to undo, and one to redo.
    QVERIFY(editor->canUndo());
    editor->undo();
    QCOMPARE(editor->utf8().toByteArray(), before);
    // Undoing the conversion also takes back the changed state, as the text is again that of the
    // file.
    QVERIFY(!workspace()->document(2).isChanged());
    // Put back, so that the Enter below is typed into the converted page.
    editor->redo();
    // A new line takes the style chosen.
    editor->giveFocus();
    // The keys go to the widget that takes the focus for the editor. Ctrl+End first, because the
    // caret is still at position 1.
    QTest::keyClick(editor->focusProxy(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(editor->focusProxy(), Qt::Key_Return);
    trigger("save");
    QCOMPARE(readBytes(path), saved);
    QVERIFY(!workspace()->document(2).isChanged());
}

void PageFormatTest::unencodableCharacterIsToldAndNothingWritten_data()
{
    QTest::addColumn<bool>("hasFile");
    QTest::newRow("a page with its file") << true;
    QTest::newRow("a new page") << false;
}

void PageFormatTest::unencodableCharacterIsToldAndNothingWritten()
{
    QFETCH(bool, hasFile);
    // The ł is U+0142, C5 82 in UTF-8, and has no place in Windows-1252. It stands on the third
    // line, the number the message has to give.
    const QByteArray file = "<P>uno</P>\n<P>due</P>\n<P>Ko\xC5\x82obrzeg</P>\n";
    const QString target = files->filePath(QStringLiteral("pagina.htm"));
    if (hasFile) {
        openAndSelect(QStringLiteral("pagina.htm"), file);
    } else {
        workspace()->codice(1)->setText(QString::fromUtf8(file));
    }
    // The file opens in slot 2 beside the untitled page; without one, the untitled page in slot 1
    // is used.
    const int slot = hasFile ? 2 : 1;
    trigger("enc1252");
    ModalAnswers answers;
    if (!hasFile)
        answers.chooseFile(target);
    // Comes after the choice of a file, if there is one: a new page is asked for its name first
    // and only then told that it cannot be written.
    answers.press(QMessageBox::Ok);
    trigger("save");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages,
             QStringList{QStringLiteral("Il documento non si può salvare in Windows-1252: il carattere «ł» (U+0142) della "
                                        "riga 3 non esiste in questa codifica.\n\nNon è stato scritto nulla. Scegliere "
                                        "un'altra codifica in Modifica > Formato, oppure togliere il carattere.")});
    // Nothing was written, nor left behind; the page keeps its text, its choice and its mark.
    QCOMPARE(QDir(files->path()).entryList(QDir::Files | QDir::Hidden), hasFile ? QStringList{"pagina.htm"} : QStringList{});
    // A failed save must not cut short or empty the file that was there.
    if (hasFile)
        QCOMPARE(readBytes(target), file);
    QVERIFY(workspace()->document(slot).isChanged());
    // The failed save must not give the new page the name chosen for it, which is why the name is
    // asked for again below.
    QCOMPARE(workspace()->caption(slot), hasFile ? target : QStringLiteral("Nuovo documento"));
    QCOMPARE(encodingShown(), QStringLiteral("Windows-1252"));
    // Another encoding, and the save goes through.
    trigger("encutf8");
    ModalAnswers again;
    if (!hasFile)
        again.chooseFile(target);
    trigger("save");
    QCOMPARE(again.unexpected, QStringList());
    QCOMPARE(readBytes(target), file);
}

void PageFormatTest::choiceSurvivesACrash_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("saved");   // the recovered page, saved
    QTest::newRow("the encoding chosen, nothing typed") << QByteArray() << QByteArray("<P>caff\xE8</P>\n");
    // The text is typed at the very start of the page, where the caret stands after opening, so it
    // comes before the <P>.
    QTest::newRow("typed after it") << QByteArray("<B>") << QByteArray("<B><P>caff\xE8</P>\n");
}

void PageFormatTest::choiceSurvivesACrash()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, saved);
    // Only writes the file; it is the child that opens it, and this window gets the page by
    // recovery alone.
    const QString path = fixture(QStringLiteral("pagina.htm"), "<P>caff\xC3\xA8</P>\n");
    {
        // The page in a program of its own, killed once its journal is written.
        ChildWindow child;
        QVERIFY(child.start({path}));
        QVERIFY(child.command("trigger enc1252"));
        // Sent as hexadecimal digits, so the command stays one plain line whatever is typed: <B>
        // goes as 3c423e.
        if (!typed.isEmpty())
            QVERIFY(child.command("type " + typed.toHex()));
        QVERIFY(child.command("written"));
        // SIGKILL cannot be caught, so the child gets no chance to save, ask or tidy up its
        // journal, just as in a crash.
        QCOMPARE(::kill(pid_t(child.process.processId()), SIGKILL), 0);
        // Recovery is offered only once the process has ended, so that its journal no longer
        // belongs to a running program.
        QVERIFY(child.process.waitForFinished());
    }
    ModalAnswers answers;
    answers.then([](QWidget *w) {
        auto *recover = w->findChild<QPushButton *>(QStringLiteral("recover(1)"));
        QVERIFY(recover);
        // One page was open with changes, so there must be one to recover and no second.
        QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("recover(2)")));
        recover->click();
    });
    window->offerRecovery();
    QVERIFY(answers.allUsed());
    QCOMPARE(workspace()->docCount(), 2);
    QCOMPARE(workspace()->caption(2), path);
    // This can only come from the journal, as the file on disk is still in UTF-8.
    QCOMPARE(workspace()->codice(2)->encoding(), TextCodec::Encoding::Windows1252);
    clickTab(2);
    QCOMPARE(encodingShown(), QStringLiteral("Windows-1252"));
    // The recovered page differs from its file even in the row where nothing was typed: the
    // encoding chosen is a change in itself.
    QVERIFY(workspace()->document(2).isChanged());
    ModalAnswers saving;
    trigger("save");
    QCOMPARE(saving.unexpected, QStringList());
    QCOMPARE(readBytes(path), saved);
}

void PageFormatTest::reopenWithAnotherEncoding_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("text");      // empty: the file cannot be read so
    QTest::addColumn<QString>("message");
    // Read one byte at a time, C3 A8 becomes two characters, Ã and ¨, written here in UTF-8 as C3
    // 83 and C2 A8.
    QTest::newRow("UTF-8 read as Windows-1252") << QByteArray("<P>caff\xC3\xA8</P>") << "Windows-1252 (Europa occidentale)"
                                                << QString::fromUtf8("<P>caff\xC3\x83\xC2\xA8</P>") << QString();
    // E8 opens a sequence of three bytes in UTF-8, and the < after it cannot continue one.
    QTest::newRow("Windows-1252 read as UTF-8") << QByteArray("<P>caff\xE8</P>") << "UTF-8" << QString()
                                                << "Il file non si può leggere come UTF-8: non è scritto in questa codifica.";
    // The file is 13 bytes long and UTF-16 takes them in pairs, so one is left over.
    QTest::newRow("UTF-16 of an odd length") << QByteArray("<P>caff\xE8</P>\n") << "UTF-16 LE" << QString()
                                             << "Il file non si può leggere come UTF-16 LE: non è scritto in questa codifica.";
}

void PageFormatTest::reopenWithAnotherEncoding()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, chosen);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const QString path = openAndSelect(QStringLiteral("pagina.htm"), file);
    // Kept for the rows that fail, where the page must stay as it was in both text and encoding.
    const QString before = workspace()->codice(2)->text();
    const TextCodec::Encoding encodingBefore = workspace()->codice(2)->encoding();
    ModalAnswers answers;
    answers.then(chooseEncoding(chosen));
    // A message follows the choice of encoding only when the file cannot be read so; a reply left
    // unused would fail allUsed().
    if (!message.isEmpty())
        answers.press(QMessageBox::Ok);
    trigger("reopenencoding");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QVERIFY(!workspace()->document(2).isChanged());
    if (message.isEmpty()) {
        QCOMPARE(answers.messages, QStringList());
        QCOMPARE(workspace()->codice(2)->text(), text);
        // The dialog adds a description that the status bar leaves out: "Windows-1252 (Europa
        // occidentale)" is cut at the first space to "Windows-1252".
        QCOMPARE(encodingShown(), chosen.section(u' ', 0, 0));
        // Saved unchanged, the file keeps its bytes.
        trigger("save");
        QCOMPARE(readBytes(path), file);
    } else {
        QCOMPARE(answers.messages, QStringList{u"Impossibile riaprire il file:\n" + path + u"\n\n" + message});
        QCOMPARE(workspace()->codice(2)->text(), before);
        QCOMPARE(workspace()->codice(2)->encoding(), encodingBefore);
    }
    // The file is read again into the same page, not opened as another.
    QCOMPARE(workspace()->docCount(), 2);
}

void PageFormatTest::reopenAsksFirstWhenChanged_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("yes") << QMessageBox::Yes;
    QTest::newRow("no") << QMessageBox::No;
}

void PageFormatTest::reopenAsksFirstWhenChanged()
{
    QFETCH(QMessageBox::StandardButton, answer);
    const QString path = openAndSelect(QStringLiteral("pagina.htm"), "<P>caff\xC3\xA8</P>");
    // Nothing is selected, so this inserts <B> at the caret and gives the page a change to lose.
    workspace()->codice(2)->setSelText(QStringLiteral("<B>"));
    ModalAnswers answers;
    // The encoding is chosen first and the question comes after it, since its text names the
    // encoding.
    answers.then(chooseEncoding(QStringLiteral("Windows-1252 (Europa occidentale)"))).press(answer);
    trigger("reopenencoding");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages,
             QStringList{u"Il documento " + path + u" ha modifiche non salvate, che andranno perse.\n"
                         u"Rileggerlo dal file con la codifica Windows-1252?"});
    // After Yes the text comes from the file alone: the <B> is gone and the è is read as two
    // characters.
    if (answer == QMessageBox::Yes) {
        QCOMPARE(workspace()->codice(2)->text(), QString::fromUtf8("<P>caff\xC3\x83\xC2\xA8</P>"));
        QVERIFY(!workspace()->document(2).isChanged());
    } else {
        QCOMPARE(workspace()->codice(2)->text(), QString::fromUtf8("<B><P>caff\xC3\xA8</P>"));
        QCOMPARE(workspace()->codice(2)->encoding(), TextCodec::Encoding::Utf8);
    }
    // A page with no file has nothing to read again.
    clickTab(1);
    ModalAnswers untitled;
    // Only a message box is expected: the page is turned away before any encoding is asked for.
    untitled.press(QMessageBox::Ok);
    trigger("reopenencoding");
    QVERIFY(untitled.allUsed());
    QCOMPARE(untitled.messages, QStringList{"Il documento non ha ancora un file da rileggere: prima va salvato."});
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Has to come before qExec(), which would refuse the child's arguments as unknown tests.
    // value(1) also copes with no argument being given.
    if (app.arguments().value(1) == ChildWindow::mode)
        return ChildWindow::run(app.arguments().mid(2));
    // What follows the program name and the mode went to the child; here the arguments go on to Qt
    // Test, so a single test can be named on the command line.
    PageFormatTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_pageformat.moc"
