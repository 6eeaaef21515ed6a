// The JavaScript, VBScript and comment editors through their real dialogs: their blocks,
// their "Salva" and insertion. One program for the three, since they share their editing box.

#include "commenteditordialog.h"
#include "documenteditor.h"
#include "scripteditordialog.h"
#include "unitsupport.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <memory>

namespace {

// Drives three editor dialogs as a user would, with keys and mouse clicks, and checks what ends up
// in the document or on the disk. A Kind chooses the dialog, so the table-driven tests run one
// body over several dialogs and find the widgets by object name. The dialogs reach the document
// through a lookup that returns the test's current DocumentEditor, which init() makes anew for
// each row. A click or exec() that opens a modal window does not return until that window closes,
// so the ModalAnswers that will deal with it are queued beforehand and checked for leftovers
// afterwards.
enum class Kind { JavaScript, VBScript, Comment };

std::unique_ptr<QDialog> makeDialog(Kind kind, SnippetTargetLookup lookup, QWidget *parent = nullptr)
{
    switch (kind) {
    case Kind::JavaScript:
        return std::make_unique<JavaScriptEditorDialog>(std::move(lookup), parent);
    case Kind::VBScript:
        return std::make_unique<VBScriptEditorDialog>(std::move(lookup), parent);
    case Kind::Comment:
        break;
    }
    return std::make_unique<CommentEditorDialog>(std::move(lookup), parent);
}

// The script dialogs name their box RichTextBox1 and the comment dialog Text1, so one lookup
// serves all three. The result is null when neither name exists.
QPlainTextEdit *editingBox(QDialog *dialog)
{
    auto *box = dialog->findChild<QPlainTextEdit *>(QStringLiteral("RichTextBox1"));
    return box ? box : dialog->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
}

QPushButton *button(QDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QString::fromLatin1(name));
}

// The mouse click is handled before mouseClick() returns, so when the button opens a modal window
// this call lasts until that window is closed. A missing button fails the test, but QVERIFY2
// returns just from this helper and the caller goes on.
void click(QDialog *dialog, const char *name)
{
    QPushButton *target = button(dialog, name);
    QVERIFY2(target, name);
    QTest::mouseClick(target, Qt::LeftButton);
}

// Types as a user would: "\n" is Return, "\r" is Shift+Return (a line break inside the
// paragraph), every other character its own key.
void typeInto(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c == u'\n') {
            QTest::keyClick(widget, Qt::Key_Return);
        } else if (c == u'\r') {
            QTest::keyClick(widget, Qt::Key_Return, Qt::ShiftModifier);
        } else if (c.unicode() < 0x80) {
            QTest::keyClicks(widget, QString(c));
        } else {
            // QTest cannot type characters outside ASCII; a key event carrying the text can.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            // sendEvent() delivers at once, so the events can live on the stack and the characters
            // keep their order.
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }
}

// Hidden entries are listed too, so a temporary file left by a save shows up whatever its name.
// Sorting by name lets a test compare the list directly.
QStringList folderEntries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

const QString jsTag = QStringLiteral("<SCRIPT LANGUAGE=JAVASCRIPT>");
const QString vbTag = QStringLiteral("<SCRIPT LANGUAGE=VBSCRIPT>");

} // namespace

// Lets the test tables hold a Kind in a column. The macro has to stand at global scope, so it
// comes after the unnamed namespace is closed and before the first addColumn<Kind>.
Q_DECLARE_METATYPE(Kind)

class ScriptEditorsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Qt Test calls init() and cleanup() around every row of a table, not just around each test
    // function, so no row sees text left by another.
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void okInserts_data();
    void okInserts();
    void keptAcrossUses_data();
    void keptAcrossUses();
    void saveDialog_data();
    void saveDialog();
    void saveWritesScriptAlone_data();
    void saveWritesScriptAlone();
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();
    void cancelledSaveWritesNothing();
    void unwritableTarget_data();
    void unwritableTarget();
    void fullDiskKeepsTheOldFile();

private:
    // Leaves ownership with the caller even when a parent is given; layout() shows the order of
    // destruction this asks for.
    std::unique_ptr<QDialog> shownDialog(Kind kind, QWidget *parent = nullptr);

    std::unique_ptr<QTemporaryDir> configuration;
    // The document the dialogs insert into. Their lookups read this pointer when they are called,
    // not when the dialog is made, so after cleanup() a lookup would return null.
    std::unique_ptr<DocumentEditor> editor;
};

void ScriptEditorsTest::initTestCase()
{
    configuration = TestSupport::isolateFolders();
}

void ScriptEditorsTest::init()
{
    editor = std::make_unique<DocumentEditor>();
}

void ScriptEditorsTest::cleanup()
{
    editor.reset();
}

std::unique_ptr<QDialog> ScriptEditorsTest::shownDialog(Kind kind, QWidget *parent)
{
    auto dialog = makeDialog(kind, [this] { return editor.get(); }, parent);
    dialog->show();
    // Sizes and positions are settled once the window has been shown, and layout() measures them.
    // The helper must return a dialog, so a timeout gives a warning instead of ending the test.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("dialog not exposed");
    return dialog;
}

void ScriptEditorsTest::layout_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QStringList>("buttonNames");
    QTest::addColumn<QStringList>("buttonCaptions");

    const QStringList scriptNames{"Command1", "Command4", "Command2", "Command3"};
    const QStringList scriptCaptions{"Reset", "Salva", "OK", "Annulla"};
    QTest::newRow("javascript") << Kind::JavaScript << "Form7" << "Editor di Java Script"
                                << "RichTextBox1" << scriptNames << scriptCaptions;
    QTest::newRow("vbscript") << Kind::VBScript << "Form8" << "Editor di VBscript"
                              << "RichTextBox1" << scriptNames << scriptCaptions;
    QTest::newRow("comment") << Kind::Comment << "Form6" << "Editor di commenti" << "Text1"
                             << QStringList{"Command1", "Command2", "Command3"}
                             << QStringList{"Reset", "OK", "Annulla"};
}

void ScriptEditorsTest::layout()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, boxName);
    QFETCH(QStringList, buttonNames);
    QFETCH(QStringList, buttonCaptions);

    // A main window in a corner: the dialog still comes up in the middle of the screen.
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 200, 100);
    mainWindow.show();
    // Declared after mainWindow so that it is destroyed first and takes itself out of the parent's
    // children. The other way round the window would delete the dialog and the unique_ptr would
    // delete it again.
    const auto dialog = shownDialog(kind, &mainWindow);
    QCOMPARE(dialog->objectName(), name);
    QCOMPARE(dialog->windowTitle(), caption);
    QVERIFY(!(dialog->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    // Deleting itself on closing would clash with the unique_ptr, and keptAcrossUses() opens the
    // same dialog again after it has closed.
    QVERIFY(!dialog->testAttribute(Qt::WA_DeleteOnClose));
    // Both centres are whole pixels, so halving an odd size can shift them slightly; the sum of
    // the x and y distances may reach 2.
    const QPoint offCentre = dialog->frameGeometry().center()
                           - dialog->screen()->availableGeometry().center();
    QVERIFY(offCentre.manhattanLength() <= 2);

    auto *box = dialog->findChild<QPlainTextEdit *>(boxName);
    QVERIFY(box);
    QVERIFY(box->toPlainText().isEmpty());
    QCOMPARE(dialog->focusWidget(), box);   // ready for typing
    // The box takes the dialog's width, above the buttons.
    QVERIFY(box->width() > dialog->width() * 9 / 10);
    if (kind == Kind::Comment) {
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(!button(dialog.get(), "Command4"));
    }

    // Starts at -1 so that a first button at x = 0 passes too. Comparing with the previous right
    // edge also rules out overlapping buttons.
    int lastRight = -1;
    for (qsizetype i = 0; i < buttonNames.size(); ++i) {
        QPushButton *b = button(dialog.get(), qPrintable(buttonNames.at(i)));
        QVERIFY2(b, qPrintable(buttonNames.at(i)));
        QCOMPARE(b->text(), buttonCaptions.at(i));
        QVERIFY(b->isVisible());
        QVERIFY(b->x() > lastRight);                                   // left to right
        QVERIFY(b->y() > box->geometry().bottom());                     // below the box
        QVERIFY(b->width() >= b->sizeHint().width());                   // caption not cut off
        QVERIFY(dialog->rect().contains(b->geometry()));
        lastRight = b->geometry().right();
    }
}

void ScriptEditorsTest::okInserts_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("expected");

    // A script block is the tag, a line break, the text, a line break and the closing tag; with no
    // text the two breaks meet, as here.
    QTest::newRow("javascript untouched") << Kind::JavaScript << "" << "" << 0 << 0
                                          << "<SCRIPT LANGUAGE=JAVASCRIPT>\r\n\r\n</SCRIPT>";
    QTest::newRow("vbscript untouched") << Kind::VBScript << "" << "" << 0 << 0
                                        << "<SCRIPT LANGUAGE=VBSCRIPT>\r\n\r\n</SCRIPT>";
    QTest::newRow("comment untouched") << Kind::Comment << "" << "" << 0 << 0 << "<!---->";
    QTest::newRow("javascript line") << Kind::JavaScript << "alert('ciao');" << "" << 0 << 0
                                     << "<SCRIPT LANGUAGE=JAVASCRIPT>\r\nalert('ciao');\r\n</SCRIPT>";
    QTest::newRow("javascript lines")
        << Kind::JavaScript << "function saluta() {\n\talert(\"ciao\");\n}" << "" << 0 << 0
        << "<SCRIPT LANGUAGE=JAVASCRIPT>\r\nfunction saluta() {\r\n\talert(\"ciao\");\r\n}\r\n</SCRIPT>";
    QTest::newRow("vbscript lines")
        << Kind::VBScript << "Sub Saluta()\n  MsgBox \"Ciao\"\nEnd Sub" << "" << 0 << 0
        << "<SCRIPT LANGUAGE=VBSCRIPT>\r\nSub Saluta()\r\n  MsgBox \"Ciao\"\r\nEnd Sub\r\n</SCRIPT>";
    // Two Returns give two breaks, and with the two of the frame that makes the four expected.
    QTest::newRow("empty lines kept") << Kind::JavaScript << "\n\n" << "" << 0 << 0
                                      << "<SCRIPT LANGUAGE=JAVASCRIPT>\r\n\r\n\r\n\r\n</SCRIPT>";
    // Shift+Return puts a line separator in the box rather than a new paragraph; in the document
    // it must become the same \r\n as Return.
    QTest::newRow("shift return") << Kind::VBScript << "a\rb" << "" << 0 << 0
                                  << "<SCRIPT LANGUAGE=VBSCRIPT>\r\na\r\nb\r\n</SCRIPT>";
    QTest::newRow("closing tag inside")
        << Kind::JavaScript << "document.write(\"</SCRIPT>\");" << "" << 0 << 0
        << "<SCRIPT LANGUAGE=JAVASCRIPT>\r\ndocument.write(\"</SCRIPT>\");\r\n</SCRIPT>";
    QTest::newRow("comment spaces kept") << Kind::Comment << " Autore: Rossi " << "" << 0 << 0
                                         << "<!-- Autore: Rossi -->";
    QTest::newRow("comment end inside") << Kind::Comment << "a --> b" << "" << 0 << 0
                                        << "<!--a --> b-->";
    QTest::newRow("comment lines") << Kind::Comment << "uno\ndue" << "" << 0 << 0
                                   << "<!--uno\r\ndue-->";
    // QPlainTextEdit::toPlainText() turns a no-break space into a plain one, so this row fails if
    // the dialog takes its text that way alone.
    QTest::newRow("accents and no-break space")
        << Kind::Comment << QStringLiteral("perché\u00A0così €") << "" << 0 << 0
        << QStringLiteral("<!--perché\u00A0così €-->");
    // Position 3 with length 7 selects "vecchio", so the tags around it stay.
    QTest::newRow("replaces the selection") << Kind::Comment << "nuovo" << "<P>vecchio</P>" << 3 << 7
                                            << "<P><!--nuovo--></P>";
    QTest::newRow("at the caret") << Kind::JavaScript << "x()" << "<BODY></BODY>" << 6 << 0
                                  << "<BODY><SCRIPT LANGUAGE=JAVASCRIPT>\r\nx()\r\n</SCRIPT></BODY>";
    QTest::newRow("script over a selection")
        << Kind::VBScript << "y" << "uno due tre" << 4 << 3
        << "uno <SCRIPT LANGUAGE=VBSCRIPT>\r\ny\r\n</SCRIPT> tre";
}

void ScriptEditorsTest::okInserts()
{
    QFETCH(Kind, kind);
    QFETCH(QString, typed);
    QFETCH(QString, before);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, expected);

    editor->setText(before);
    editor->setSelStart(selStart);
    editor->setSelLength(selLength);
    const auto dialog = shownDialog(kind);
    typeInto(editingBox(dialog.get()), typed);
    click(dialog.get(), "Command2");

    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(editor->text(), expected);
    // The caret stands after the block, and no keystrokes follow to move it.
    const int caret = int(expected.size() - (before.size() - selStart - selLength));
    // Lets any events still queued run first, so that one of them moving the caret would be
    // noticed.
    QCoreApplication::processEvents();
    // For "replaces the selection", 14 - 3 - 7 = 4 characters follow the selection and the
    // expected text has 19, so the caret must be at 15, right after the comment's end mark.
    QCOMPARE(editor->selStart(), caret);
    QCOMPARE(editor->selLength(), 0);
}

void ScriptEditorsTest::keptAcrossUses_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("emptyBlock");

    QTest::newRow("javascript") << Kind::JavaScript << jsTag + "\r\nx = 1\r\n</SCRIPT>"
                                << jsTag + "\r\n\r\n</SCRIPT>";
    QTest::newRow("vbscript") << Kind::VBScript << vbTag + "\r\nx = 1\r\n</SCRIPT>"
                              << vbTag + "\r\n\r\n</SCRIPT>";
    QTest::newRow("comment") << Kind::Comment << "<!--x = 1-->" << "<!---->";
}

// Opened with exec(), as the main window does; each opening is answered from inside.
void ScriptEditorsTest::keptAcrossUses()
{
    QFETCH(Kind, kind);
    QFETCH(QString, block);
    QFETCH(QString, emptyBlock);

    const auto dialog = makeDialog(kind, [this] { return editor.get(); });
    QPlainTextEdit *box = editingBox(dialog.get());
    QStringList textOnOpening;
    TestSupport::ModalAnswers answers;
    // Queues what to do at one opening. The action is captured by value because the argument is
    // gone by the time exec() runs the answer; the box's text is noted before the action changes
    // it.
    const auto opening = [&](std::function<void(QDialog *)> then) {
        answers.then([&, then](QWidget *) {
            textOnOpening << box->toPlainText();
            then(dialog.get());
        });
    };

    opening([box](QDialog *d) { typeInto(box, QStringLiteral("x = 1")); click(d, "Command2"); });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QCOMPARE(editor->text(), block);

    // Reopened: the text is still there, and "OK" inserts it a second time.
    opening([](QDialog *d) { click(d, "Command2"); });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    // The caret was left after the first block, so the second lands directly behind it.
    QCOMPARE(editor->text(), block + block);

    // "Annulla" inserts nothing and keeps the text too.
    opening([](QDialog *d) { click(d, "Command3"); });
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    QCOMPARE(editor->text(), block + block);

    // "Reset" empties the box; the dialog stays open.
    QString afterReset;
    bool openAfterReset = false;
    opening([&](QDialog *d) {
        click(d, "Command1");
        afterReset = box->toPlainText();
        openAfterReset = d->isVisible();
        click(d, "Command2");
    });
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    QCOMPARE(afterReset, QString());
    QVERIFY(openAfterReset);
    QCOMPARE(editor->text(), block + block + emptyBlock);

    // One entry per opening: empty at first, then the kept text after "OK", after "OK" again and
    // after "Annulla". The last entry was noted before "Reset" was clicked.
    QCOMPARE(textOnOpening, (QStringList{"", "x = 1", "x = 1", "x = 1"}));
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
}

void ScriptEditorsTest::saveDialog_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("filters");

    QTest::newRow("javascript") << Kind::JavaScript
                                << QStringList{"JavaScripts (*.js)", "Tutti i file(*.*)"};
    QTest::newRow("vbscript") << Kind::VBScript << QStringList();
}

void ScriptEditorsTest::saveDialog()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, filters);

    const auto dialog = shownDialog(kind);
    QString name;
    bool ownDialog = false;
    bool saving = false;
    bool typeRowShown = false;
    QStringList offered;
    QString selected;
    TestSupport::ModalAnswers answers;
    // Runs inside the click() below while the file dialog is open. It just notes what it sees,
    // because the row's visibility has to be read now and a QVERIFY in here would leave the
    // lambda, not the test.
    answers.then([&](QWidget *w) {
        auto *fileDialog = qobject_cast<QFileDialog *>(w);
        if (fileDialog) {
            name = fileDialog->objectName();
            ownDialog = fileDialog->testOption(QFileDialog::DontUseNativeDialog);
            saving = fileDialog->acceptMode() == QFileDialog::AcceptSave;
            // Finding this child by name relies on Qt's own dialog; a native one does not show its
            // controls as Qt widgets.
            auto *types = fileDialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            typeRowShown = types && types->isVisible();
            if (typeRowShown) {
                for (int i = 0; i < types->count(); ++i)
                    offered << types->itemText(i);
                selected = types->currentText();
            }
        }
        // Closes the window even when it is not a file dialog; otherwise click() would not return.
        static_cast<QDialog *>(w)->reject();
    });
    click(dialog.get(), "Command4");

    QVERIFY(answers.allUsed());
    QCOMPARE(name, QStringLiteral("CommonDialog1"));
    QVERIFY(ownDialog);
    QVERIFY(saving);
    QCOMPARE(typeRowShown, !filters.isEmpty());
    QCOMPARE(offered, filters);
    // value(0) gives an empty string for an empty list, which is what selected still holds when no
    // row was shown.
    QCOMPARE(selected, filters.value(0));
    QVERIFY(dialog->isVisible());
}

void ScriptEditorsTest::saveWritesScriptAlone_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");

    // Just the text is written: no tags, UTF-8 without a byte order mark, line ends as \r\n.
    QTest::newRow("javascript") << Kind::JavaScript << "script.js"
                                << QStringLiteral("function f() {\n\treturn \"perché\";\n}")
                                << QByteArray("function f() {\r\n\treturn \"perch\xC3\xA9\";\r\n}");
    // The name has no extension and must stay so; the final Return gives a final \r\n.
    QTest::newRow("vbscript") << Kind::VBScript << "saluto"
                              << QStringLiteral("MsgBox \"</SCRIPT>\"\n") << QByteArray("MsgBox \"</SCRIPT>\"\r\n");
    QTest::newRow("empty") << Kind::JavaScript << "vuoto.js" << QString() << QByteArray();
}

void ScriptEditorsTest::saveWritesScriptAlone()
{
    QFETCH(Kind, kind);
    QFETCH(QString, fileName);
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);

    QTemporaryDir folder;
    const QString path = folder.filePath(fileName);
    const auto dialog = shownDialog(kind);
    QPlainTextEdit *box = editingBox(dialog.get());
    typeInto(box, typed);
    const QString shown = box->toPlainText();

    TestSupport::ModalAnswers answers;
    answers.chooseFile(path);
    click(dialog.get(), "Command4");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages, QStringList());
    QCOMPARE(TestSupport::readBytes(path), bytes);
    // Lists the folder rather than testing for the file, so an extra name or a changed one fails
    // as well. For the empty row it also shows that a file was made.
    QCOMPARE(folderEntries(folder.path()), QStringList{fileName});   // no temporary left behind

    // The dialog stays open with its text; nothing went into the document.
    QVERIFY(dialog->isVisible());
    QCOMPARE(box->toPlainText(), shown);
    QCOMPARE(editor->text(), QString());

    // The next "Salva" starts from the file chosen last.
    QStringList proposed;
    answers.then([&](QWidget *w) {
        if (auto *fileDialog = qobject_cast<QFileDialog *>(w))
            proposed = fileDialog->selectedFiles();
        static_cast<QDialog *>(w)->reject();
    });
    click(dialog.get(), "Command4");
    QVERIFY(answers.allUsed());
    QCOMPARE(proposed, QStringList{path});
}

void ScriptEditorsTest::saveAsksBeforeReplacing_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QByteArray>("bytes");

    // The new text is shorter than the old one, so old bytes left at the end would show up.
    QTest::newRow("replace") << QMessageBox::Yes << QByteArray("var nuovo;");
    QTest::newRow("keep") << QMessageBox::No << QByteArray("un contenuto precedente più lungo\r\n");
}

void ScriptEditorsTest::saveAsksBeforeReplacing()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QByteArray, bytes);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("esistente.js"));
    TestSupport::writeBytes(path, "un contenuto precedente più lungo\r\n");
    const auto dialog = shownDialog(Kind::JavaScript);
    typeInto(editingBox(dialog.get()), QStringLiteral("var nuovo;"));

    TestSupport::ModalAnswers answers;
    // Two answers in the order the windows appear: the file dialog gets an existing path, then the
    // question about it gets the row's button.
    answers.chooseFile(path).then([answer](QWidget *w) {
        auto *question = qobject_cast<QMessageBox *>(w);
        QVERIFY(question);
        question->button(answer)->click();
        // After "No" the file dialog waits for another name; the user leaves it.
        QTimer::singleShot(0, [] {
            // Nothing happens when no file dialog is in front; one left open would keep click()
            // from returning.
            if (auto *fileDialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                static_cast<QDialog *>(fileDialog)->reject();
        });
    });
    click(dialog.get(), "Command4");

    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY(answers.messages.constFirst().contains(QStringLiteral("esistente.js")));
    QCOMPARE(TestSupport::readBytes(path), bytes);
    QCOMPARE(folderEntries(folder.path()), QStringList{"esistente.js"});
}

void ScriptEditorsTest::cancelledSaveWritesNothing()
{
    QTemporaryDir folder;
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));   // where the save dialog opens
    const auto dialog = shownDialog(Kind::JavaScript);
    QPlainTextEdit *box = editingBox(dialog.get());
    typeInto(box, QStringLiteral("alert(1);"));

    TestSupport::ModalAnswers answers;
    answers.cancel();
    click(dialog.get(), "Command4");
    // Restored before the checks, because a failing one returns at once and would leave the other
    // tests in a folder that is about to be deleted.
    QVERIFY(QDir::setCurrent(previousFolder));

    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages, QStringList());
    QCOMPARE(folderEntries(folder.path()), QStringList());
    QVERIFY(dialog->isVisible());
    QCOMPARE(box->toPlainText(), QStringLiteral("alert(1);"));
    QCOMPARE(editor->text(), QString());
}

void ScriptEditorsTest::unwritableTarget_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("reason");

    // A path through a folder that does not exist, and in the next row one that uses a file as a
    // folder. Both must give the same reason.
    QTest::newRow("missing folder") << "manca/script.js" << "La cartella non esiste.";
    QTest::newRow("folder is a file") << "testo.txt/script.js" << "La cartella non esiste.";
}

void ScriptEditorsTest::unwritableTarget()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    // Made for both rows, so the listing at the end is the same and shows that no folder was
    // created for the path.
    TestSupport::writeBytes(folder.filePath(QStringLiteral("testo.txt")), "resta");
    const QString path = folder.filePath(relativePath);
    const auto dialog = shownDialog(Kind::VBScript);
    QPlainTextEdit *box = editingBox(dialog.get());
    typeInto(box, QStringLiteral("MsgBox 1"));

    // The user types the whole path into the file name box and presses the dialog's button.
    bool accepted = false;
    TestSupport::ModalAnswers answers;
    answers
        .then([&](QWidget *w) {
            auto *nameBox = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            auto *buttons = w->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            QPushButton *save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
            if (nameBox && save) {
                nameBox->setText(path);
                accepted = save->isEnabled();
                save->click();
            }
            // A file dialog that refused the path would stay open and keep click() from returning,
            // so it is closed here.
            if (w->isVisible())
                static_cast<QDialog *>(w)->reject();
        })
        .press(QMessageBox::Ok);
    click(dialog.get(), "Command4");

    QVERIFY(accepted);
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages, QStringList{"Impossibile salvare il file:\n"
                                           + QDir::toNativeSeparators(path) + "\n\n" + reason});
    QCOMPARE(answers.titles, QStringList{"Quillora"});
    QCOMPARE(folderEntries(folder.path()), QStringList{"testo.txt"});
    QCOMPARE(TestSupport::readBytes(folder.filePath(QStringLiteral("testo.txt"))), QByteArray("resta"));
    QVERIFY(dialog->isVisible());
    QCOMPARE(box->toPlainText(), QStringLiteral("MsgBox 1"));
}

void ScriptEditorsTest::fullDiskKeepsTheOldFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vecchio.js"));
    TestSupport::writeBytes(path, "var vecchio = 1;\r\n");
    const auto dialog = shownDialog(Kind::JavaScript);
    QPlainTextEdit *box = editingBox(dialog.get());
    typeInto(box, QStringLiteral("var nuovo = 2;"));

    TestSupport::ModalAnswers answers;
    // Three windows in turn: the file dialog, the question about replacing the file and the report
    // of the failure.
    answers.chooseFile(path).press(QMessageBox::Yes).press(QMessageBox::Ok);
    {
        // The limit is tied to this block, so it is gone again before the checks run. isActive()
        // makes sure that it took hold; otherwise the save could succeed and the test would not
        // reach the failure it is about.
        TestSupport::WriteLimit full(0);
        QVERIFY(full.isActive());
        click(dialog.get(), "Command4");
    }
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(answers.messages.size(), 2);   // replace it?, then why it failed
    // The failure is forced by a limit on file size, so that is the reason expected, not a lack of
    // space.
    QCOMPARE(answers.messages.last(), "Impossibile salvare il file:\n" + QDir::toNativeSeparators(path)
                                          + "\n\nIl file supera la dimensione massima consentita dal sistema.");
    // The old content survives only if it is not truncated before the new text has been written in
    // full.
    QCOMPARE(TestSupport::readBytes(path), QByteArray("var vecchio = 1;\r\n"));
    QCOMPARE(folderEntries(folder.path()), QStringList{"vecchio.js"});
    QCOMPARE(box->toPlainText(), QStringLiteral("var nuovo = 2;"));
}

// Supplies main() with the application object that widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this .cpp.
QTEST_MAIN(ScriptEditorsTest)
#include "tst_scripteditors.moc"
