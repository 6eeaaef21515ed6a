/*
 * Opens a main window for each test, puts text into the active editor and works the window as a
 * user would, then compares the document, the selection and the bar's status text. Several tests
 * use a line so long that the editor cuts it for display. They check offsets, line numbers and
 * replaced text against the plain document, where the cuts must leave no trace. The others follow
 * the state that depends on an editor's history: whether undo and redo are enabled, and the mark
 * on a changed tab. Some of that state is updated only when the event loop turns, and there the
 * checks poll.
 */
#include "displaybreaks.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "mainwindow.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>

// The find bar, "Vai alla riga", "Annulla" and "Ripeti" and the tab marks, through the main
// window's own menus, buttons and keys.
class FindReplaceTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void findsAndReplacesAcrossACut();
    void replaceAllIsOneUndo_data();
    void replaceAllIsOneUndo();
    void options_data();
    void options();
    void findPreviousWraps();
    void expressionGivingUpIsSaid_data();
    void expressionGivingUpIsSaid();
    void escapeGivesTheEditorBack();
    void countFollowsTheDocument();
    void goToLineCountsFileLines_data();
    void goToLineCountsFileLines();
    void undoAndRedoFollowTheEditor();
    void changedMarkFollowsTheSavePoint();
    void largePageIsUnchangedWhileLoading();

private:
    // Asked for anew at each call, because the active editor changes with the tab.
    DocumentEditor *editor() const { return window->workspace()->activeEditor(); }
    QAction *action(const char *name) const
    {
        // Looks below the menu bar by object name. In a debug build a wrong name stops here and
        // not at a null pointer later.
        QAction *item = window->menuBar()->findChild<QAction *>(QString::fromLatin1(name));
        Q_ASSERT(item);
        return item;
    }
    template <typename T> T *bar(const char *name) const
    {
        // Searches only inside the find bar, so a widget of the same name elsewhere in the window
        // is not picked up.
        T *widget = window->findChild<QWidget *>(QStringLiteral("findBar"))->findChild<T *>(QString::fromLatin1(name));
        Q_ASSERT(widget);
        return widget;
    }
    void lookFor(const QString &pattern)
    {
        // The bar has to be opened first: opening it can put the editor's selection into the
        // field, and setText then replaces that.
        action("find")->trigger();
        bar<QLineEdit>("findText")->setText(pattern);
    }
    // One label carries every message of the bar: the number of matches, the position among them,
    // the replacements made, or that the expression gave up.
    QString status() const { return bar<QLabel>("matchCount")->text(); }
    // A line longer than the editor lays out at once: numbered cells, so that the text on
    // either side of a cut is found nowhere else.
    static QString longLine()
    {
        QString line;
        // Stops at the first cell that reaches 40960 characters. That is 3237 cells, numbered 0 to
        // 3236, and 40971 characters.
        for (int i = 0; line.size() < 40 * 1024; ++i)
            line += QStringLiteral("<td>%1</td>").arg(i);
        return line;
    }

    // Keeps the isolated configuration folder on disk until the last test has run.
    std::unique_ptr<QTemporaryDir> config;
};

void FindReplaceTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void FindReplaceTest::init()
{
    // Runs before each test and each data row, so each starts with its own document and an empty
    // undo history.
    openWindow();
}

void FindReplaceTest::cleanup()
{
    closeWindow();
}

void FindReplaceTest::findsAndReplacesAcrossACut()
{
    const QString line = longLine();
    // The cuts are offsets into UTF-8 bytes. They serve as QString positions too because the line
    // is plain ASCII.
    const std::vector<qsizetype> cuts = DisplayBreaks::place(line.toUtf8());
    QVERIFY(!cuts.empty());
    const int at = int(cuts[1]) - 10;
    const QString across = line.mid(at, 20);   // ten characters on either side of the second cut
    // The piece must occur once only, or the count and the offset expected below would be
    // ambiguous.
    QCOMPARE(line.count(across), 1);
    const QString text = u"<P>prima</P>\r\n" + line + u"\r\n<P>dopo</P>";
    editor()->setText(text);
    // Makes sure the editor really cut the line, without which the test would prove nothing about
    // cuts.
    QVERIFY(editor()->hasDisplayBreaks());

    lookFor(across);
    QCOMPARE(status(), QStringLiteral("1 corrispondenza"));
    bar<QPushButton>("findNextButton")->click();
    QCOMPARE(editor()->selText(), across);
    // The offset is that of the text as it was set, so neither the cut inside the match nor those
    // before it may be counted.
    QCOMPARE(editor()->selStart(), int(text.indexOf(across)));
    QCOMPARE(status(), QStringLiteral("1 di 1"));

    action("replace")->trigger();
    bar<QLineEdit>("replaceText")->setText(QStringLiteral("[X]"));
    // The match found above is still selected, and it is what the button replaces.
    bar<QPushButton>("replaceButton")->click();
    QString expected = text;
    expected.replace(across, QStringLiteral("[X]"));
    QCOMPARE(editor()->text(), expected);
    // The bar searches again after replacing, and "[X]" does not contain the pattern.
    QCOMPARE(status(), QStringLiteral("Nessuna corrispondenza"));
    action("undo")->trigger();
    QCOMPARE(editor()->text(), text);
}

void FindReplaceTest::replaceAllIsOneUndo_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("expression");
    QTest::addColumn<QString>("replacement");
    // Between two cells, where the long line is cut: most matches are across a cut.
    QTest::newRow("plain") << "</td><td>" << false << "</td> <td>";
    // The bar is expected to put group 1, the cell's number, where \1 stands. With 3237 cells in
    // each of the two long lines this makes 6474 matches.
    QTest::newRow("groups") << "<td>(\\d+)</td>" << true << "<TH>\\1</TH>";
    // The replacement holds a backslash and an n as two characters, the way a user types them.
    // Cells starting with 1 are 1, 10 to 19, 100 to 199 and 1000 to 1999: 1111 in each long line.
    QTest::newRow("line breaks") << "(</td>)(<td>1)" << true << "\\1\\n\\2";
}

void FindReplaceTest::replaceAllIsOneUndo()
{
    QFETCH(QString, pattern);
    QFETCH(bool, expression);
    QFETCH(QString, replacement);
    const QString line = longLine();
    // The long line comes twice, so the replacements go over more than one line of the file and
    // the CRLF between the two has to survive.
    const QString text = u"<TD>a</TD>\r\n" + line + u"\r\n" + line;
    editor()->setText(text);
    QVERIFY(editor()->hasDisplayBreaks());
    // Escaping turns the plain pattern into an expression that matches the same text, so one count
    // serves both modes. It ignores case, as the bar does while matchCase is not ticked.
    const QRegularExpression matcher(expression ? pattern : QRegularExpression::escape(pattern),
                                     QRegularExpression::CaseInsensitiveOption);
    const int total = int(text.count(matcher));
    // With only a few matches, a replacement split into several undo steps could go unnoticed.
    QVERIFY(total > 100);
    action("replace")->trigger();
    bar<QCheckBox>("regularExpression")->setChecked(expression);
    bar<QLineEdit>("findText")->setText(pattern);
    QCOMPARE(status(), QStringLiteral("%1 corrispondenze").arg(total));
    bar<QLineEdit>("replaceText")->setText(replacement);
    bar<QPushButton>("replaceAllButton")->click();
    QCOMPARE(status(), QStringLiteral("%1 sostituzioni").arg(total));
    QString expected = text;
    if (expression)   // the same \1 for a group; \n is the document's line break
        expected.replace(matcher, QString(replacement).replace(QStringLiteral("\\n"), QStringLiteral("\r\n")));
    else
        expected.replace(pattern, replacement, Qt::CaseInsensitive);
    QCOMPARE(editor()->text(), expected);

    QVERIFY(action("undo")->isEnabled());
    // A single undo has to bring back the whole text, however many places were replaced.
    action("undo")->trigger();
    QCOMPARE(editor()->text(), text);
    // Polled, because the action may be enabled only once the event loop turns.
    QTRY_VERIFY(action("redo")->isEnabled());
    action("redo")->trigger();
    QCOMPARE(editor()->text(), expected);
}

void FindReplaceTest::options_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<bool>("expression");
    QTest::addColumn<QStringList>("expected");   // the matches, found one after the other

    QTest::newRow("plain") << "tab" << false << false << false
                           << QStringList{"TAB", "tab", "tab", "Tab", "Tab", "tab"};
    QTest::newRow("case") << "tab" << true << false << false << QStringList{"tab", "tab", "tab"};
    // "table", "tabs" and "Tabelle" go on with letters, and in "tab_1" the underscore counts as
    // part of the word, so only two of the six plain matches remain.
    QTest::newRow("whole word") << "tab" << false << true << false << QStringList{"TAB", "Tab"};
    QTest::newRow("expression") << "<t[dr]>" << false << false << true << QStringList{"<TD>", "<tr>"};
    // "<tr>" differs in case and "</TD>" has a slash after the bracket, which leaves one match.
    QTest::newRow("expression, case") << "<T[DR]>" << true << false << true << QStringList{"<TD>"};
    QTest::newRow("expression, whole word") << "t[a-z]+e" << false << true << true
                                            << QStringList{"table", "Tabelle"};
    // In "cittàdina" the word goes on after the à, so it is no match. Finding "CITTÀ" also needs
    // case to be ignored for a letter outside ASCII.
    QTest::newRow("accented, whole word") << QStringLiteral("città") << false << true << false
                                          << QStringList{QStringLiteral("CITTÀ")};
}

void FindReplaceTest::options()
{
    QFETCH(QString, pattern);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(bool, expression);
    QFETCH(QStringList, expected);

    editor()->setText(QStringLiteral("<TD>TAB</TD> <tr>table tabs\r\nTab cittàdina CITTÀ Tabelle tab_1"));
    // The search starts from the caret, so it must stand at the beginning for the first match
    // found to be the first expected.
    editor()->setSelStart(0);
    action("find")->trigger();
    bar<QCheckBox>("matchCase")->setChecked(matchCase);
    bar<QCheckBox>("wholeWord")->setChecked(wholeWord);
    bar<QCheckBox>("regularExpression")->setChecked(expression);
    bar<QLineEdit>("findText")->setText(pattern);
    QStringList found;
    for (int i = 0; i < expected.size(); ++i) {
        // Return in the field finds the next match, and the position shown must go up by one each
        // time.
        QTest::keyClick(bar<QLineEdit>("findText"), Qt::Key_Return);
        found << editor()->selText();
        QCOMPARE(status(), QStringLiteral("%1 di %2").arg(i + 1).arg(expected.size()));
    }
    QCOMPARE(found, expected);
    // F3 goes round to the first again.
    QTest::keyClick(window.get(), Qt::Key_F3);
    // The last match was selected, so the search has to start over, and the status says that it
    // did.
    QCOMPARE(editor()->selText(), expected.first());
    QCOMPARE(status(), QStringLiteral("1 di %1 (ricominciato da capo)").arg(expected.size()));
}

void FindReplaceTest::findPreviousWraps()
{
    const QString text = QStringLiteral("<B>uno</B> <B>due</B> <B>tre</B>");
    editor()->setText(text);
    // Offset 3, just after the first "<B>". The three matches start at 0, 11 and 22, so going back
    // from here finds 0, then wraps to 22, then finds 11.
    editor()->setSelStart(int(text.indexOf(QStringLiteral("uno"))));
    lookFor(QStringLiteral("<B>"));
    bar<QPushButton>("findPreviousButton")->click();
    QCOMPARE(editor()->selStart(), 0);
    QCOMPARE(status(), QStringLiteral("1 di 3"));
    action("findprevious")->trigger();
    QCOMPARE(editor()->selStart(), int(text.lastIndexOf(QStringLiteral("<B>"))));
    QCOMPARE(editor()->selLength(), 3);
    QCOMPARE(status(), QStringLiteral("3 di 3 (ricominciato da capo)"));
    // Shift with Return goes backwards, as the button and the menu action do. This step does not
    // wrap, so the note about starting over is gone.
    QTest::keyClick(bar<QLineEdit>("findText"), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(editor()->selStart(), int(text.indexOf(QStringLiteral("<B>due"))));
    QCOMPARE(status(), QStringLiteral("2 di 3"));
}

void FindReplaceTest::expressionGivingUpIsSaid_data()
{
    QTest::addColumn<QString>("button");   // what is pressed once the expression is typed; empty: the count alone
    QTest::newRow("count") << QString();
    QTest::newRow("find next") << "findNextButton";
    QTest::newRow("find previous") << "findPreviousButton";
    QTest::newRow("replace") << "replaceButton";
    QTest::newRow("replace all") << "replaceAllButton";
}

// Past the long run of letters the expression backtracks without end and the engine gives up:
// the bar says so, selects nothing, and replaces nothing, not the matches before the run.
void FindReplaceTest::expressionGivingUpIsSaid()
{
    QFETCH(QString, button);
    const QString bold = QStringLiteral("<b>x</b>").repeated(10);
    // Ten matches of "<b>" stand before the run and ten after it. A bar that acted before the
    // search had finished would select or replace the first ones.
    const QString text = bold + QString(30000, u'a') + bold;
    editor()->setText(text);
    editor()->setSelStart(0);
    action("replace")->trigger();
    bar<QCheckBox>("regularExpression")->setChecked(true);
    bar<QLineEdit>("replaceText")->setText(QStringLiteral("<i>"));
    // The second alternative needs a "c" that the run does not have, and the five "a*" can share
    // out 30000 letters in a vast number of ways before failing.
    bar<QLineEdit>("findText")->setText(QStringLiteral("<b>|a*a*a*a*a*c"));
    if (!button.isEmpty())
        bar<QPushButton>(button.toLatin1().constData())->click();
    QVERIFY2(status().startsWith(QStringLiteral("L’espressione regolare è troppo complessa per questo testo")),
             qPrintable(status()));
    QCOMPARE(editor()->text(), text);
    QCOMPARE(editor()->selLength(), 0);
    // With no step to undo, it is certain that nothing was replaced and then put back.
    QVERIFY(!action("undo")->isEnabled());
    // The same expression on a page it can finish goes on as ever.
    editor()->setText(bold + u"aac" + bold);
    bar<QPushButton>("replaceAllButton")->click();
    // Ten times "<b>", then "aac" as one match of the second alternative, then ten more: 10 + 1 +
    // 10.
    QCOMPARE(status(), QStringLiteral("21 sostituzioni"));
    QCOMPARE(editor()->text(), QStringLiteral("<i>x</b>").repeated(10) + u"<i>" + QStringLiteral("<i>x</b>").repeated(10));
}

void FindReplaceTest::escapeGivesTheEditorBack()
{
    editor()->setText(QStringLiteral("abc\r\ndef"));
    // Two characters from offset 1 select "bc".
    editor()->setSelStart(1);
    editor()->setSelLength(2);
    QWidget *findBar = window->findChild<QWidget *>(QStringLiteral("findBar"));
    QVERIFY(!findBar->isVisible());
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(findBar->isVisible());
    // The selection is what is looked for, unless it goes over more than one line.
    QCOMPARE(bar<QLineEdit>("findText")->text(), QStringLiteral("bc"));
    // The selection is itself a match, so its position is known before any search is made.
    QCOMPARE(status(), QStringLiteral("1 di 1"));
    QTRY_COMPARE(QApplication::focusWidget(), bar<QLineEdit>("findText"));
    QVERIFY(!bar<QLineEdit>("replaceText")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!findBar->isVisible());
    // Keys go to the view inside the editor, its focus proxy, so that is where the focus has to
    // return.
    QTRY_COMPARE(QApplication::focusWidget(), editor()->focusProxy());
    editor()->setSelStart(1);
    // Five characters from offset 1 are "bc", the CRLF and "d". They cross a line end, so the
    // field keeps the "bc" of before.
    editor()->setSelLength(5);
    QTest::keyClick(window.get(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(bar<QLineEdit>("findText")->text(), QStringLiteral("bc"));
    QTest::keyClick(bar<QLineEdit>("findText"), Qt::Key_Escape);
    // The shortcut of "H3" is not the bar's: it still inserts its snippet.
    QTest::keyClick(window.get(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(findBar->isVisible());
    QVERIFY(bar<QLineEdit>("replaceText")->isVisible());
    QTest::keyClick(bar<QLineEdit>("replaceText"), Qt::Key_F3, Qt::ShiftModifier);
    QTRY_VERIFY(editor()->text().contains(QStringLiteral("<H3></H3>")));
}

void FindReplaceTest::countFollowsTheDocument()
{
    editor()->setText(QStringLiteral("<P>uno</P>"));
    lookFor(QStringLiteral("<p>"));
    QCOMPARE(status(), QStringLiteral("1 corrispondenza"));
    // The keys are sent to the view inside the editor, which is what takes typing.
    QWidget *view = editor()->focusProxy();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(view, QStringLiteral("<p>"));
    // The count has to follow the typing without a new search being asked for. It is polled
    // because the new count may come after the key press.
    QTRY_COMPARE(status(), QStringLiteral("2 corrispondenze"));
    action("new")->trigger();
    window->workspace()->tabStrip()->setCurrentIndex(1);
    // The second tab is empty, so the same pattern finds nothing there. Going back must count the
    // first document again.
    QTRY_COMPARE(status(), QStringLiteral("Nessuna corrispondenza"));
    window->workspace()->tabStrip()->setCurrentIndex(0);
    QTRY_COMPARE(status(), QStringLiteral("2 corrispondenze"));
}

void FindReplaceTest::goToLineCountsFileLines_data()
{
    QTest::addColumn<int>("line");      // 0: the dialog is cancelled
    QTest::addColumn<QString>("startsWith");
    QTest::newRow("first") << 1 << "<P>uno";
    QTest::newRow("the long one") << 2 << "<td>0</td>";
    QTest::newRow("after the cuts") << 3 << "<P>tre";
    QTest::newRow("last") << 4 << "<P>quattro";
    QTest::newRow("past the end") << 99 << "<P>quattro";
    // Cancelling leaves the caret where the test puts it beforehand, at the end of the third line.
    QTest::newRow("cancelled") << 0 << "</P>\r\n<P>quattro";
}

void FindReplaceTest::goToLineCountsFileLines()
{
    QFETCH(int, line);
    QFETCH(QString, startsWith);
    const QString text = u"<P>uno</P>\r\n" + longLine() + u"\r\n<P>tre</P>\r\n<P>quattro</P>";
    editor()->setText(text);
    QVERIFY(editor()->hasDisplayBreaks());
    // Four lines as the CRLFs divide them, although the second is shown in several pieces.
    QCOMPARE(editor()->lineCount(), 4);
    editor()->setSelStart(int(text.indexOf(QStringLiteral("</P>\r\n<P>quattro"))));
    QCOMPARE(editor()->caretLine(), 3);

    TestSupport::ModalAnswers answers;
    int offered = 0;
    int proposed = 0;
    // The answer is set up before the key is pressed, because the dialog is modal and the key
    // click returns only after it has closed. The lambda runs within that call, so capturing
    // locals by reference is sound.
    answers.then([&](QWidget *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("goToLineDialog"));
        auto *number = dialog->findChild<QSpinBox *>(QStringLiteral("lineNumber"));
        offered = number->maximum();
        proposed = number->value();
        if (line == 0) {
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        number->setValue(line);
        static_cast<QDialog *>(dialog)->accept();
    });
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
    // Fails if the dialog never came up, in which case the values below would say nothing.
    QVERIFY(answers.allUsed());
    QCOMPARE(offered, 4);
    QCOMPARE(proposed, 3);   // the caret's line, as in the file
    QCOMPARE(editor()->selStart(), int(text.indexOf(startsWith)));
    // For 99 the smaller value is 4, the last line. After cancelling it is still 3.
    QCOMPARE(editor()->caretLine(), line == 0 ? 3 : std::min(line, 4));
}

void FindReplaceTest::undoAndRedoFollowTheEditor()
{
    QVERIFY(!action("undo")->isEnabled());
    QVERIFY(!action("redo")->isEnabled());
    QWidget *view = editor()->focusProxy();
    view->setFocus();
    // The three keys make one undo step: the first Ctrl+Z that reaches them removes the whole
    // word.
    QTest::keyClicks(view, QStringLiteral("uno"));
    // At once after the keys: the next key may be Ctrl+Z.
    QVERIFY(action("undo")->isEnabled());
    QVERIFY(!action("redo")->isEnabled());
    editor()->setSelText(QStringLiteral(" due"));   // a step of its own
    const QString typed = editor()->text();
    QCOMPARE(typed, QStringLiteral("uno due"));

    // One undo per key press, never two: the editor's own binding of the key gives way to the
    // menu's.
    QSignalSpy undone(action("undo"), &QAction::triggered);
    QSignalSpy redone(action("redo"), &QAction::triggered);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor()->text(), QStringLiteral("uno"));
    QCOMPARE(undone.count(), 1);
    QVERIFY(action("redo")->isEnabled());
    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(editor()->text(), typed);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor()->text(), typed);
    QCOMPARE(undone.count(), 2);
    QCOMPARE(redone.count(), 2);
    // The loop ends because the action is disabled as soon as the history is used up.
    while (action("undo")->isEnabled())
        action("undo")->trigger();
    QCOMPARE(editor()->text(), QString());
    QVERIFY(action("redo")->isEnabled());

    // Another tab: its own history, and back again.
    action("new")->trigger();
    window->workspace()->tabStrip()->setCurrentIndex(1);
    // Documents are numbered from 1 and tabs from 0, so tab 1 is document 2.
    QCOMPARE(window->workspace()->activeDoc(), 2);
    QVERIFY(!action("undo")->isEnabled());
    QVERIFY(!action("redo")->isEnabled());
    window->workspace()->tabStrip()->setCurrentIndex(0);
    QVERIFY(!action("undo")->isEnabled());
    // The first document was undone down to empty text, and coming back to its tab must show that
    // again: nothing to undo, but steps to redo.
    QVERIFY(action("redo")->isEnabled());
    // A change made by a command, not a key, shows once the event loop turns.
    editor()->setSelText(QStringLiteral("<BR>"));
    QTRY_VERIFY(action("undo")->isEnabled());
    // A new change after undoing throws away the steps that could have been redone.
    QVERIFY(!action("redo")->isEnabled());
}

void FindReplaceTest::changedMarkFollowsTheSavePoint()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pagina.htm"));
    TestSupport::writeBytes(path, "<HTML>\r\n</HTML>\r\n");
    Workspace *workspace = window->workspace();
    QVERIFY(window->fileCommands()->openPath(path));
    action("new")->trigger();
    // The document the window starts with, the opened file and the new one, in slots 1 to 3.
    QCOMPARE(workspace->docCount(), 3);
    for (int slot = 1; slot <= 3; ++slot)
        QVERIFY(!workspace->hasChangedMark(slot));

    // The tab is switched before editor() is asked for, so view belongs to the opened file in slot
    // 2.
    workspace->tabStrip()->setCurrentIndex(1);
    QWidget *view = editor()->focusProxy();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_X);
    QVERIFY(workspace->hasChangedMark(2));
    QVERIFY(!workspace->hasChangedMark(1));
    QVERIFY(!workspace->hasChangedMark(3));
    QCOMPARE(workspace->caption(2), path);   // the caption, which the quit question reads, stays the path
    QVERIFY(!workspace->tabStrip()->tabIcon(1).isNull());

    action("save")->trigger();
    QVERIFY(!workspace->hasChangedMark(2));
    // The x went in at the start of the file, and the CRLF line ends are written back unchanged.
    QCOMPARE(TestSupport::readBytes(path), QByteArray("x<HTML>\r\n</HTML>\r\n"));

    QTest::keyClick(view, Qt::Key_Y);
    QVERIFY(workspace->hasChangedMark(2));
    // Undoing the y returns to the state that was saved, so the mark has to go although the
    // history is not empty.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!workspace->hasChangedMark(2));
    // Past the save point the other way: changed again.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    // This undo takes out the x, which is in the file on disk, so the text differs from the file
    // once more.
    QVERIFY(workspace->hasChangedMark(2));
    QCOMPARE(editor()->text(), QStringLiteral("<HTML>\r\n</HTML>\r\n"));

    // The new document's tab, typed into from a command.
    workspace->tabStrip()->setCurrentIndex(2);
    editor()->setSelText(QStringLiteral("<P>"));
    QVERIFY(workspace->hasChangedMark(3));
    // Marks belong to their own slots: the change in the third document neither clears that of the
    // second nor marks the first.
    QVERIFY(workspace->hasChangedMark(2));
    QVERIFY(!workspace->hasChangedMark(1));
}

void FindReplaceTest::largePageIsUnchangedWhileLoading()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grande.htm"));
    QByteArray page;
    // Goes on to at least 2 MiB, enough for the page still to be loading when openPath returns.
    // The size so far is written into each row, so no two rows are alike.
    while (page.size() < 2 * 1024 * 1024)
        page += "<TR><TD>riga</TD><TD>" + QByteArray::number(page.size()) + "</TD></TR>\r\n";
    TestSupport::writeBytes(path, page);
    QVERIFY(window->fileCommands()->openPath(path));
    // Slot 2, since the document the window starts with keeps slot 1.
    DocumentEditor *opened = window->workspace()->codice(2);
    QVERIFY(opened->isLoading());   // what follows is about a page that goes in piece by piece
    QVERIFY(!window->workspace()->hasChangedMark(2));
    // The retries run the event loop, which lets the remaining pieces go in.
    QTRY_VERIFY(!opened->isLoading());
    // Checked again at the end, because the pieces put in meanwhile are changes to the text but
    // not the user's.
    QVERIFY(!window->workspace()->hasChangedMark(2));
}

QTEST_MAIN(FindReplaceTest)
#include "tst_findreplace.moc"
