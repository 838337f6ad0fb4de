#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The files pictures were read from, so that a picture written at its own size in its file's type is
// written from the file's bytes instead of being encoded again. A picture is known by its pixels: once
// they change (crop, rotate, scale) it is another picture, and a file changed since it was read is no
// longer its source.
namespace PictureSourceFiles {

// The picture as read from the file at `path`; remembered only when the file's bytes decode to exactly
// these pixels (no orientation turn applied while reading).
void remember(const QImage& picture, const QString& path);

// The bytes of the file the picture was read from when that file holds it as a `type` file ("JPG" in any
// case for JPEG, anything else PNG) and is still as it was read; empty otherwise.
QByteArray bytesOf(const QImage& picture, const QString& type);

} // namespace PictureSourceFiles
