/*
 * Gathers placed pictures on one page value, leaving out those with nothing to draw, and on
 * request puts that page into a fresh document as its single page, at index 0.
 */
#include "print/PrintRenderingView.h"

void PrintRenderingView::addImageView(const QImage& image, const QRectF& frame)
{
    if (!image.isNull())
        m_page.pictures.append({image, frame});
}

void PrintRenderingView::addImageView(const QByteArray& imageData, const QRectF& frame)
{
    if (!imageData.isEmpty())
        m_page.pictures.append({{}, frame, imageData});
}

void PrintRenderingView::addImageView(const PlacedPicture& picture)
{
    if (!picture.isEmpty())
        m_page.pictures.append(picture);
}

PDFDocument PrintRenderingView::dataWithPDFInsideBounds() const
{
    PDFDocument document;
    document.insertPage(m_page, 0);
    return document;
}
