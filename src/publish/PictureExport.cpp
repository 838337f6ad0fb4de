/*
 * Saves the page image as a PNG, JPEG or PDF file. exportPicture settles the path first, then
 * draws the page, encodes it in memory and writes the bytes in one call, so a picture that cannot
 * be drawn or encoded never reaches the writing step. For a PDF, encode passes the image to pdfOf,
 * which works in three units: image pixels, the image's own points and points on paper.
 */
#include "publish/PictureExport.h"

#include "document/core/PageBreaks.h"
#include "document/facade/SKTDocument.h"
#include "platform/FilePanel.h"
#include "profile/services/ImageEncoding.h"
#include "publish/ExportAlerts.h"
#include "publish/ExportFiles.h"
#include "publish/PageSnapshot.h"
#include "window/pagelist/PageAsStored.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

namespace {

struct PictureType {
    QStringList allowedTypes;
    QString defaultExtension;
};

PictureType pictureType(PictureExport::Kind kind)
{
    switch (kind) {
    case PictureExport::Png:
        return {{QStringLiteral("PNG"), QStringLiteral("png")}, QStringLiteral("PNG")};
    case PictureExport::Jpeg:
        return {
            {QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("jpg"), QStringLiteral("jpeg")},
            QStringLiteral("JPG")};
    case PictureExport::Pdf:
        break;
    }
    return {{QStringLiteral("PDF")}, QStringLiteral("PDF")};
}

// The tallest page PDF readers show: 200 inches.
constexpr double kLargestPdfSide = 14400;

// The image on pages as wide as `size` in points: one page of that size, or, where it is taller than a PDF
// page may be, one page per band of it, cut between the objects of `frames` (in the image's points).
QByteArray pdfOf(const QImage& image, const QSizeF& size, const QList<QRectF>& frames)
{
    const QSizeF imageSize = image.deviceIndependentSize();
    // An image 1000 points high set 500 high on paper gives 0.5, so one page can take 14400 / 0.5
    // = 28800 image points. The division relies on encode having turned null images away.
    const double pointsOnPaper = size.height() / imageSize.height();
    const QList<QRectF> bands =
        PageBreaks::bands(imageSize.width(), imageSize.height(), kLargestPdfSide / pointsOnPaper, frames);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // At 72 dots per inch one painter unit is one point, so the page size serves directly as
        // the target rectangle.
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF());
        QPainter painter;
        for (int index = 0; index < bands.size(); ++index) {
            const QRectF& band = bands.at(index);
            const QSizeF page(size.width(), band.height() * pointsOnPaper);
            // The size applies to the page started next, so it is set before begin or newPage.
            writer.setPageSize(QPageSize(page, QPageSize::Point));
            if (index == 0 ? !painter.begin(&writer) : !writer.newPage())
                return {};
            // drawImage takes its source rectangle in pixels while the bands are in points: at a
            // ratio of 2, a band starting at 100 is read from row 200.
            const double pixelsPerPoint = image.devicePixelRatio();
            painter.drawImage(QRectF(QPointF(0, 0), page), image,
                              QRectF(band.topLeft() * pixelsPerPoint, band.size() * pixelsPerPoint));
        }
        // Ending the painter completes the PDF, so the buffer is read only after this.
        painter.end();
    }
    return buffer.data();
}

} // namespace

namespace PictureExport {

QByteArray encode(const QImage& image, Kind kind, const QSizeF& pageSize, const QList<QRectF>& frames)
{
    if (image.isNull())
        return {};
    switch (kind) {
    case Png:
        return DataCentre::PNGRepresentationOfImage(image);
    case Jpeg:
        return DataCentre::JPEGRepresentationOfImage(image, 1.0f);
    case Pdf:
        break;
    }
    return pdfOf(image, pageSize.isEmpty() ? QSizeF(image.size()) : pageSize, frames);
}

void exportPicture(SKTDocument& document, Kind kind)
{
    const PictureType type = pictureType(kind);
    QWidget* window = ExportAlerts::documentWindow(document);
    QString path;
    // Runs inside the stored-page check below and fills `path` by reference; false, when the panel
    // gave no path, ends the export.
    const auto choosePath = [&] {
        // The name made here stays on the document even when the panel is then cancelled.
        if (document.pageName().isEmpty())
            document.setPageName(document.createFileName());
        FilePanelRequest request;
        request.kind = FilePanelRequest::Save;
        request.nameFieldValue = document.pageName();
        request.allowedFileTypes = type.allowedTypes;
        path = FilePanel::runSave(request, window);
        return !path.isNull();
    };
    if (!PageAsStored::page(document, PageAsStored::Output::Export, {.panel = choosePath}))
        return;
    // "Menu" becomes "Menu.PNG"; a name that already has a suffix stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + type.defaultExtension;
    const QImage image = document.generatePNG(false);
    const QByteArray bytes = encode(image, kind, PageSnapshot::sizeOnPaper(document, QSizeF(image.size())),
                                    PageBreaks::framesOf(document.graphics()));
    QString error;
    if (bytes.isEmpty())
        error = QStringLiteral("%1 could not be written: the page gave no picture").arg(path);
    else
        ExportFiles::writeWhole(path, bytes, error);
    // Both an empty picture and a failed write leave their reason in `error`, so one alert serves
    // them.
    if (!error.isEmpty())
        ExportAlerts::showFailure({error}, window);
}

} // namespace PictureExport
