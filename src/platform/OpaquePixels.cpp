/*
 * Finds out whether the alpha channel of a picture says anything, by reading its pixels as 32-bit
 * values row by row and stopping at the first row with a see-through pixel.
 */
#include "platform/OpaquePixels.h"

#include <algorithm>
#include <utility>

namespace {

bool everyPixelOpaque(const QImage& image, int rows)
{
    constexpr QRgb kAlpha = 0xff000000;
    const int width = image.width();
    const int height = std::min(rows, image.height());
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The alpha bits stay set only if every pixel of the row has them all: one alpha of 0xfe
        // among 0xff leaves 0xfe, which fails the test below.
        QRgb all = kAlpha;
        for (int x = 0; x < width; ++x)
            all &= line[x];
        if ((all & kAlpha) != kAlpha)
            return false;
    }
    return true;
}

} // namespace

bool rowsOpaque(const QImage& image, int rows)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage::Format format = image.format();
    // The converted picture has a format the scan reads, so this calls itself once at most.
    if (format != QImage::Format_ARGB32_Premultiplied && format != QImage::Format_ARGB32)
        return rowsOpaque(image.convertToFormat(QImage::Format_ARGB32), rows);
    return everyPixelOpaque(image, rows);
}

QImage withoutUnusedAlpha(QImage image)
{
    const QImage::Format format = image.format();
    // An opaque pixel is the same four bytes with or without the premultiplied alpha.
    if ((format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_ARGB32) &&
        everyPixelOpaque(image, image.height()))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}
