#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// One photo made ready for a photo page on a worker thread: decoded at the size it is placed at, which is
// all the page shows and saves, while the kept original comes from the photo file itself.
struct PhotoPicture {
    QString path;
    QString type;         // "PNG" for PNG and GIF photos, else "JPG"
    QSize pixelSize;      // the whole photo
    QSize placedSize;     // no wider than the limit, the height in proportion
    QImage picture;       // at placedSize; null when the photo could not be read whole
    QByteArray keptOriginal; // GIF photos only: the whole photo as PNG, the kept original's type

    bool isReadable() const { return !picture.isNull(); }

    // Maximum width: the product's limit, or 600 without one.
    static int maximumWidth(int productLimit) { return productLimit > 0 ? productLimit : 600; }
    static QString typeOf(const QString& path);
    static QSize placedSizeOf(const QSize& pixelSize, int maximumWidth);
    // Reads the photo at its placed size; a photo that cannot be decoded, or whose JPEG data stops short,
    // comes back without a picture.
    static PhotoPicture read(const QString& path, int maximumWidth);
};
