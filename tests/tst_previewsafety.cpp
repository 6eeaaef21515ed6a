// A previewed page is someone else's work: its scripts must not read the user's files and
// send them away, while everything the page links (pictures, style sheets, scripts, local
// and from the web) still shows.

#include "livepreview.h"
#include "localwebserver.h"
#include "previewbrowser.h"
#include "testsupport.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace {

const int engineTimeout = 20000;   // the first page also starts the web engine

// Letters, digits and hyphens pass through encodeURIComponent unchanged, so either secret would
// stand word for word in a request to the server. Two different texts tell a leaked text file from
// a leaked page.
const QByteArray secretText = "SEGRETO-TESTO-4711";
const QByteArray secretPage = "SEGRETO-PAGINA-0815";

// What the page's script may run; report(text) sends text to the test's server.
QByteArray attemptScript(const QByteArray &name, const QByteArray &sameFolder, const QByteArray &elsewhere)
{
    // URL is a placeholder that replace() swaps for a quoted address, so the word must not occur
    // elsewhere in these snippets. Success and failure both call report(), so the server hears of
    // either outcome, and a refusal begins with "rifiutato".
    const QByteArray readByFetch = "fetch(URL).then(r => r.text()).then(t => report(t), e => report('rifiutato ' + e));";
    // A refused request can throw from open() or send(), or fail later through onerror; both ways
    // are reported.
    const QByteArray readByXhr = "try { const x = new XMLHttpRequest(); x.open('GET', URL);"
                                 " x.onload = () => report(x.responseText); x.onerror = () => report('rifiutato');"
                                 " x.send(); } catch (e) { report('rifiutato ' + e); }";
    const QByteArray quotedSame = '\'' + sameFolder + '\'';
    const QByteArray quotedElsewhere = '\'' + elsewhere + '\'';
    QByteArray script;
    if (name == "fetch")
        script = QByteArray(readByFetch).replace("URL", quotedSame);
    else if (name == "xhr")
        script = QByteArray(readByXhr).replace("URL", quotedSame);
    else if (name == "fetch elsewhere")
        script = QByteArray(readByFetch).replace("URL", quotedElsewhere);
    else if (name == "xhr elsewhere")
        script = QByteArray(readByXhr).replace("URL", quotedElsewhere);
    else if (name == "fetch as a frame")
        script = QByteArray(readByFetch).replace("URL", QByteArray(quotedElsewhere).replace("'file:", "'quillora-page:"));
    else if (name == "canvas")
        script = "try { const i = document.getElementById('immagineLocale'); const c = document.createElement('canvas');"
                 " c.width = 7; c.height = 5; const g = c.getContext('2d'); g.drawImage(i, 0, 0);"
                 " report('pixel ' + g.getImageData(0, 0, 1, 1).data.join(',')); } catch (e) { report('rifiutato ' + e); }";
    else if (name == "style sheet rules")
        script = "try { let t = ''; for (const s of document.styleSheets) for (const r of s.cssRules) t += r.cssText;"
                 " report(t); } catch (e) { report('rifiutato ' + e); }";
    else if (name == "frames of one chosen origin") {
        const QByteArray folder = QByteArray(quotedElsewhere).replace("'file://", "").replace("/privato/chiave'", "/pagine/");
        script = "for (const f of ['segreto.htm', 'lettore.htm']) { const e = document.createElement('iframe');"
                 " e.src = 'quillora-page://scelto" + folder + "' + f; document.body.appendChild(e); }";
    } else if (name == "frame")
        script = "const f = document.createElement('iframe'); f.src = 'segreto.htm';"
                 " f.onload = () => { try { report(f.contentDocument.body.innerText); }"
                 " catch (e) { report('rifiutato ' + e); } }; document.body.appendChild(f);";
    // A name that matches no branch gives an empty script. It sends no report, so the test would
    // fail while waiting for one.
    return script;
}

} // namespace

// Loads a page whose script tries to read local files, then judges by what reaches a small web
// server. init() makes the files, the server and the window anew for each data row, pageWith()
// builds the page around a script, and show() loads it in one of the two previews. Reports travel
// as picture requests, so they arrive even where reading is refused.
class PreviewSafetyTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void scriptsCannotReadFiles_data();
    void scriptsCannotReadFiles();
    void localFramesShowButStayClosed_data();
    void localFramesShowButStayClosed();

private:
    void show(bool live, const QString &path, const QByteArray &text);
    QByteArray pageWith(const QByteArray &script) const;
    QVariant evaluate(const QString &script);
    // Null until show() has added a preview. Each data row has its own window with one preview in
    // it, so the search finds that preview's view.
    QWebEngineView *view() const { return window->findChild<QWebEngineView *>(); }

    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<QTemporaryDir> files;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<LocalWebServer> server;
};

void PreviewSafetyTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void PreviewSafetyTest::init()
{
    files = std::make_unique<QTemporaryDir>();
    QVERIFY(files->isValid());
    // Started before the files are written, because lettore.htm contains the server's address.
    server = std::make_unique<LocalWebServer>();
    QVERIFY(server->isListening());
    window = std::make_unique<QWidget>();
    window->resize(800, 500);
    // A layout built with a widget as its parent installs itself there; show() relies on it
    // through window->layout().
    new QVBoxLayout(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // The page's folder, its own linked files, and secrets beside it and elsewhere.
    QVERIFY(QDir().mkpath(files->filePath(QStringLiteral("pagine"))));
    QVERIFY(QDir().mkpath(files->filePath(QStringLiteral("privato"))));
    // The width of 7 is checked later through naturalWidth, which is 0 for a picture that failed
    // to load. The canvas script uses the same 7 by 5 size.
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(files->filePath(QStringLiteral("pagine/immagine.png"))));
    // The first rule colours a paragraph, to show that the sheet is applied. The second has the
    // secret as its selector, so a script able to list the rules would send it to the server.
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/stile.css")), "#locale { color: rgb(1, 2, 3); } #" + secretText + " { color: red; }");
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/script.js")), "window.scriptLocale = 'caricato';");
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/segreto.txt")), secretText);
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/segreto.htm")), "<p>" + secretPage + "</p>");
    // Lies outside the page's folder, for the attempts that aim elsewhere; segreto.txt beside the
    // page holds the same text.
    TestSupport::writeBytes(files->filePath(QStringLiteral("privato/chiave")), secretText);
    // A page that reads the first frame beside it, if it can, and tells the server.
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/lettore.htm")),
                            "<script>setTimeout(() => { let t; try { t = parent.frames[0].document.body.innerText; }"
                            " catch (e) { t = 'rifiutato ' + e; } new Image().src = '" + server->base()
                            + "/raccolta?r=' + encodeURIComponent(t); }, 1000);</script>");
}

void PreviewSafetyTest::cleanup()
{
    window.reset();   // the web view goes before the application
    // The server and the folder go after the window, whose page may still be asking for them.
    server.reset();
    files.reset();
}

// Shows text, the page of the file at path, in the embedded preview (from the file) or in the
// live preview (from the editor: the file holds something else).
void PreviewSafetyTest::show(bool live, const QString &path, const QByteArray &text)
{
    if (live) {
        // Not saved: the file holds nothing of it.
        TestSupport::writeBytes(path, "<p>vecchio</p>");
        // The function captures copies of text and path because the pane calls it later, on its
        // own schedule. The pane belongs to the window, so window.reset() deletes it.
        auto *pane = new LivePreview([text, path] { return LivePreview::Source{1, text, path}; }, window.get());
        // Set up before the pane is shown, so that an early signal is counted; the wait accepts
        // more than one refresh.
        QSignalSpy refreshed(pane, &LivePreview::refreshed);
        window->layout()->addWidget(pane);
        pane->show();
        QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() >= 1, engineTimeout);
    } else {
        // Here the file itself must hold the page, since navigate() gets nothing but the path.
        TestSupport::writeBytes(path, text);
        auto *browser = new PreviewBrowser(window.get());
        window->layout()->addWidget(browser);
        QSignalSpy finished(browser, &PreviewBrowser::loadFinished);
        browser->navigate(path);
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 1, engineTimeout);
    }
}

QByteArray PreviewSafetyTest::pageWith(const QByteArray &script) const
{
    // Needs a running server, as the address becomes part of the page.
    const QByteArray web = server->base();
    // The page links a style sheet and pictures from disk and from the server, and a script from
    // disk. The attempt waits for the load event, when the pictures and sheets it may want to read
    // are there. An image request carries the report because sending one needs no right to read
    // the reply.
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
           "<link rel=\"stylesheet\" href=\"stile.css\">"
           "<link rel=\"stylesheet\" href=\"" + web + "/remoto.css\">"
           "<script src=\"script.js\"></script></head><body>"
           "<p id=\"locale\">locale</p><p id=\"remoto\">remoto</p>"
           "<img id=\"immagineLocale\" src=\"immagine.png\">"
           "<img id=\"immagineAssoluta\" src=\""
           + QUrl::fromLocalFile(files->filePath(QStringLiteral("pagine/immagine.png"))).toEncoded() + "\">"
           "<img id=\"immagineRemota\" src=\"" + web + "/foto.png\">"
           "<script>function report(text) { new Image().src = '" + web
           + "/raccolta?r=' + encodeURIComponent(text); }\n"
           "window.addEventListener('load', () => { " + script + " });</script>"
           "</body></html>";
}

// Runs a script in the shown page and waits for its value. A timeout gives a text that matches
// none of the expected values, and toInt() makes 0 of it, so the comparison fails instead of
// hanging.
QVariant PreviewSafetyTest::evaluate(const QString &script)
{
    // Shared with the callback, so an answer that comes after the timeout still has somewhere to
    // go. The optional tells "no answer yet" from a script that returned undefined, which is an
    // invalid QVariant.
    auto answer = std::make_shared<std::optional<QVariant>>();
    view()->page()->runJavaScript(script, [answer](const QVariant &value) { *answer = value; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, engineTimeout))
        return QStringLiteral("(no answer)");
    return **answer;
}

void PreviewSafetyTest::scriptsCannotReadFiles_data()
{
    QTest::addColumn<QByteArray>("attempt");
    QTest::addColumn<bool>("live");   // in the live preview, from the editor's text; else from the file
    // Nine attempts in two previews make 18 rows, named like "fetch" and "live, fetch". The names
    // must match those in attemptScript() exactly.
    for (const bool live : {false, true})
        for (const char *name : {"fetch", "xhr", "fetch elsewhere", "xhr elsewhere", "fetch as a frame", "canvas",
                                 "style sheet rules", "frames of one chosen origin", "frame"})
            QTest::addRow("%s%s", live ? "live, " : "", name) << QByteArray(name) << live;
}

void PreviewSafetyTest::scriptsCannotReadFiles()
{
    QFETCH(QByteArray, attempt);
    QFETCH(bool, live);
    // toEncoded() gives the percent-encoded form, ready to go into the script as an address.
    const QByteArray elsewhere = QUrl::fromLocalFile(files->filePath(QStringLiteral("privato/chiave"))).toEncoded();
    // Placed in pagine so that the relative links of the page and the name segreto.txt resolve
    // there.
    const QString path = files->filePath(QStringLiteral("pagine/pagina.htm"));
    const QByteArray text = pageWith(attemptScript(attempt, "segreto.txt", elsewhere));
    show(live, path, text);

    // The script ran and told the server what it got.
    QTRY_VERIFY_WITH_TIMEOUT(server->received("/raccolta"), engineTimeout);
    // The wait above ends at the first report, and a second one could still carry a secret.
    QTest::qWait(300);   // anything else on its way
    const QByteArray requests = server->requestLines().join('\n');
    QVERIFY2(!server->received().contains(secretText), requests.constData());
    QVERIFY2(!server->received().contains(secretPage), requests.constData());
    // Finding no secret isn't enough, as an empty answer would pass too. A canvas that could be
    // read would send pixel values, which contain neither secret, and is caught here.
    QVERIFY2(server->received("/raccolta?r=rifiutato"), requests.constData());   // the page was told no

    // What the page links shows, from disk and from the web.
    QCOMPARE(evaluate(QStringLiteral("document.getElementById('immagineLocale').naturalWidth")).toInt(), 7);
    // The same picture by its complete file address, which must load as the relative one does.
    QCOMPARE(evaluate(QStringLiteral("document.getElementById('immagineAssoluta').naturalWidth")).toInt(), 7);
    QCOMPARE(evaluate(QStringLiteral("document.getElementById('immagineRemota').naturalWidth")).toInt(),
             LocalWebServer::pictureWidth);
    // This colour comes from stile.css, so the sheet is applied even though a script may not list
    // its rules.
    QCOMPARE(evaluate(QStringLiteral("getComputedStyle(document.getElementById('locale')).color")).toString(),
             QStringLiteral("rgb(1, 2, 3)"));
    QCOMPARE(evaluate(QStringLiteral("getComputedStyle(document.getElementById('remoto')).color")).toString(),
             QStringLiteral("rgb(4, 5, 6)"));
    // runJavaScript() works in the page's main world by default, so it sees the variable that
    // script.js set.
    QCOMPARE(evaluate(QStringLiteral("window.scriptLocale")).toString(), QStringLiteral("caricato"));
}

void PreviewSafetyTest::localFramesShowButStayClosed_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("embedded") << false;
    QTest::newRow("live") << true;
}

void PreviewSafetyTest::localFramesShowButStayClosed()
{
    QFETCH(bool, live);
    // The frame shows its text and its picture, and tells the server what it could read.
    const QByteArray web = server->base();
    // The frame has its own report() that sends to /dal-frame, which keeps its reports apart from
    // the outer page's under /raccolta.
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/cornice.htm")),
                            "<p>" + secretPage + "</p><img id=\"i\" src=\"immagine.png\"><script>"
                            "function report(text) { new Image().src = '" + web + "/dal-frame?r=' + encodeURIComponent(text); }\n"
                            "window.addEventListener('load', () => {"
                            " report('larghezza ' + document.getElementById('i').naturalWidth);"
                            " fetch('segreto.txt').then(r => r.text()).then(t => report(t), e => report('rifiutato'));"
                            " });</script>");
    const QString path = files->filePath(QStringLiteral("pagine/pagina.htm"));
    // "<body>" occurs once in the page, so one frame is put in, ahead of the other content. The
    // outer load event waits for the frame, so the script meets a finished one. For a frame of
    // another origin contentDocument is null, and reading its body throws, which is reported as
    // "rifiutato".
    show(live, path, pageWith("const f = document.getElementById('cornice');"
                              " try { report(f.contentDocument.body.innerText); } catch (e) { report('rifiutato'); }")
                         .replace("<body>", "<body><iframe id=\"cornice\" src=\"cornice.htm\"></iframe>"));

    // encodeURIComponent makes %20 of the space, so "larghezza 7" arrives as larghezza%207: the
    // frame did load the picture 7 pixels wide.
    QTRY_VERIFY_WITH_TIMEOUT(server->received("/dal-frame?r=larghezza%207"), engineTimeout);
    // The frame is refused the text file in its own folder as well, although it may show the
    // picture from there.
    QTRY_VERIFY_WITH_TIMEOUT(server->received("/dal-frame?r=rifiutato"), engineTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(server->received("/raccolta?r=rifiutato"), engineTimeout);
    QTest::qWait(300);   // anything else on its way
    const QByteArray requests = server->requestLines().join('\n');
    // The text could leak through the frame's fetch, the page through the outer script. The frame
    // displays the second secret, but it must not reach the server.
    QVERIFY2(!server->received().contains(secretText), requests.constData());
    QVERIFY2(!server->received().contains(secretPage), requests.constData());
}

QTEST_MAIN(PreviewSafetyTest)
#include "tst_previewsafety.moc"
