#pragma once

#include "platform/PDFDocument.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>

// The surface a sheet is composed on: W x H points, top left origin, holding one placed picture per label
// and drawing nothing of its own. It is no widget, so sheets are composed off the GUI thread.
class PrintRenderingView {
public:
    explicit PrintRenderingView(const QSizeF& size = {})
        : m_page{size, {}}
    {}

    QSizeF size() const { return m_page.size; }
    // An image view of the frame; a null image keeps its spot blank.
    void addImageView(const QImage& image, const QRectF& frame);
    // The same of a picture kept as image file data, read when the sheet is written; no data keeps the spot
    // blank.
    void addImageView(const QByteArray& imageData, const QRectF& frame);
    // The picture as placed; one without a picture keeps its spot blank.
    void addImageView(const PlacedPicture& picture);
    int imageViewCount() const { return static_cast<int>(m_page.pictures.size()); }
    const QList<PlacedPicture>& imageViews() const { return m_page.pictures; }

    // The surface over its bounds as one PDF page.
    PDFPage pdfPage() const { return m_page; }
    PDFDocument dataWithPDFInsideBounds() const;

private:
    PDFPage m_page;
};
