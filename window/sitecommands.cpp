/*
 * Runs searches, replacements and link checks over a whole site and shows their results in a tab
 * strip below the documents. A command takes its folder from the file pane or the active page,
 * brings the matching pane to the front and lets it do the work. Both panes get the same lookup of
 * the open pages' editors, so an open page is handled with its text as it stands in the editor. A
 * chosen result comes back through a signal with a path and a byte range, and showInPage() turns
 * that into a selected tab and a selection.
 */
#include "sitecommands.h"

#include "commandset.h"
#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "filepane.h"
#include "linkcheckpane.h"
#include "sitefiles.h"
#include "sitesearchpane.h"
#include "workspace.h"

#include <QFileInfo>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// A selection the user may want to look for: short, on one line.
QString lookedForIn(const DocumentEditor &editor)
{
    // The limit is in bytes: a selection of 800 bytes is still taken, one of 801 is not, and
    // accented letters use up more than one byte each. The length is tested before the text is
    // fetched, so a huge selection is never copied just to be refused.
    const auto [start, end] = editor.selectionBytes();
    if (end <= start || end - start > 800)
        return {};
    const QString selected = editor.selText();
    return selected.contains(u'\n') || selected.contains(u'\r') ? QString() : selected;
}

// The editors of the pages open in the slots in use, as they are at each call.
std::function<QList<DocumentEditor *>()> editorsOf(const Workspace &workspace)
{
    // The lambda holds a reference to the workspace and builds the list anew at each call, so
    // pages opened or closed in between are accounted for. Slots count from 1 up to and including
    // docCount().
    return [&workspace] {
        QList<DocumentEditor *> editors;
        for (int slot = 1; slot <= workspace.docCount(); ++slot)
            editors << &workspace.document(slot).editor();
        return editors;
    };
}

} // namespace

// The panes are given the address of the member pages, so it has to be filled in the initialiser
// list, before the body makes them.
SiteCommands::SiteCommands(Workspace &workspace, FileCommands &files, const FilePane &filePane, QSplitter *splitter,
                           QWidget &window)
    : QObject(&window),
      workspace(workspace),
      files(files),
      filePane(filePane),
      pages(editorsOf(workspace))
{
    strip = new QTabWidget(splitter);
    strip->setObjectName(QStringLiteral("siteResults"));
    strip->setAccessibleName(tr("Risultati sul sito"));
    strip->setDocumentMode(true);
    search = new SiteSearchPane(strip);
    search->setOpenPages(&pages);
    links = new LinkCheckPane(strip);
    links->setOpenPages(&pages);
    strip->addTab(search, tr("Trova nei file"));
    strip->addTab(links, tr("Controlla collegamenti"));
    auto *close = new QToolButton(strip);
    close->setObjectName(QStringLiteral("closeSiteResults"));
    close->setText(tr("Chiudi"));
    close->setAccessibleName(tr("Chiudi i risultati sul sito"));
    close->setToolTip(tr("Chiudi i risultati sul sito"));
    close->setAutoRaise(true);
    strip->setCornerWidget(close, Qt::TopRightCorner);
    // Hidden explicitly before it is added, so that neither the splitter nor the window shows it
    // along with themselves; showTab() relies on this state to know when to share out the height.
    strip->hide();
    splitter->addWidget(strip);
    // The documents keep what the window gains; the strip keeps the height it was given.
    splitter->setStretchFactor(0, 1);
    // Index 1 is the strip only when the splitter held exactly one widget, the documents', before
    // this constructor ran.
    splitter->setStretchFactor(1, 0);
    splitter->setChildrenCollapsible(false);

    connect(close, &QToolButton::clicked, this, &SiteCommands::closeStrip);
    connect(search, &SiteSearchPane::openMatch, this,
            [this](const QString &path, int, qsizetype start, qsizetype end) { showInPage(path, start, end); });
    connect(links, &LinkCheckPane::jumpToLink, this,
            [this](const QString &path, int, qsizetype start, qsizetype end) { showInPage(path, start, end); });
}

SiteCommands::~SiteCommands() = default;

void SiteCommands::declareCommands(CommandSet &commands)
{
    commands.declare("findinfiles")
        .caption(QT_TRANSLATE_NOOP("Commands", "Trova nei file…"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_F)
        .runs(this, &SiteCommands::findInFiles);
    commands.declare("replaceinfiles")
        .caption(QT_TRANSLATE_NOOP("Commands", "Sostituisci nei file…"))
        .shortcut(Qt::CTRL | Qt::SHIFT | Qt::Key_R)
        .runs(this, &SiteCommands::replaceInFiles);
    commands.declare("checklinks")
        .caption(QT_TRANSLATE_NOOP("Commands", "Controlla collegamenti"))
        .runs(this, &SiteCommands::checkLinks);
}

void SiteCommands::findInFiles()
{
    showSearch(false);
}

void SiteCommands::replaceInFiles()
{
    showSearch(true);
}

// The folder is handed over only when the file pane has moved since the last call; otherwise an
// empty one goes to the pane. With the file pane at A the first call gives A; if the user then
// picks B in the search pane, the next call gives an empty folder; once the file pane moves to C,
// C is given.
void SiteCommands::showSearch(bool withReplace)
{
    const QString folder = filePane.currentFolder();
    const bool moved = folder != givenFolder;
    givenFolder = folder;
    const QString selected = lookedForIn(*workspace.activeEditor());
    // Without a usable selection the pattern of the previous search is left in place.
    if (!selected.isEmpty())
        search->setPattern(selected);
    showTab(search);
    strip->setTabText(strip->indexOf(search), withReplace ? tr("Sostituisci nei file") : tr("Trova nei file"));
    if (withReplace)
        search->showReplace(moved ? folder : QString());
    else
        search->showFind(moved ? folder : QString());
}

QString SiteCommands::siteFolder() const
{
    const QString folder = filePane.currentFolder();
    const Document &page = workspace.activeDocument();
    if (!page.hasFile())
        return folder;
    // A page of the file pane's site is checked with the whole of it; a page from elsewhere
    // with the site of its own folder.
    const QString pageKey = SiteFiles::fileKey(page.path());
    // With the file pane at /site, a page /site/a/x.htm gives /site, while /other/y.htm gives
    // /other. Both sides are turned into file keys first, so that they are compared in the same
    // form.
    if (!folder.isEmpty() && SiteFiles::isInside(pageKey, SiteFiles::fileKey(folder)))
        return folder;
    return QFileInfo(page.path()).absolutePath();
}

void SiteCommands::checkLinks()
{
    showTab(links);
    links->check(siteFolder());
}

// Brings a pane to the front; the heights are set only when the strip was hidden, so a height the
// user has dragged survives further commands.
void SiteCommands::showTab(QWidget *pane)
{
    strip->setCurrentWidget(pane);
    if (!strip->isHidden())
        return;
    // Shown the first time, or again, it takes two fifths of the height at most: the
    // documents keep the rest.
    auto *splitter = static_cast<QSplitter *>(strip->parentWidget());
    // The height is that of the whole splitter. For 503 the strip gets 503 * 2 / 5 = 201 and the
    // documents the remaining 302: subtracting the rounded share keeps the sum exact. A splitter
    // not laid out yet may have no height, and then the sizes are left to it.
    const int total = splitter->height();
    strip->show();
    if (total > 0)
        splitter->setSizes({total - total * 2 / 5, total * 2 / 5});
}

void SiteCommands::closeStrip()
{
    // What is being looked for is of no use unseen; files being written are written to the end.
    if (search->isSearching())
        search->cancel();
    links->cancel();
    strip->hide();
    workspace.activeEditor()->giveFocus();
}

// Slots start at 1, which leaves 0 free to mean that no open page has this file. Pages without a
// file are passed over, as they have no path to compare.
int SiteCommands::slotOfFile(const QString &path) const
{
    const QString key = SiteFiles::fileKey(path);
    for (int slot = 1; slot <= workspace.docCount(); ++slot) {
        const Document &page = workspace.document(slot);
        if (page.hasFile() && SiteFiles::fileKey(page.path()) == key)
            return slot;
    }
    return 0;
}

bool SiteCommands::showInPage(const QString &path, qsizetype start, qsizetype end)
{
    int slot = slotOfFile(path);
    if (slot == 0) {
        if (!files.openPath(path))
            return false;
        // A page just opened is taken to be in the last slot in use, so docCount() must be read
        // after openPath().
        slot = workspace.docCount();
    }
    // Tabs count from 0 and slots from 1: slot 3 is tab 2. The tab is switched before the
    // selection is made, so the focus goes to an editor that is in view.
    if (workspace.selectedTab() != slot)
        workspace.tabStrip()->setCurrentIndex(slot - 1);
    DocumentEditor &editor = workspace.document(slot).editor();
    editor.selectBytes(start, end);
    editor.giveFocus();
    return true;
}
