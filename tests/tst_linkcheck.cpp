/*
 * Builds a small site on disk and checks what the link checker says of it at three levels: one
 * file at a time through LinkCheck::Site, the whole folder through the asynchronous LinkChecker,
 * and the user's view through LinkCheckPane. The tests share one site, written once before the
 * first of them and then only read. Their expected line numbers, counts and totals all come from
 * the text of those pages, so a link or a line added to a page changes figures in several tests.
 * The test of unreadable files makes a site of its own and leaves those totals alone.
 */
#include "linkcheck.h"
#include "linkchecker.h"
#include "linkcheckpane.h"
#include "sitefixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include <map>

Q_DECLARE_METATYPE(LinkCheck::Problem)

// The check of a site's links: each kind of address in pages and style sheets, whole and
// broken, names in other capitals, anchors, addresses out of the site, and the pane.
class LinkCheckTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this once, before the other slots, and they all rely on the site it leaves.
    void initTestCase();

    void eachLinkIsJudged_data();
    void eachLinkIsJudged();
    void everyLocalLinkIsCounted();
    void linksAreFoundWhereTheyAreWritten();
    void openPageIsCheckedInItsText();
    void wholeSiteIsCheckedInTheBackground();
    void paneListsAndJumps();
    void unreadableFilesAreSaid();

private:
    void writeSite();
    // The links listed for a page, by their address as written.
    std::map<QString, LinkCheck::Link> listed(const QString &page);

    // Destroyed after the site, as members go in reverse order of declaration.
    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<SiteFixture> site;
};

namespace {

// An address the table expects to be whole: checked and not listed.
constexpr int whole = -1;

const char indexPage[] =
    "<HTML><HEAD>\r\n"
    "<LINK REL=\"stylesheet\" HREF=\"css/stile.css\">\r\n"
    "<STYLE>\r\n"
    "body { background: url(\"img/sfondo.png\") }\r\n"
    "@import 'css/stile.css';\r\n"
    "/* url(commento.png) */\r\n"
    "</STYLE>\r\n"
    "<SCRIPT>var s = '<a href=\"script.html\">';</SCRIPT>\r\n"
    "</HEAD>\r\n"
    "<BODY BACKGROUND=\"sfondo.gif\">\r\n"
    "<!-- <A HREF=\"commento.html\"> -->\r\n"
    "<A NAME=\"locale\"></A>\r\n"
    "<A HREF=\"pagina.html\">uno</A>\r\n"
    "<A HREF=\"mancante.html\">due</A>\r\n"
    "<A HREF=\"Pagina.html\">tre</A>\r\n"
    "<A HREF=\"pagina.html#sezione\">quattro</A>\r\n"
    "<A HREF=\"pagina.html#assente\">cinque</A>\r\n"
    "<A HREF=\"pagina.html#Sezione\">sei</A>\r\n"
    "<A HREF=\"#locale\">sette</A> <A HREF=\"#nessuno\">otto</A> <A HREF=\"#top\">in cima</A>\r\n"
    "<IMG SRC=\"img/foto%20uno.jpg\"> <IMG SRC=img/logo.png> <IMG SRC='IMG/logo.png'>\r\n"
    "<A HREF=\"pagina.html?x=1&amp;y=2#sezione\">nove</A>\r\n"
    "<A HREF=\"pagina.html#sezi&#111;ne\">dieci</A>\r\n"
    "<A HREF=\"../fuori.html\">fuori</A> <A HREF=\"/pagina.html\">dalla cima</A>\r\n"
    "<A HREF=\"img\\logo.png\">rovescia</A> <A HREF=\"  sub/  \">cartella</A> <A HREF=\"\">vuoto</A>\r\n"
    "<A HREF=\"http://example.com/\">web</A> <A HREF=\"mailto:posta@example.com\">posta</A>\r\n"
    "<SCRIPT SRC=\"//cdn.example.com/x.js\"></SCRIPT> <A HREF=\"C:\\Documenti\\pagina.html\">disco</A>\r\n"
    "<FORM ACTION=\"invia.php\"></FORM>\r\n"
    "<DIV STYLE=\"background: url(  './img/logo.png'  )\">a</DIV>\r\n"
    "<DIV STYLE=\"background-image:url(manca.png)\">b</DIV>\r\n"
    "<A HREF=\"file:///nessun/posto.html\">file</A>\r\n"
    "<A HREF=\"javascript:void(0)\">script</A> <IMG SRC=\"data:image/gif;base64,R0lGODlhAQABAAAAACw=\">\r\n"
    "<IFRAME SRC=\"about:blank\"></IFRAME>\r\n"
    "</BODY></HTML>\r\n";

} // namespace

void LinkCheckTest::initTestCase()
{
    // The folders are isolated before the site or any checker is made.
    config = TestSupport::isolateFolders();
    site = std::make_unique<SiteFixture>();
    writeSite();
}

void LinkCheckTest::writeSite()
{
    site->write("index.html", indexPage);
    // The heading's ID is the target for the "#sezione" links of the index, and the link back to
    // "index.html#locale" tests an A NAME from another page. Both links here are whole, so this
    // page has nothing to list.
    site->write("pagina.html", "<H2 ID=\"sezione\">Sezione</H2>\n<A HREF=\"index.html#locale\">su</A>\n"
                               "<A HREF=\"sub/base.html\">base</A>\n");
    // Three letters are enough for a picture, as the tests only need the file to be there.
    site->write("img/logo.png", "PNG");
    site->write("img/foto uno.jpg", "JPG");
    // Addresses in a style sheet start from its own folder: "../img/logo.png" leads to
    // img/logo.png, while "nulla.png" would be css/nulla.png, which is not written.
    site->write("css/stile.css", "body { background: url(../img/logo.png) }\n"
                                 ".x { background: url(\"nulla.png\") }\n"
                                 "@import url(altro.css);\n"
                                 "/* url(commento.png) */\n");
    // The BASE takes addresses back to the top of the site, so "pagina.html" is found there though
    // sub has no such file, and "sub/niente.html" means sub/niente.html, not sub/sub/niente.html.
    site->write("sub/base.html", "<BASE HREF=\"../\">\n<A HREF=\"pagina.html\">a</A>\n<A HREF=\"sub/niente.html\">b</A>\n");
    site->write("sub/esterna.html", "<BASE HREF=\"http://example.com/sito/\">\n<A HREF=\"pagina.html\">a</A>\n");
}

std::map<QString, LinkCheck::Link> LinkCheckTest::listed(const QString &page)
{
    LinkCheck::Site checker(site->root());
    const LinkCheck::FileLinks links = checker.check(site->path(page));
    std::map<QString, LinkCheck::Link> byAddress;
    const QByteArray text = site->bytes(page);
    for (const LinkCheck::Link &link : links.links)
        byAddress[QString::fromUtf8(text.sliced(link.start, link.end - link.start))] = link;
    return byAddress;
}

void LinkCheckTest::eachLinkIsJudged_data()
{
    using P = LinkCheck::Problem;
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("problem");

    // The problem travels as an int so that one column can hold both the checker's kinds and the
    // test's own value for a link that is not listed.
    const auto row = [](const char *name, const char *page, const char *written, int problem) {
        QTest::newRow(name) << QString::fromLatin1(page) << QString::fromLatin1(written) << problem;
    };
    row("page", "index.html", "pagina.html", whole);
    row("missing page", "index.html", "mancante.html", int(P::MissingFile));
    // The disk has pagina.html, so the name matches only if capitals are ignored: a kind of its
    // own, apart from a missing file.
    row("page in other capitals", "index.html", "Pagina.html", int(P::CaseMismatch));
    row("anchor", "index.html", "pagina.html#sezione", whole);
    row("missing anchor", "index.html", "pagina.html#assente", int(P::MissingAnchor));
    // Anchors have no such middle way: "Sezione" against the ID "sezione" counts as missing.
    row("anchor in other capitals", "index.html", "pagina.html#Sezione", int(P::MissingAnchor));
    row("own A NAME", "index.html", "#locale", whole);
    row("own missing anchor", "index.html", "#nessuno", int(P::MissingAnchor));
    // No element of the page is called top; the name is accepted by itself.
    row("top of the page", "index.html", "#top", whole);
    row("percent-encoded name", "index.html", "img/foto%20uno.jpg", whole);
    row("unquoted value", "index.html", "img/logo.png", whole);
    row("folder in other capitals", "index.html", "IMG/logo.png", int(P::CaseMismatch));
    // The query is set aside before the file is looked up: what remains is pagina.html and the
    // anchor sezione.
    row("query and references", "index.html", "pagina.html?x=1&amp;y=2#sezione", whole);
    // &#111; is the letter o, so the anchor is read as "sezione" once the reference is decoded.
    row("reference in the anchor", "index.html", "pagina.html#sezi&#111;ne", whole);
    row("out of the folder", "index.html", "../fuori.html", int(P::OutsideSite));
    // A leading slash means the top of the site's folder, not of the disk.
    row("from the top of the site", "index.html", "/pagina.html", whole);
    row("backslash", "index.html", "img\\logo.png", whole);
    // The blanks are dropped, and sub exists as a folder because two pages are written in it.
    row("folder, blanks around", "index.html", "  sub/  ", whole);
    row("http", "index.html", "http://example.com/", int(P::External));
    row("mailto", "index.html", "mailto:posta@example.com", int(P::External));
    row("another host, no scheme", "index.html", "//cdn.example.com/x.js", int(P::External));
    row("Windows disk", "index.html", "C:\\Documenti\\pagina.html", int(P::OutsideSite));
    row("file address out of the site", "index.html", "file:///nessun/posto.html", int(P::OutsideSite));
    // This address and the two after it name no file, so there is nothing to look for and nothing
    // to list.
    row("script address", "index.html", "javascript:void(0)", whole);
    row("picture in the address", "index.html", "data:image/gif;base64,R0lGODlhAQABAAAAACw=", whole);
    row("blank page", "index.html", "about:blank", whole);
    row("BACKGROUND", "index.html", "sfondo.gif", int(P::MissingFile));
    row("ACTION", "index.html", "invia.php", int(P::MissingFile));
    row("LINK HREF", "index.html", "css/stile.css", whole);
    row("url() in a STYLE block", "index.html", "img/sfondo.png", int(P::MissingFile));
    row("@import in a STYLE block", "index.html", "css/stile.css", whole);
    row("url() in a STYLE attribute", "index.html", "./img/logo.png", whole);
    row("missing url() in a STYLE attribute", "index.html", "manca.png", int(P::MissingFile));
    // For this row and the next, whole only means not listed: neither file exists, but text in a
    // comment or a script is not a link.
    row("comment", "index.html", "commento.html", whole);
    row("script", "index.html", "script.html", whole);
    row("style sheet, up a folder", "css/stile.css", "../img/logo.png", whole);
    row("style sheet, its own folder", "css/stile.css", "nulla.png", int(P::MissingFile));
    row("style sheet, @import url()", "css/stile.css", "altro.css", int(P::MissingFile));
    row("style sheet, comment", "css/stile.css", "commento.png", whole);
    row("back to an A NAME", "pagina.html", "index.html#locale", whole);
    row("from BASE HREF", "sub/base.html", "pagina.html", whole);
    row("missing from BASE HREF", "sub/base.html", "sub/niente.html", int(P::MissingFile));
    // With a BASE on another host even a plain file name leads out of the site, although the site
    // has a pagina.html of its own.
    row("after an external BASE HREF", "sub/esterna.html", "pagina.html", int(P::External));
}

void LinkCheckTest::eachLinkIsJudged()
{
    QFETCH(QString, page);
    QFETCH(QString, written);
    QFETCH(int, problem);
    const std::map<QString, LinkCheck::Link> links = listed(page);
    const auto found = links.find(written);
    // Being absent from the list cannot tell a whole link from one that was never found; the
    // totals in everyLocalLinkIsCounted tell the two apart.
    if (problem == whole) {
        // The message has its own test for the end because QVERIFY2 may evaluate it even when the
        // check passes, and there is then no entry to read.
        QVERIFY2(found == links.end(), qPrintable(found == links.end() ? QString() : found->second.detail));
        return;
    }
    QVERIFY2(found != links.end(), qPrintable(written));
    QCOMPARE(int(found->second.problem), problem);
    QVERIFY(!found->second.detail.isEmpty());
}

// The javascript:, data: and about: addresses of the index add nothing to its count either, while
// the broken local ones do. Counts go by occurrence: css/stile.css is there twice, in the LINK and
// in the @import, and counts twice.
void LinkCheckTest::everyLocalLinkIsCounted()
{
    LinkCheck::Site checker(site->root());
    // Every address of the page but the empty one, those in the comment and the script, and
    // the four that lead to other sites or to a Windows disk.
    QCOMPARE(checker.check(site->path("index.html")).checked, 26);
    // The two url() and the @import; the one in the comment is left out. In sub/base.html the BASE
    // itself is not counted, only the two links.
    QCOMPARE(checker.check(site->path("css/stile.css")).checked, 3);
    QCOMPARE(checker.check(site->path("sub/base.html")).checked, 2);
}

void LinkCheckTest::linksAreFoundWhereTheyAreWritten()
{
    LinkCheck::Site checker(site->root());
    const LinkCheck::FileLinks links = checker.check(site->path("index.html"));
    const QByteArray text = site->bytes("index.html");
    QVERIFY(links.links.size() >= 10);
    int previous = 0;
    for (const LinkCheck::Link &link : links.links) {
        const QByteArray written = text.sliced(link.start, link.end - link.start);
        QCOMPARE(link.line, int(text.first(link.start).count('\n')) + 1);
        // Links must come in the order of the page, whether they were found in tags or in styles;
        // several may share a line.
        QVERIFY(link.line >= previous);
        previous = link.line;
        // The range holds the address alone, so the byte before it is the opening quote or the
        // parenthesis of url(. This fits because the page's one unquoted address is whole and not
        // listed; a broken one would have an equals sign there.
        QVERIFY2(link.start > 0 && (text[link.start - 1] == '"' || text[link.start - 1] == '\'' || text[link.start - 1] == '('),
                 written.constData());
    }
    const auto at = [&](const char *written) {
        for (const LinkCheck::Link &link : links.links)
            if (text.sliced(link.start, link.end - link.start) == written)
                return link;
        // An address that is not found gives an empty link, so the comparisons below fail instead
        // of reading something that is not there.
        return LinkCheck::Link{};
    };
    QCOMPARE(at("mancante.html").line, 14);
    QCOMPARE(at("mancante.html").address, QStringLiteral("mancante.html"));
    QCOMPARE(at("img/sfondo.png").line, 4);
    QCOMPARE(at("manca.png").line, 29);
    QCOMPARE(at("Pagina.html").detail,
             QStringLiteral("sul disco si chiama “pagina.html”: funziona su alcuni server, non su quelli Linux"));
    QCOMPARE(at("IMG/logo.png").detail,
             QStringLiteral("sul disco si chiama “img/logo.png”: funziona su alcuni server, non su quelli Linux"));
}

void LinkCheckTest::openPageIsCheckedInItsText()
{
    LinkCheck::Site checker(site->root());
    // The text in the editor, not the file: the missing anchor is there now.
    const QByteArray text = "<P><A HREF=\"#nuova\">a</A> <A HREF=\"mancante2.html\">b</A>\n<H3 ID=\"nuova\">x</H3>\n";
    // The path still matters when the text is given, since it tells where relative addresses
    // start. The link to "#nuova" comes before the heading with that ID, so anchors further down
    // the page must count too.
    const LinkCheck::FileLinks links = checker.check(site->path("index.html"), &text);
    QCOMPARE(links.links.size(), size_t(1));
    QCOMPARE(links.links.front().address, QStringLiteral("mancante2.html"));
    QCOMPARE(links.links.front().problem, LinkCheck::Problem::MissingFile);
    QCOMPARE(links.checked, 2);
}

void LinkCheckTest::wholeSiteIsCheckedInTheBackground()
{
    LinkChecker checker;
    QSignalSpy finished(&checker, &LinkChecker::finished);
    std::map<QString, LinkCheck::FileLinks> files;
    // Connected before start so that no file is missed. The map sorts by name, which makes the
    // list below independent of the order in which files are reported.
    connect(&checker, &LinkChecker::checked, this, [&](const LinkCheck::FileLinks &file) {
        files[QDir(site->root()).relativeFilePath(file.path)] = file;
    });
    QVERIFY(checker.start(site->root()));
    QVERIFY(checker.isRunning());
    QVERIFY(finished.wait(20000));
    QVERIFY(!checker.isRunning());
    const auto summary = finished.first().first().value<LinkChecker::Summary>();
    // Five files are read but only four are reported below: pagina.html has no link to list.
    // Pictures are not among the files counted.
    QCOMPARE(summary.files, 5);
    QCOMPARE(summary.problems, 16);   // 13 in index.html, 2 in css/stile.css, 1 in sub/base.html
    // Three in index.html (http, mailto and the address without a scheme) and one in
    // sub/esterna.html. They are kept apart from the problems.
    QCOMPARE(summary.external, 4);
    QCOMPARE(summary.unreadable, 0);
    QStringList listed;
    for (const auto &[name, file] : files)
        listed << name;
    QCOMPARE(listed, (QStringList{"css/stile.css", "index.html", "sub/base.html", "sub/esterna.html"}));
}

void LinkCheckTest::paneListsAndJumps()
{
    LinkCheckPane pane;
    pane.resize(700, 500);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    auto *folder = pane.findChild<QLineEdit *>(QStringLiteral("linkFolder"));
    QTest::keyClicks(folder, site->root());
    // Set up before the click, so that a check that ends quickly is still caught.
    QSignalSpy finished(&pane, &LinkCheckPane::checkFinished);
    QTest::mouseClick(pane.findChild<QPushButton *>(QStringLiteral("linkCheckButton")), Qt::LeftButton);
    QVERIFY(finished.wait(20000));
    // The 33 links are 26 in the index, 3 in the style sheet and 2 each in pagina.html and
    // sub/base.html; the external ones are not among them.
    QCOMPARE(pane.status(), QStringLiteral("16 collegamenti da correggere: 5 file e 33 collegamenti controllati. "
                                           "4 collegamenti esterni elencati, non controllati."));
    auto *tree = pane.findChild<QTreeWidget *>(QStringLiteral("linkResults"));
    QVERIFY(!tree->accessibleName().isEmpty());
    QTreeWidgetItem *index = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0).startsWith(QStringLiteral("index.html")))
            index = tree->topLevelItem(i);
    QVERIFY(index);
    // The same figure as the site's total only by coincidence: here it is the page's 13 problems
    // plus its 3 external links.
    QCOMPARE(index->text(0), QStringLiteral("index.html (16)"));
    QTreeWidgetItem *missing = nullptr;
    for (int i = 0; i < index->childCount(); ++i)
        if (index->child(i)->text(1) == QStringLiteral("mancante.html"))
            missing = index->child(i);
    QVERIFY(missing);
    QCOMPARE(missing->text(0), QStringLiteral("Riga 14"));
    QCOMPARE(missing->text(2), QStringLiteral("File mancante: il file “mancante.html” non c’è"));
    QSignalSpy jump(&pane, &LinkCheckPane::jumpToLink);
    // The click goes to a point in the viewport, so the row has to be scrolled into sight before
    // its rectangle is asked for.
    tree->scrollToItem(missing);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(missing).center());
    QCOMPARE(jump.size(), 1);
    QCOMPARE(jump.first()[0].toString(), site->path("index.html"));
    QCOMPARE(jump.first()[1].toInt(), 14);
    // The signal carries the path, the line, and the start and end as byte offsets, which are good
    // for slicing the file as it stands on disk.
    const qsizetype start = jump.first()[2].value<qsizetype>(), end = jump.first()[3].value<qsizetype>();
    QCOMPARE(site->bytes("index.html").sliced(start, end - start), QByteArray("mancante.html"));
    // The keyboard's way: Return on the current link.
    tree->setCurrentItem(index->child(0));
    QTest::keyClick(tree, Qt::Key_Return);
    QCOMPARE(jump.size(), 2);
    // Lengths are compared in UTF-8 bytes, as the offsets are, not in characters.
    QCOMPARE(jump.last()[3].value<qsizetype>() - jump.last()[2].value<qsizetype>(), index->child(0)->text(1).toUtf8().size());
}

void LinkCheckTest::unreadableFilesAreSaid()
{
    // A separate site, so that its unreadable files do not alter the totals expected of the shared
    // one.
    SiteFixture other;
    other.write("buona.html", "<A HREF=\"nulla.html\">x</A>\n");
    // The length is given because QByteArray would otherwise stop at the first zero byte and the
    // file would be empty.
    other.write("binaria.html", QByteArray("\0\0\0", 3));
    other.unreadable("rotta.html");
    LinkChecker checker;
    QSignalSpy finished(&checker, &LinkChecker::finished);
    std::map<QString, QString> why;
    connect(&checker, &LinkChecker::checked, this, [&](const LinkCheck::FileLinks &file) {
        why[QFileInfo(file.path).fileName()] = file.unreadable;
    });
    QVERIFY(checker.start(other.root()));
    QVERIFY(finished.wait(20000));
    const auto summary = finished.first().first().value<LinkChecker::Summary>();
    // An unreadable file is counted by itself and not as a problem: the one problem is the link to
    // nulla.html.
    QCOMPARE(summary.unreadable, 2);
    QCOMPARE(summary.problems, 1);
    // at() throws if the file was never reported, so a file passed over in silence cannot go
    // unnoticed here.
    QCOMPARE(why.at(QStringLiteral("binaria.html")), QStringLiteral("non è un file di testo"));
    QVERIFY(!why.at(QStringLiteral("rotta.html")).isEmpty());
    QVERIFY(why.at(QStringLiteral("buona.html")).isEmpty());
    // A folder that does not exist is refused by start itself, with the reason left in
    // errorMessage, so there is no signal to wait for.
    QVERIFY(!checker.start(other.path("nessuna")));
    QCOMPARE(checker.errorMessage(), QStringLiteral("La cartella “%1” non esiste.").arg(other.path("nessuna")));
}

// As the widgets module is in use, this makes a QApplication, which the pane needs.
QTEST_MAIN(LinkCheckTest)
#include "tst_linkcheck.moc"
