#pragma once

#include "toolbartables.h"

#include <QIcon>
#include <QPixmap>

// The pictures of the tag toolbar buttons, drawn at run time.
namespace ToolbarIcons {

// The toolbars show their icons at this size.
inline constexpr int iconSide = 24;

// One icon, square, side pixels wide.
QPixmap pixmap(const ButtonIcon &icon, int side);
// The icon at the toolbar's size and at twice that for dense screens.
QIcon icon(const ButtonIcon &icon);

} // namespace ToolbarIcons
