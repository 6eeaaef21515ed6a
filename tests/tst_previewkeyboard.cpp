// The keyboard in the preview mode: the page shown has it, the documents under it get nothing
// typed, Esc or "Ricomincia ad editare" (reached with Tab) goes back to editing with the keyboard
// in the document; and the live preview never takes the keys typed into the document.

#include "document.h"
#include "documenteditor.h"
#include "livepreview.h"
#include "mainwindow.h"
#include "previewbrowser.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QToolBar>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>
#include <optional>

using TestSupport::ModalAnswers;

namespace {

const int engineTimeout = 30000;   // the first page also starts the web engine

// A page long enough to scroll, with nothing in it to take the focus.
QByteArray longPage()
{
    QByteArray page = "<HTML><HEAD><STYLE>P { margin: 40px }</STYLE></HEAD><BODY>";
    for (int i = 0; i < 200; ++i)
        page += "<P>Paragrafo " + QByteArray::number(i) + "</P>\n";
    return page + "</BODY></HTML>\n";
}

} // namespace

class PreviewKeyboardTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void typedKeysLeaveTheDocumentAlone_data();
    void typedKeysLeaveTheDocumentAlone();
    void keysScrollThePage_data();
    void keysScrollThePage();
    void leavingGivesTheDocumentTheKeyboard_data();
    void leavingGivesTheDocumentTheKeyboard();
    void tabGoesRoundThePageAndTheButton();
    void coloursGoIntoTheDocumentAndTheKeysStayInThePage_data();
    void coloursGoIntoTheDocumentAndTheKeysStayInThePage();
    void livePreviewLeavesTheKeysToTheDocument();

private:
    // Opens a page with unsaved edits, its caret after "</STYLE>", and shows it with F11 as the
    // user does; the text in the editor then.
    QString previewWithEdits();
    // A key as the user presses it: to the window, which hands it to whatever has the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    void typeText(const char *text)
    {
        for (const char *c = text; *c; ++c)
            QTest::keyClick(window->windowHandle(), *c);
    }
    QVariant evaluate(QWebEngineView *view, const QString &script);
    QWebEngineView *previewView() const { return window->previewBrowser()->findChild<QWebEngineView *>(); }
    bool pageHasTheKeyboard() const
    {
        return window->previewBrowser()->isAncestorOf(QApplication::focusWidget());
    }
    bool documentHasTheKeyboard() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus && workspace()->activeEditor()->isAncestorOf(focus);
    }
    QPushButton *resumeButton() const
    {
        return window->findChild<QToolBar *>(QStringLiteral("tbToolBar"))->findChild<QPushButton *>(QStringLiteral("Command2"));
    }

    std::unique_ptr<QTemporaryDir> config;
};

void PreviewKeyboardTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void PreviewKeyboardTest::init()
{
    openWindow();
}

void PreviewKeyboardTest::cleanup()
{
    closeWindow();   // the web view goes before the application
}

QVariant PreviewKeyboardTest::evaluate(QWebEngineView *view, const QString &script)
{
    if (!view)
        return QStringLiteral("(no page)");
    auto answer = std::make_shared<std::optional<QVariant>>();
    view->page()->runJavaScript(script, [answer](const QVariant &value) { *answer = value; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, engineTimeout))
        return QStringLiteral("(no answer)");
    return **answer;
}

QString PreviewKeyboardTest::previewWithEdits()
{
    openAndSelect(QStringLiteral("pagina.htm"), longPage());
    if (!QTest::qWaitForWindowActive(window.get()))   // again, after the file dialog
        return QStringLiteral("(window not active)");
    DocumentEditor *editor = workspace()->codice(2);
    const QString saved = editor->text();
    editor->setSelStart(int(saved.indexOf(QStringLiteral("</STYLE>"))) + 8);
    editor->giveFocus();
    typeText("<!-- x -->");
    const QString edited = editor->text();
    if (edited == saved || !documentHasTheKeyboard())
        return QStringLiteral("(the document took no typing)");

    press(Qt::Key_F11);
    if (!window->isPreviewing())
        return QStringLiteral("(no preview)");
    // The page is there once it shows its last paragraph.
    const QString shown =
        QStringLiteral("document.readyState == 'complete' && document.body.innerText.includes('Paragrafo 199')");
    if (!QTest::qWaitFor([&] { return evaluate(previewView(), shown).toBool(); }, engineTimeout))
        return QStringLiteral("(no page)");
    // With no window manager, the web engine's start leaves no window active.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return QStringLiteral("(window not active)");
    return edited;
}

void PreviewKeyboardTest::typedKeysLeaveTheDocumentAlone_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("inPage");   // whether the keyboard is still in the page after them
    QTest::newRow("letters") << QList<int>{Qt::Key_A, Qt::Key_B, Qt::Key_C} << true;
    QTest::newRow("Tab") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab} << false;
    QTest::newRow("Enter") << QList<int>{Qt::Key_Return, Qt::Key_Enter} << true;
    QTest::newRow("Backspace and Delete") << QList<int>{Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete} << true;
    QTest::newRow("F11 again") << QList<int>{Qt::Key_F11} << true;
}

void PreviewKeyboardTest::typedKeysLeaveTheDocumentAlone()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, inPage);
    const QString edited = previewWithEdits();
    DocumentEditor *editor = workspace()->codice(2);
    QCOMPARE(editor->text(), edited);
    for (int key : keys)
        press(Qt::Key(key));
    QTest::qWait(200);   // the keys the page leaves come back from the web engine a moment later
    QCOMPARE(editor->text(), edited);
    QVERIFY(window->isPreviewing());
    QCOMPARE(pageHasTheKeyboard(), inPage);
    QVERIFY(!documentHasTheKeyboard());
    QCOMPARE(workspace()->activeDoc(), 2);
}

void PreviewKeyboardTest::keysScrollThePage_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Page Down") << int(Qt::Key_PageDown);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Down") << int(Qt::Key_Down);
    QTest::newRow("End") << int(Qt::Key_End);
}

void PreviewKeyboardTest::keysScrollThePage()
{
    QFETCH(int, key);
    const QString edited = previewWithEdits();
    QCOMPARE(evaluate(previewView(), QStringLiteral("window.scrollY")).toInt(), 0);
    press(Qt::Key(key));
    QTRY_VERIFY(evaluate(previewView(), QStringLiteral("window.scrollY")).toInt() > 0);
    QCOMPARE(workspace()->codice(2)->text(), edited);
}

void PreviewKeyboardTest::leavingGivesTheDocumentTheKeyboard_data()
{
    QTest::addColumn<QList<int>>("keys");      // pressed in the page; none: the button is clicked
    QTest::newRow("Esc") << QList<int>{Qt::Key_Escape};
    QTest::newRow("Tab, Space") << QList<int>{Qt::Key_Tab, Qt::Key_Space};
    QTest::newRow("Tab, Enter") << QList<int>{Qt::Key_Tab, Qt::Key_Return};
    QTest::newRow("click") << QList<int>{};
}

void PreviewKeyboardTest::leavingGivesTheDocumentTheKeyboard()
{
    QFETCH(QList<int>, keys);
    const QString edited = previewWithEdits();
    DocumentEditor *editor = workspace()->codice(2);
    if (keys.isEmpty()) {
        QTest::mouseClick(resumeButton(), Qt::LeftButton);
    } else {
        for (int i = 0; i < keys.size() - 1; ++i)
            press(Qt::Key(keys.at(i)));
        if (keys.size() > 1)
            QTRY_COMPARE(QApplication::focusWidget(), resumeButton());
        press(Qt::Key(keys.last()));
    }
    QTRY_VERIFY(!window->isPreviewing());
    QVERIFY(!resumeButton()->isVisible());
    QVERIFY(workspace()->tabStrip()->isVisible());
    QCOMPARE(workspace()->activeDoc(), 2);
    QCOMPARE(editor->text(), edited);
    QVERIFY(workspace()->document(2).isChanged());
    QTRY_VERIFY(documentHasTheKeyboard());
    // Typing goes on where it stopped.
    typeText("y");
    QCOMPARE(editor->text(), QString(edited).insert(edited.indexOf(QStringLiteral("-->")) + 3, u'y'));
}

void PreviewKeyboardTest::tabGoesRoundThePageAndTheButton()
{
    const QString edited = previewWithEdits();
    for (int round = 0; round < 2; ++round) {
        press(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), resumeButton());
        press(Qt::Key_Tab);
        QTRY_VERIFY(pageHasTheKeyboard());
    }
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::focusWidget(), resumeButton());
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(pageHasTheKeyboard());
    QCOMPARE(workspace()->codice(2)->text(), edited);
    QVERIFY(window->isPreviewing());
}

void PreviewKeyboardTest::coloursGoIntoTheDocumentAndTheKeysStayInThePage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("inserted");
    QTest::newRow("swatch") << QStringLiteral("Picture4") << QStringLiteral("#0000FF");
    QTest::newRow("C") << QStringLiteral("Command1") << QStringLiteral("#FF0000");
}

void PreviewKeyboardTest::coloursGoIntoTheDocumentAndTheKeysStayInThePage()
{
    QFETCH(QString, button);
    QFETCH(QString, inserted);
    const QString edited = previewWithEdits();
    DocumentEditor *editor = workspace()->codice(2);
    ModalAnswers answers;
    answers.then([](QWidget *shown) {
        auto *dialog = qobject_cast<QColorDialog *>(shown);
        QVERIFY(dialog);
        dialog->setCurrentColor(QColor(0xff, 0, 0));
        dialog->accept();
    });
    QTest::mouseClick(window->findChild<QWidget *>(button), Qt::LeftButton);
    QTRY_VERIFY(button != u"Command1" || answers.allUsed());
    const QString expected = QString(edited).insert(edited.indexOf(QStringLiteral("-->")) + 3, inserted);
    QCOMPARE(editor->text(), expected);
    QVERIFY(window->isPreviewing());
    typeText("zz");
    press(Qt::Key_Return);
    press(Qt::Key_Backspace);
    QTest::qWait(200);   // the keys the page leaves come back from the web engine a moment later
    QCOMPARE(editor->text(), expected);
    QVERIFY(pageHasTheKeyboard());
}

void PreviewKeyboardTest::livePreviewLeavesTheKeysToTheDocument()
{
    // A page that asks for the keyboard as it loads, and again at every key it is shown anew.
    openAndSelect(QStringLiteral("modulo.htm"),
                  "<HTML><BODY onload=\"document.getElementById('q').focus(); window.focus()\">"
                  "<INPUT id=\"q\" autofocus><P>modulo</P></BODY></HTML>");
    window->resize(1000, 700);
    QVERIFY(QTest::qWaitForWindowActive(window.get()));   // again, after the file dialog
    DocumentEditor *editor = workspace()->codice(2);
    editor->setSelStart(int(editor->text().indexOf(QStringLiteral("<P>"))) + 3);
    editor->giveFocus();
    QVERIFY(documentHasTheKeyboard());
    window->findChild<QAction *>(QStringLiteral("livepreview"))->trigger();
    QWebEngineView *view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((view = window->livePreview()->findChild<QWebEngineView *>()), engineTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("document.activeElement.id")).toString(),
                              QStringLiteral("q"), engineTimeout);
    // With no window manager, the web engine's start leaves no window active.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QVERIFY(documentHasTheKeyboard());
    typeText("abc");
    const QString bodyText = QStringLiteral("document.body.innerText");
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, bodyText).toString().contains(u"abcmodulo"), engineTimeout);
    typeText("de");
    press(Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(evaluate(view, bodyText).toString().contains(u"abcde"), engineTimeout);
    QVERIFY(documentHasTheKeyboard());
    QVERIFY(editor->text().contains(QStringLiteral("<P>abcde\tmodulo</P>")));
    QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('q').value")).toString(), QString());
}

QTEST_MAIN(PreviewKeyboardTest)
#include "tst_previewkeyboard.moc"
