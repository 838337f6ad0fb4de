#include "canvas/media/ImportedImageSize.h"

#include "profile/DataCentre.h"

namespace {

constexpr int kDefaultWidthLimit = 600;

} // namespace

QSizeF importedImageSize(const QSizeF& pixelSize)
{
    const int configured = DataCentre::profile().maxImportedImageWidth;
    const int limit = configured == 0 ? kDefaultWidthLimit : configured;
    if (pixelSize.width() <= limit || limit <= 0)
        return pixelSize;
    return QSizeF(limit, int(pixelSize.height() / float(float(pixelSize.width()) / float(limit))));
}

QRectF fittedOnPage(const QRectF& frame, double pageWidth)
{
    if (pageWidth <= 0 || frame.right() <= pageWidth)
        return frame;
    if (frame.width() <= pageWidth)
        return QRectF(QPointF(int(pageWidth - frame.width()), frame.y()), frame.size());
    return QRectF(QPointF(0, frame.y()),
                  QSizeF(int(pageWidth), int(frame.height() * pageWidth / frame.width())));
}
