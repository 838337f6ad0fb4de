#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QObject;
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

// Where a tile's screenshot is read from, taken from the tile, so that it can be read after the tile went
// (a rescan makes every tile anew).
struct PictureSource {
    QString path;
    // The page document holding the screenshot as an entry; empty when the path is a file.
    QString archivePath;
};
PictureSource pictureSourceOf(const VelkNSButton& tile);

// Reads the picture on a worker thread, at most `atMost` device pixels (keeping its shape), and hands it to
// `show` on the GUI thread, unless `receiver` went first.
void readFor(QObject& receiver, const PictureSource& source, const QSize& atMost,
             std::function<void(const QImage&)> show);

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
