#pragma once

#include "mainbartable.h"

#include <QIcon>
#include <QPixmap>

// The pictures of Toolbar1's buttons, drawn at run time in the style of the tag toolbars.
namespace MainBarIcons {

// Toolbar1 shows its icons at this size, like the tag toolbars.
inline constexpr int iconSide = 24;

// One icon, square, side pixels wide.
QPixmap pixmap(MainIcon icon, int side);
// The icon at the toolbar's size and at twice that for dense screens.
QIcon icon(MainIcon icon);

} // namespace MainBarIcons
