#include "publish/PictureExport.h"

#include "document/facade/SKTDocument.h"
#include "platform/FilePanel.h"
#include "profile/services/ImageEncoding.h"
#include "publish/ExportAlerts.h"
#include "publish/ExportFiles.h"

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
        return {{QStringLiteral("JPG"), QStringLiteral("JPEG"), QStringLiteral("jpg"), QStringLiteral("jpeg")},
                QStringLiteral("JPG")};
    case PictureExport::Pdf:
        break;
    }
    return {{QStringLiteral("PDF")}, QStringLiteral("PDF")};
}

// One page as large in points as the image is in pixels, the image filling it.
QByteArray pdfOf(const QImage& image)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(72);
        writer.setPageMargins(QMarginsF());
        writer.setPageSize(QPageSize(QSizeF(image.size()), QPageSize::Point));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size())), image);
        painter.end();
    }
    return buffer.data();
}

} // namespace

namespace PictureExport {

QByteArray encode(const QImage& image, Kind kind)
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
    return pdfOf(image);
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
    const QByteArray bytes = encode(document.generatePNG(false), kind);
    QString error;
    if (bytes.isEmpty())
        error = QStringLiteral("%1 could not be written: the page gave no picture").arg(path);
    else
        ExportFiles::writeWhole(path, bytes, error);
    if (!error.isEmpty())
        ExportAlerts::showFailure({error}, window);
}

} // namespace PictureExport
