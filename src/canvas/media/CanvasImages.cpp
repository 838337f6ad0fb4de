/*
 * Gives the rest of the program one entry to the image factory. The calls are forwarded to a
 * short-lived ImageFactory on the canvas, except for the next image name, which comes from the
 * document. Adding an image is also the one call here that checks its thread and moves itself to
 * the thread this object lives in.
 */
#include "canvas/media/CanvasImages.h"

#include "canvas/factories/ImageFactory.h"
#include "canvas/view/CanvasContext.h"
#include "document/facade/SKTDocument.h"

#include <QThread>

CanvasImages::CanvasImages(CanvasContext& canvas)
    : m_canvas(canvas)
{}

void CanvasImages::addImageIntoArray(const QImage& image, const QString& type, const QPointF& point,
                                     bool copySourceFile, const QString& link, const QSizeF& pixelSize,
                                     int groupNumber, const QSizeF& sectionFitSize, int imageEnlargeFlag,
                                     const QString& borderStyle, const QString& borderHexColorString,
                                     int borderWidth, int shadowRadius, int bubbleFlag,
                                     const QString& bubbleShape, const QRectF& frame)
{
    // Background jobs (the photo catalogue) add their images through the GUI thread, in the order they ask.
    if (QThread::currentThread() != thread()) {
        // The lambda copies the arguments, so they outlive the caller's references. With this
        // object as context, Qt runs it on this object's thread, where the thread check passes and
        // the factory is reached, and drops it if the object is destroyed first.
        QMetaObject::invokeMethod(
            this,
            [=, this] {
                addImageIntoArray(image, type, point, copySourceFile, link, pixelSize, groupNumber,
                                  sectionFitSize, imageEnlargeFlag, borderStyle, borderHexColorString,
                                  borderWidth, shadowRadius, bubbleFlag, bubbleShape, frame);
            },
            Qt::QueuedConnection);
        // A caller on another thread gets control back before the image exists, so it must not
        // count on finding it on the page yet.
        return;
    }
    ImageFactory(m_canvas).addImageIntoArray(
        image, type, point, copySourceFile, link, pixelSize, groupNumber, sectionFitSize, imageEnlargeFlag,
        borderStyle, borderHexColorString, borderWidth, shadowRadius, bubbleFlag, bubbleShape, frame);
}

QString CanvasImages::getNextImageName() const
{
    return m_canvas.mutableGraphics().getNextImageName({});
}

void CanvasImages::saveOriginalImage(const QImage& image, const QString& imageName, const QString& imageType,
                                     bool copySourceFile, const QSizeF& pixelSize)
{
    ImageFactory(m_canvas).saveOriginalImage(image, imageName, imageType, copySourceFile, pixelSize);
}

void CanvasImages::makeCopyOfOriginalImage(const QString& newFileName, const QString& oldFileName)
{
    ImageFactory(m_canvas).makeCopyOfOriginalImage(newFileName, oldFileName);
}
