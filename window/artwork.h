#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, drawn at run time.
namespace Artwork {

QIcon programIcon();
// The splash window's background, at the given size in pixels.
QPixmap splashPicture(QSize size);

} // namespace Artwork
