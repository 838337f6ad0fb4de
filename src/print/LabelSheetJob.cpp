#include "print/LabelSheetJob.h"

#include "profile/services/ImageDrawing.h"

#include <QDir>

QImage labelImage(const QImage& image, int rotation)
{
    if (image.isNull() || rotation == 0)
        return image;
    return DataCentre::rotateImage(image, static_cast<float>(rotation));
}

LabelSheetJob::Result LabelSheetJob::run() const
{
    Result result;
    QList<QImage> images;
    for (const Label& label : labels) {
        QImage image = label.path.isEmpty() ? label.image : QImage(label.path);
        if (image.isNull() && !label.path.isEmpty())
            result.unreadable.append(label.path);
        images.append(labelImage(image, rotation));
    }
    result.sheets = LabelComposition::composeSheets(grid, images, start, sameLabels);
    const QString card = QDir(workingFolderPath).filePath(kCardPdfName);
    for (const PrintRenderingView& sheet : result.sheets) {
        const PDFDocument page = sheet.dataWithPDFInsideBounds();
        // The file only mirrors the last sheet; printing goes on from the sheets in memory.
        page.writeToFile(card);
        result.document.appendPagesOf(page);
    }
    return result;
}
