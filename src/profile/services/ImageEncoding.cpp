/*
 * Encodes images as PNG or JPEG in memory, with a resolution worked out from their pixel and point
 * sizes. The plain PNG and the JPEG go through encode and QImageWriter, while the quick PNG hands
 * its rows to PngBands together with a store of bands.
 */
#include "profile/services/ImageEncoding.h"

#include "profile/services/PngBands.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtGlobal>


namespace DataCentre {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kMetersPerInch = 0.0254;
constexpr int kDefaultQuality = -1;

// For 300 pixels over 100 points this is 216 dots per inch, or 8504 per metre after rounding. The
// points must not be 0, so callers turn null images away first.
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
    // A failed write may leave part of a file in the buffer, so those bytes are dropped.
    if (!writer.write(bitmap))
        return {};
    return data;
}

} // namespace

QByteArray quickPNGRepresentationOfImage(const QImage& image)
{
    // This store lasts for one call, so bands are shared only within this picture.
    PngBands::Store bands;
    return quickPNGRepresentationOfImage(image, bands);
}

QByteArray quickPNGRepresentationOfImage(const QImage& image, PngBands::Store& bands)
{
    if (image.isNull())
        return {};
    // A palette picture's rows hold indices into its colour table: its colours are packed instead.
    const QImage picture = image.colorCount() > 0 ? image.convertToFormat(QImage::Format_ARGB32) : image;
    const QSizeF points = image.deviceIndependentSize();
    return PngBands::encode(picture, dotsPerMeter(image.width(), points.width()),
                            dotsPerMeter(image.height(), points.height()), bands);
}

QByteArray PNGRepresentationOfImage(const QImage& image)
{
    return encode(image, "png", kDefaultQuality);
}

QByteArray JPEGRepresentationOfImage(const QImage& image, float compressionFactor)
{
    // 0.7 gives quality 70, and a negative factor is raised to 0, because -1 would ask the writer
    // for its default.
    const float factor = compressionFactor == 0.0f ? 1.0f : compressionFactor;
    const int quality = factor < 1.0f ? std::max(0, qRound(factor * 100.0f)) : kDefaultQuality;
    return encode(image, "jpeg", quality);
}

} // namespace DataCentre
