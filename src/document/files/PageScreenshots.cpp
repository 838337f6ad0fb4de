#include "document/files/PageScreenshots.h"

#include "document/core/DocumentWindow.h"
#include "document/core/ImageFileLedger.h"
#include "document/core/PageCanvasState.h"
#include "document/core/PageContent.h"
#include "document/core/PageExtent.h"
#include "document/core/PageGeometry.h"
#include "document/files/ImageAssets.h"
#include "platform/HandedCall.h"
#include "platform/NotificationCenter.h"
#include "profile/DataCentre.h"
#include "profile/services/ImageDrawing.h"
#include "profile/services/ImageEncoding.h"
#include "profile/services/ImageGeometry.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <thread>

namespace {

// Whether the product's screenshots are the page as its window draws it, not a tile's picture or the
// product's icon.
bool drawnPage(const ProductProfile& profile)
{
    return !profile.pageTileScreenshots && !profile.hideTotalRefreshWebsite;
}

// The size of the larger screenshot of a picture: its longer side twice the screenshot size.
QSizeF largerScreenshotSize(QSizeF picture, int screenshotSize)
{
    return DataCentre::returnNewSizeWithWidth(picture, 2 * screenshotSize);
}

// What the screenshots are made from: the picture's pixels and the sizes they are scaled to.
QString recipeOf(const QImage& picture, int screenshotSize)
{
    size_t key = 0;
    const qsizetype lineBytes = qsizetype(picture.width()) * picture.depth() / 8;
    for (int y = 0; y < picture.height(); ++y)
        key = qHashBits(picture.constScanLine(y), size_t(lineBytes), key);
    return QStringLiteral("screenshot %1 %2x%3 %4 %5 %6")
        .arg(key)
        .arg(picture.width())
        .arg(picture.height())
        .arg(int(picture.format()))
        .arg(picture.devicePixelRatio())
        .arg(screenshotSize);
}

QByteArray encoded(const QImage& screenshot, PngBands::Store* bands)
{
    return bands ? DataCentre::quickPNGRepresentationOfImage(screenshot, *bands)
                 : DataCentre::quickPNGRepresentationOfImage(screenshot);
}

void writeFiles(const QImage& picture, const QString& pagePath, int screenshotSize, ImageFileLedger& ledger,
                PngBands::Store* bands)
{
    const QString smallerPath = pagePath + QStringLiteral(".png");
    const QString largerPath = pagePath + QStringLiteral("@2x.png");
    const QString recipe = recipeOf(picture, screenshotSize);
    if (ledger.isCurrent(smallerPath, recipe) && ledger.isCurrent(largerPath, recipe))
        return;
    // The smaller screenshot is scaled from the larger one, which is the picture itself when it was drawn
    // at that size.
    const QSizeF largerSize = largerScreenshotSize(picture.deviceIndependentSize(), screenshotSize);
    const QImage larger = DataCentre::pixelSizeWithImage(picture, largerSize, 1) == picture.size() &&
                                  picture.devicePixelRatio() == 1
                              ? picture
                              : DataCentre::imageWithImage(picture, largerSize, 1);
    const auto writeScreenshot = [&ledger, &recipe, bands](const QString& path, const QImage& screenshot) {
        ImageFiles::write(path, encoded(screenshot, bands));
        ledger.record(path, recipe);
    };
    // The larger screenshot is packed and written while the smaller one is scaled, packed and written: the
    // save waits for both.
    const std::jthread largerWritten(writeScreenshot, largerPath, std::cref(larger));
    writeScreenshot(
        smallerPath,
        DataCentre::imageWithImage(
            larger, DataCentre::returnNewSizeWithWidth(larger.deviceIndependentSize(), screenshotSize), 1));
}

bool hasScreenshots(const QString& pagePath)
{
    return QFileInfo::exists(pagePath + QStringLiteral(".png")) &&
           QFileInfo::exists(pagePath + QStringLiteral("@2x.png"));
}

} // namespace

namespace PageScreenshots {

QStringList fileNames(const QString& baseName)
{
    return {baseName + QStringLiteral(".png"), baseName + QStringLiteral("@2x.png")};
}

QSizeF pagePictureSize(const PageContent& content)
{
    const PageSettings& document = content.settings();
    const PageCanvasState& canvas = content.canvasState();
    // A page of a stored size is pictured as the canvas shows it, with what runs past its bottom.
    if (document.docSpecificFixedCanvasFlag() == 1)
        return PageExtent::shownSize(
            content.graphics(), QSizeF(document.docSpecificPageWidth(), document.docSpecificPageHeight()));
    if (canvas.defaultPageWidth != 0 && canvas.defaultPageHeight != 0)
        return PageExtent::shownSize(content.graphics(),
                                     QSizeF(canvas.defaultPageWidth, canvas.defaultPageHeight));
    return QSizeF(PageGeometry::pageWidth(content.graphics()), PageGeometry::pageHeight(content.graphics()));
}

QImage drawnPicture(PageContent& document, const QSize& pixels)
{
    DocumentWindow* window = document.windowController();
    const QRectF page(QPointF(0, 0), pagePictureSize(document));
    if (!window || page.isEmpty())
        return {};
    window->deSelectAllObjects();
    return pixels.isEmpty() ? window->renderCanvas(page) : window->renderCanvasAtSize(page, pixels);
}

QImage drawnScreenshot(PageContent& document)
{
    // Drawn once, straight at the larger screenshot's size: the page at its own size would be drawn only to
    // be scaled down. Without a screenshot size the screenshots keep the page's own size.
    const QSizeF page = pagePictureSize(document);
    return drawnPicture(document,
                        page.isEmpty()
                            ? QSize()
                            : largerScreenshotSize(page, document.canvasState().screenshotSize).toSize());
}

QFuture<void> start(PageContent& document, ImageFileLedger& ledger, PngBands::Store* bands)
{
    const ProductProfile& profile = DataCentre::profile();
    if (document.preparePageFolder().isEmpty())
        return QtFuture::makeReadyFuture();
    DocumentWindow* window = document.windowController();
    // A profile page's screenshots are the person's photo, given by the profile sheets: a save keeps them,
    // and the tile's picture or the product's icon only stands in for missing ones.
    if (!profile.profileFieldKeys.isEmpty() && hasScreenshots(document.pageFolderPath()))
        return QtFuture::makeReadyFuture();
    QImage picture;
    if (profile.pageTileScreenshots) {
        if (window)
            picture =
                window->findCurrentlySelectedVelkButtonImage(QFileInfo(document.fileLocation()).fileName());
    } else if (profile.hideTotalRefreshWebsite) {
        picture = profile.productIcon.image();
    } else if (window) {
        picture = drawnScreenshot(document);
    }
    return write(picture, document.pageFolderPath(), document.canvasState().screenshotSize, ledger, bands);
}

bool missing(const PageContent& document)
{
    // Only a page its window draws is sure to get its picture: a tile may have none, and asking again at
    // every save would write the unchanged page each time.
    const QString pagePath = document.pageFolderPath();
    return drawnPage(DataCentre::profile()) && document.windowController() && !pagePath.isEmpty() &&
           !QFileInfo::exists(pagePath + QStringLiteral(".png"));
}

QFuture<void> write(const QImage& picture, const QString& pagePath, int screenshotSize,
                    ImageFileLedger& ledger, PngBands::Store* bands)
{
    if (picture.isNull()) {
        qWarning("No page picture for the screenshots");
        return QtFuture::makeReadyFuture();
    }
    return QtConcurrent::run(HandedCall([picture, pagePath, screenshotSize, &ledger, bands] {
        writeFiles(picture, pagePath, screenshotSize, ledger, bands);
    }));
}

} // namespace PageScreenshots
