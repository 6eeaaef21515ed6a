#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the preview's navigation buttons, drawn at run time.
namespace NavigationIcons {

enum class Picture { Back, Forward, Stop, Refresh, Home, Search };

// The navigation toolbar shows its icons at this size.
inline constexpr int iconSide = 24;

// One picture, square, side pixels wide, on a transparent ground.
QPixmap pixmap(Picture picture, int side);
// The picture at the toolbar's size and at twice that for dense screens.
QIcon icon(Picture picture);

} // namespace NavigationIcons
