#include "document/core/DocumentWindow.h"
#include "document/files/ImageAssets.h"
#include "document/core/SKTDocument.h"
#include "platform/NotificationCenter.h"
#include "profile/DataCentre.h"
#include "profile/services/ImageDrawing.h"
#include "profile/services/ImageEncoding.h"
#include "profile/services/ImageGeometry.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The page's size in points: the document's own fixed size, else the default page size, else what the
// graphics reach.
QSizeF pagePictureSize(const SKTDocument& document)
{
    if (document.docSpecificFixedCanvasFlag() == 1)
        return QSizeF(document.docSpecificPageWidth(), document.docSpecificPageHeight());
    const PageCanvasState& canvas = document.canvasState();
    if (canvas.defaultPageWidth != 0 && canvas.defaultPageHeight != 0)
        return QSizeF(canvas.defaultPageWidth, canvas.defaultPageHeight);
    return QSizeF(document.findMaxScreenWidth(), document.findMaxScreenHeight());
}

// The size of the larger screenshot of a picture: its longer side twice the screenshot size.
QSizeF largerScreenshotSize(QSizeF picture, int screenshotSize)
{
    return DataCentre::returnNewSizeWithWidth(picture, 2 * screenshotSize);
}

} // namespace

QImage SKTDocument::imageWithSubviews()
{
    if (!m_windowController)
        return {};
    m_windowController->deSelectAllObjects();
    return m_windowController->renderCanvas(QRectF(QPointF(0, 0), pagePictureSize(*this)));
}

void SKTDocument::saveScreenshot()
{
    const ProductProfile& profile = DataCentre::profile();
    if (preparePageFolder().isEmpty())
        return;
    QImage picture;
    if (profile.pageTileScreenshots) {
        if (m_windowController)
            picture = m_windowController->findCurrentlySelectedVelkButtonImage(
                QFileInfo(m_fileLocation).fileName());
    } else if (profile.hideTotalRefreshWebsite) {
        picture = profile.productIcon;
    } else if (m_windowController) {
        // Drawn once, straight at the larger screenshot's size: the page at its own size would be drawn
        // only to be scaled down.
        m_windowController->deSelectAllObjects();
        const QRectF page(QPointF(0, 0), pagePictureSize(*this));
        const QSize larger = page.isEmpty()
                                 ? QSize()
                                 : largerScreenshotSize(page.size(), m_canvasState.screenshotSize).toSize();
        // Without a screenshot size the screenshots keep the page's own size.
        if (!page.isEmpty())
            picture = larger.isEmpty() ? m_windowController->renderCanvas(page)
                                       : m_windowController->renderCanvasAtSize(page, larger);
    }
    writeScreenshots(picture);
}

void SKTDocument::saveCustomScreenshot(const QImage& picture)
{
    if (preparePageFolder().isEmpty())
        return;
    writeScreenshots(picture);
    NotificationCenter::defaultCenter().post(QStringLiteral("refreshDocIcon"), this);
}

void SKTDocument::writeScreenshots(const QImage& picture)
{
    // Without a picture the screenshots of the last save stay.
    if (picture.isNull()) {
        qWarning("No page picture for the screenshots");
        return;
    }
    const QString pagePath = pageFolderPath();
    const int screenshotSize = m_canvasState.screenshotSize;
    // The smaller screenshot is scaled from the larger one, which is the picture itself when it was drawn
    // at that size.
    const QSizeF largerSize = largerScreenshotSize(picture.deviceIndependentSize(), screenshotSize);
    const QImage larger =
        DataCentre::pixelSizeWithImage(picture, largerSize, 1) == picture.size() && picture.devicePixelRatio() == 1
            ? picture
            : DataCentre::imageWithImage(picture, largerSize, 1);
    const QImage smaller = DataCentre::imageWithImage(
        larger, DataCentre::returnNewSizeWithWidth(larger.deviceIndependentSize(), screenshotSize), 1);
    const struct {
        QString path;
        const QImage& picture;
    } screenshots[] = {
        {pagePath + QStringLiteral(".png"), smaller},
        {pagePath + QStringLiteral("@2x.png"), larger},
    };
    for (const auto& screenshot : screenshots) {
        QFile::remove(screenshot.path);
        ImageFiles::write(screenshot.path, DataCentre::PNGRepresentationOfImage(screenshot.picture));
    }
}
