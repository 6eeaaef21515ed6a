// "Anteprima dal vivo": the pane beside the documents follows the active document's text.

#include "document.h"
#include "documenteditor.h"
#include "livepreview.h"
#include "mainwindow.h"
#include "missingwebengine.h"
#include "testsupport.h"
#include "windowfixture.h"
#include "workspace.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <csignal>
#include <memory>
#include <optional>

using TestSupport::ModalAnswers;
using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

const int engineTimeout = 20000;   // the first page also starts the web engine

// Wraps body in a minimal UTF-8 page. Tests look for "</P>" or "</BODY>" in it to place the caret,
// so these tags have to stay spelled in capitals.
QByteArray page(const QByteArray &body)
{
    return "<HTML><HEAD><META charset=\"utf-8\"></HEAD><BODY>" + body + "</BODY></HTML>";
}

} // namespace

// QObject has to be the first base, as moc requires. The window, the temporary files and helpers
// such as trigger() and openAndSelect() come from WindowFixture; init() and cleanup() open and
// close the window around a test or data row.
class LivePreviewTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void noEngineUntilShown();
    void followsUnsavedTyping();
    void picturesFromTheDocumentsFolder();
    void styleSheetEditorsRuleApplies();
    void findBarKeepsItsFieldsBesideThePreview_data();
    void findBarKeepsItsFieldsBesideThePreview();
    void keepsItsPlaceAcrossRefreshes();
    void switchesWithTheTab();
    void largePageShowsTheSavedFile();
    void pageProcessKilledClosesThePane();
    void engineMissingClosesThePane();

private:
    // Looked up at each call and not stored, because the view does not exist until the pane is
    // first shown and is absent when the engine cannot start. Callers must be ready for null.
    QWebEngineView *view() const { return window->livePreview()->findChild<QWebEngineView *>(); }
    QString shownText();
    QVariant evaluate(const QString &script);
    void type(const QString &keys);

    // Held as a member so that the temporary configuration folder outlasts all the tests.
    std::unique_ptr<QTemporaryDir> config;
};

void LivePreviewTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void LivePreviewTest::init()
{
    openWindow();
    // Gives the tests a common starting size; the find bar test sets its own afterwards.
    window->resize(1000, 700);
}

void LivePreviewTest::cleanup()
{
    closeWindow();   // the web view goes before the application
}

// The text of the page in the pane; empty when there is none yet.
QString LivePreviewTest::shownText()
{
    if (!view())
        return QString();
    // The answer is shared with the callback because it can arrive after the wait below has given
    // up, when a local variable would be gone. The optional tells "no answer yet" from a page
    // whose text is empty.
    auto answer = std::make_shared<std::optional<QString>>();
    view()->page()->toPlainText([answer](const QString &text) { *answer = text; });
    // The page answers asynchronously, and qWaitFor() keeps events running so that the answer can
    // be delivered.
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, engineTimeout))
        return QString();
    return **answer;
}

// Runs script in the shown page and waits for its value. With no view or no answer it returns a
// text saying so, which then appears in the failing comparison; toInt() turns that text into 0.
QVariant LivePreviewTest::evaluate(const QString &script)
{
    if (!view())
        return QStringLiteral("(no page)");
    auto answer = std::make_shared<std::optional<QVariant>>();
    view()->page()->runJavaScript(script, [answer](const QVariant &value) { *answer = value; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, engineTimeout))
        return QStringLiteral("(no answer)");
    return **answer;
}

// Types into the active document as the user does.
void LivePreviewTest::type(const QString &keys)
{
    DocumentEditor *editor = workspace()->activeEditor();
    // The keys go straight to the inner widget that takes the keyboard for the editor, so there
    // must be one.
    QVERIFY(editor->focusProxy());
    QTest::keyClicks(editor->focusProxy(), keys);
}

void LivePreviewTest::noEngineUntilShown()
{
    QAction *item = window->findChild<QAction *>(QStringLiteral("livepreview"));
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    QVERIFY(!window->livePreview()->isVisible());
    // Searches the whole window and not just the pane, so a view created anywhere in it would be
    // found.
    QVERIFY(!window->findChild<QWebEngineView *>());
    openAndSelect(QStringLiteral("a.htm"), page("<P>prima</P>"));
    type(QStringLiteral("x"));
    QVERIFY(!window->findChild<QWebEngineView *>());   // typing alone starts nothing

    trigger("livepreview");
    QVERIFY(item->isChecked());
    QVERIFY(window->livePreview()->isVisible());
    // Beside the documents, to their right.
    QVERIFY(window->livePreview()->geometry().left() > workspace()->geometry().right());
    QTRY_VERIFY_WITH_TIMEOUT(shownText().contains(QStringLiteral("prima")), engineTimeout);

    // The same action switches the pane off again; the documents must stay visible.
    trigger("livepreview");
    QVERIFY(!item->isChecked());
    QVERIFY(!window->livePreview()->isVisible());
    QVERIFY(workspace()->isVisible());
}

void LivePreviewTest::followsUnsavedTyping()
{
    const QString path = openAndSelect(QStringLiteral("b.htm"), page("<P>salvato</P>"));
    trigger("livepreview");
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("salvato"), engineTimeout);
    // The caret goes in front of the first "</P>", so the typed words join the paragraph and the
    // page shows one line, "salvato e poi scritto".
    workspace()->activeEditor()->setSelStart(int(workspace()->activeEditor()->text().indexOf(u"</P>")));
    type(QStringLiteral(" e poi scritto"));
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("salvato e poi scritto"), engineTimeout);
    QCOMPARE(readBytes(path), page("<P>salvato</P>"));   // nothing written
    // The opened page is document 2 but tab 1: documents are counted from 1, tabs from 0.
    QVERIFY(workspace()->document(2).isChanged());

    // A document never saved is shown too.
    trigger("new");
    QTabBar *tabs = workspace()->tabStrip();
    // Tab 0 is the empty document from the start, tab 1 is b.htm and tab 2 the one just created.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    type(QStringLiteral("<H1>nuovo</H1>"));
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("nuovo"), engineTimeout);
}

void LivePreviewTest::picturesFromTheDocumentsFolder()
{
    // The width of 9 is what the page is asked for below; an image that has not loaded reports a
    // natural width of 0.
    QImage picture(9, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // The folder must exist before the picture and the style sheet can be written into it.
    QVERIFY(QDir().mkpath(files->filePath(QStringLiteral("sito"))));
    QVERIFY(picture.save(files->filePath(QStringLiteral("sito/logo.png"))));
    writeBytes(files->filePath(QStringLiteral("sito/stile.css")), "p { color: rgb(7, 8, 9); }");
    // Both addresses are relative, so they resolve only if the preview takes the document's own
    // folder as the base of the page.
    openAndSelect(QStringLiteral("sito/indice.htm"),
                "<HTML><HEAD><LINK rel=\"stylesheet\" href=\"stile.css\"></HEAD>"
                "<BODY><P id=\"p\">testo</P><IMG id=\"logo\" src=\"logo.png\"></BODY></HTML>");
    trigger("livepreview");
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(QStringLiteral("document.getElementById('logo').naturalWidth")).toInt(), 9,
                              engineTimeout);
    // This colour is set nowhere but in stile.css, so finding it proves that the linked sheet was
    // applied.
    QCOMPARE(evaluate(QStringLiteral("getComputedStyle(document.getElementById('p')).color")).toString(),
             QStringLiteral("rgb(7, 8, 9)"));
}

// The block of "Editor di fogli di stile", put in the page's head, styles what the page shows.
void LivePreviewTest::styleSheetEditorsRuleApplies()
{
    openAndSelect(QStringLiteral("stile.htm"), "<HTML><HEAD>\r\n</HEAD><BODY><P id=\"p\">testo</P></BODY></HTML>");
    DocumentEditor *editor = workspace()->activeEditor();
    // The dialog inserts at the caret, so placing it before "</HEAD>" puts the style block inside
    // the head.
    editor->setSelStart(int(editor->text().indexOf(u"</HEAD>")));
    ModalAnswers answers;
    // Set up before the action is triggered, since the dialog is modal and has to be answered
    // while it is open.
    answers.then([](QWidget *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("Form5"));
        // Spelling out std::pair once fixes the element type, and the other braces follow it.
        // Rosso becomes the paragraph's colour, 8 its indent in points and Giallo the background
        // of the body.
        for (const auto &[combo, text] : {std::pair{"Combo3", "Rosso"}, {"Combo4", "8"}, {"Combo5", "Giallo"}}) {
            QLineEdit *field = dialog->findChild<QComboBox *>(QLatin1StringView(combo))->lineEdit();
            // Typing replaces a selection, so whatever the combo box showed before does not end up
            // in front of the new value.
            field->selectAll();
            QTest::keyClicks(field, QLatin1StringView(text));
        }
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    });
    trigger("css");
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.unexpected, QStringList());
    QVERIFY(editor->text().contains(u"<STYLE"));
    trigger("livepreview");
    // The first question is repeated until the page has loaded with its style; the ones after it
    // can then be asked once.
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(QStringLiteral("getComputedStyle(document.body).backgroundColor")).toString(),
                              QStringLiteral("rgb(255, 255, 0)"), engineTimeout);
    QCOMPARE(evaluate(QStringLiteral("getComputedStyle(document.getElementById('p')).color")).toString(),
             QStringLiteral("rgb(255, 0, 0)"));
    // 8 points are 8/72 of an inch, and a CSS inch is 96 pixels.
    QCOMPARE(evaluate(QStringLiteral("parseFloat(getComputedStyle(document.getElementById('p')).textIndent).toFixed(2)")).toString(),
             QStringLiteral("10.67"));
}

void LivePreviewTest::findBarKeepsItsFieldsBesideThePreview_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("withReplace");
    QTest::newRow("1024x768, find") << QSize(1024, 768) << false;
    QTest::newRow("1024x768, replace") << QSize(1024, 768) << true;
    QTest::newRow("800x600, replace") << QSize(800, 600) << true;
}

// On a small screen, with the live preview beside the documents, the find bar's fields keep
// room for what is typed in them, and the editor still shows where its lines begin.
void LivePreviewTest::findBarKeepsItsFieldsBesideThePreview()
{
    QFETCH(QSize, size);
    QFETCH(bool, withReplace);
    window->resize(size);
    QByteArray body;
    // Forty paragraphs, each with 132 characters of repeated words, give the editor long lines
    // beside the narrow pane. "riga 39" is the last one, so seeing it means that the whole body is
    // shown.
    for (int i = 0; i < 40; ++i)
        body += "<P class=\"voce\">riga " + QByteArray::number(i) + " " + QByteArray("con parole ").repeated(12) + "</P>\r\n";
    openAndSelect(QStringLiteral("cerca.htm"), page(body));
    trigger("livepreview");
    QTRY_VERIFY_WITH_TIMEOUT(shownText().contains(QStringLiteral("riga 39")), engineTimeout);
    trigger(withReplace ? "replace" : "find");
    auto *bar = window->findChild<QWidget *>(QStringLiteral("findBar"));
    QTRY_VERIFY(bar->isVisible());
    // Lets pending layout work finish, so that the widths measured below are those the user would
    // see.
    QCoreApplication::processEvents();
    QVERIFY(window->livePreview()->isVisible());
    QVERIFY(window->livePreview()->width() > 100);

    QStringList fields{QStringLiteral("findText")};
    if (withReplace)
        fields << QStringLiteral("replaceText");
    for (const QString &name : fields) {
        auto *field = bar->findChild<QLineEdit *>(name);
        QVERIFY(field->isVisible());
        // Below 120 pixels a field fails, and the message gives its name and the width it got.
        QVERIFY2(field->width() >= 120, qPrintable(name + u": " + QString::number(field->width())));
    }
    // Every control of the bar whole, inside the bar and inside the window.
    for (QWidget *control : bar->findChildren<QWidget *>()) {
        // Hidden widgets and those that cannot take the focus, such as plain labels, are left out:
        // the check is about controls the user works with.
        if (!control->isVisible() || !control->focusPolicy())
            continue;
        QVERIFY2(control->width() >= control->minimumSizeHint().width(), qPrintable(control->objectName()));
        // A child's position is relative to its parent, so it is mapped to the window before the
        // two rectangles are compared.
        const QRect inWindow(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        QVERIFY2(window->rect().contains(inWindow), qPrintable(control->objectName()));
    }
    // The editor is not pushed sideways: its first column shows.
    auto *editorArea = workspace()->activeEditor()->findChild<QAbstractScrollArea *>();
    QVERIFY(editorArea);
    // Opening the bar must not scroll the editor sideways: at 0 the beginnings of the lines are in
    // view.
    QCOMPARE(editorArea->horizontalScrollBar()->value(), 0);
    QVERIFY(editorArea->viewport()->width() >= 200);
}

void LivePreviewTest::keepsItsPlaceAcrossRefreshes()
{
    QByteArray body;
    // Three hundred paragraphs make the page tall enough to scroll to 1500 and still have text
    // below that point.
    for (int i = 0; i < 300; ++i)
        body += "<P>riga " + QByteArray::number(i) + "</P>\r\n";
    openAndSelect(QStringLiteral("lunga.htm"), page(body));
    trigger("livepreview");
    QTRY_VERIFY_WITH_TIMEOUT(shownText().contains(QStringLiteral("riga 299")), engineTimeout);
    evaluate(QStringLiteral("window.scrollTo(0, 1500)"));
    // The scroll position reaches the application some time after the script has run, so it is
    // polled.
    QTRY_COMPARE(view()->page()->scrollPosition().y(), 1500.0);

    // Created after the first load, so it counts just the refreshes that come from the typing
    // below.
    QSignalSpy refreshed(window->livePreview(), &LivePreview::refreshed);
    // The new paragraph goes at the end of the page, below the part in view, so the text above
    // keeps its height and 1500 remains the right place.
    workspace()->activeEditor()->setSelStart(int(workspace()->activeEditor()->text().indexOf(u"</BODY>")));
    type(QStringLiteral("<P>in fondo</P>"));
    QTRY_VERIFY_WITH_TIMEOUT(shownText().contains(QStringLiteral("in fondo")), engineTimeout);
    QVERIFY(refreshed.count() >= 1);
    // A reload may start at the top, so the position is polled until it is back at 1500.
    QTRY_COMPARE(view()->page()->scrollPosition().y(), 1500.0);
}

void LivePreviewTest::switchesWithTheTab()
{
    openAndSelect(QStringLiteral("uno.htm"), page("<P>uno</P>"));
    openAndSelect(QStringLiteral("due.htm"), page("<P>due</P>"));
    trigger("livepreview");
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("due"), engineTimeout);
    QTabBar *tabs = workspace()->tabStrip();
    // Tab 0 is the empty document, tab 1 uno.htm and tab 2 due.htm, which was opened last and is
    // therefore shown first.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("uno"), engineTimeout);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QString(), engineTimeout);   // the empty new document
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("due"), engineTimeout);
}

void LivePreviewTest::largePageShowsTheSavedFile()
{
    // The body alone is made to exceed the limit, before page() adds its tags. HTML comments do
    // the filling because they are not displayed, which leaves "grande" as the whole visible text.
    QByteArray body = "<P>grande</P>";
    while (body.size() <= LivePreview::liveLimit)
        body += "<!-- riempimento riempimento riempimento riempimento riempimento -->\r\n";
    const QString path = openAndSelect(QStringLiteral("grande.htm"), page(body));
    trigger("livepreview");
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("grande"), engineTimeout);
    QCOMPARE(window->livePreview()->note(), LivePreview::savedFileNote());
    QVERIFY(window->livePreview()->findChild<QLabel *>(QStringLiteral("livePreviewNote"))->isVisible());
    // The saved file itself, under an address of the previews' own.
    QCOMPARE(view()->url().scheme(), QStringLiteral("quillora-page"));
    // The scheme differs from that of a local file, but the path must be the same as the saved
    // file's.
    QCOMPARE(view()->url().path(), QUrl::fromLocalFile(path).path());

    // Typing is not followed; a save is.
    workspace()->activeEditor()->setSelStart(int(workspace()->activeEditor()->text().indexOf(u"</BODY>")));
    type(QStringLiteral("<P>aggiunto</P>"));
    // That nothing happens cannot be polled for, so the test waits three times the refresh pause
    // before it checks that the old text is still there.
    QTest::qWait(LivePreview::pause * 3);
    QCOMPARE(shownText(), QStringLiteral("grande"));
    trigger("save");
    // The plain text of a page has an empty line between two paragraphs, hence the two line feeds.
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("grande\n\naggiunto"), engineTimeout);

    // A small page again is followed live, and the note goes.
    QTabBar *tabs = workspace()->tabStrip();
    // The empty first document is far below the limit, so this checks the way back from the saved
    // file to live text.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    type(QStringLiteral("<P>piccola</P>"));
    QTRY_COMPARE_WITH_TIMEOUT(shownText(), QStringLiteral("piccola"), engineTimeout);
    QCOMPARE(window->livePreview()->note(), QString());
}

void LivePreviewTest::pageProcessKilledClosesThePane()
{
    openAndSelect(QStringLiteral("c.htm"), page("<P>c</P>"));
    type(QStringLiteral("<B>non salvato</B>"));
    // Kept so that the unsaved text can be compared once the page process has died.
    const QString text = workspace()->activeEditor()->text();
    trigger("livepreview");
    QTRY_VERIFY_WITH_TIMEOUT(shownText().contains(QStringLiteral("non salvato")), engineTimeout);
    const qint64 pid = view()->page()->renderProcessPid();
    // Must hold before kill() below: there a pid of 0 would signal the test's own process group,
    // and -1 all the processes it may signal.
    QVERIFY(pid > 0);

    ModalAnswers answers;
    // The answer is prepared before the process is killed, because the message box appears later,
    // from the event loop, and would block the test if nobody pressed OK.
    answers.press(QMessageBox::Ok);
    QCOMPARE(::kill(pid_t(pid), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(answers.allUsed(), engineTimeout);
    QVERIFY2(answers.messages.first().startsWith(QStringLiteral("Anteprima non disponibile")),
             qPrintable(answers.messages.first()));
    QVERIFY(!window->livePreview()->isVisible());
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("livepreview"))->isChecked());
    // Losing the page process must cost the user nothing: the text is unchanged and still marked
    // as unsaved.
    QCOMPARE(workspace()->activeEditor()->text(), text);
    QVERIFY(workspace()->document(2).isChanged());

    // On again, with a new page process.
    trigger("livepreview");
    QTRY_VERIFY_WITH_TIMEOUT(shownText().contains(QStringLiteral("non salvato")), engineTimeout);
    // Read last, so that a further message raised while the pane was being opened again would also
    // be noticed.
    QCOMPARE(answers.unexpected, QStringList());
}

void LivePreviewTest::engineMissingClosesThePane()
{
    // Created before the pane is first shown and kept alive to the end of the test, so the preview
    // meets a missing engine the whole time.
    const MissingWebEngine engine(files->path());
    const QString &missing = engine.path;
    openAndSelect(QStringLiteral("d.htm"), page("<P>d</P>"));
    ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    trigger("livepreview");
    QTRY_VERIFY(answers.allUsed());
    QVERIFY2(answers.messages.first().startsWith(QStringLiteral("Anteprima non disponibile")),
             qPrintable(answers.messages.first()));
    // The message has to name the path that was not found, not just say that the preview is
    // unavailable.
    QVERIFY2(answers.messages.first().contains(missing), qPrintable(answers.messages.first()));
    QVERIFY(!window->livePreview()->isVisible());
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("livepreview"))->isChecked());
    // After the failure no web view may be left behind in the window.
    QVERIFY(!window->findChild<QWebEngineView *>());
    type(QStringLiteral("x"));
    // The page contains no "x" of its own, so a count of 1 means that the key reached the document
    // exactly once and editing still works without the engine.
    QCOMPARE(workspace()->activeEditor()->text().count(u'x'), 1);
    QCOMPARE(answers.unexpected, QStringList());
}

QTEST_MAIN(LivePreviewTest)
#include "tst_livepreview.moc"
