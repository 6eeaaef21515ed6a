/*
 * Adds a live preview pane to the splitter and ties it to a checkable menu item. The pane fetches
 * its content through a callback that reads the active document, so the signals connected here
 * only tell it when to look again. The menu item and a failure of the pane both switch it through
 * setOn, which keeps the check mark and the pane in step.
 */
#include "livepreviewcommand.h"

#include "commandset.h"
#include "document.h"
#include "documenteditor.h"
#include "filecommands.h"
#include "livepreview.h"
#include "messages.h"
#include "webenginemodule.h"
#include "workspace.h"

#include <QAction>
#include <QSplitter>

#include <algorithm>

LivePreviewCommand::LivePreviewCommand(Workspace &workspace, QSplitter *splitter, QWidget *window)
    : QObject(window),
      workspace(workspace),
      splitter(splitter),
      window(window)
{
    livePane = new LivePreview(
        [&workspace] {
            const Document &page = workspace.activeDocument();
            return LivePreview::Source{workspace.activeDoc(), page.editor().utf8().toByteArray(), page.path()};
        },
        splitter);
    // Hidden explicitly, because a splitter shows the children that are not when it is shown
    // itself.
    livePane->hide();
    splitter->addWidget(livePane);
    splitter->setChildrenCollapsible(false);

    // The pane follows the typing in the active document; editors move between slots when a
    // document is closed, so the editor is compared, not its slot.
    workspace.forEveryEditor(this, [this](DocumentEditor *editor) {
        const auto edited = [this, editor] {
            if (isOn() && editor == this->workspace.activeEditor())
                livePane->textEdited();
        };
        connect(editor, &DocumentEditor::edited, this, edited);
        connect(editor, &DocumentEditor::replaced, this, edited);
    });
    connect(&workspace, &Workspace::tabSwitched, livePane, &LivePreview::refresh);
    // Queued: the message waits until the web engine has finished reporting.
    connect(livePane, &LivePreview::unavailable, this, [this](const QString &reason) {
        setOn(false);
        Messages::error(this->window, WebEngineModule::unavailableMessage(reason));
    }, Qt::QueuedConnection);
}

void LivePreviewCommand::follow(FileCommands &files)
{
    connect(&files, &FileCommands::savedAs, livePane, &LivePreview::refresh);
}

void LivePreviewCommand::declareCommand(CommandSet &commands)
{
    item = commands.declare("livepreview")
               .caption(QT_TRANSLATE_NOOP("Commands", "Anteprima dal vivo"))
               .checkable()
               .runs(this, &LivePreviewCommand::itemTriggered)
               .action();
    item->setChecked(isOn());
}

void LivePreviewCommand::itemTriggered()
{
    setOn(item->isChecked());
}

bool LivePreviewCommand::isOn() const
{
    // isVisibleTo asks whether the pane would show along with the window, so the answer stays
    // right while the window itself is hidden.
    return livePane->isVisibleTo(window);
}

void LivePreviewCommand::setOn(bool on)
{
    // item is null until declareCommand has run. The mark is set before the early return, so it is
    // corrected even when the pane is already in the wanted state.
    if (item)
        item->setChecked(on);
    if (on == isOn())
        return;
    if (!on) {
        livePane->hide();
        return;
    }
    const int half = splitter->width() / 2;
    livePane->show();
    // Half the width; the documents have the rest, less what a pane between them keeps.
    QList<int> sizes = splitter->sizes();
    const int at = splitter->indexOf(livePane);
    int between = 0;
    for (int i = 1; i < at; ++i)
        between += sizes[i];
    // In a splitter 1000 wide with a pane of 200 between, the documents get 1000 - 500 - 200 = 300
    // and the preview 500. The floor of 0 covers panes between that take more than half.
    sizes[0] = std::max(splitter->width() - half - between, 0);
    sizes[at] = splitter->width() - half;
    splitter->setSizes(sizes);
}
