#include "previewcommands.h"

#include "browserpathsdialog.h"
#include "commandset.h"
#include "document.h"
#include "documenteditor.h"
#include "externalpreview.h"
#include "filecommands.h"
#include "filepane.h"
#include "findbar.h"
#include "messages.h"
#include "navigationtoolbar.h"
#include "previewbrowser.h"
#include "webenginemodule.h"
#include "workspace.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>

PreviewCommands::PreviewCommands(QMainWindow &window, Workspace &workspace, FileCommands &files, FilePane &pane,
                                 PreviewBrowser &browser, QWidget &covered, NavigationToolBar &navigation,
                                 FindBar &findBar, const BrowserPathsDialog &browserPaths)
    : QObject(&window), window(window), workspace(workspace), files(files), pane(pane), browser(browser),
      covered(covered), navigation(navigation), findBar(findBar), browserPaths(browserPaths),
      external(new ExternalPreview(&window))
{
    connect(&navigation, &NavigationToolBar::editingResumed, this, &PreviewCommands::resumeEditing);
    // Queued: the message waits until the web engine has finished reporting.
    connect(&browser, &PreviewBrowser::unavailable, this, &PreviewCommands::previewUnavailable, Qt::QueuedConnection);
    connect(&workspace, &Workspace::switchingTab, external, &ExternalPreview::removeTemporaryFile);
}

void PreviewCommands::declareCommands(CommandSet &commands)
{
    commands.declare("browse")
        .caption(QT_TRANSLATE_NOOP("Commands", "Anteprima"))
        .shortcut(QKeyCombination(Qt::Key_F11))
        .button(MainIcon::Preview, QT_TRANSLATE_NOOP("Commands", "Anteprima"))
        .runsOnPage(this, &PreviewCommands::preview);
    commands.declare("browser")
        .caption(QT_TRANSLATE_NOOP("Commands", "Anteprima nel browser esterno"))
        .opensLaidOutItems();
    commands.declare("explorer").caption(QT_TRANSLATE_NOOP("Commands", "Internet Explorer")).runs([this] {
        previewExternally(workspace.activeDocument(), true);
    });
    commands.declare("navigator").caption(QT_TRANSLATE_NOOP("Commands", "Netscape Navigator")).runs([this] {
        previewExternally(workspace.activeDocument(), false);
    });
}

void PreviewCommands::preview(Document &page)
{
    if (!page.hasFile()) {
        if (Messages::question(&window, tr("devi prima salvare il documento"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning)
            != QMessageBox::Yes)
            return;
        if (!files.saveNewDocument(page))
            return;
    }
    setPreviewMode(true);
    // The browser reads the file: what was last saved, not the edits since.
    browser.navigate(page.path());
}

void PreviewCommands::resumeEditing()
{
    setPreviewMode(false);
}

bool PreviewCommands::isPreviewing() const
{
    return browser.isVisible();
}

void PreviewCommands::setPreviewMode(bool on)
{
    for (QToolBar *toolbar : window.findChildren<QToolBar *>(Qt::FindDirectChildrenOnly))
        toolbar->setVisible(toolbar == &navigation ? on : !on);
    workspace.tabStrip()->setVisible(!on);
    pane.setControlsEnabled(!on);
    if (on) {
        browser.setVisible(true);
        browser.raise();
        findBar.hide();
        // The keys go to the page shown, never to the documents nobody sees under it: they
        // take no focus until editing resumes (the colours of the palette still go in).
        browser.setFocus(Qt::OtherFocusReason);
        covered.setEnabled(false);
    } else {
        covered.setEnabled(true);
        // The keyboard was in the page or on the toolbar, which go: it goes back to the document.
        QWidget *focus = window.focusWidget();
        if (!focus || browser.isAncestorOf(focus) || navigation.isAncestorOf(focus))
            workspace.activeEditor()->giveFocus();
        browser.setVisible(false);
    }
    // The menus and every command in them are out of reach, shortcuts included.
    for (QAction *menu : window.menuBar()->actions())
        menu->setEnabled(!on);
    Q_EMIT modeChanged();
}

void PreviewCommands::previewUnavailable(const QString &reason)
{
    // A page process that ends while nobody looks at the preview is no news.
    if (!isPreviewing())
        return;
    setPreviewMode(false);
    Messages::error(&window, WebEngineModule::unavailableMessage(reason));
}

void PreviewCommands::previewExternally(Document &page, bool explorer)
{
    const QString program = explorer ? browserPaths.explorerPath() : browserPaths.navigatorPath();
    const QByteArray text = page.editor().utf8().toByteArray();
    // A text its own encoding cannot hold is shown as UTF-8, marked so for the browser.
    const QByteArray bytes = TextCodec::encode(text, page.editor().encoding())
                                 .value_or(*TextCodec::encode(text, TextCodec::Encoding::Utf8WithBom));
    // With no path set, the desktop's own browser shows it.
    if (program.isEmpty())
        external->previewWithDesktopBrowser(bytes);
    else
        external->preview(program, bytes);
}
