/*
 * Gathers what is needed to produce the image files of one picture on a page, then names, encodes,
 * writes and compares those files. Either factory flattens its source into an ImageAsset, and from
 * then on the name helpers and contentSize work on that plain value without going back to the
 * record or graphic. The encoding functions return bytes and leave the disk alone; write puts such
 * bytes in place. keepSmallerCopy works on paths, so both files must already be written when it
 * runs, with the asset's contentSize as the box to fill.
 */
#include "document/files/ImageAssets.h"

#include "model/SKTGraphic.h"
#include "model/records/TransformView.h"
#include "profile/DataCentre.h"
#include "profile/services/FileServices.h"
#include "profile/services/ImageDrawing.h"
#include "profile/services/ImageEncoding.h"
#include "profile/services/PictureSourceFiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>
#include <cstdio>

// The border is taken off twice per axis because it is drawn on both sides. Bounds of 200 x 100
// with insets of 10 on each side and a border of 2 give 176 x 76. Nothing is clamped, so insets
// larger than the bounds give a negative size.
QSizeF ImageAsset::contentSize() const
{
    return QSizeF(bounds.width() - insets.left() - insets.right() - 2 * borderWidth,
                  bounds.height() - insets.top() - insets.bottom() - 2 * borderWidth);
}

ImageAsset ImageAsset::fromRecord(const TransformView& record)
{
    ImageAsset asset;
    asset.imageName = record.imageName();
    asset.imageType = record.imageType();
    asset.imageEnlargeFlag = record.imageEnlargeFlag();
    asset.forceNonRetinaFlag = record.forceNonRetinaFlag() != 0;
    asset.slideShowNumber = record.slideShowNumber();
    asset.picture = record.image();
    asset.maskImage = record.maskImage();
    asset.bounds = record.frame();
    asset.insets = QMarginsF(
        record.leftMargin() + record.leftPadding(), record.topMargin() + record.topPadding(),
        record.rightMargin() + record.rightPadding(), record.bottomMargin() + record.bottomPadding());
    asset.borderWidth = record.borderWidth();
    return asset;
}

ImageAsset ImageAsset::fromGraphic(const SKTGraphic& graphic)
{
    ImageAsset asset;
    asset.imageName = graphic.imageName();
    asset.imageType = graphic.imageType();
    asset.imageEnlargeFlag = graphic.imageEnlargeFlag();
    // Must be set before the insets are chosen below, since isSlide() reads it.
    asset.slideShowNumber = graphic.slideShowNumber();
    asset.bounds = graphic.bounds();
    asset.borderWidth = graphic.borderWidth();
    const SKTGraphic& g = graphic;
    asset.insets =
        asset.isSlide()
            ? QMarginsF(g.leftMargin() + g.leftPadding(), g.topMargin() + g.topPadding(),
                        g.rightMargin() + g.rightPadding(), g.bottomMargin() + g.bottomPadding())
            : QMarginsF(g.leftMarginInPx() + g.leftPaddingInPx(), g.topMarginInPx() + g.topPaddingInPx(),
                        g.rightMarginInPx() + g.rightPaddingInPx(),
                        g.bottomMarginInPx() + g.bottomPaddingInPx());
    return asset;
}

namespace ImageFiles {

bool isJPEGType(const QString& type)
{
    return type.compare(QLatin1String("JPG"), Qt::CaseInsensitive) == 0;
}

QByteArray encoded(const QImage& image, const QString& type, float compressionFactor)
{
    // The compression factor matters for JPEG only; the PNG branch drops it.
    return isJPEGType(type) ? DataCentre::JPEGRepresentationOfImage(image, compressionFactor)
                            : DataCentre::PNGRepresentationOfImage(image);
}

QByteArray encodedAtOwnSize(const QImage& picture, const QString& type)
{
    // Reusing the source bytes spares a JPEG a second lossy encoding. An empty result means there
    // are none to reuse.
    const QByteArray source = PictureSourceFiles::bytesOf(picture, type);
    return source.isEmpty() ? encoded(picture, type) : source;
}

bool write(const QString& path, const QByteArray& data, QString* reason)
{
    if (data.isEmpty())
        return false;
    // Written beside and renamed over: the old file may be a second name of another picture's bytes.
    return DataCentre::replaceFile(path, data, reason);
}

QString retinaFileName(const ImageAsset& image)
{
    return image.imageName + QStringLiteral("@2x.") + image.imageType;
}

QString ownSizeFileName(const ImageAsset& image)
{
    return image.imageName + u'.' + image.imageType;
}

QString originalFileName(const ImageAsset& image)
{
    return image.imageName + QStringLiteral("o.") + image.imageType;
}

QString maskFileName(const ImageAsset& image)
{
    // The extension is fixed, whatever the picture's own type: JPEG has no alpha channel.
    return image.imageName + QStringLiteral("_mask.png");
}

namespace {

bool fillsContentBox(const QString& picturePath, QSizeF contentSize)
{
    // Asks the reader for the dimensions without decoding the pixels. An unreadable file gives an
    // invalid size, which counts as empty, and that test also keeps the division below from
    // dividing by zero.
    const QSize size = QImageReader(picturePath).size();
    if (size.isEmpty() || size.width() < contentSize.width() || size.height() < contentSize.height())
        return false;
    // Drawn at the box's width, the picture's height misses the box's by less than a pixel.
    return std::abs(size.height() * contentSize.width() / size.width() - contentSize.height()) < 1;
}

} // namespace

void keepSmallerCopy(const QString& retinaPath, const QString& originalPath, QSizeF contentSize)
{
    const qint64 retinaSize = DataCentre::grabFileSize(retinaPath);
    const qint64 originalSize = DataCentre::grabFileSize(originalPath);
    // On equal sizes the scaled copy stays. The byte counts are compared first, so the picture's
    // header is read only when a swap would save space.
    if (retinaSize <= originalSize || originalSize == 0 || !fillsContentBox(originalPath, contentSize))
        return;
    // Logged before the swap, while the scaled file's old size can still be read from its path.
    qInfo().noquote() << QStringLiteral("%1 REPLACE retina image: %2 original image:%3")
                             .arg(retinaPath, DataCentre::grabFileSizeStr(retinaPath),
                                  DataCentre::grabFileSizeStr(originalPath));
    // The copy is made beside the scaled file first and renamed over it, so the page folder holds one of
    // the two whatever happens.
    const QString copyPath = retinaPath + QStringLiteral(".part");
    // QFile::copy refuses to overwrite, so a leftover from an interrupted run would block the swap
    // each time.
    QFile::remove(copyPath);
    if (!QFile::copy(originalPath, copyPath))
        return;
    // QFile::rename would refuse an existing target, whereas POSIX rename replaces it in one step.
    // If it fails, the scaled file is still in place and only the temporary copy is removed.
    if (std::rename(QFile::encodeName(copyPath).constData(), QFile::encodeName(retinaPath).constData()) != 0)
        QFile::remove(copyPath);
}

} // namespace ImageFiles
