#include "support/HandMadePicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QtEndian>

#include <zlib.h>

namespace {

// GIF89a, one pixel of a two-colour palette, its image data and the trailer.
const QByteArray kOnePixelGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// A chunk: length, type, data and the CRC-32 of type and data.
QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray typed = type + data;
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc);
}

} // namespace

namespace HandMadePicture {

QByteArray pngDeclaring(QSize size)
{
    QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height()));
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8-bit RGB, no interlace
    // One row: its filter byte and black pixels.
    const QByteArray row(1 + 3 * qsizetype(size.width()), '\0');
    uLongf packedSize = compressBound(uLong(row.size()));
    QByteArray packed(qsizetype(packedSize), '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(row.constData()), uLong(row.size()));
    packed.truncate(qsizetype(packedSize));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", packed) +
           chunk("IEND", {});
}

QByteArray onePixelPhoto(const QString& fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("gif"))
        return kOnePixelGif;
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pixel.save(&buffer, suffix == QLatin1String("png") ? "PNG" : "JPEG");
    return bytes;
}

} // namespace HandMadePicture
