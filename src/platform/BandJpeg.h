#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>

// A picture packed as JPEG a band of rows at a time, as it is drawn: a picture at print resolution is never
// held whole, only the band being drawn and the packed bytes. Packed as Qt's writers pack a picture for a PDF
// page (quality 94, the library's other settings as they come), so the pixels come out as they did.
namespace BandJpeg {

// Draws the picture's rows from `top` into the band (as wide as the picture), of which the first `rows` are
// packed (all of them but at the bottom); false when the band cannot be packed as it is (it has see-through
// pixels), which ends the packing.
using DrawBand = std::function<bool(QImage& band, int top, int rows)>;

// The JPEG bytes of the picture of `pixels`, drawn by `draw` in bands of about `bandBytes`; empty when a
// band could not be drawn or packed.
QByteArray packed(const QSize& pixels, qsizetype bandBytes, const DrawBand& draw);

} // namespace BandJpeg
