#include "print/LabelSheetJob.h"

#include "profile/services/ImageDrawing.h"

#include <QDir>
#include <QHash>

QImage labelImage(const QImage& image, int rotation)
{
    if (image.isNull() || rotation == 0)
        return image;
    return DataCentre::rotateImage(image, static_cast<float>(rotation));
}

LabelSheetJob::Result LabelSheetJob::run() const
{
    Result result;
    // A sheet of same labels names one file thirty times: each file is read and turned once, and the one
    // shared picture is stored once in the written PDF.
    QHash<QString, QImage> turnedFiles;
    QHash<qint64, QImage> turnedImages;
    QList<QImage> images;
    for (const Label& label : labels) {
        if (label.path.isEmpty()) {
            const qint64 key = label.image.cacheKey();
            if (!turnedImages.contains(key))
                turnedImages.insert(key, labelImage(label.image, rotation));
            images.append(turnedImages.value(key));
            continue;
        }
        if (!turnedFiles.contains(label.path)) {
            const QImage image(label.path);
            if (image.isNull())
                result.unreadable.append(label.path);
            turnedFiles.insert(label.path, labelImage(image, rotation));
        }
        images.append(turnedFiles.value(label.path));
    }
    result.sheets = LabelComposition::composeSheets(grid, images, start, sameLabels);
    for (const PrintRenderingView& sheet : result.sheets)
        result.document.appendPagesOf(sheet.dataWithPDFInsideBounds());
    // Each sheet would replace the one before in the file, so only the last is written; printing goes on
    // from the sheets in memory.
    if (!result.sheets.isEmpty())
        result.sheets.last().dataWithPDFInsideBounds().writeToFile(
            QDir(workingFolderPath).filePath(kCardPdfName));
    return result;
}
