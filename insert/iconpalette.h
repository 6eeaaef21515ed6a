#pragma once

#include <QColor>

// The drawing grid and the colours shared by the program's toolbar icons, so that the
// toolbars look of one piece.
namespace IconPalette {

// Every icon is drawn on a grid of this many units a side, scaled to the pixmap.
inline constexpr qreal grid = 24;

inline const QColor ink(0x2c, 0x3e, 0x50);
inline const QColor accent(0x2f, 0x6f, 0xc0);
inline const QColor paper(0xff, 0xff, 0xff);
inline const QColor frameGrey(0x5d, 0x6d, 0x7e);

} // namespace IconPalette
