#include "publish/PictureExport.h"

#include "document/facade/SKTDocument.h"
#include "platform/FilePanel.h"
#include "profile/services/ImageEncoding.h"
#include "publish/ExportAlerts.h"
#include "publish/ExportFiles.h"
#include "publish/PageSnapshot.h"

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

// One page of the size in points, the image filling it.
QByteArray pdfOf(const QImage& image, const QSizeF& size)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF());
        writer.setPageSize(QPageSize(size, QPageSize::Point));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        painter.drawImage(QRectF(QPointF(0, 0), size), image);
        painter.end();
    }
    return buffer.data();
}

} // namespace

namespace PictureExport {

QByteArray encode(const QImage& image, Kind kind, const QSizeF& pageSize)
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
    return pdfOf(image, pageSize.isEmpty() ? QSizeF(image.size()) : pageSize);
}

void exportPicture(SKTDocument& document, Kind kind)
{
    if (document.pageName().isEmpty())
        document.setPageName(document.createFileName());
    const PictureType type = pictureType(kind);
    FilePanelRequest request;
    request.kind = FilePanelRequest::Save;
    request.nameFieldValue = document.pageName();
    request.allowedFileTypes = type.allowedTypes;
    QWidget* window = ExportAlerts::documentWindow(document);
    QString path = FilePanel::runSave(request, window);
    if (path.isNull())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + type.defaultExtension;
    const QImage image = document.generatePNG(false);
    const QByteArray bytes = encode(image, kind, PageSnapshot::sizeOnPaper(document, QSizeF(image.size())));
    QString error;
    if (bytes.isEmpty())
        error = QStringLiteral("%1 could not be written: the page gave no picture").arg(path);
    else
        ExportFiles::writeWhole(path, bytes, error);
    if (!error.isEmpty())
        ExportAlerts::showFailure({error}, window);
}

} // namespace PictureExport
