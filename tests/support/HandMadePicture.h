#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// Picture files put together byte by byte, for sizes no machine could hold decoded.
namespace HandMadePicture {

// A PNG whose header declares the size, with one row of image data: its size reads at once, and a
// decoder gives up at the second row.
QByteArray pngDeclaring(QSize size);

// A picture of one pixel in the format the file name's extension names, JPEG, PNG or GIF in either case:
// a photo as a folder scan takes it. Qt writes no GIF, so that one is put together here.
QByteArray onePixelPhoto(const QString& fileName);

} // namespace HandMadePicture
