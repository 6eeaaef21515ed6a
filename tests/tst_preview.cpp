// The embedded preview (under a virtual display): the browser view, its navigation toolbar
// and the external preview. Long because each navigation key and each launch case needs a
// loaded page of its own.

#include "externalpreview.h"
#include "navigationtable.h"
#include "navigationtoolbar.h"
#include "previewbrowser.h"
#include "unitsupport.h"

#include <QAction>
#include <QPushButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace {

// What the buttons must be, written out apart from the program's own table.
struct ExpectedButton
{
    // Matches the action's object name exactly, case included; clickButton() and
    // findNavigationButton() are given the same word.
    const char *key;
    const char *tooltip;
};

// The order counts: toolbarButtons() compares entry i with the toolbar's action i.
const ExpectedButton expectedButtons[] = {
    {"Back", "Indietro"}, {"Forward", "Avanti"},          {"Stop", "Termina"},
    {"Refresh", "Aggiorna"}, {"Home", "Pagina iniziale"}, {"Search", "Cerca"},
};

const int engineTimeout = 20000;   // the first page also starts the web engine

QByteArray page(const QByteArray &body)
{
    // The charset declaration makes the engine read the body as UTF-8, so tests can pass accented
    // letters as raw UTF-8 bytes.
    return "<html><head><meta charset=\"utf-8\"></head><body>" + body + "</body></html>";
}

// The text of the page the browser shows; empty when it gives none in time.
QString shownText(const PreviewBrowser &browser)
{
    // The answer may arrive after the wait has given up and this function has returned, so the
    // callback shares ownership of its slot. The optional tells "no answer yet" from a page whose
    // text is empty.
    auto answer = std::make_shared<std::optional<QString>>();
    browser.pageText([answer](const QString &text) { *answer = text; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, engineTimeout))
        return QString();
    return **answer;
}

// Keeps the tests off the network: requests to the web are recorded and refused.
class WebRequests : public QWebEngineUrlRequestInterceptor
{
public:
    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        if (url.scheme() != u"http" && url.scheme() != u"https")
            return;
        if (url.host() == u"127.0.0.1")
            return;   // the tests' own server
        seen.append(url);
        info.block(true);
    }
    QList<QUrl> seen;   // written on the web engine's thread, read after it settled
};

// A fake browser: records how many arguments it got, each on its own line, and a copy of
// the file named by the first.
struct RecordingBrowser
{
    // The paths go into the shell script between single quotes, so the folder name may hold spaces
    // but not a single quote.
    explicit RecordingBrowser(const QString &folder)
        : program(folder + u"/browser.sh"), record(folder + u"/argomenti.txt"),
          copy(folder + u"/copia.htm")
    {
        // The copy is made first, and the record is written under another name and then renamed. A
        // test that sees the record file can therefore rely on both being complete. One argument
        // /t/a.htm is recorded as the lines "1" and "/t/a.htm".
        const QByteArray script = "#!/bin/sh\n"
                                  "cat \"$1\" > '" + copy.toUtf8() + "'\n"
                                  "printf '%s\\n' \"$#\" \"$@\" > '" + record.toUtf8() + ".part'\n"
                                  "mv '" + record.toUtf8() + ".part' '" + record.toUtf8() + "'\n";
        TestSupport::writeBytes(program, script);
        // Without the execute bit the script could not be started as a program.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The arguments of the last run, once it has ended.
    QStringList arguments() const
    {
        // The record ends with a newline, so "1\n/t/a.htm\n" splits into three pieces, the last
        // one empty; that piece is dropped below.
        QStringList lines = QString::fromUtf8(TestSupport::readBytes(record)).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        // The first line must equal the number of lines after it. An argument containing a line
        // break would upset the count and be reported as malformed.
        if (lines.isEmpty() || lines.first().toInt() != lines.size() - 1)
            return {QStringLiteral("(malformed record)")};
        return lines.mid(1);
    }
    QString program, record, copy;
};

} // namespace

// Each test gets a fresh window, browser and toolbar from init(), and cleanup() destroys them, so
// history and home page start empty every time. The folder in files is shared by the whole run, so
// pages written by one test remain there for the next. Tests of the external preview point TMPDIR
// at temporaryFolder themselves, and cleanup() puts the saved value back even when a test fails.
class PreviewTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void noEngineBeforeFirstPreview();
    void showsFileOnDisk();
    void operationsWithoutHistory();
    void homeReturnsToPreviewedPage();
    void anchorStaysInThePage();
    void toolbarButtons();
    void clickBackForward();
    void clickRefresh();
    void clickHome();
    void clickStop();
    void clickSearch();
    void keyLookup_data();
    void keyLookup();
    void unknownKeyDoesNothing();
    void resumeEditing();

    void externalPreview_data();
    void externalPreview();
    void emptyProgram();
    void secondPreviewReplacesFirst();
    void browserNotStarted_data();
    void browserNotStarted();
    void temporaryFolderMissing();
    void copyRemovedWithOwner();

private:
    void clickButton(const QString &key);
    void previewTwoPages();
    QStringList previewCopies() const;

    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<QTemporaryDir> files;
    std::unique_ptr<QWidget> window;   // the toolbar above the browser
    // Browser and toolbar belong to window and dangle between cleanup() and the next init().
    PreviewBrowser *browser = nullptr;
    NavigationToolBar *toolbar = nullptr;
    QString temporaryFolder;           // the system's temporary folder while the tests run
    QByteArray savedTmpDir;
    // The profile keeps only a pointer to this object, so it is a member that outlives the test
    // using it.
    WebRequests webRequests;
};

void PreviewTest::initTestCase()
{
    config = TestSupport::isolateFolders();
    files = std::make_unique<QTemporaryDir>();
    QVERIFY(files->isValid());
    // A folder of our own, with a space in its name, stands for the system's temporary folder.
    temporaryFolder = files->filePath(QStringLiteral("cartella temporanea"));
    QVERIFY(QDir().mkpath(temporaryFolder));
    savedTmpDir = qgetenv("TMPDIR");
}

void PreviewTest::init()
{
    window = std::make_unique<QWidget>();
    window->resize(800, 500);
    auto *column = new QVBoxLayout(window.get());
    browser = new PreviewBrowser(window.get());
    // The toolbar acts on the browser it is given by reference, so the browser has to be created
    // first.
    toolbar = new NavigationToolBar(*browser, window.get());
    column->addWidget(toolbar);
    column->addWidget(browser, 1);
    window->show();
    // The tests send real mouse clicks, which need the window to be on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void PreviewTest::cleanup()
{
    // The web view goes before the application does.
    window.reset();
    qputenv("TMPDIR", savedTmpDir);
}

// Clicks the tool button itself instead of triggering the action, so the path from mouse to
// browser is covered. A failed check here ends only this helper; the calling test goes on, marked
// as failed.
void PreviewTest::clickButton(const QString &key)
{
    QAction *action = toolbar->findChild<QAction *>(key);
    QVERIFY2(action, qPrintable(key));
    auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(action));
    QVERIFY2(button, qPrintable(key));
    QTest::mouseClick(button, Qt::LeftButton);
}

void PreviewTest::noEngineBeforeFirstPreview()
{
    QCOMPARE(browser->objectName(), QStringLiteral("WebBrowser1"));
    QVERIFY(!window->findChild<QWebEngineView *>());
    // Clicks before any page create nothing either.
    for (const ExpectedButton &button : expectedButtons)
        if (qstrcmp(button.key, "Search") != 0)
            clickButton(QString::fromLatin1(button.key));
    // Search was left out of the loop because it leads to a web address rather than acting on the
    // current page.
    QVERIFY(!window->findChild<QWebEngineView *>());
    QCOMPARE(browser->url(), QUrl());
    QCOMPARE(shownText(*browser), QString());

    const QString path = files->filePath(QStringLiteral("primo.htm"));
    TestSupport::writeBytes(path, page("<p>Primo</p>"));
    browser->navigate(path);
    // Checked without waiting: navigate() itself must create the view.
    QVERIFY(browser->findChild<QWebEngineView *>());
}

void PreviewTest::showsFileOnDisk()
{
    // The accents and the space check that a path is turned into a proper file address and back.
    const QString path = files->filePath(QStringLiteral("perché così.htm"));
    TestSupport::writeBytes(path, page("<h1>Titolo</h1><p>perch\xC3\xA9 cos\xC3\xAC</p>"));
    // The spy must exist before navigate(), or an early signal would be lost.
    QSignalSpy finished(browser, &PreviewBrowser::loadFinished);
    browser->navigate(path);
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Titolo\n\nperché così"), engineTimeout);
    QCOMPARE(browser->url(), QUrl::fromLocalFile(path));
    // The text can be readable before loading is reported as finished, so the signal is waited for
    // separately.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), true);

    // A file that is not there gets the browser's error page, and nothing else happens.
    const QString missing = files->filePath(QStringLiteral("sparito.htm"));
    // Lives through the failed load so that a message box opened by it would show up in
    // unexpected.
    TestSupport::ModalAnswers answers;
    browser->navigate(missing);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, engineTimeout);
    QCOMPARE(finished.last().first().toBool(), false);
    // The address remains that of the missing file, not one belonging to the error page.
    QCOMPARE(browser->url(), QUrl::fromLocalFile(missing));
    QVERIFY(answers.unexpected.isEmpty());
}

void PreviewTest::operationsWithoutHistory()
{
    const QString path = files->filePath(QStringLiteral("solo.htm"));
    TestSupport::writeBytes(path, page("<p>Unica pagina</p>"));
    browser->navigate(path);
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Unica pagina"), engineTimeout);

    TestSupport::ModalAnswers answers;
    browser->back();
    browser->forward();
    browser->stop();
    browser->refresh();
    // Home is the page just previewed, so even this call must end on the same page.
    browser->home();
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Unica pagina"), engineTimeout);
    QCOMPARE(browser->url(), QUrl::fromLocalFile(path));
    QVERIFY(answers.unexpected.isEmpty());
}

void PreviewTest::homeReturnsToPreviewedPage()
{
    const QString home = files->filePath(QStringLiteral("casa.htm"));
    const QString other = files->filePath(QStringLiteral("altra.htm"));
    // The link is relative, so both files have to sit in the same folder.
    TestSupport::writeBytes(home, page("<p><a id=\"via\" href=\"altra.htm\">Casa</a></p>"));
    TestSupport::writeBytes(other, page("<p>Altra</p>"));
    browser->navigate(home);
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Casa"), engineTimeout);

    // The user follows a link inside the preview.
    browser->findChild<QWebEngineView *>()->page()->runJavaScript(
        QStringLiteral("document.getElementById('via').click()"));
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Altra"), engineTimeout);
    QCOMPARE(browser->url(), QUrl::fromLocalFile(other));

    // Home means the file last given to navigate(); following a link does not change it.
    browser->home();
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Casa"), engineTimeout);
    QCOMPARE(browser->url(), QUrl::fromLocalFile(home));
}

void PreviewTest::anchorStaysInThePage()
{
    const QString path = files->filePath(QStringLiteral("indice.htm"));
    TestSupport::writeBytes(path, page("<script>window.segno = 'stessa pagina';</script>"
                                       "<p><a id=\"via\" href=\"#fondo\">Vai in fondo</a></p>"
                                       "<div style=\"height: 5000px\"></div><p id=\"fondo\">Fondo</p>"));
    browser->navigate(path);
    QTRY_VERIFY_WITH_TIMEOUT(shownText(*browser).contains(QStringLiteral("Fondo")), engineTimeout);
    // This pointer is kept for the scripts below, which must run in the page that received the
    // click.
    QWebEnginePage *shown = browser->findChild<QWebEngineView *>()->page();
    shown->runJavaScript(QStringLiteral("document.getElementById('via').click()"));
    QUrl expected = QUrl::fromLocalFile(path);
    expected.setFragment(QStringLiteral("fondo"));
    QTRY_COMPARE_WITH_TIMEOUT(browser->url(), expected, engineTimeout);
    // The same page, scrolled to the anchor: not loaded again.
    const auto evaluate = [&](const QString &script) {
        // As in shownText(), the slot is shared because a late answer may come after the wait has
        // ended.
        auto answer = std::make_shared<std::optional<QVariant>>();
        shown->runJavaScript(script, [answer](const QVariant &value) { *answer = value; });
        // A timeout gives an invalid QVariant, which reads as 0 or as an empty string and so fails
        // the checks below.
        return QTest::qWaitFor([&] { return answer->has_value(); }, engineTimeout) ? **answer : QVariant();
    };
    // The 5000 pixel block puts the anchor far below a window 500 high, so a jump to it scrolls
    // well past 1000. It is polled because scrolling may follow the change of address.
    QTRY_VERIFY(evaluate(QStringLiteral("window.scrollY")).toInt() > 1000);
    QCOMPARE(evaluate(QStringLiteral("window.segno")).toString(), QStringLiteral("stessa pagina"));
}

void PreviewTest::toolbarButtons()
{
    QCOMPARE(toolbar->objectName(), QStringLiteral("tbToolBar"));
    const QList<QAction *> actions = toolbar->actions();
    // Six navigation buttons and the resume button make seven actions.
    QCOMPARE(actions.size(), std::size(expectedButtons) + 1);
    QList<QImage> pictures;
    for (size_t i = 0; i < std::size(expectedButtons); ++i) {
        QAction *action = actions.at(int(i));
        QCOMPARE(action->objectName(), QString::fromLatin1(expectedButtons[i].key));
        QCOMPARE(action->toolTip(), QString::fromUtf8(expectedButtons[i].tooltip));
        QVERIFY(!action->icon().isNull());
        // Icons cannot be compared by content, but images can, so each icon is drawn at 24 pixels
        // first.
        const QImage picture = action->icon().pixmap(24).toImage();
        QVERIFY2(!pictures.contains(picture), expectedButtons[i].key);   // each its own
        pictures.append(picture);
        auto *button = qobject_cast<QToolButton *>(toolbar->widgetForAction(action));
        QVERIFY(button);
        QVERIFY(button->isVisible());
    }

    // "Ricomincia ad editare" comes last and takes most of the toolbar's width.
    auto *resume = qobject_cast<QPushButton *>(toolbar->widgetForAction(actions.last()));
    QVERIFY(resume);
    QCOMPARE(resume->objectName(), QStringLiteral("Command2"));
    QCOMPARE(resume->text(), QStringLiteral("Ricomincia ad editare"));
    QVERIFY(resume->isVisible());
    const QWidget *lastButton = toolbar->widgetForAction(actions.at(int(std::size(expectedButtons)) - 1));
    QVERIFY(resume->geometry().left() > lastButton->geometry().right());
    // The space to the right of the last navigation button. If 400 pixels are left, the resume
    // button must be wider than 300.
    const int remaining = toolbar->contentsRect().right() - lastButton->geometry().right();
    QVERIFY2(resume->width() > remaining * 3 / 4, qPrintable(QString::number(resume->width())));
    // Narrower than its size hint, the button would cut off its caption.
    QVERIFY(resume->width() >= resume->sizeHint().width());
}

// Leaves "uno" at history index 0 and "due" at index 1 and on show, with "due" as the home page.
// It waits for each page to appear, since navigating again too early could replace the first load
// before it entered the history.
void PreviewTest::previewTwoPages()
{
    TestSupport::writeBytes(files->filePath(QStringLiteral("uno.htm")), page("<p>Uno</p>"));
    TestSupport::writeBytes(files->filePath(QStringLiteral("due.htm")), page("<p>Due</p>"));
    browser->navigate(files->filePath(QStringLiteral("uno.htm")));
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Uno"), engineTimeout);
    browser->navigate(files->filePath(QStringLiteral("due.htm")));
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Due"), engineTimeout);
}

void PreviewTest::clickBackForward()
{
    previewTwoPages();
    clickButton(QStringLiteral("Back"));
    // Waiting here matters: Forward has somewhere to go only once the step back has been made.
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Uno"), engineTimeout);
    QCOMPARE(browser->url(), QUrl::fromLocalFile(files->filePath(QStringLiteral("uno.htm"))));
    clickButton(QStringLiteral("Forward"));
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Due"), engineTimeout);
    QCOMPARE(browser->url(), QUrl::fromLocalFile(files->filePath(QStringLiteral("due.htm"))));
}

void PreviewTest::clickRefresh()
{
    previewTwoPages();
    // The browser shows the file as it is on disk now.
    TestSupport::writeBytes(files->filePath(QStringLiteral("due.htm")), page("<p>Due, salvato di nuovo</p>"));
    // The file was rewritten after it had been shown, so the new text can appear only if the page
    // is read from disk again.
    clickButton(QStringLiteral("Refresh"));
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Due, salvato di nuovo"), engineTimeout);
}

void PreviewTest::clickHome()
{
    previewTwoPages();
    clickButton(QStringLiteral("Back"));
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Uno"), engineTimeout);
    // Back has moved to "uno", but Home goes to "due", the page previewed last, not the first one
    // in the history.
    clickButton(QStringLiteral("Home"));
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Due"), engineTimeout);
    QCOMPARE(browser->url(), QUrl::fromLocalFile(files->filePath(QStringLiteral("due.htm"))));
}

void PreviewTest::clickStop()
{
    // A page whose picture comes from a server that takes the request and never answers
    // keeps loading until it is stopped. Pages from disk may fetch from the network only
    // when the engine allows it, so the test allows it for this page.
    QWebEngineSettings *settings = QWebEngineProfile::defaultProfile()->settings();
    // The default profile outlives this test, so the setting would stay on for later pages if it
    // were not reset.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    // The guard runs on every way out, including the early return of a failed check.
    const auto restore = qScopeGuard([settings] {
        settings->resetAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls);
    });
    QTcpServer silent;
    // With no port given, the system picks a free one, which the page's picture address then uses.
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QString path = files->filePath(QStringLiteral("lenta.htm"));
    TestSupport::writeBytes(path, page("<p>Lenta</p><img src=\"http://127.0.0.1:"
                                       + QByteArray::number(silent.serverPort()) + "/foto.png\">"));
    QSignalSpy finished(browser, &PreviewBrowser::loadFinished);
    browser->navigate(path);
    // A waiting connection proves that the engine has asked for the picture, so the page is still
    // loading when Stop is clicked.
    QTRY_VERIFY_WITH_TIMEOUT(silent.hasPendingConnections(), engineTimeout);
    QCOMPARE(finished.count(), 0);

    clickButton(QStringLiteral("Stop"));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, engineTimeout);
    // A stopped load is still reported as finished, but with false.
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(browser->url(), QUrl::fromLocalFile(path));
}

void PreviewTest::clickSearch()
{
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    profile->setUrlRequestInterceptor(&webRequests);
    // Takes the interceptor off again however the test ends, so later tests run without it.
    const auto restore = qScopeGuard([profile] { profile->setUrlRequestInterceptor(nullptr); });
    previewTwoPages();
    // Drops anything recorded while the two pages loaded, leaving only what Search causes.
    webRequests.seen.clear();
    clickButton(QStringLiteral("Search"));
    // The browser must report the search address even though the request itself is refused.
    QTRY_COMPARE_WITH_TIMEOUT(browser->url(), QUrl(QStringLiteral("https://duckduckgo.com/")), engineTimeout);
    // The recorded request shows that the engine really tried to load the page, not just that the
    // address changed.
    QTRY_VERIFY_WITH_TIMEOUT(webRequests.seen.contains(QUrl(QStringLiteral("https://duckduckgo.com/"))),
                             engineTimeout);
}

void PreviewTest::keyLookup_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("known");
    for (const ExpectedButton &button : expectedButtons)
        QTest::newRow(button.key) << QString::fromLatin1(button.key) << true;
    // Keys match whole and exactly: a change of case, a trailing space, a shortened key or the
    // visible tooltip must not be found.
    QTest::newRow("lower case") << QStringLiteral("back") << false;
    QTest::newRow("upper case") << QStringLiteral("HOME") << false;
    QTest::newRow("trailing space") << QStringLiteral("Stop ") << false;
    QTest::newRow("prefix") << QStringLiteral("Ref") << false;
    QTest::newRow("caption") << QStringLiteral("Indietro") << false;
    QTest::newRow("empty") << QString() << false;
}

void PreviewTest::keyLookup()
{
    QFETCH(QString, key);
    QFETCH(bool, known);
    // The lookup gives a null pointer for an unknown key, so the row is read only after a check.
    const NavigationButton *row = findNavigationButton(key);
    QCOMPARE(row != nullptr, known);
    if (row)
        QCOMPARE(QString::fromLatin1(row->key), key);
}

void PreviewTest::unknownKeyDoesNothing()
{
    previewTwoPages();
    QWebEngineHistory *history = browser->findChild<QWebEngineView *>()->history();
    // Two pages have been shown, so the current one has index 1.
    QCOMPARE(history->currentItemIndex(), 1);

    // Buttons of no known key on the same toolbar.
    for (const char *key : {"back", "Indietro", "Unknown"}) {
        QAction *stranger = toolbar->addAction(QString::fromLatin1(key));
        // clickButton() finds actions by object name, the same place where the toolbar's own
        // actions carry their key.
        stranger->setObjectName(QString::fromLatin1(key));
        clickButton(QString::fromLatin1(key));
        QCOMPARE(history->currentItemIndex(), 1);
    }
    // Going back shows at once in the history, so the check above can see it.
    clickButton(QStringLiteral("Back"));
    QCOMPARE(history->currentItemIndex(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(shownText(*browser), QStringLiteral("Uno"), engineTimeout);
}

void PreviewTest::resumeEditing()
{
    QSignalSpy resumed(toolbar, &NavigationToolBar::editingResumed);
    auto *resume = toolbar->findChild<QPushButton *>(QStringLiteral("Command2"));
    QVERIFY(resume);
    QTest::mouseClick(resume, Qt::LeftButton);
    QCOMPARE(resumed.count(), 1);
    // The navigation buttons do not resume editing.
    clickButton(QStringLiteral("Home"));
    // The Home click acts on a browser with no page, so it has nothing else to do; the count must
    // stay at one.
    QCOMPARE(resumed.count(), 1);
}

QStringList PreviewTest::previewCopies() const
{
    // Lists every file in the folder, hidden ones included, whatever its name. Since all tests
    // share the folder, a copy left behind by one would upset the counts in the next.
    return QDir(temporaryFolder).entryList(QDir::Files | QDir::Hidden);
}

void PreviewTest::externalPreview_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Holds all 256 byte values, zero and line ends included, so any text conversion on the way to
    // the file would change it.
    QByteArray every;
    for (int b = 0; b < 256; ++b)
        every.append(char(b));
    QTest::newRow("page") << QByteArray("<HTML>\r\n<BODY>Ciao</BODY>\r\n</HTML>\r\n");
    // These bytes are not valid UTF-8; decoding and encoding them again would not give them back.
    QTest::newRow("windows-1252") << QByteArray("<P>perch\xE9 \x80</P>\r\n");
    QTest::newRow("every byte") << every;
    // An empty document is still previewed: the copy must exist and have no bytes.
    QTest::newRow("empty document") << QByteArray();
}

void PreviewTest::externalPreview()
{
    QFETCH(QByteArray, bytes);
    // Set before the preview, which is to create its copy there; cleanup() restores the old value.
    qputenv("TMPDIR", temporaryFolder.toUtf8());
    // A new folder for each row means no old record can end the wait early. It lies beside the
    // temporary folder, not in it, so previewCopies() does not count the script's files.
    QTemporaryDir browserFolder(files->filePath(QStringLiteral("browser-XXXXXX")));
    const RecordingBrowser fake(browserFolder.path());
    const QString document = files->filePath(QStringLiteral("documento.htm"));
    // Stands for the saved document, which the preview must leave as it is; this is checked below.
    TestSupport::writeBytes(document, "<P>come salvato</P>");

    ExternalPreview preview(window.get());
    TestSupport::ModalAnswers answers;
    QVERIFY(preview.preview(fake.program, bytes));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fake.record), engineTimeout);

    const QStringList arguments = fake.arguments();
    // The temporary folder has a space in its name, so a path split at spaces would arrive as more
    // than one argument.
    QCOMPARE(arguments.size(), 1);
    const QString copy = arguments.first();
    // This also catches a malformed record, which arguments() returns as a single entry and which
    // would pass the count above.
    QCOMPARE(copy, preview.temporaryFile());
    const QFileInfo info(copy);
    QCOMPARE(info.absolutePath(), QDir(temporaryFolder).absolutePath());
    QCOMPARE(info.suffix(), QStringLiteral("htm"));
    QCOMPARE(TestSupport::readBytes(copy), bytes);
    QCOMPARE(TestSupport::readBytes(fake.copy), bytes);   // what the browser read
    QCOMPARE(TestSupport::readBytes(document), QByteArray("<P>come salvato</P>"));
    QCOMPARE(previewCopies().size(), 1);

    preview.removeTemporaryFile();
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(preview.temporaryFile(), QString());
    QVERIFY(previewCopies().isEmpty());
    preview.removeTemporaryFile();   // nothing left to remove
    QVERIFY(answers.unexpected.isEmpty());
    QVERIFY(answers.messages.isEmpty());
}

void PreviewTest::emptyProgram()
{
    qputenv("TMPDIR", temporaryFolder.toUtf8());
    ExternalPreview preview(window.get());
    TestSupport::ModalAnswers answers;
    // An empty program fails quietly, with no file and no message, unlike a program that cannot be
    // started.
    QVERIFY(!preview.preview(QString(), "<P>x</P>"));
    QCOMPARE(preview.temporaryFile(), QString());
    QVERIFY(previewCopies().isEmpty());
    QVERIFY(answers.unexpected.isEmpty());
}

void PreviewTest::secondPreviewReplacesFirst()
{
    qputenv("TMPDIR", temporaryFolder.toUtf8());
    QTemporaryDir browserFolder(files->filePath(QStringLiteral("browser-XXXXXX")));
    const RecordingBrowser fake(browserFolder.path());
    ExternalPreview preview(window.get());

    QVERIFY(preview.preview(fake.program, "<P>prima</P>"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fake.record), engineTimeout);
    const QString first = preview.temporaryFile();
    // Without this the next wait would end at once on the first run's record.
    QFile::remove(fake.record);

    QVERIFY(preview.preview(fake.program, "<P>seconda</P>"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fake.record), engineTimeout);
    const QString second = preview.temporaryFile();
    QCOMPARE(fake.arguments(), QStringList{second});
    // The second copy must have a new name, and the first must be gone, so one file is left in the
    // folder.
    QVERIFY(second != first);
    QVERIFY(!QFile::exists(first));
    QCOMPARE(TestSupport::readBytes(second), QByteArray("<P>seconda</P>"));
    QCOMPARE(previewCopies().size(), 1);
}

// Qt Test calls this after initTestCase() but before init(), so files and temporaryFolder are
// ready while window is not. Testo.txt is written only in the test body.
void PreviewTest::browserNotStarted_data()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("missing") << files->filePath(QStringLiteral("nessun browser/explorer"));
    QTest::newRow("not executable") << files->filePath(QStringLiteral("testo.txt"));
    QTest::newRow("folder") << temporaryFolder;
}

void PreviewTest::browserNotStarted()
{
    QFETCH(QString, program);
    TestSupport::writeBytes(files->filePath(QStringLiteral("testo.txt")), "non un programma");
    qputenv("TMPDIR", temporaryFolder.toUtf8());
    ExternalPreview preview(window.get());
    TestSupport::ModalAnswers answers;
    // The answer is queued in advance because the message box appears during the call to
    // preview().
    answers.press(QMessageBox::Ok);
    QVERIFY(!preview.preview(program, "<P>x</P>"));
    QVERIFY(answers.allUsed());
    QVERIFY(answers.unexpected.isEmpty());
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Quillora")});
    QVERIFY2(answers.messages.first().startsWith(QStringLiteral("Impossibile avviare il browser")),
             qPrintable(answers.messages.first()));
    QVERIFY(answers.messages.first().contains(program));
    // The failed start must leave no trace: no remembered path and no copy in the folder.
    QCOMPARE(preview.temporaryFile(), QString());
    QVERIFY(previewCopies().isEmpty());
}

void PreviewTest::temporaryFolderMissing()
{
    // This folder is not created, so the preview has nowhere to put its copy.
    const QString gone = files->filePath(QStringLiteral("non esiste"));
    qputenv("TMPDIR", gone.toUtf8());
    QTemporaryDir browserFolder(files->filePath(QStringLiteral("browser-XXXXXX")));
    // The program is one that could be started, so the message can only be about the file.
    const RecordingBrowser fake(browserFolder.path());
    ExternalPreview preview(window.get());
    TestSupport::ModalAnswers answers;
    answers.press(QMessageBox::Ok);
    QVERIFY(!preview.preview(fake.program, "<P>x</P>"));
    QVERIFY(answers.allUsed());
    QCOMPARE(answers.titles, QStringList{QStringLiteral("Quillora")});
    QVERIFY2(answers.messages.first().startsWith(QStringLiteral("Impossibile creare il file dell'anteprima")),
             qPrintable(answers.messages.first()));
    QCOMPARE(preview.temporaryFile(), QString());
    // The preview must report the missing folder, not create it.
    QVERIFY(!QFile::exists(gone));
}

void PreviewTest::copyRemovedWithOwner()
{
    qputenv("TMPDIR", temporaryFolder.toUtf8());
    QTemporaryDir browserFolder(files->filePath(QStringLiteral("browser-XXXXXX")));
    const RecordingBrowser fake(browserFolder.path());
    auto owner = std::make_unique<QWidget>();
    // Not deleted here: the owner widget destroys it as its child.
    auto *preview = new ExternalPreview(owner.get());
    QVERIFY(preview->preview(fake.program, "<P>x</P>"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fake.record), engineTimeout);
    // The path is saved now because the preview object is gone after the reset.
    const QString copy = preview->temporaryFile();
    // Shows that the copy is still there before the reset, so its absence afterwards comes from
    // destroying the owner.
    QVERIFY(QFile::exists(copy));
    owner.reset();
    QVERIFY(!QFile::exists(copy));
    QVERIFY(previewCopies().isEmpty());
}

QTEST_MAIN(PreviewTest)
#include "tst_preview.moc"
