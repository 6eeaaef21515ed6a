#pragma once

#include <QObject>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

// Return or Enter on a tree's current item calls chosen with it: the keyboard's way to what a
// click on an item does, without the tree's own activation, which a double click sends too.
void onReturnKey(QTreeWidget *tree, std::function<void(QTreeWidgetItem *)> chosen);
