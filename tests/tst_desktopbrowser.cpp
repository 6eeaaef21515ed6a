// The desktop's web browser: which program the desktop opens web addresses with, read from
// its mimeapps.list files and desktop entries (a desktop of the test's own), and the command
// a desktop entry's Exec line gives for a page.

#include "desktopbrowser.h"
#include "fakedesktop.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <optional>

using Place = FakeDesktop::Place;
using Setup = void (*)(FakeDesktop &);
// Lets a test column carry a plain function pointer, which QFETCH reads back by this same type.
// The macro specialises a Qt template, so it has to stand at global scope, before the unnamed
// namespace opens.
Q_DECLARE_METATYPE(Setup)

namespace {

const QString html = QStringLiteral("text/html");
const QString https = QStringLiteral("x-scheme-handler/https");
const QString browserCategories = QStringLiteral("Network;WebBrowser;");

// A desktop entry the test writes itself, with no script behind it.
void writeEntry(FakeDesktop &desktop, Place place, const QString &id, const QByteArray &lines)
{
    // The group header comes first, so the caller's lines land in the same [Desktop Entry] group.
    // They must be whole key=value lines, each with its own newline. The name shown is simply the
    // id.
    desktop.writeFile(place, id, "[Desktop Entry]\nType=Application\nName=" + id.toUtf8() + '\n' + lines);
}

// Every desktop below also has an HTML editor for text/html, which must never count.
void withHtmlEditor(FakeDesktop &desktop)
{
    // Its categories lack WebBrowser and it is tied to text/html alone. A search that fell back on
    // the handler of HTML pages would find it and break the rows that expect no browser.
    desktop.addApplication(QStringLiteral("editor.desktop"), QStringLiteral("Development;TextEditor;"), QStringLiteral("%F"));
    desktop.associate(html, QStringLiteral("editor.desktop;"));
}

} // namespace

// Two table-driven tests: commandFor checks the splitting of an Exec string on its own, while
// defaultBrowser builds a small desktop for each row, looks the browser up and then starts it.
class DesktopBrowserTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { config = TestSupport::isolateConfiguration(); }

    void commandFor_data();
    void commandFor();
    void defaultBrowser_data();
    void defaultBrowser();

private:
    // Held for the whole run, since a QTemporaryDir deletes its folder when it is destroyed.
    std::unique_ptr<QTemporaryDir> config;
};

void DesktopBrowserTest::commandFor_data()
{
    QTest::addColumn<QString>("exec");   // as the entry gives it, once unescaped as a string
    QTest::addColumn<QUrl>("target");
    QTest::addColumn<QStringList>("command");   // the program, then its arguments; empty for none

    const QUrl web(QStringLiteral("https://quillora.example.org/pagina?a=1&b=2"));
    // The spaces tell the two forms apart: as an address they become %20, as a path they stay, and
    // either way the page must arrive as one argument.
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/la mia pagina.htm"));
    const QString webText = QStringLiteral("https://quillora.example.org/pagina?a=1&b=2");
    const QString fileAddress = QStringLiteral("file:///tmp/la%20mia%20pagina.htm");
    const QString filePath = QStringLiteral("/tmp/la mia pagina.htm");
    QTest::newRow("%u, a web address") << "firefox-esr %u" << web << QStringList{"firefox-esr", webText};
    QTest::newRow("%u, a file") << "firefox-esr %u" << file << QStringList{"firefox-esr", fileAddress};
    QTest::newRow("%U, a file") << "chromium %U" << file << QStringList{"chromium", fileAddress};
    QTest::newRow("%f, a file") << "surf %f" << file << QStringList{"surf", filePath};
    // A web address has no local path, so even a code that asks for files gets the address itself.
    QTest::newRow("%F, a web address") << "surf %F" << web << QStringList{"surf", webText};
    QTest::newRow("quoted program with spaces")
        << "\"/opt/Il mio browser/avvia\" --new-window %u" << web
        << QStringList{"/opt/Il mio browser/avvia", "--new-window", webText};
    QTest::newRow("escapes inside quotes")
        << "browser \"--title=\\\"a\\\" \\\\ \\$HOME \\`x\\`\" %f" << file
        << QStringList{"browser", "--title=\"a\" \\ $HOME `x`", filePath};
    // A dropped code that stands alone leaves no empty argument behind, while one inside a word
    // takes away just itself: --class=x%d becomes --class=x.
    QTest::newRow("other field codes dropped") << "browser %i %c %k --class=x%d %u" << web
                                               << QStringList{"browser", "--class=x", webText};
    QTest::newRow("field code inside an argument") << "browser --app=%u" << web
                                                  << QStringList{"browser", "--app=" + webText};
    // Without this rule the browser would start with no page at all.
    QTest::newRow("no field code: the page goes last") << "browser --private" << web
                                                      << QStringList{"browser", "--private", webText};
    QTest::newRow("a percent sign") << "browser --zoom=100%% %u" << web
                                    << QStringList{"browser", "--zoom=100%", webText};
    // Leading, trailing and repeated blanks must not produce empty arguments: three words come out
    // here.
    QTest::newRow("tabs and runs of spaces") << "browser\t  -a   %u  " << web << QStringList{"browser", "-a", webText};
    QTest::newRow("empty") << "   " << web << QStringList();
    // Differs from the blank line above: there is a first word, but it is empty, so nothing can be
    // started even though %u would supply an argument.
    QTest::newRow("empty program") << "\"\" %u" << web << QStringList();
}

void DesktopBrowserTest::commandFor()
{
    QFETCH(QString, exec);
    QFETCH(QUrl, target);
    QFETCH(QStringList, command);
    const std::optional<DesktopBrowser::Command> made = DesktopBrowser::commandFor(exec, target);
    // An empty list stands for no command. The return also keeps constFirst below away from an
    // empty list, where it may not be called.
    if (command.isEmpty()) {
        QVERIFY(!made);
        return;
    }
    QVERIFY(made);
    QCOMPARE(made->program, command.constFirst());
    QCOMPARE(made->arguments, command.mid(1));
}

void DesktopBrowserTest::defaultBrowser_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("browser");   // the id found; empty for none

    // The cast turns the captureless lambda into the column's function pointer type; streamed as
    // it is, it would have a type of its own that doesn't match the column.
    QTest::newRow("the user's default") << Setup([](FakeDesktop &d) {
        d.addApplication(QStringLiteral("browser.desktop"), browserCategories);
        d.setWebBrowser(QStringLiteral("browser.desktop"));
    }) << "browser.desktop";
    QTest::newRow("no handler of web addresses") << Setup([](FakeDesktop &) {}) << "";
    QTest::newRow("an editor handles them") << Setup([](FakeDesktop &d) {
        d.setWebBrowser(QStringLiteral("editor.desktop"));
    }) << "";
    // The entry has a browser's categories, so its id is what must rule it out.
    QTest::newRow("this program handles them") << Setup([](FakeDesktop &d) {
        d.addApplication(QStringLiteral("org.quillora.Quillora.desktop"), browserCategories);
        d.setWebBrowser(QStringLiteral("org.quillora.Quillora.desktop"));
    }) << "";
    // Here neither the id nor the categories give the program away, just the Exec path, which is
    // that of the running test. The quotes keep a path with spaces in one word.
    QTest::newRow("an entry that runs this program") << Setup([](FakeDesktop &d) {
        writeEntry(d, Place::DataHomeApplications, QStringLiteral("altro.desktop"),
                   "Categories=Network;WebBrowser;\nExec=\"" + QCoreApplication::applicationFilePath().toUtf8() + "\" %u\n");
        d.setWebBrowser(QStringLiteral("altro.desktop"));
    }) << "";
    QTest::newRow("a known editor, by its name") << Setup([](FakeDesktop &d) {
        d.addApplication(QStringLiteral("bluefish.desktop"), QStringLiteral("Development;"));
        d.setWebBrowser(QStringLiteral("bluefish.desktop"));
    }) << "";
    QTest::newRow("a browser in a terminal") << Setup([](FakeDesktop &d) {
        d.addApplication(QStringLiteral("lynx.desktop"), browserCategories, QStringLiteral("%u"), "Terminal=true\n");
        d.setWebBrowser(QStringLiteral("lynx.desktop"));
    }) << "";
    // The list is tried in order: editor.desktop exists but is no browser, assente.desktop has no
    // entry, so the third is taken.
    QTest::newRow("the first of the defaults that is a browser") << Setup([](FakeDesktop &d) {
        d.addApplication(QStringLiteral("browser.desktop"), browserCategories);
        d.associate(https, QStringLiteral("editor.desktop;assente.desktop;browser.desktop;"));
    }) << "browser.desktop";
    // Both entries are valid browsers, so the place of the list alone decides.
    QTest::newRow("the user's list before the system's") << Setup([](FakeDesktop &d) {
        d.addApplication(QStringLiteral("browser.desktop"), browserCategories);
        d.addApplication(QStringLiteral("sistema.desktop"), browserCategories, QStringLiteral("%u"), {},
                         Place::DataDirsApplications);
        d.associate(https, QStringLiteral("sistema.desktop;"), Place::ConfigDirs);
        d.associate(https, QStringLiteral("browser.desktop;"), Place::ConfigHome);
    }) << "browser.desktop";
    QTest::newRow("the user's data folder before the system's") << Setup([](FakeDesktop &d) {
        d.addApplication(QStringLiteral("browser.desktop"), browserCategories);
        d.addApplication(QStringLiteral("sistema.desktop"), browserCategories, QStringLiteral("%u"), {},
                         Place::DataDirsApplications);
        d.associate(https, QStringLiteral("sistema.desktop;"), Place::DataDirsApplications);
        d.associate(https, QStringLiteral("browser.desktop;"), Place::DataHomeApplications);
    }) << "browser.desktop";
    QTest::newRow("the system's list") << Setup([](FakeDesktop &d) {
        d.addApplication(QStringLiteral("sistema.desktop"), browserCategories, QStringLiteral("%u"), {},
                         Place::DataDirsApplications);
        d.associate(https, QStringLiteral("sistema.desktop;"), Place::DataDirsApplications);
    }) << "sistema.desktop";
    // No list names a default here; the browser comes from the cache of types that entries
    // declare.
    QTest::newRow("an entry that declares the type") << Setup([](FakeDesktop &d) {
        d.addApplication(QStringLiteral("browser.desktop"), browserCategories, QStringLiteral("%u"), {},
                         Place::DataDirsApplications);
        d.writeFile(Place::DataDirsApplications, QStringLiteral("mimeinfo.cache"),
                    "[MIME Cache]\ntext/html=editor.desktop;browser.desktop;\n"
                    "x-scheme-handler/https=browser.desktop;\n");
    }) << "browser.desktop";
    // The removal in the user's configuration must cancel the association added in the system's
    // data folder, although the entry itself is still installed.
    QTest::newRow("an association the user removed") << Setup([](FakeDesktop &d) {
        d.addApplication(QStringLiteral("browser.desktop"), browserCategories, QStringLiteral("%u"), {},
                         Place::DataDirsApplications);
        d.associate(https, QStringLiteral("browser.desktop;"), Place::DataDirsApplications,
                    QStringLiteral("Added Associations"));
        d.associate(https, QStringLiteral("browser.desktop;"), Place::ConfigHome,
                    QStringLiteral("Removed Associations"));
    }) << "";
    // The id joins the subfolder and the file name with a hyphen, so fornitore/browser.desktop is
    // looked up as fornitore-browser.desktop.
    QTest::newRow("an entry in a subfolder") << Setup([](FakeDesktop &d) {
        d.addApplication(QStringLiteral("fornitore/browser.desktop"), browserCategories);
        d.setWebBrowser(QStringLiteral("fornitore-browser.desktop"));
    }) << "fornitore-browser.desktop";
    // Two files share one id. The user's one shadows the system's, and being hidden it must end
    // the search for that id instead of letting the system's entry through.
    QTest::newRow("hidden by the user") << Setup([](FakeDesktop &d) {
        d.addApplication(QStringLiteral("browser.desktop"), browserCategories, QStringLiteral("%u"), {},
                         Place::DataDirsApplications);
        writeEntry(d, Place::DataHomeApplications, QStringLiteral("browser.desktop"), "Hidden=true\nExec=true\n");
        d.setWebBrowser(QStringLiteral("browser.desktop"));
    }) << "";
    QTest::newRow("its TryExec program missing") << Setup([](FakeDesktop &d) {
        d.addApplication(QStringLiteral("browser.desktop"), browserCategories, QStringLiteral("%u"),
                         "TryExec=/nessuna/cartella/browser\n");
        d.setWebBrowser(QStringLiteral("browser.desktop"));
    }) << "";
    // Written without a script, so that Exec points at a program that doesn't exist.
    QTest::newRow("its program missing") << Setup([](FakeDesktop &d) {
        writeEntry(d, Place::DataHomeApplications, QStringLiteral("browser.desktop"),
                   "Categories=Network;WebBrowser;\nExec=/nessuna/cartella/browser %u\n");
        d.setWebBrowser(QStringLiteral("browser.desktop"));
    }) << "";
}

void DesktopBrowserTest::defaultBrowser()
{
    QFETCH(Setup, setup);
    QFETCH(QString, browser);
    FakeDesktop desktop;
    // Comes before the row's setup, since some rows name editor.desktop as a handler.
    withHtmlEditor(desktop);
    setup(desktop);
    const std::optional<DesktopBrowser::Entry> found = DesktopBrowser::defaultBrowser();
    // No result is compared as an empty string, which is what the rows without a browser expect.
    QCOMPARE(found ? found->id : QString(), browser);
    if (!found)
        return;
    // What it names is started with the page, and nothing else is.
    const QUrl page(QStringLiteral("https://quillora.example.org/"));
    TestSupport::ModalAnswers answers;
    QVERIFY(DesktopBrowser::open(page, nullptr));
    QCOMPARE(answers.unexpected, QStringList());
    // The browser runs as a separate process, so its record may come after open returns; the
    // comparison is retried until it matches or times out. It expects one run with one argument,
    // the page's address.
    QTRY_COMPARE(desktop.runs(browser), (QList<QStringList>{{page.toString()}}));
    QCOMPARE(desktop.runs(QStringLiteral("editor.desktop")), QList<QStringList>());
}

// Creates the application object before the tests run, which applicationFilePath needs in the row
// that points at this program.
QTEST_MAIN(DesktopBrowserTest)
#include "tst_desktopbrowser.moc"
