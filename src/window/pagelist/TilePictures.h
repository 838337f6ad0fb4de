#pragma once

#include <QImage>
#include <QString>

class VelkNSButton;

// The pictures of the page list's tiles: each page's screenshot, read at most at the size a tile shows it.
namespace TilePictures {

// The widest a tile shows its picture.
constexpr int kThumbnailSide = 190;

// The tile's picture read from the screenshot at the path, now; null when it cannot be read.
QImage read(const QString& screenshotPath);

// The tile's screenshot at its own size, read now from its file, or from its page document while the page
// is not unpacked; null when it cannot be read.
QImage screenshotOf(const VelkNSButton& tile);

// The tile's picture, read now when the tile has not read it yet.
QImage pictureOf(VelkNSButton& tile);

// The tile knows its picture's size at once, from the screenshot's header (in the page document while the
// page is not unpacked), and is placed by it. So a project of a thousand pages is listed, and usable,
// without reading the pictures of the pages no one looks at.
void measure(VelkNSButton& tile);

// The tile is measured, and its picture is read on a worker thread when the tile is first painted without
// it, and given to the tile when it is read. A tile that goes first is given nothing. Once for each tile:
// for the tiles near sight, whose cells are made.
void readWhenShown(VelkNSButton& tile);

// Whether some of the tile is on screen.
bool inSight(const VelkNSButton& tile);

// The tile drops its picture and reads its screenshot anew when it is next painted.
void readAgainWhenShown(VelkNSButton& tile);

} // namespace TilePictures
