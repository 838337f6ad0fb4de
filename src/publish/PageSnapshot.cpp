#include "publish/PageSnapshot.h"

#include "document/core/DocumentWindow.h"
#include "document/core/PageExtent.h"
#include "document/core/PrintSheetCanvas.h"
#include "document/facade/SKTDocument.h"
#include "profile/DataCentre.h"
#include "profile/services/HexColor.h"
#include "profile/services/ProgressWindow.h"

#include <QBrush>
#include <QPainter>

#include <algorithm>

namespace {

// The most pixels drawn in one go: a picture of more takes seconds and is drawn in bands.
constexpr qint64 kBandPixels = qint64(2000) * 2000;

// Puts the window's page colour and clear flag back as they were, however the rendering ends.
class PageColourGuard {
public:
    explicit PageColourGuard(DocumentWindow& window)
        : m_window(window)
        , m_color(window.getDocumentColor())
        , m_hexString(window.getDocumentColorHexString())
        , m_clearFlag(window.clearFlag())
    {}
    ~PageColourGuard()
    {
        if (m_colorChanged)
            m_window.updateDocumentColor(m_color, m_hexString);
        m_window.setClearFlag(m_clearFlag);
    }
    PageColourGuard(const PageColourGuard&) = delete;
    PageColourGuard& operator=(const PageColourGuard&) = delete;

    QString hexString() const { return m_hexString; }
    void makeClear()
    {
        m_colorChanged = true;
        m_window.updateDocumentColor(QBrush(Qt::transparent), QString(DataCentre::kClearColorString));
        m_window.setClearFlag(true);
    }

private:
    DocumentWindow& m_window;
    const QBrush m_color;
    const QString m_hexString;
    const bool m_clearFlag;
    bool m_colorChanged = false;
};

// A large picture is drawn a band at a time with the progress window counting the bands, so a long export
// shows that it is under way. A picture drawn for a job that counts in the progress window already (a label
// of a print's sheet) leaves that window as it is: a window of its own would take the job's place, its Cancel
// and its count, and hide when the picture is done.
QImage drawnInBands(DocumentWindow& window, const QSize& size)
{
    const int bandHeight = std::max(1, int(kBandPixels / size.width()));
    const int bands = (size.height() + bandHeight - 1) / bandHeight;
    if (bands == 1)
        return window.renderCanvas(QRectF(QPointF(0, 0), size));
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull())
        return picture;
    picture.fill(Qt::transparent);
    const ProgressIndicatorWindowController* running = DataCentre::sharedProgressWindow();
    const bool counted = !running || !running->isVisible();
    if (counted)
        DataCentre::showProgressIndicator();
    const QString status =
        QStringLiteral("Drawing the page picture (%1 x %2)").arg(size.width()).arg(size.height());
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int band = 0; band < bands; ++band) {
        if (counted)
            DataCentre::updateProgressBar(band, bands, status);
        const int top = band * bandHeight;
        const QRectF area(0, top, size.width(), std::min(bandHeight, size.height() - top));
        painter.drawImage(QPointF(0, top), window.renderCanvas(area));
    }
    if (counted)
        DataCentre::updateProgressBar(bands, bands, QString());
    return picture;
}

// The page as generatePNG pictures it, at `pixels` (one per canvas point where empty): recorded to be drawn
// later, on any thread, where `record` and the picture is not the page's own size, else drawn now.
RecordedPicture pagePicture(SKTDocument& document, bool clearBackground, const QSize& pixels, bool record)
{
    DocumentWindow* window = document.windowController();
    if (!window) {
        qWarning("window controller is nil");
        return {};
    }
    window->deSelectAllObjects();
    PageColourGuard colour(*window);
    const bool clearForImage = clearBackground && DataCentre::profile().transparentSnapshotBackground &&
                               document.backgroundImageFlag() <= 0;
    if (clearForImage)
        colour.makeClear();
    else if (colour.hexString() == DataCentre::kClearColorString)
        window->setClearFlag(true);
    const QSize size = PageSnapshot::snapshotSize(document);
    if (size.isEmpty())
        return {};
    if (pixels.isEmpty() || pixels == size)
        return RecordedPicture::drawnAlready(drawnInBands(*window, size));
    const QRectF page(QPointF(0, 0), size);
    return record ? window->recordCanvasAtSize(page, pixels)
                  : RecordedPicture::drawnAlready(window->renderCanvasAtSize(page, pixels));
}

QImage drawnPage(SKTDocument& document, bool clearBackground, const QSize& pixels)
{
    return pagePicture(document, clearBackground, pixels, false).drawn();
}

} // namespace

namespace PageSnapshot {

QSize snapshotSize(const SKTDocument& document)
{
    return PageExtent::pictureSize(document);
}

QImage generatePNG(SKTDocument& document, bool clearBackground)
{
    QImage image = drawnPage(document, clearBackground, {});
    if (image.isNull())
        qWarning("image is nil");
    document.setMailImage(image);
    return image;
}

QImage generatePNGAtSize(SKTDocument& document, const QSize& pixels)
{
    return drawnPage(document, false, pixels);
}

RecordedPicture recordedAtSize(SKTDocument& document, const QSize& pixels)
{
    return pagePicture(document, false, pixels, true);
}

QSizeF sizeOnPaper(const SKTDocument& document, const QSizeF& imageSize)
{
    constexpr double kPaperPointsPerInch = 72;
    const PageCanvasState& canvas = document.canvasState();
    // The canvas is turned with the sheet: its width is then the label's height.
    const double labelWidthInch =
        canvas.canvasRotation == 90 ? canvas.printLabelHeightInch : canvas.printLabelWidthInch;
    if (!PrintSheetCanvas::sheetDecidesCanvas(document) || canvas.canvasWidth <= 0 || labelWidthInch <= 0)
        return imageSize;
    return imageSize * (labelWidthInch * kPaperPointsPerInch / canvas.canvasWidth);
}

} // namespace PageSnapshot
