#include "print/LabelSheetJob.h"

#include "platform/HandedCall.h"
#include "platform/OpaquePixels.h"
#include "profile/services/ImageDrawing.h"

#include <QBuffer>
#include <QDir>
#include <QHash>
#include <QImageReader>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

namespace {

// The label pictures a sheet keeps are packed at the quickest level: lossless all the same, and a sheet of
// pictures drawn at print resolution is packed in a tenth of the time for a few more bytes.
constexpr int kKeptPngQuality = 85;

// The picture of a label file, no larger than the size, read straight at the smaller size where it is.
QImage readPicture(const QString& path, const QSize& most)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && size.boundedTo(most) != size)
        reader.setScaledSize(size.boundedTo(most));
    return reader.read();
}

// One label picture as a sheet shows it: read, made no finer than its spot needs (`upright`, before the
// turn) and turned. Null when the file cannot be read.
QImage spotPicture(const LabelSheetJob::Label& label, int rotation, const QSize& upright)
{
    // Made smaller before it is turned, so the turn works on the few pixels kept.
    QImage image = label.path.isEmpty() ? label.drawnImage() : readPicture(label.path, upright);
    if (image.isNull())
        return {};
    const QSize kept = image.size().boundedTo(upright);
    if (kept != image.size())
        image = image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return withoutUnusedAlpha(labelImage(image, rotation));
}

// The same, made as the sheet is written. A page's drawing at the spot's pixels, not turned, is the spot's
// picture as it stands, which the sheet's writing may draw a band at a time.
RecordedPicture spotDrawing(const LabelSheetJob::Label& label, int rotation, const QSize& upright)
{
    if (rotation == 0 && label.path.isEmpty() && label.image.isNull() && label.drawing.isRecording() &&
        label.drawing.size() == upright)
        return label.drawing;
    const QSize turned = rotation % 180 == 0 ? upright : upright.transposed();
    return RecordedPicture::madeBy(
        turned, [label, rotation, upright] { return spotPicture(label, rotation, upright); });
}

QByteArray pngData(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", kKeptPngQuality);
    return data;
}

// The same picture as a sheet keeps it, stored as PNG data. Empty when the file cannot be read.
QByteArray printPicture(const LabelSheetJob::Label& label, int rotation, const QSize& upright)
{
    const QImage image = spotPicture(label, rotation, upright);
    if (image.isNull())
        return {};
    return pngData(image);
}

// The pictures of the labels, in their order: several at once on the shared pool's cores, or one after
// another where the sheet is itself made on one of them (a run makes a sheet per core). A thread of the pool
// that waits for work queued on the pool waits for ever once every thread of it waits so, the print with it.
QList<QByteArray> readPictures(const QList<LabelSheetJob::Label>& labels, int rotation, const QSize& upright)
{
    const auto read = [rotation, upright](const LabelSheetJob::Label& label) {
        return printPicture(label, rotation, upright);
    };
    if (!QThreadPool::globalInstance()->contains(QThread::currentThread()))
        return QtConcurrent::blockingMapped(labels, HandedCall(read));
    QList<QByteArray> pictures;
    pictures.reserve(labels.size());
    for (const LabelSheetJob::Label& label : labels)
        pictures.append(read(label));
    return pictures;
}

// The label's key among the labels of one sheet: the file, or the rendered image.
QString keyOf(const LabelSheetJob::Label& label)
{
    if (!label.path.isEmpty())
        return label.path;
    if (label.image.isNull() && !label.drawing.isNull())
        return QStringLiteral("drawing:%1").arg(quintptr(label.drawing.identity()));
    return QStringLiteral("image:%1").arg(label.image.cacheKey());
}

} // namespace

QImage labelImage(const QImage& image, int rotation)
{
    if (image.isNull() || rotation == 0)
        return image;
    return DataCentre::rotateImage(image, static_cast<float>(rotation));
}

QSize LabelSheetJob::pictureSize() const
{
    const QSize spotPixels =
        (QSizeF(grid.labelWidth, grid.labelHeight) * pixelsPerPoint).toSize().expandedTo(QSize(1, 1));
    return rotation % 180 == 0 ? spotPixels : spotPixels.transposed();
}

LabelSheetJob::Result LabelSheetJob::run() const
{
    Result result;
    const QList<QList<QPoint>> sheets = LabelComposition::sheetSpots(grid, labels.size(), start, sameLabels);
    const QSize upright = pictureSize();
    // Pictures of the sheet before: a design on many labels (a sheet of same labels names one file thirty
    // times) is read and stored once, and the written PDF holds it once.
    QHash<QString, QByteArray> pictures;
    qsizetype next = 0;
    for (qsizetype index = 0; index < sheets.size(); ++index) {
        const QList<Label> sheetLabels = labels.mid(next, sheets.at(index).size());
        QHash<QString, QByteArray> kept;
        QList<Label> toRead;
        for (const Label& label : sheetLabels) {
            const QString key = keyOf(label);
            if (kept.contains(key))
                continue;
            if (pictures.contains(key)) {
                kept.insert(key, pictures.value(key));
                continue;
            }
            kept.insert(key, {});
            toRead.append(label);
        }
        const QList<QByteArray> read = readPictures(toRead, rotation, upright);
        for (qsizetype at = 0; at < toRead.size(); ++at) {
            kept.insert(keyOf(toRead.at(at)), read.at(at));
            const QString& path = toRead.at(at).path;
            if (read.at(at).isEmpty() && !path.isEmpty() && !result.unreadable.contains(path))
                result.unreadable.append(path);
        }
        PrintRenderingView sheet(QSizeF(grid.width, grid.height));
        for (qsizetype at = 0; at < sheetLabels.size(); ++at) {
            const QPoint spot = sheets.at(index).at(at);
            sheet.addImageView(kept.value(keyOf(sheetLabels.at(at))), grid.spotFrame(spot.y(), spot.x()));
        }
        result.document.appendPagesOf(sheet.dataWithPDFInsideBounds());
        result.sheets.append(sheet);
        pictures = kept;
        next += sheetLabels.size();
    }
    // Each sheet would replace the one before in the file, so only the last is written; printing goes on
    // from the sheets in memory.
    if (!result.sheets.isEmpty() && !workingFolderPath.isEmpty())
        result.sheets.last().dataWithPDFInsideBounds().writeToFile(
            QDir(workingFolderPath).filePath(kCardPdfName));
    return result;
}

PDFPage LabelSheetJob::firstSheet(QStringList& unreadable) const
{
    const QList<QList<QPoint>> sheets = LabelComposition::sheetSpots(grid, labels.size(), start, sameLabels);
    PrintRenderingView sheet(QSizeF(grid.width, grid.height));
    if (sheets.isEmpty())
        return sheet.pdfPage();
    const QSize upright = pictureSize();
    // Each label's picture is read only as the sheet is written, so a sheet on its way holds none of its
    // pictures but the one being written; a design on many spots is read once and drawn from one image.
    QHash<QString, RecordedPicture> kept;
    const QList<QPoint>& spots = sheets.constFirst();
    for (qsizetype at = 0; at < spots.size() && at < labels.size(); ++at) {
        const Label& label = labels.at(at);
        auto found = kept.find(keyOf(label));
        if (found == kept.end()) {
            // A file is known unreadable by its header, which costs nothing to read.
            const bool readable = label.path.isEmpty() ? !(label.image.isNull() && label.drawing.isNull())
                                                       : QImageReader(label.path).canRead();
            if (!readable && !label.path.isEmpty() && !unreadable.contains(label.path))
                unreadable.append(label.path);
            found = kept.insert(keyOf(label),
                                readable ? spotDrawing(label, rotation, upright) : RecordedPicture());
        }
        sheet.addImageView(PlacedPicture{{}, grid.spotFrame(spots.at(at).y(), spots.at(at).x()), {}, *found});
    }
    return sheet.pdfPage();
}

LabelSheetJob::Result LabelSheetJob::Result::ofSheet(const PDFPage& page)
{
    PrintRenderingView sheet(page.size);
    for (const PlacedPicture& picture : page.pictures)
        sheet.addImageView(picture);
    Result result;
    result.document.insertPage(page, 0);
    result.sheets.append(sheet);
    return result;
}

LabelSheetJob::Result LabelSheetJob::Result::compressed() const
{
    Result kept;
    kept.unreadable = unreadable;
    // A picture on many spots is stored once. One read as its sheet was written is read once more, to be
    // kept.
    QHash<std::pair<qint64, const void*>, QByteArray> stored;
    for (const PrintRenderingView& sheet : sheets) {
        PrintRenderingView compressed(sheet.size());
        for (const PlacedPicture& picture : sheet.imageViews()) {
            if (!picture.imageData.isEmpty()) {
                compressed.addImageView(picture.imageData, picture.frame);
                continue;
            }
            const auto key = std::make_pair(picture.image.cacheKey(), picture.sharedIdentity());
            auto found = stored.find(key);
            if (found == stored.end())
                found = stored.insert(key, pngData(picture.picture()));
            compressed.addImageView(*found, picture.frame);
        }
        kept.document.appendPagesOf(compressed.dataWithPDFInsideBounds());
        kept.sheets.append(compressed);
    }
    return kept;
}
