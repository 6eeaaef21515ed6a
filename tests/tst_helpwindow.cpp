// Help with no browser path set: the help page in the program's own help window, under a
// virtual display, with its links, its history and its keys; links to the web go to the
// desktop's web browser, never to the program that opens HTML files.

#include "documenteditor.h"
#include "fakedesktop.h"
#include "helppage.h"
#include "helpwindow.h"
#include "urlrecorder.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include <csignal>
#include <memory>
#include <utility>
#include <optional>

namespace {

const int engineTimeout = 30000;   // the first page also starts the web engine

// The visible top-level windows called name.
QList<QWidget *> shownWindows(const QString &name)
{
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            found << widget;
    return found;
}

// The text of the page a view shows; empty when it gives none in time.
QString shownText(QWebEngineView *view)
{
    auto answer = std::make_shared<std::optional<QString>>();
    view->page()->toPlainText([answer](const QString &text) { *answer = text; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, engineTimeout))
        return QString();
    return **answer;
}

// The file a view shows, and the place in it.
QString shownFile(QWebEngineView *view)
{
    return view->url().path();
}

} // namespace

class HelpWindowTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { config = TestSupport::isolateConfiguration(); }
    void cleanup() { closeWindow(); }

    void helpCommandShowsTheHelpPage();
    void linksBetweenPagesAndToTheWeb_data();
    void linksBetweenPagesAndToTheWeb();
    void missingPageSaysSo();
    void pageProcessKilledClosesTheWindow();
    void keysTypedInTheDocumentStayThere();

private:
    std::unique_ptr<QTemporaryDir> config;
};

void HelpWindowTest::helpCommandShowsTheHelpPage()
{
    openWindow();
    // The desktop opens HTML files in an editor, which must never show the help.
    FakeDesktop desktop;
    desktop.addApplication(QStringLiteral("editor.desktop"), QStringLiteral("TextEditor;"), QStringLiteral("%F"));
    desktop.associate(QStringLiteral("text/html"), QStringLiteral("editor.desktop;"));
    UrlRecorder handler;
    TestSupport::ModalAnswers answers;

    trigger("help");
    QTRY_COMPARE(shownWindows(QStringLiteral("HelpWindow")).size(), 1);
    QPointer<QWidget> help = shownWindows(QStringLiteral("HelpWindow")).constFirst();
    QCOMPARE(help->windowTitle(), QStringLiteral("Guida di Quillora"));
    auto *view = help->findChild<QWebEngineView *>();
    QVERIFY(view);
    QTRY_COMPARE_WITH_TIMEOUT(shownFile(view), HelpPage::helpPagePath(), engineTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(shownText(view).contains(QStringLiteral("Sommario")), engineTimeout);
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(handler.opened, QList<QUrl>());
    QCOMPARE(desktop.runs(QStringLiteral("editor.desktop")), QList<QStringList>());

    // Its buttons say what they are for, to the eye and to screen readers.
    const auto button = [&](const char *name) { return help->findChild<QAbstractButton *>(QString::fromLatin1(name)); };
    for (const auto &[name, caption] : {std::pair{"helpBack", "Indietro"}, {"helpForward", "Avanti"}, {"helpClose", "Chiudi"}}) {
        QVERIFY2(button(name), name);
        QCOMPARE(button(name)->text(), QString::fromUtf8(caption));
        QVERIFY(button(name)->accessibleName().startsWith(QString::fromUtf8(caption)));
        QVERIFY(button(name)->isVisible());
    }

    // A second Help brings the same window forward.
    trigger("help");
    QCOMPARE(shownWindows(QStringLiteral("HelpWindow")), QList<QWidget *>{help.data()});
    QVERIFY(QTest::qWaitForWindowActive(help));

    // The first link of the contents, followed from the keyboard, leads into the same page.
    QWidget *page = view->focusProxy();
    QVERIFY(page);
    QTRY_VERIFY(page->hasFocus());
    QTest::keyClick(page, Qt::Key_Tab);
    QTest::keyClick(page, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(view->url().fragment(), QStringLiteral("finestra"), engineTimeout);
    QCOMPARE(shownFile(view), HelpPage::helpPagePath());
    QCOMPARE(shownWindows(QStringLiteral("HelpWindow")), QList<QWidget *>{help.data()});

    QTest::mouseClick(button("helpBack"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(view->url().hasFragment(), false, engineTimeout);
    QTest::mouseClick(button("helpForward"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(view->url().fragment(), QStringLiteral("finestra"), engineTimeout);
    // The same from the keyboard, in the page.
    QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view->url().hasFragment(), false, engineTimeout);
    QTest::keyClick(page, Qt::Key_Right, Qt::AltModifier);
    QTRY_COMPARE_WITH_TIMEOUT(view->url().fragment(), QStringLiteral("finestra"), engineTimeout);
    QCOMPARE(handler.opened, QList<QUrl>());

    // Esc closes it for good; the next Help shows a new one.
    QTest::keyClick(page, Qt::Key_Escape);
    QTRY_VERIFY(help.isNull());
    trigger("help");
    QTRY_COMPARE(shownWindows(QStringLiteral("HelpWindow")).size(), 1);
    QVERIFY(shownWindows(QStringLiteral("HelpWindow")).constFirst() != help);
    QCOMPARE(answers.unexpected, QStringList());
}

void HelpWindowTest::linksBetweenPagesAndToTheWeb_data()
{
    QTest::addColumn<bool>("webBrowser");   // whether the desktop has one, beside its HTML editor
    QTest::newRow("the desktop's web browser") << true;
    QTest::newRow("no web browser") << false;
}

void HelpWindowTest::linksBetweenPagesAndToTheWeb()
{
    QFETCH(bool, webBrowser);
    files = std::make_unique<QTemporaryDir>();
    const QString web = QStringLiteral("https://quillora.example.org/guida?parte=1");
    // Two links one above the other, each a band 100 pixels high across the page.
    const QString first = fixture(QStringLiteral("prima.htm"),
                                  "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Prima</title>"
                                  "<style>body { margin: 0 } a { display: block; height: 100px }</style></head><body>"
                                  "<a href=\"seconda.htm\">Alla seconda</a><a href=\"" + web.toUtf8() + "\">Sul web</a>"
                                  "<p>Prima pagina</p></body></html>");
    const QString second = fixture(QStringLiteral("seconda.htm"),
                                   "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body>"
                                   "<p>Seconda pagina</p></body></html>");
    FakeDesktop desktop;
    desktop.addApplication(QStringLiteral("editor.desktop"), QStringLiteral("TextEditor;"), QStringLiteral("%F"));
    desktop.associate(QStringLiteral("text/html"), QStringLiteral("editor.desktop;"));
    if (webBrowser) {
        desktop.addApplication(QStringLiteral("browser.desktop"), QStringLiteral("Network;WebBrowser;"),
                               QStringLiteral("--new-window %u"));
        desktop.setWebBrowser(QStringLiteral("browser.desktop"));
    }
    auto owner = std::make_unique<QWidget>();
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    TestSupport::ModalAnswers answers;

    HelpWindow::showPage(first, owner.get());
    QTRY_COMPARE(shownWindows(QStringLiteral("HelpWindow")).size(), 1);
    QWidget *help = shownWindows(QStringLiteral("HelpWindow")).constFirst();
    QVERIFY(QTest::qWaitForWindowExposed(help));
    auto *view = help->findChild<QWebEngineView *>();
    QTRY_VERIFY_WITH_TIMEOUT(shownText(view).contains(QStringLiteral("Prima pagina")), engineTimeout);
    QCOMPARE(shownFile(view), first);

    // A link to another page of the help: the window shows it.
    QTRY_VERIFY(view->focusProxy());
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(60, 50));
    QTRY_VERIFY_WITH_TIMEOUT(shownText(view).contains(QStringLiteral("Seconda pagina")), engineTimeout);
    QCOMPARE(shownFile(view), second);
    QCOMPARE(shownWindows(QStringLiteral("HelpWindow")), QList<QWidget *>{help});
    QTest::mouseClick(help->findChild<QAbstractButton *>(QStringLiteral("helpBack")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(shownText(view).contains(QStringLiteral("Prima pagina")), engineTimeout);
    QCOMPARE(shownFile(view), first);

    // A link to the web: the desktop's web browser shows it, and the window stays where it is.
    const int pages = view->history()->count();
    const int current = view->history()->currentItemIndex();
    QSignalSpy started(view, &QWebEngineView::loadStarted);
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    if (!webBrowser)
        answers.press(QMessageBox::Ok);
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(60, 150));
    if (webBrowser) {
        QTRY_COMPARE(desktop.runs(QStringLiteral("browser.desktop")),
                     (QList<QStringList>{{QStringLiteral("--new-window"), web}}));
    } else {
        QTRY_VERIFY(answers.allUsed());
        QCOMPARE(answers.messages.size(), 1);
        QVERIFY2(answers.messages.constFirst().contains(QStringLiteral("browser web predefinito")),
                 qPrintable(answers.messages.constFirst()));
        QVERIFY(answers.messages.constFirst().contains(web));
    }
    // A load the engine began for the link is ended there, short of the web.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), started.count(), engineTimeout);
    QCOMPARE(shownFile(view), first);
    QVERIFY(shownText(view).contains(QStringLiteral("Prima pagina")));
    QCOMPARE(view->history()->count(), pages);
    QCOMPARE(view->history()->currentItemIndex(), current);
    QCOMPARE(answers.unexpected, QStringList());
    QCOMPARE(desktop.runs(QStringLiteral("editor.desktop")), QList<QStringList>());
    owner.reset();   // the web view goes before the application
}

void HelpWindowTest::missingPageSaysSo()
{
    files = std::make_unique<QTemporaryDir>();
    const QString missing = files->filePath(QStringLiteral("help/sommario.htm"));
    auto owner = std::make_unique<QWidget>();
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    TestSupport::ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    HelpWindow::showPage(missing, owner.get());
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.messages.size(), 1);
    QVERIFY2(answers.messages.constFirst().startsWith(QStringLiteral("Impossibile aprire la guida:\n") + missing),
             qPrintable(answers.messages.constFirst()));
    QCOMPARE(shownWindows(QStringLiteral("HelpWindow")), QList<QWidget *>());
    QVERIFY(owner->findChildren<HelpWindow *>().isEmpty());
}

void HelpWindowTest::pageProcessKilledClosesTheWindow()
{
    openWindow();
    trigger("help");
    QTRY_COMPARE(shownWindows(QStringLiteral("HelpWindow")).size(), 1);
    QPointer<QWidget> help = shownWindows(QStringLiteral("HelpWindow")).constFirst();
    auto *view = help->findChild<QWebEngineView *>();
    QTRY_VERIFY_WITH_TIMEOUT(shownText(view).contains(QStringLiteral("Sommario")), engineTimeout);
    const qint64 pid = view->page()->renderProcessPid();
    QVERIFY(pid > 0);

    // Nothing more could show in it: the window goes, and the user is told why.
    TestSupport::ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(answers.allUsed(), engineTimeout);
    QVERIFY2(answers.messages.constFirst().startsWith(QStringLiteral("Guida non disponibile:\n")),
             qPrintable(answers.messages.constFirst()));
    QVERIFY2(answers.messages.constFirst().contains(QStringLiteral("interrotto")), qPrintable(answers.messages.constFirst()));
    QTRY_VERIFY(help.isNull());
    QCOMPARE(answers.unexpected, QStringList());

    // The next Help starts a page of its own again.
    trigger("help");
    QTRY_COMPARE(shownWindows(QStringLiteral("HelpWindow")).size(), 1);
    view = shownWindows(QStringLiteral("HelpWindow")).constFirst()->findChild<QWebEngineView *>();
    QTRY_VERIFY_WITH_TIMEOUT(shownText(view).contains(QStringLiteral("Sommario")), engineTimeout);
}

void HelpWindowTest::keysTypedInTheDocumentStayThere()
{
    openWindow();
    trigger("help");
    QTRY_COMPARE(shownWindows(QStringLiteral("HelpWindow")).size(), 1);
    QPointer<QWidget> help = shownWindows(QStringLiteral("HelpWindow")).constFirst();
    auto *view = help->findChild<QWebEngineView *>();
    QTRY_VERIFY_WITH_TIMEOUT(shownText(view).contains(QStringLiteral("Sommario")), engineTimeout);
    const QUrl page = view->url();

    // Back to the main window, the help window open beside it: the keys the help window answers
    // when it is the active one are the main window's, on the tab strip as in the document.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWindow *typing = window->windowHandle();
    workspace()->tabStrip()->setFocus();
    QTest::keyClick(typing, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(typing, Qt::Key_Escape);
    QVERIFY(help && help->isVisible());
    DocumentEditor *editor = workspace()->activeEditor();
    editor->giveFocus();
    QTest::keyClick(typing, 'a');
    QTest::keyClick(typing, Qt::Key_Escape);
    QTest::keyClick(typing, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(typing, Qt::Key_Right, Qt::AltModifier);
    QTest::keyClick(typing, Qt::Key_End);
    QTest::keyClick(typing, Qt::Key_Tab);
    QTest::keyClick(typing, 'b');
    QCOMPARE(editor->text(), QStringLiteral("a\tb"));
    QVERIFY(editor->isAncestorOf(QApplication::focusWidget()));
    QVERIFY(help && help->isVisible());
    QCOMPARE(view->url(), page);
}

QTEST_MAIN(HelpWindowTest)
#include "tst_helpwindow.moc"
