/*
 * Builds a toolbar from a constant table and turns each click into a snippet inserted in the
 * active editor, a popup menu, or a request for a script editor. The table is not copied: buttons
 * and menu items refer back to its rows, which must outlive the toolbar. The target editor is
 * looked up at the moment of use, so switching pages needs no update here.
 */
#include "tagtoolbar.h"

#include "snippet.h"
#include "toolbaricons.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

TagToolBar::TagToolBar(const ToolbarTable &table, SnippetTargetLookup activeEditor, QWidget *parent)
    : QToolBar(tr(table.title), parent),
      buttons(table.buttons),
      activeEditor(std::move(activeEditor))
{
    setObjectName(QString::fromLatin1(table.name));
    setIconSize(QSize(ToolbarIcons::iconSide, ToolbarIcons::iconSide));
    for (const ToolbarButton &row : buttons) {
        if (row.isSeparator()) {
            addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(row.key);
        QAction *action = addAction(ToolbarIcons::icon(row.icon), tr(row.tooltip));
        action->setObjectName(key);
        action->setData(key);
        action->setToolTip(tr(row.tooltip));
        if (row.isPopup())
            buildPopup(*row.popup);
    }
    // One connection serves the whole bar; buttonClick() finds the row from the key stored in the
    // action's data.
    connect(this, &QToolBar::actionTriggered, this, &TagToolBar::buttonClick);
}

QMenu *TagToolBar::popupMenu(const QString &name) const
{
    return findChild<QMenu *>(name, Qt::FindDirectChildrenOnly);
}

void TagToolBar::buttonClick(QAction *button)
{
    const QString key = button->data().toString();
    for (const ToolbarButton &row : buttons) {
        // Separators are ruled out first, so their key is never compared.
        if (!row.isSeparator() && key == QLatin1String(row.key)) {
            runRow(row);
            return;
        }
    }
}

void TagToolBar::runRow(const ToolbarButton &row)
{
    if (row.isPopup()) {
        showPopup(*row.popup);
        return;
    }
    insertSnippet(activeEditor(), QString::fromUtf8(row.snippet), row.caretBack, row.focus);
}

void TagToolBar::showPopup(const PopupMenuTable &table)
{
    // The chosen item's command runs inside exec(), so it has finished when exec() returns.
    if (QMenu *menu = popupMenu(QString::fromLatin1(table.name)))
        menu->exec(QCursor::pos());
    // The editor is looked up after the menu has closed, since the chosen command may have changed
    // which one is active. The focus goes back even when the menu was dismissed without a choice.
    if (SnippetTarget *editor = activeEditor())
        editor->giveFocus();
}

QMenu *TagToolBar::buildPopup(const PopupMenuTable &table)
{
    // The menu must be a direct child of the toolbar and carry the table's name, because
    // popupMenu() searches by that name among direct children only.
    auto *menu = new QMenu(QString::fromUtf8(table.caption), this);
    menu->setObjectName(QString::fromLatin1(table.name));
    for (const PopupItem &item : table.items) {
        QAction *action = menu->addAction(tr(item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        // The capture refers to the item in the table, not to the loop variable, so it stays valid
        // after the loop for as long as the table does.
        connect(action, &QAction::triggered, this, [this, &item] { runPopupItem(item); });
    }
    return menu;
}

void TagToolBar::runPopupItem(const PopupItem &item)
{
    switch (item.command) {
    case PopupCommand::Nothing:
        break;
    case PopupCommand::JavaScriptEditor:
        Q_EMIT javaScriptEditorRequested();
        break;
    case PopupCommand::VbScriptEditor:
        Q_EMIT vbScriptEditorRequested();
        break;
    case PopupCommand::InsertSnippet:
        insertSnippet(activeEditor(), QString::fromUtf8(item.snippet), item.caretBack, item.focus);
        break;
    }
}
