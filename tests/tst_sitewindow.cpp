#include "document.h"
#include "documenteditor.h"
#include "filepane.h"
#include "linkcheckpane.h"
#include "outlinecommand.h"
#include "outlinepane.h"
#include "sitecommands.h"
#include "sitefixture.h"
#include "sitesearchpane.h"
#include "testsupport.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <set>

// Finding and replacing in the files of a site, the check of its links and the outline of the
// page, through the main window: its menus, the panes it shows, the pages it opens.
class SiteWindowTest : public QObject, public WindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void commandsAreInTheMenus_data();
    void commandsAreInTheMenus();
    void shortcutsAreTheirsAlone();
    void doubleClickOpensTheClosedPageAtTheMatch();
    void matchInAnOpenPageSelectsItsTab();
    void replacesInAnOpenAndAClosedPage();
    void closedFileChangedAfterTheSearchIsLeftAlone();
    void linkCheckListsABrokenLinkAndJumpsToIt();
    void linkCheckTakesThePagesOwnFolder();
    void outlineFollowsTypingAndTabs();
    void outlineOfAHugePageIsANote();

private:
    template <typename T> T *child(const char *name) const
    {
        T *widget = window->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no %s in the window", name);
        return widget;
    }
    SiteSearchPane *searchPane() const { return child<SiteSearchPane>("siteSearchPane"); }
    QTreeWidget *searchResults() const { return child<QTreeWidget>("siteSearchResults"); }
    // The search pane shown by the command, looking for text in the file pane's folder.
    void searchFor(const char *command, const QString &text);
    // The result item of the file called name.
    QTreeWidgetItem *resultOf(QTreeWidget *tree, const QString &name) const;
    static void doubleClick(QTreeWidget *tree, QTreeWidgetItem *item);
    // Opens the file at path through "Apri documento HTML" and selects its tab; its slot.
    int openPage(const QString &path);
    // Where the editor takes its keys.
    static QWidget *typingIn(DocumentEditor *editor) { return editor->focusProxy() ? editor->focusProxy() : editor; }
    DocumentEditor *activeEditor() const { return workspace()->activeEditor(); }
    QString selected() const { return activeEditor()->selText(); }

    std::unique_ptr<QTemporaryDir> config;
    std::unique_ptr<SiteFixture> site;
};

void SiteWindowTest::initTestCase()
{
    config = TestSupport::isolateConfiguration();
}

void SiteWindowTest::init()
{
    site = std::make_unique<SiteFixture>();
    site->write("index.html", "<HTML>\r\n<BODY>\r\n<H1>Il negozio</H1>\r\n<P>Benvenuti nel negozio</P>\r\n"
                              "<A HREF=\"sub/orari.htm\">orari</A> <A HREF=\"manca.html\">rotto</A>\r\n</BODY>\r\n</HTML>\r\n");
    site->write("sub/orari.htm", "<P>Orari del negozio</P>\n<H2 ID=\"estate\">Estate</H2>\n");
    openWindow();
    QVERIFY(window->pane()->setFolder(site->root()));
}

void SiteWindowTest::cleanup()
{
    closeWindow();
    site.reset();
}

void SiteWindowTest::searchFor(const char *command, const QString &text)
{
    trigger(command);
    QVERIFY(searchPane()->isVisible());
    QCOMPARE(child<QLineEdit>("siteFolder")->text(), site->root());
    QLineEdit *find = child<QLineEdit>("siteFindText");
    QTRY_VERIFY(find->hasFocus());
    find->clear();
    QTest::keyClicks(find, text);
    QTest::keyClick(find, Qt::Key_Return);
    QTRY_VERIFY(!searchPane()->isSearching());
}

QTreeWidgetItem *SiteWindowTest::resultOf(QTreeWidget *tree, const QString &name) const
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0).startsWith(name + u' '))
            return tree->topLevelItem(i);
    return nullptr;
}

int SiteWindowTest::openPage(const QString &path)
{
    TestSupport::ModalAnswers answers;
    answers.chooseFile(path);
    trigger("open");
    [&] { QVERIFY(answers.allUsed()); }();
    // The window has the keyboard again once the dialog is gone (without a window manager,
    // nothing gives it back).
    window->activateWindow();
    [&] { QVERIFY(QTest::qWaitForWindowActive(window.get())); }();
    clickTab(workspace()->docCount());
    return workspace()->docCount();
}

void SiteWindowTest::doubleClick(QTreeWidget *tree, QTreeWidgetItem *item)
{
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at);
}

void SiteWindowTest::commandsAreInTheMenus_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("shows");   // the pane the command shows

    QTest::newRow("Trova nei file") << "findinfiles" << "modifica" << "Trova nei file…"
                                    << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F) << "siteSearchPane";
    QTest::newRow("Sostituisci nei file") << "replaceinfiles" << "modifica" << "Sostituisci nei file…"
                                          << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R) << "siteSearchPane";
    QTest::newRow("Controlla collegamenti") << "checklinks" << "tools" << "Controlla collegamenti" << QKeySequence()
                                            << "linkCheckPane";
    QTest::newRow("Struttura della pagina") << "outline" << "tools" << "Struttura della pagina" << QKeySequence()
                                            << "outlinePane";
}

void SiteWindowTest::commandsAreInTheMenus()
{
    QFETCH(QString, id);
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, shows);
    auto *shownMenu = window->menuBar()->findChild<QMenu *>(menu);
    QVERIFY(shownMenu);
    QAction *item = nullptr;
    for (QAction *action : shownMenu->actions())
        if (action->objectName() == id)
            item = action;
    QVERIFY2(item, qPrintable(id));
    QCOMPARE(item->text(), caption);
    QCOMPARE(item->shortcut(), shortcut);
    QVERIFY(item->isEnabled());
    auto *pane = window->findChild<QWidget *>(shows);
    QVERIFY(pane);
    QVERIFY(!pane->isVisible());
    // Chosen from its menu, as the user does.
    shownMenu->popup(window->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(shownMenu));
    shownMenu->setActiveAction(item);
    QTest::keyClick(shownMenu, Qt::Key_Return);
    QTRY_VERIFY(pane->isVisible());
    if (!shortcut.isEmpty()) {
        // Its keys reach it from the editor too.
        child<QToolButton>("closeSiteResults")->click();
        QVERIFY(!pane->isVisible());
        QTest::keySequence(typingIn(activeEditor()), shortcut);
        QVERIFY(pane->isVisible());
    }
}

void SiteWindowTest::shortcutsAreTheirsAlone()
{
    std::map<QString, QString> taken;   // key, the command it is for
    for (const QAction *action : window->findChildren<QAction *>()) {
        if (action->objectName().isEmpty())
            continue;
        for (const QKeySequence &key : action->shortcuts()) {
            const auto [at, added] = taken.emplace(key.toString(), action->objectName());
            QVERIFY2(added || at->second == action->objectName(),
                     qPrintable(key.toString() + u": " + at->second + u", " + action->objectName()));
        }
    }
    QCOMPARE(taken.at(QStringLiteral("Ctrl+Shift+F")), QStringLiteral("findinfiles"));
    QCOMPARE(taken.at(QStringLiteral("Ctrl+Shift+R")), QStringLiteral("replaceinfiles"));
}

// A double click on a match of a page not open opens it in a tab of its own, selected, with the
// match selected, and the keyboard in it.
void SiteWindowTest::doubleClickOpensTheClosedPageAtTheMatch()
{
    searchFor("findinfiles", QStringLiteral("NEGOZIO"));
    QCOMPARE(searchPane()->status(), QStringLiteral("3 occorrenze in 2 file (2 file esaminati)."));
    QTreeWidgetItem *orari = resultOf(searchResults(), QStringLiteral("sub/orari.htm"));
    QVERIFY(orari);
    const int before = workspace()->docCount();
    doubleClick(searchResults(), orari->child(0));
    QCOMPARE(workspace()->docCount(), before + 1);
    QCOMPARE(workspace()->selectedTab(), workspace()->docCount());
    QCOMPARE(workspace()->activeDocument().path(), site->path("sub/orari.htm"));
    QCOMPARE(selected(), QStringLiteral("negozio"));
    QVERIFY(activeEditor()->hasFocus() || QApplication::focusWidget() == activeEditor()->focusProxy());
    // The same match again: the page is open, its tab is selected, nothing opens twice.
    clickTab(1);
    doubleClick(searchResults(), orari->child(0));
    QCOMPARE(workspace()->docCount(), before + 1);
    QCOMPARE(workspace()->selectedTab(), before + 1);
    QCOMPARE(selected(), QStringLiteral("negozio"));
}

// The page was opened under another name of its file (a link to its folder): the match selects
// its tab all the same.
void SiteWindowTest::matchInAnOpenPageSelectsItsTab()
{
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(QStringLiteral("sito"));
    QVERIFY(QFile::link(site->root(), link));
    const int opened = openPage(link + QStringLiteral("/index.html"));
    QCOMPARE(workspace()->document(opened).path(), link + QStringLiteral("/index.html"));
    clickTab(1);
    searchFor("findinfiles", QStringLiteral("benvenuti"));
    QTreeWidgetItem *index = resultOf(searchResults(), QStringLiteral("index.html"));
    QVERIFY(index);
    QCOMPARE(index->text(1), QStringLiteral("pagina aperta nel programma"));
    doubleClick(searchResults(), index->child(0));
    QCOMPARE(workspace()->docCount(), opened);
    QCOMPARE(workspace()->selectedTab(), opened);
    QCOMPARE(selected(), QStringLiteral("Benvenuti"));
}

// An open page changes in its editor, as one step to undo, and its file stays as it is until
// saved; a closed page is written in its own encoding and line breaks.
void SiteWindowTest::replacesInAnOpenAndAClosedPage()
{
    const QByteArray old = "<P>il negozio \xE8 chiuso</P>\r\n";   // Windows-1252
    site->write("vecchia.htm", old);
    const QByteArray index = site->bytes("index.html");
    const int slot = openPage(site->path("index.html"));
    QLineEdit *patterns = child<QLineEdit>("sitePatterns");
    patterns->clear();
    QTest::keyClicks(patterns, QStringLiteral("index.html vecchia.htm"));
    searchFor("replaceinfiles", QStringLiteral("negozio"));
    QCOMPARE(searchResults()->topLevelItemCount(), 2);
    QTest::keyClicks(child<QLineEdit>("siteReplaceText"), QStringLiteral("bar"));
    QSignalSpy replaced(searchPane(), &SiteSearchPane::replaced);
    QTest::mouseClick(child<QPushButton>("siteReplaceButton"), Qt::LeftButton);
    QTRY_COMPARE(replaced.size(), 1);
    QCOMPARE(searchPane()->status(), QStringLiteral("3 occorrenze sostituite in 2 file."));
    DocumentEditor &editor = workspace()->document(slot).editor();
    QCOMPARE(editor.utf8(), QByteArray(index).replace("negozio", "bar"));
    QVERIFY(workspace()->document(slot).isChanged());
    QVERIFY(workspace()->hasChangedMark(slot));
    QCOMPARE(site->bytes("index.html"), index);
    QCOMPARE(site->bytes("vecchia.htm"), QByteArray("<P>il bar \xE8 chiuso</P>\r\n"));
    // One "Annulla" takes back both matches of the open page.
    clickTab(slot);
    trigger("undo");
    QCOMPARE(editor.utf8(), QByteArrayView(index));
    QVERIFY(!workspace()->document(slot).isChanged());
}

void SiteWindowTest::closedFileChangedAfterTheSearchIsLeftAlone()
{
    site->write("altra.html", "<P>negozio</P>\n");
    searchFor("replaceinfiles", QStringLiteral("negozio"));
    QCOMPARE(searchResults()->topLevelItemCount(), 3);
    // Another program writes one of the files meanwhile.
    const QByteArray changed = "<P>il negozio, riscritto da un altro programma</P>\n";
    site->write("sub/orari.htm", changed);
    QTest::keyClicks(child<QLineEdit>("siteReplaceText"), QStringLiteral("bar"));
    QSignalSpy replaced(searchPane(), &SiteSearchPane::replaced);
    QTest::mouseClick(child<QPushButton>("siteReplaceButton"), Qt::LeftButton);
    QTRY_COMPARE(replaced.size(), 1);
    QCOMPARE(site->bytes("sub/orari.htm"), changed);
    QCOMPARE(site->bytes("altra.html"), QByteArray("<P>bar</P>\n"));
    QVERIFY(site->bytes("index.html").contains("Benvenuti nel bar"));
    const QString status = searchPane()->status();
    QVERIFY2(status.startsWith(QStringLiteral("3 occorrenze sostituite in 2 file.\nUn file non è stato cambiato:\n"
                                               "sub/orari.htm: è cambiato dopo la ricerca")),
             qPrintable(status));
    // It stays in the list, to be searched again.
    QCOMPARE(searchResults()->topLevelItemCount(), 1);
    QVERIFY(resultOf(searchResults(), QStringLiteral("sub/orari.htm")));
}

void SiteWindowTest::linkCheckListsABrokenLinkAndJumpsToIt()
{
    auto *pane = child<LinkCheckPane>("linkCheckPane");
    QSignalSpy finished(pane, &LinkCheckPane::checkFinished);
    trigger("checklinks");
    QVERIFY(pane->isVisible());
    QCOMPARE(pane->folder(), site->root());
    QVERIFY(finished.wait(10000));
    auto *tree = child<QTreeWidget>("linkResults");
    QTreeWidgetItem *index = resultOf(tree, QStringLiteral("index.html"));
    QVERIFY(index);
    QCOMPARE(index->childCount(), 1);
    QTreeWidgetItem *broken = index->child(0);
    QCOMPARE(broken->text(1), QStringLiteral("manca.html"));
    const int before = workspace()->docCount();
    tree->scrollToItem(broken);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(broken).center());
    QCOMPARE(workspace()->docCount(), before + 1);
    QCOMPARE(workspace()->activeDocument().path(), site->path("index.html"));
    QCOMPARE(selected(), QStringLiteral("manca.html"));
    QCOMPARE(activeEditor()->caretLine(), 5);
}

// The active page lies outside the file pane's folder: its own folder is the site checked.
void SiteWindowTest::linkCheckTakesThePagesOwnFolder()
{
    SiteFixture other;
    other.write("pagina.html", "<A HREF=\"niente.html\">niente</A>\r\n");
    openPage(other.path("pagina.html"));
    auto *pane = child<LinkCheckPane>("linkCheckPane");
    QCOMPARE(window->siteCommands()->siteFolder(), other.root());
    QSignalSpy finished(pane, &LinkCheckPane::checkFinished);
    trigger("checklinks");
    QCOMPARE(pane->folder(), other.root());
    QVERIFY(finished.wait(10000));
    auto *tree = child<QTreeWidget>("linkResults");
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(tree->topLevelItem(0)->child(0)->text(1), QStringLiteral("niente.html"));
    // A page of the file pane's site is checked with the whole site.
    clickTab(1);
    window->pane()->setFolder(site->root());
    openPage(site->path("sub/orari.htm"));
    QCOMPARE(window->siteCommands()->siteFolder(), site->root());
}

// The outline is off at first; on, it shows the active page's, follows the typing once the
// user pauses and another tab at once; a click on an entry puts the caret there.
void SiteWindowTest::outlineFollowsTypingAndTabs()
{
    auto *pane = child<OutlinePane>("outlinePane");
    QVERIFY(!pane->isVisible());
    const QByteArray orari = site->bytes("sub/orari.htm");
    const int first = openPage(site->write("primo.html", "<H1>Primo</H1>\r\n<P>testo</P>\r\n"));
    trigger("outline");
    QVERIFY(pane->isVisible());
    QVERIFY(window->findChild<QAction *>(QStringLiteral("outline"))->isChecked());
    const auto texts = [pane] {
        QStringList shown;
        for (const Outline::Entry &entry : pane->entries())
            shown << (entry.text.isEmpty() ? u'#' + entry.id : entry.text);
        return shown;
    };
    QTRY_COMPARE(texts(), QStringList{"Primo"});

    // Typed at the end: the outline waits for the pause, then has it.
    DocumentEditor *editor = activeEditor();
    editor->setSelStart(editor->text().size());
    QTest::keyClicks(typingIn(editor), QStringLiteral("<H2>Secondo</H2>"));
    QVERIFY(editor->text().endsWith(QStringLiteral("<H2>Secondo</H2>")));
    QCOMPARE(texts(), QStringList{"Primo"});
    QTRY_COMPARE(texts(), (QStringList{"Primo", "Secondo"}));

    // Another tab: its page's outline.
    openPage(site->path("sub/orari.htm"));
    QTRY_COMPARE(texts(), QStringList{"Estate"});
    auto *tree = child<QTreeWidget>("outlineTree");
    QTreeWidgetItem *estate = tree->topLevelItem(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(estate).center());
    const auto [start, end] = activeEditor()->selectionBytes();
    QCOMPARE(start, end);
    QVERIFY(activeEditor()->utf8().sliced(start).startsWith("<H2 ID=\"estate\">"));
    QCOMPARE(activeEditor()->utf8(), QByteArrayView(orari));
    clickTab(first);
    QTRY_COMPARE(texts(), (QStringList{"Primo", "Secondo"}));

    // Off again: the pane goes, and typing brings nothing back.
    child<QToolButton>("closeOutline")->click();
    QVERIFY(!pane->isVisible());
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("outline"))->isChecked());
}

void SiteWindowTest::outlineOfAHugePageIsANote()
{
    QByteArray huge = "<H1>Grande</H1>\r\n";
    while (huge.size() <= OutlineCommand::largestPage)
        huge += QByteArray("<P>riempitivo di una pagina molto grande</P>\r\n").repeated(1000);
    openPage(site->write("grande.html", huge));
    QTRY_VERIFY(!activeEditor()->isLoading());
    trigger("outline");
    auto *pane = child<OutlinePane>("outlinePane");
    QTRY_COMPARE(pane->note(), QStringLiteral("La pagina supera 4 MB: la sua struttura non viene mostrata."));
    QVERIFY(pane->entries().empty());
    QVERIFY(!pane->isWorking());
    // A small page again has its outline.
    clickTab(1);
    activeEditor()->setText(QStringLiteral("<H3>Piccola</H3>"));
    QTRY_VERIFY(!pane->entries().empty());
    QCOMPARE(pane->note(), QString());
}

QTEST_MAIN(SiteWindowTest)
#include "tst_sitewindow.moc"
