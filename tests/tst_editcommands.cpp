/*
 * Runs the copy, cut, paste, select all and line break commands of a real main window and checks
 * where they leave their mark: the clipboard, the text and selection of the active editor and, for
 * columns and several selections, the saved file. Commands are triggered by action name, or by a
 * shortcut typed into the widget that has the focus. The clipboard outlives a single test, so a
 * test whose result depends on its content fills it first.
 */
#include "documenteditor.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QTabBar>

// The QScintilla header is written with Qt's lowercase keywords. They are defined just while it is
// read and then removed, so that both words stay ordinary identifiers in the rest of the code.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintillabase.h>
#undef signals
#undef slots

using Sci = QsciScintillaBase;

class EditCommandsTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void copyCutPaste();
    void nothingSelected();
    void pasteWithoutText();
    void selectAll_data();
    void selectAll();
    void shortcuts();
    void columnsAndSeveralSelections_data();
    void columnsAndSeveralSelections();

private:
    // Asked anew at each call, so after a tab click it gives the editor of the page now shown.
    DocumentEditor *editor() const { return window->workspace()->activeEditor(); }
    std::unique_ptr<QTemporaryDir> config;
};

void EditCommandsTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void EditCommandsTest::init()
{
    openWindow();
}

void EditCommandsTest::cleanup()
{
    closeWindow();
}

void EditCommandsTest::copyCutPaste()
{
    // Offsets count characters, not bytes: the accented letter is one, so the word runs from 3 to
    // 8 and the end tag with its CR LF takes the next 6.
    editor()->setText(QStringLiteral("<P>città</P>\r\n<BR>"));
    editor()->setSelStart(3);
    editor()->setSelLength(5);
    trigger("copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("città"));
    QCOMPARE(editor()->text(), QStringLiteral("<P>città</P>\r\n<BR>"));
    editor()->setSelStart(8);
    editor()->setSelLength(6);
    trigger("cut");
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("</P>\r\n"));
    QCOMPARE(editor()->text(), QStringLiteral("<P>città<BR>"));
    // Pasting over a selection replaces it: the 3 characters of the start tag give way to the 6
    // that were cut, and the caret ends after them, at 6.
    editor()->setSelStart(0);
    editor()->setSelLength(3);
    trigger("paste");
    QCOMPARE(editor()->text(), QStringLiteral("</P>\r\ncittà<BR>"));
    QCOMPARE(editor()->selStart(), 6);
}

// With nothing selected, copy and cut empty the clipboard rather than leave the old text there,
// and cut takes nothing from the page.
void EditCommandsTest::nothingSelected()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("vecchio"));
    editor()->setText(QStringLiteral("abc"));
    editor()->setSelStart(1);
    trigger("copy");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    // Filled again because copy has just emptied it; otherwise the check after cut would pass even
    // if cut did nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("vecchio"));
    trigger("cut");
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    QCOMPARE(editor()->text(), QStringLiteral("abc"));
}

void EditCommandsTest::pasteWithoutText()
{
    auto *data = new QMimeData;   // the clipboard takes it
    // A format that is not text, so the clipboard has content but its text is empty.
    data->setData(QStringLiteral("application/x-qt-image"), QByteArray("\x89PNG"));
    QGuiApplication::clipboard()->setMimeData(data);
    editor()->setText(QStringLiteral("uno due"));
    editor()->setSelStart(3);
    editor()->setSelLength(4);
    trigger("paste");
    // Paste puts in the empty text like any other, so the 4 selected characters go and nothing
    // takes their place.
    QCOMPARE(editor()->text(), QStringLiteral("uno"));
}

void EditCommandsTest::selectAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("text") << QStringLiteral("<HTML>\r\n<BODY>è</BODY>\r\n</HTML>");
    // Pages far larger than this open: the whole of it is selected, to its last line.
    const QString line = QStringLiteral("<P>una riga di prova, con è e ò</P>\r\n");
    // The line is 37 characters, so the division gives 540540 repeats, a little under 20 million;
    // the 5000 added bring it to 20184980, and the last line marks the end.
    QTest::newRow("over 20 million characters")
        << line.repeated(20'000'000 / line.size() + 5000) + QStringLiteral("<P>FINE</P>");
}

void EditCommandsTest::selectAll()
{
    QFETCH(QString, text);
    editor()->setText(text);
    // Moves the caret off the start where there is text, so that a selection start of 0 is the
    // command's doing.
    editor()->setSelStart(2);
    trigger("selall");
    QCOMPARE(editor()->selStart(), 0);
    QCOMPARE(editor()->selLength(), text.size());
    QCOMPARE(editor()->selText(), text);
}

void EditCommandsTest::shortcuts()
{
    editor()->setText(QStringLiteral("uno due"));
    editor()->setFocus();
    QTRY_VERIFY(editor()->hasFocus());
    // Keys go to the focus widget, the component inside the editor, so that the window's shortcuts
    // have to win over the component's own keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11, Qt::ControlModifier);   // Seleziona tutto
    QCOMPARE(editor()->selLength(), 7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(editor()->text(), QString());
    // Scintilla by default cuts the line on Ctrl+L; the text coming back shows that the window's
    // paste took the key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::ControlModifier);     // Incolla
    QCOMPARE(editor()->text(), QStringLiteral("uno due"));
}

void EditCommandsTest::columnsAndSeveralSelections_data()
{
    QTest::addColumn<QList<int>>("keys");             // typed into the page first
    QTest::addColumn<QList<int>>("selections");       // then anchor, caret pairs; the last is the main one
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("byKey");                  // its shortcut typed rather than its menu item
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QByteArray>("saved");
    // A key and its modifiers travel as one int in these lists, and fromCombined splits them again
    // before they are typed.
    const int altShift = (Qt::AltModifier | Qt::ShiftModifier).toInt();
    // The third and fourth characters of the three lines, selected as a column.
    const QList<int> column{(Qt::ControlModifier | Qt::Key_Home).toCombined(), Qt::Key_Right, Qt::Key_Right,
                            altShift | Qt::Key_Right, altShift | Qt::Key_Right,
                            altShift | Qt::Key_Down, altShift | Qt::Key_Down};
    const QList<int> deleted = column + QList<int>{Qt::Key_Delete};
    const QByteArray page("1234567890\r\n1234567890\r\n1234567890\r\n");
    const QByteArray narrowed("12567890\r\n12567890\r\n12567890\r\n");
    // The clipboard goes in once, on the first of the three rows, and not at each caret. The same
    // result serves for the column, whose 34 is taken out of each row first.
    const QByteArray pasted("12<B>567890\r\n12567890\r\n12567890\r\n");
    // After a column is deleted, a caret stands on each of its rows and nothing is selected.
    QTest::newRow("carets: Ctrl+X") << deleted << QList<int>{} << "cut" << true << "" << narrowed;
    QTest::newRow("carets: Taglia") << deleted << QList<int>{} << "cut" << false << "" << narrowed;
    QTest::newRow("carets: Copia") << deleted << QList<int>{} << "copy" << false << "" << narrowed;
    QTest::newRow("carets: Incolla") << deleted << QList<int>{} << "paste" << false << "<B>" << pasted;
    // The snippet is inserted without the clipboard, so the marker text put there beforehand must
    // still be there afterwards.
    QTest::newRow("carets: Fine riga") << deleted << QList<int>{} << "br" << false << "vecchio"
                                       << QByteArray("12<BR>567890\r\n12567890\r\n12567890\r\n");
    // Rows of a column are joined with CR LF, with none after the last.
    QTest::newRow("column: Ctrl+X") << column << QList<int>{} << "cut" << true << "34\r\n34\r\n34" << narrowed;
    QTest::newRow("column: Copia") << column << QList<int>{} << "copy" << false << "34\r\n34\r\n34" << page;
    QTest::newRow("column: Incolla") << column << QList<int>{} << "paste" << false << "<B>" << pasted;
    QTest::newRow("column: Fine riga") << column << QList<int>{} << "br" << true << "vecchio"
                                       << QByteArray("12<BR>567890\r\n12567890\r\n12567890\r\n");
    // Two selections: the main one alone is taken, and nothing between them.
    const QList<int> two{15, 13, 26, 29};
    QTest::newRow("two selections: Taglia") << QList<int>{} << two << "cut" << false << "345"
                                             << QByteArray("1234567890\r\n1234567890\r\n1267890\r\n");
    QTest::newRow("two selections: Copia") << QList<int>{} << two << "copy" << false << "345" << page;
    QTest::newRow("two selections: Incolla") << QList<int>{} << two << "paste" << false << "<B>"
                                              << QByteArray("1234567890\r\n1234567890\r\n12<B>67890\r\n");
}

// Copia, Taglia, Incolla and a snippet on what a column selection leaves, on a column itself
// and on several selections, through the window's commands, down to the saved file.
void EditCommandsTest::columnsAndSeveralSelections()
{
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, selections);
    QFETCH(QString, command);
    QFETCH(bool, byKey);
    QFETCH(QString, clipboard);
    QFETCH(QByteArray, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("colonne.htm"));
    TestSupport::writeBytes(path, "1234567890\r\n1234567890\r\n1234567890\r\n");
    {
        // The file is chosen before the command runs, since trigger stays inside the file dialog
        // until that is answered.
        TestSupport::ModalAnswers answers;
        answers.chooseFile(path);
        trigger("open");
        QVERIFY(answers.allUsed());
    }
    QTabBar *tabs = window->workspace()->tabStrip();
    // Opening does not bring the new page to the front, so its tab, the last one, is clicked
    // before editor() is used on it.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tabs->count() - 1).center());
    QCOMPARE(editor()->fileName(), path);
    window->activateWindow();   // the file dialog had it
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    editor()->setFocus();
    QTRY_VERIFY(editor()->hasFocus());
    QWidget *view = QApplication::focusWidget();
    for (const int key : keys) {
        const QKeyCombination combination = QKeyCombination::fromCombined(key);
        QTest::keyClick(view, combination.key(), combination.keyboardModifiers());
    }
    // The selections below need the component itself, so the cast makes sure that the focus widget
    // is that and not another part of the window.
    auto *component = qobject_cast<QsciScintillaBase *>(view);
    QVERIFY(component);
    // The first pair replaces the current selection and later ones are added to it. Both messages
    // take the caret first and then the anchor, the reverse of the list. Positions are bytes,
    // equal to characters in this ASCII page. An empty list leaves what the keys made.
    for (qsizetype i = 0; i + 1 < selections.size(); i += 2)
        component->SendScintilla(i == 0 ? Sci::SCI_SETSELECTION : Sci::SCI_ADDSELECTION,
                                 selections[i + 1], selections[i]);
    // For paste the column is the input, and must come out unchanged; for the other commands a
    // marker goes in, so that a clipboard emptied or left alone can be told apart.
    QGuiApplication::clipboard()->setText(command == QLatin1String("paste") ? clipboard : QStringLiteral("vecchio"));
    // Lists anchor and caret of each selection in turn, so a change in number, order or direction
    // shows up in the comparison.
    const auto selected = [component] {
        QList<long> ranges;
        for (long i = 0; i < component->SendScintilla(Sci::SCI_GETSELECTIONS); ++i)
            ranges << component->SendScintilla(Sci::SCI_GETSELECTIONNANCHOR, i)
                   << component->SendScintilla(Sci::SCI_GETSELECTIONNCARET, i);
        return ranges;
    };
    const QList<long> before = selected();
    QAction *action = window->findChild<QAction *>(command);
    // A typed shortcut passes through the focused component first, which has keys of its own,
    // while the action runs the command directly; both ways must end alike.
    if (byKey)
        QTest::keySequence(view, action->shortcut());
    else
        action->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    if (command == QLatin1String("copy"))   // reading the selection leaves it as it was
        QCOMPARE(selected(), before);
    trigger("save");
    // Compares bytes on disk, so the CR LF breaks and the rows the command should not touch are
    // checked too.
    QCOMPARE(TestSupport::readBytes(path), saved);
}

QTEST_MAIN(EditCommandsTest)
#include "tst_editcommands.moc"
