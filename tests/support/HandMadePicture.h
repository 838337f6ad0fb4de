#pragma once

#include <QByteArray>
#include <QSize>

// Picture files put together byte by byte, for sizes no machine could hold decoded.
namespace HandMadePicture {

// A PNG whose header declares the size, with one row of image data: its size reads at once, and a
// decoder gives up at the second row.
QByteArray pngDeclaring(QSize size);

} // namespace HandMadePicture
