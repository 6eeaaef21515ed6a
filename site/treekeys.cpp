/*
 * Watches a tree's key presses through an event filter, which sees them before the tree does, and
 * hands its current item to the callback.
 */
#include "treekeys.h"

#include <QKeyEvent>
#include <QTreeWidget>

namespace {

class ReturnKeyFilter : public QObject
{
public:
    ReturnKeyFilter(QTreeWidget *tree, std::function<void(QTreeWidgetItem *)> chosen)
        : QObject(tree), tree(tree), chosen(std::move(chosen))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == tree && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && tree->currentItem()) {
                chosen(tree->currentItem());
                // Stops the key here; passed on, it could also set off the tree's own activation.
                return true;
            }
        }
        // Other keys, and Return with no current item, still reach the tree.
        return false;
    }

private:
    QTreeWidget *tree;
    std::function<void(QTreeWidgetItem *)> chosen;
};

} // namespace

void onReturnKey(QTreeWidget *tree, std::function<void(QTreeWidgetItem *)> chosen)
{
    // The tree, as parent, deletes the filter. A second call's filter runs first and keeps these
    // keys from the earlier one.
    tree->installEventFilter(new ReturnKeyFilter(tree, std::move(chosen)));
}
