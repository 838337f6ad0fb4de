/*
 * Brings pictures and PDFs onto the canvas, and replaces, crops and enlarges them, through the one
 * CanvasImages object the view holds. The view stores no picture itself and passes arguments on
 * untouched. Adding an image without a point runs inside a placement scope, while the variants
 * with a point go straight through.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/factories/NewObjectPlacement.h"
#include "canvas/media/CanvasImages.h"

// ---- Images

CanvasImages& SKTGraphicView::canvasImages()
{
    return *m_images;
}

void SKTGraphicView::addImageIntoArray(const QImage& image, const QString& type, const QPointF& point,
                                       bool copySourceFile, const QString& link, const QSizeF& pixelSize,
                                       int groupNumber, const QSizeF& sectionFitSize, int imageEnlargeFlag,
                                       const QString& borderStyle, const QString& borderHexColorString,
                                       int borderWidth, int shadowRadius, int bubbleFlag,
                                       const QString& bubbleShape, const QRectF& frame)
{
    // Sixteen arguments go on in the order they came. Several neighbours share a type, such as
    // borderWidth, shadowRadius and bubbleFlag, or the two border strings, so a swapped pair would
    // still compile and only show on the page.
    m_images->addImageIntoArray(image, type, point, copySourceFile, link, pixelSize, groupNumber,
                                sectionFitSize, imageEnlargeFlag, borderStyle, borderHexColorString,
                                borderWidth, shadowRadius, bubbleFlag, bubbleShape, frame);
}

QString SKTGraphicView::getNextImageName() const
{
    return m_images->getNextImageName();
}

void SKTGraphicView::saveOriginalImage(const QImage& image, const QString& imageName,
                                       const QString& imageType, bool copySourceFile, const QSizeF& pixelSize)
{
    m_images->saveOriginalImage(image, imageName, imageType, copySourceFile, pixelSize);
}

void SKTGraphicView::makeCopyOfOriginalImage(const QString& newFileName, const QString& oldFileName)
{
    // The new name comes first and the old one second. Both are QStrings, so the compiler does not
    // notice if they are exchanged.
    m_images->makeCopyOfOriginalImage(newFileName, oldFileName);
}

void SKTGraphicView::addNewImage()
{
    // Must stay a named local, since it has to outlive the call below.
    const NewObjectPlacement::Scope placing(*m_placement);
    m_images->addNewImage();
}

void SKTGraphicView::addNewImage_drag(const QPointF& point)
{
    m_images->addNewImage_drag(point);
}

void SKTGraphicView::addNewPDF_drag(const QPointF& point)
{
    m_images->addNewPDF_drag(point);
}

bool SKTGraphicView::cropShown()
{
    // Not const, unlike the Shown questions on groups and lines, so it cannot be asked through a
    // const view.
    return m_images->cropShown();
}

void SKTGraphicView::launchReplaceImage()
{
    m_images->launchReplaceImage();
}

void SKTGraphicView::replaceImage(const QImage& picture)
{
    m_images->replaceImage(picture);
}

void SKTGraphicView::launchCropImagePanel()
{
    m_images->launchCropImagePanel();
}

void SKTGraphicView::pictureTakerValidated(CropImageWindowController* pictureTaker, int returnCode)
{
    // Neither the controller nor the return code is looked at here; telling a confirmed crop from
    // a cancelled one is left to CanvasImages.
    m_images->pictureTakerValidated(pictureTaker, returnCode);
}

CropImageWindowController* SKTGraphicView::cropImageWindowController() const
{
    return m_images->cropImageWindowController();
}

void SKTGraphicView::setClickToEnlarge(int lighting)
{
    m_images->setClickToEnlarge(lighting);
}

void SKTGraphicView::disableClickToEnlarge()
{
    m_images->disableClickToEnlarge();
}
