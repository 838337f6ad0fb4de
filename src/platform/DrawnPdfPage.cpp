#include "platform/DrawnPdfPage.h"

#include "platform/BandJpeg.h"
#include "platform/OpaquePixels.h"
#include "platform/PDFDocument.h"
#include "platform/PdfNumbers.h"

#include <QList>

namespace {

// A band of rows drawn at once: the pictures of the pages on their way hold no more than this each.
constexpr qsizetype kBandBytes = 8 * 1024 * 1024;

// The document of one page of the page's size showing the picture over its frame: its objects numbered
// from 1 in order, the table of where each starts, and the trailer naming the catalogue and the file's
// information.
QByteArray documentOf(const QSizeF& page, const QRectF& frame, const QSize& pixels, const QByteArray& jpeg)
{
    // The picture fills its frame; the page's origin is its bottom left.
    const QByteArray content = pdfPointText(frame.width()) + " 0 0 " + pdfPointText(frame.height()) + ' ' +
                               pdfPointText(frame.left()) + ' ' +
                               pdfPointText(page.height() - frame.bottom()) + " cm /Im1 Do\n";
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + pdfPointText(page.width()) + ' ' +
            pdfPointText(page.height()) + "] /Resources << /XObject << /Im1 5 0 R >> >> /Contents 4 0 R >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream",
        "<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(pixels.width()) + " /Height " +
            QByteArray::number(pixels.height()) +
            " /BitsPerComponent 8 /ColorSpace /DeviceRGB /Filter /DCTDecode /Length " +
            QByteArray::number(jpeg.size()) + " >>\nstream\n" + jpeg + "\nendstream",
        "<< /Creator (Velk) >>",
    };
    QByteArray file = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    QList<qsizetype> offsets;
    for (const QByteArray& object : objects) {
        offsets.append(file.size());
        file += QByteArray::number(offsets.size()) + " 0 obj\n" + object + "\nendobj\n";
    }
    const qsizetype table = file.size();
    const QByteArray count = QByteArray::number(offsets.size() + 1);
    file += "xref\n0 " + count + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        file += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    file += "trailer\n<< /Size " + count + " /Root 1 0 R /Info " + QByteArray::number(offsets.size()) +
            " 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    return file;
}

} // namespace

namespace DrawnPdfPage {

QByteArray written(const PDFPage& page)
{
    if (page.pictures.size() != 1)
        return {};
    const PlacedPicture& placed = page.pictures.constFirst();
    if (!placed.image.isNull() || !placed.imageData.isEmpty() || !placed.drawing.isRecording())
        return {};
    const QSize pixels = placed.drawing.size();
    const QByteArray jpeg = BandJpeg::packed(pixels, kBandBytes, [&placed](QImage& band, int top, int rows) {
        return placed.drawing.drawBand(band, top) && rowsOpaque(band, rows);
    });
    if (jpeg.isEmpty())
        return {};
    return documentOf(page.size, placed.frame, pixels, jpeg);
}

} // namespace DrawnPdfPage
