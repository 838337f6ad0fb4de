#include "print/PdfOutput.h"

#include "platform/FilePanel.h"
#include "print/PrintAlerts.h"

#include <QFileInfo>

namespace PdfOutput {

QString withPdfExtension(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".PDF") : path;
}

QString saveThroughPanel(const PDFDocument& document, const QString& suggestedName, bool reduceSize,
                         QWidget* parent)
{
    if (document.pageCount() == 0) {
        PrintAlerts::nothingToExport(parent);
        return {};
    }
    FilePanelRequest request;
    request.kind = FilePanelRequest::Save;
    request.allowedFileTypes = {QStringLiteral("PDF")};
    request.nameFieldValue = suggestedName;
    const QString chosen = FilePanel::runSave(request, parent);
    if (chosen.isEmpty())
        return {};
    const QString path = withPdfExtension(chosen);
    if (!document.writeToFile(path, reduceSize)) {
        PrintAlerts::pdfNotWritten(path, parent);
        return {};
    }
    return path;
}

PDFPage pageOfImage(const QImage& image, const QSizeF& size)
{
    const QSizeF page = size.isEmpty() ? image.deviceIndependentSize() : size;
    return {page, {{image, QRectF(QPointF(0, 0), page)}}};
}

PDFDocument pagesOfImage(const QImage& image, const QList<QRectF>& bands)
{
    PDFDocument pages;
    const double pixelsPerPoint = image.devicePixelRatio();
    for (const QRectF& band : bands) {
        const QRect pixels(QPointF(band.topLeft() * pixelsPerPoint).toPoint(),
                           QPointF(band.bottomRight() * pixelsPerPoint).toPoint() - QPoint(1, 1));
        QImage part = image.copy(pixels);
        part.setDevicePixelRatio(pixelsPerPoint);
        pages.insertPage(pageOfImage(part, band.size()), pages.pageCount());
    }
    return pages;
}

} // namespace PdfOutput
