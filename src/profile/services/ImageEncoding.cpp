#include "profile/services/ImageEncoding.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtGlobal>

#include <png.h>

#include <algorithm>
#include <vector>

namespace DataCentre {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMetersPerInch = 0.0254;
constexpr int kDefaultQuality = -1;

int dotsPerMeter(int pixels, double points)
{
    return qRound(kPointsPerInch * pixels / points / kMetersPerInch);
}

QByteArray encode(const QImage& image, const char* format, int quality)
{
    if (image.isNull())
        return {};
    // A shallow copy: only the resolution is detached, the pixels stay shared.
    QImage bitmap = image;
    const QSizeF points = image.deviceIndependentSize();
    bitmap.setDotsPerMeterX(dotsPerMeter(image.width(), points.width()));
    bitmap.setDotsPerMeterY(dotsPerMeter(image.height(), points.height()));

    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(bitmap))
        return {};
    return data;
}

// Whether every pixel is opaque: the picture of a page on its own colour is, and is stored without alpha, a
// quarter fewer bytes to pack.
bool isOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return false;
    for (int y = 0; y < image.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (!std::all_of(pixels, pixels + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

// Whether the rows are, byte for byte, blue, green, red and a fourth byte: the pixels of an opaque picture in
// the 32-bit forms pictures of pages are drawn in, which libpng takes as they are.
bool rowsAreBgrx(const QImage& image, bool alpha)
{
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN || alpha)
        return false;
    const QImage::Format format = image.format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
           format == QImage::Format_ARGB32_Premultiplied;
}

// One row of the picture in the stored form, in the buffer.
void convertRow(const QImage& image, int y, QImage::Format format, std::vector<uchar>& buffer)
{
    const QImage row =
        QImage(image.constScanLine(y), image.width(), 1, image.bytesPerLine(), image.format()).convertToFormat(format);
    std::copy_n(row.constScanLine(0), buffer.size(), buffer.begin());
}

void appendToData(png_structp png, png_bytep bytes, size_t size)
{
    static_cast<QByteArray*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), qsizetype(size));
}

void flushNothing(png_structp) {}

void logLibpngError(png_structp png, png_const_charp message)
{
    qWarning("PNG encoding failed: %s", message);
    png_longjmp(png, 1);
}

void ignoreLibpngWarning(png_structp, png_const_charp) {}

// The picture's rows packed by libpng, each stored as its difference from the row above, deflated at a fast
// level. Empty when libpng fails.
QByteArray packedPicture(const QImage& image)
{
    // The fastest level that still looks for longer matches: a page's picture comes out a few hundredths
    // larger than at libpng's default level; the faster levels make it a third larger.
    constexpr int kDeflateLevel = 4;
    const bool alpha = !isOpaque(image);
    const bool asIs = rowsAreBgrx(image, alpha);
    const QImage::Format rowFormat = alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
    const QSizeF points = image.deviceIndependentSize();

    QByteArray data;
    std::vector<uchar> row(asIs ? 0 : size_t(image.width()) * (alpha ? 4 : 3));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, logLibpngError, ignoreLibpngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    // libpng reports a failure by a jump back here: past this point, only its own calls may fail, and no
    // object of ours lives between this point and them.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &data, appendToData, flushNothing);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Pixels a metre: the resolution the picture's size in points implies.
    png_set_pHYs(png, info, png_uint_32(dotsPerMeter(image.width(), points.width())),
                 png_uint_32(dotsPerMeter(image.height(), points.height())), PNG_RESOLUTION_METER);
    png_set_compression_level(png, kDeflateLevel);
    // One filter for every row: the rows of a page mostly repeat the row above, and choosing a filter row by
    // row took longer than the packing itself, for a few hundredths of the size.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_write_info(png, info);
    if (asIs) {
        png_set_bgr(png);
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    }
    // Row by row: a picture of a page runs to megabytes, and a copy of it in the stored form would double
    // that.
    for (int y = 0; y < image.height(); ++y) {
        if (asIs) {
            png_write_row(png, image.constScanLine(y));
            continue;
        }
        convertRow(image, y, rowFormat, row);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return data;
}

} // namespace

QByteArray quickPNGRepresentationOfImage(const QImage& image)
{
    if (image.isNull())
        return {};
    // A palette picture's rows hold indices into its colour table: its colours are packed instead.
    if (image.colorCount() > 0)
        return packedPicture(image.convertToFormat(QImage::Format_ARGB32));
    return packedPicture(image);
}

QByteArray PNGRepresentationOfImage(const QImage& image)
{
    return encode(image, "png", kDefaultQuality);
}

QByteArray JPEGRepresentationOfImage(const QImage& image, float compressionFactor)
{
    const float factor = compressionFactor == 0.0f ? 1.0f : compressionFactor;
    const int quality = factor < 1.0f ? std::max(0, qRound(factor * 100.0f)) : kDefaultQuality;
    return encode(image, "jpeg", quality);
}

} // namespace DataCentre
