/*
 * Decodes a picture file chosen by the user, or tells the user why it was not taken. The size
 * named in the file is checked before decoding, so an oversized picture is refused without its
 * pixels being loaded. The reason for a refusal travels back as text, goes to the log and ends up
 * in the alert.
 */
#include "canvas/media/PictureFile.h"

#include "document/files/PageLimits.h"
#include "platform/Alert.h"
#include "profile/services/PictureSourceFiles.h"

#include <QFileInfo>
#include <QImageReader>

namespace PictureFile {

namespace {

const QString kNotAdded = QStringLiteral("Image Not Added");
const QString kNotAddedText = QStringLiteral("The file \"%1\" could not be added as a picture: %2");
const QString kTooLarge =
    QStringLiteral("the picture is %1 × %2 pixels; a picture may have at most %3 pixels (%4 × %4).");
const QString kNoPicture = QStringLiteral("the file holds no picture that can be read.");

// Why the reader's picture cannot be taken, before it is decoded; empty when it can.
QString refusalBeforeDecoding(const QImageReader& reader)
{
    const QSize size = reader.size();
    // A format that does not tell its size beforehand gives an invalid one and goes on to
    // decoding. The product is formed in 64 bits, as two large int sides could overflow.
    if (size.isValid() && qint64(size.width()) * size.height() > PageLimits::kPixelsPerPicture)
        return kTooLarge.arg(size.width())
            .arg(size.height())
            .arg(PageLimits::grouped(PageLimits::kPixelsPerPicture))
            .arg(PageLimits::kPictureSide);
    return {};
}

// The picture, or a null one with the reason in `why`.
QImage read(const QString& path, QString& why)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QString refusal = refusalBeforeDecoding(reader);
    QImage picture;
    if (refusal.isEmpty()) {
        picture = reader.read();
        if (picture.isNull() || picture.width() < 1 || picture.height() < 1) {
            const QString error = reader.errorString();
            refusal = error.isEmpty() ? kNoPicture : error + u'.';
        }
    }
    if (!refusal.isEmpty()) {
        qWarning("The picture %s could not be read: %s", qPrintable(path), qPrintable(refusal));
        why = refusal;
        return {};
    }
    // Reached only by a decoded picture, so a refused file leaves no entry here.
    PictureSourceFiles::remember(picture, path);
    return picture;
}

} // namespace

QImage readOrRefuse(const QString& path, QWidget* parent)
{
    QString why;
    const QImage picture = read(path, why);
    // Name and reason go in with one arg call, so a "%2" inside a file name is not taken for a
    // placeholder.
    if (picture.isNull())
        Alert(kNotAdded, kNotAddedText.arg(QFileInfo(path).fileName(), why)).runModal(parent);
    return picture;
}

QString typeOfPath(const QString& path)
{
    // The comparison is exact: "Png" gives "JPG", and the content of the file is not looked at.
    const QString suffix = QFileInfo(path).suffix();
    return suffix == QLatin1String("png") || suffix == QLatin1String("PNG") ? QStringLiteral("PNG")
                                                                            : QStringLiteral("JPG");
}

} // namespace PictureFile
