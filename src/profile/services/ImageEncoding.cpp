#include "profile/services/ImageEncoding.h"

#include <QBuffer>
#include <QImageWriter>
#include <QMutex>
#include <QThread>
#include <QtEndian>

#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <zlib.h>

#include <algorithm>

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

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A PNG chunk: length, type, data and the CRC-32 of type and data.
QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc);
}

// A band of a picture's rows as PNG stores them (each led by filter type 0, none), packed as raw deflate data
// that the next band's data may follow: the bands are packed side by side, each on a core of its own.
struct PackedBand {
    int firstRow = 0;
    int rows = 0;
    QByteArray packed;
    uLong adler = 1;
    uLong length = 0;
    bool ok = false;
};

// The pictures packed last with their bands, while packing alike pictures. What a band packs to depends on
// nothing but its rows' bytes, their stored form and whether it ends the data.
class RecentPictures {
public:
    struct Packed {
        QImage picture; // shares the pixels until either side changes them
        QImage::Format format;
        std::vector<PackedBand> bands;
    };

    // The band as packed before, when a picture packed last held the same rows at the same place.
    std::optional<PackedBand> find(const QImage& picture, QImage::Format format, bool last,
                                   const PackedBand& band) const
    {
        std::vector<std::shared_ptr<const Packed>> recent;
        {
            const QMutexLocker lock(&m_mutex);
            recent = m_recent;
        }
        for (const std::shared_ptr<const Packed>& packed : recent) {
            if (packed->picture.width() != picture.width() || packed->picture.format() != picture.format() ||
                packed->format != format)
                continue;
            for (size_t b = 0; b < packed->bands.size(); ++b) {
                const PackedBand& earlier = packed->bands[b];
                if (earlier.firstRow == band.firstRow && earlier.rows == band.rows &&
                    (b + 1 == packed->bands.size()) == last && sameRows(packed->picture, picture, band))
                    return earlier;
            }
        }
        return std::nullopt;
    }

    void keep(const QImage& picture, QImage::Format format, const std::vector<PackedBand>& bands)
    {
        // The picture of a long page is not held on to between saves.
        if (picture.sizeInBytes() > kLargestKept)
            return;
        auto packed = std::make_shared<const Packed>(Packed{picture, format, bands});
        const QMutexLocker lock(&m_mutex);
        if (m_packingAlike == 0)
            return;
        // One picture of each size: the screenshots of a page are packed at once, either one first.
        std::erase_if(m_recent, [&picture](const std::shared_ptr<const Packed>& earlier) {
            return earlier->picture.size() == picture.size();
        });
        m_recent.insert(m_recent.begin(), std::move(packed));
        if (m_recent.size() > kKept)
            m_recent.pop_back();
    }

    void startPackingAlike()
    {
        const QMutexLocker lock(&m_mutex);
        ++m_packingAlike;
    }
    void endPackingAlike()
    {
        const QMutexLocker lock(&m_mutex);
        if (--m_packingAlike == 0)
            m_recent.clear();
    }

private:
    // The two screenshots of the last page saved.
    static constexpr size_t kKept = 2;
    // Bytes of pixels: the larger screenshot of a page of a few screens' height.
    static constexpr qsizetype kLargestKept = 32 * 1024 * 1024;

    static bool sameRows(const QImage& earlier, const QImage& picture, const PackedBand& band)
    {
        const auto lineBytes = size_t((qsizetype(picture.width()) * picture.depth() + 7) / 8);
        for (int y = band.firstRow; y < band.firstRow + band.rows; ++y) {
            if (y >= earlier.height() ||
                std::memcmp(earlier.constScanLine(y), picture.constScanLine(y), lineBytes))
                return false;
        }
        return true;
    }

    mutable QMutex m_mutex;
    int m_packingAlike = 0;
    std::vector<std::shared_ptr<const Packed>> m_recent;
};

RecentPictures& recentPictures()
{
    static RecentPictures pictures;
    return pictures;
}

void packBandAnew(const QImage& picture, QImage::Format format, bool last, PackedBand& band)
{
    const qsizetype rowBytes = qsizetype(picture.width()) * (format == QImage::Format_RGBA8888 ? 4 : 3);
    z_stream stream{};
    // Runs of one byte are all a flat picture repeats; looking for longer matches costs most of the time.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_RLE) != Z_OK)
        return;
    QByteArray buffer(256 * 1024, Qt::Uninitialized);
    bool ok = true;
    const auto pack = [&](const uchar* bytes, qsizetype size, int flush) {
        stream.next_in = const_cast<Bytef*>(bytes);
        stream.avail_in = uInt(size);
        if (size > 0) {
            band.adler = adler32(band.adler, bytes, uInt(size));
            band.length += uLong(size);
        }
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            ok = ok && deflate(&stream, flush) != Z_STREAM_ERROR;
            band.packed.append(buffer.constData(), buffer.size() - qsizetype(stream.avail_out));
        } while (ok && stream.avail_out == 0);
    };
    static const uchar kNoFilter = 0;
    // Row by row: a picture of a page runs to megabytes, and a copy of it in the stored form would double
    // that.
    for (int y = band.firstRow; y < band.firstRow + band.rows && ok; ++y) {
        const QImage row =
            QImage(picture.constScanLine(y), picture.width(), 1, picture.bytesPerLine(), picture.format())
                .convertToFormat(format);
        pack(&kNoFilter, 1, Z_NO_FLUSH);
        pack(row.constScanLine(0), rowBytes, Z_NO_FLUSH);
    }
    // Only the last band ends the data; the others end on a byte boundary, so the next one follows directly.
    pack(nullptr, 0, last ? Z_FINISH : Z_SYNC_FLUSH);
    deflateEnd(&stream);
    band.ok = ok;
}

void packBand(const QImage& picture, QImage::Format format, bool last, PackedBand& band)
{
    if (std::optional<PackedBand> packed = recentPictures().find(picture, format, last, band))
        band = *packed;
    else
        packBandAnew(picture, format, last, band);
}

// The rows in the zlib form of PNG image data; empty when packing fails.
QByteArray packedRows(const QImage& picture, QImage::Format format)
{
    constexpr int kFewestRowsInBand = 64;
    const int bandCount = std::clamp(picture.height() / kFewestRowsInBand, 1, QThread::idealThreadCount());
    std::vector<PackedBand> bands(static_cast<size_t>(bandCount));
    for (int b = 0; b < bandCount; ++b) {
        bands[size_t(b)].firstRow = picture.height() * b / bandCount;
        bands[size_t(b)].rows = picture.height() * (b + 1) / bandCount - bands[size_t(b)].firstRow;
    }
    {
        std::vector<std::jthread> helpers;
        for (int b = 1; b < bandCount; ++b)
            helpers.emplace_back(packBand, std::cref(picture), format, b == bandCount - 1,
                                 std::ref(bands[size_t(b)]));
        packBand(picture, format, bandCount == 1, bands[0]);
    }
    // The zlib header of a stream packed with a 32 KB window, then the bands and the checksum of all rows.
    QByteArray rows("\x78\x9c", 2);
    uLong adler = 1;
    for (const PackedBand& band : bands) {
        if (!band.ok)
            return {};
        rows += band.packed;
        adler = adler32_combine(adler, band.adler, z_off_t(band.length));
    }
    recentPictures().keep(picture, format, bands);
    return rows + bigEndian(quint32(adler));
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

} // namespace

QByteArray quickPNGRepresentationOfImage(const QImage& image)
{
    if (image.isNull())
        return {};
    // The rows of a palette picture hold indices into its colour table, which a row on its own lacks (and
    // two pictures of the same indices in other colours would pack alike): its colours are packed instead.
    if (image.colorCount() > 0)
        return quickPNGRepresentationOfImage(image.convertToFormat(QImage::Format_ARGB32));
    const bool alpha = !isOpaque(image);
    const QByteArray rows = packedRows(image, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (rows.isEmpty())
        return {};
    // 8 bits a sample, colour with or without alpha, no interlacing.
    const QByteArray header = bigEndian(quint32(image.width())) + bigEndian(quint32(image.height())) +
                              QByteArray(alpha ? "\x08\x06\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5);
    const QSizeF points = image.deviceIndependentSize();
    // Pixels a metre: the resolution the picture's size in points implies.
    const QByteArray resolution = bigEndian(quint32(dotsPerMeter(image.width(), points.width()))) +
                                  bigEndian(quint32(dotsPerMeter(image.height(), points.height()))) +
                                  QByteArray(1, '\x01');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("pHYs", resolution) +
           pngChunk("IDAT", rows) + pngChunk("IEND", {});
}

AlikePicturesPacking::AlikePicturesPacking()
{
    recentPictures().startPackingAlike();
}

AlikePicturesPacking::~AlikePicturesPacking()
{
    recentPictures().endPackingAlike();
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
