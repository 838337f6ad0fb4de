#include "print/PrintRenderingView.h"

void PrintRenderingView::addImageView(const QImage& image, const QRectF& frame)
{
    if (!image.isNull())
        m_page.pictures.append({image, frame});
}

PDFDocument PrintRenderingView::dataWithPDFInsideBounds() const
{
    PDFDocument document;
    document.insertPage(m_page, 0);
    return document;
}
