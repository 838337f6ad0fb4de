#include "app/catalogues/PhotoPicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

namespace {

const QStringList kPngTypeSuffixes = {"png", "PNG", "gif", "GIF"};

// Entropy-coded JPEG data never holds the end-of-image marker, so a file cut short has none near its end;
// a few cameras write some padding after it.
bool endsLikeWholeJpeg(const QString& path)
{
    QFile file(path);
    constexpr qint64 kTail = 4096;
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4)
        return false;
    file.seek(std::max<qint64>(0, file.size() - kTail));
    return file.read(kTail).contains("\xFF\xD9");
}

} // namespace

QString PhotoPicture::typeOf(const QString& path)
{
    return kPngTypeSuffixes.contains(QFileInfo(path).suffix()) ? QStringLiteral("PNG") : QStringLiteral("JPG");
}

QSize PhotoPicture::placedSizeOf(const QSize& pixelSize, int maximumWidth)
{
    int w = pixelSize.width();
    int h = pixelSize.height();
    if (w > maximumWidth) {
        h = int(float(h) / (float(w) / float(maximumWidth)));
        w = maximumWidth;
    }
    return {w, h};
}

PhotoPicture PhotoPicture::read(const QString& path, int maximumWidth)
{
    PhotoPicture photo;
    photo.path = path;
    photo.type = typeOf(path);
    QImageReader reader(path);
    reader.setAutoTransform(false);
    photo.pixelSize = reader.size();
    if (!photo.pixelSize.isValid() || photo.pixelSize.isEmpty())
        return photo;
    photo.placedSize = placedSizeOf(photo.pixelSize, maximumWidth);
    const QByteArray format = reader.format();
    if (format == "jpeg" && !endsLikeWholeJpeg(path))
        return photo;
    if (format == "gif") {
        // The kept original is a PNG of the whole photo; the placed picture is scaled from it.
        const QImage whole = reader.read();
        if (whole.isNull())
            return photo;
        QBuffer buffer(&photo.keptOriginal);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(whole);
        photo.picture = whole.scaled(photo.placedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return photo;
    }
    // Decoding at the placed size lets the JPEG decoder skip most of the photo's detail.
    if (photo.placedSize != photo.pixelSize)
        reader.setScaledSize(photo.placedSize);
    photo.picture = reader.read();
    return photo;
}
