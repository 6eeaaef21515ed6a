#pragma once

#include "snippettarget.h"
#include "toolbartables.h"

#include <QToolBar>

class QAction;
class QMenu;

// One of the tag toolbars, built from its table. Each button carries its row's key as object
// name and data; a click looks the key up in the table and runs the row on the active editor.
// The script buttons show their popup menus at the mouse pointer instead.
class TagToolBar : public QToolBar
{
    Q_OBJECT
public:
    // activeEditor names the target at the moment of each click. The table is one of the
    // constant toolbar tables and is read at every click.
    TagToolBar(const ToolbarTable &table, SnippetTargetLookup activeEditor, QWidget *parent);

    // The popup menu a button opens, by the menu's name ("jscript", "visualb"); null if the
    // toolbar has none of that name.
    QMenu *popupMenu(const QString &name) const;

Q_SIGNALS:
    // Emitted while the popup is still being answered: by the time the popup's button hands
    // the focus back to the editor, whatever the receivers showed has closed.
    void javaScriptEditorRequested();
    void vbScriptEditorRequested();

private:
    void buttonClick(QAction *button);
    void runRow(const ToolbarButton &row);
    void showPopup(const PopupMenuTable &table);
    QMenu *buildPopup(const PopupMenuTable &table);
    void runPopupItem(const PopupItem &item);

    std::span<const ToolbarButton> buttons;
    SnippetTargetLookup activeEditor;
};
