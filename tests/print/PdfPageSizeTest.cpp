#include "PrintTestSupport.h"

#include "platform/PDFDocument.h"

using namespace PrintTestSupport;

// Pages keep the size they were given, fractions of a point included, and what is drawn on them stays where
// it was placed.
TEST(PdfPageSizeTest, APageKeepsTheFractionOfItsSizeAndItsPictureStaysInPlace)
{
    const struct {
        QSizeF size;
    } cases[] = {
        {QSizeF(1195.2, 835.2)}, {QSizeF(595.276, 841.89)}, {QSizeF(999.6, 999.5)}, {QSizeF(612, 792)}};
    PDFDocument document;
    for (const auto& c : cases) {
        // The top band red, the rest blue: the band shows where the top of the page went.
        QImage picture(100, 1000, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                picture.setPixelColor(x, y, Qt::red);
        document.insertPage({c.size, {{picture, QRectF(QPointF(0, 0), c.size)}}}, document.pageCount());
    }
    const auto written = readPdfData(document.dataRepresentation());
    ASSERT_TRUE(written);
    ASSERT_EQ(written->numPages(), int(std::size(cases)));
    for (int index = 0; index < written->numPages(); ++index) {
        const QSizeF size = cases[index].size;
        SCOPED_TRACE(index);
        const QSizeF read = written->page(index)->pageSizeF();
        EXPECT_NEAR(read.width(), size.width(), 0.001);
        EXPECT_NEAR(read.height(), size.height(), 0.001);
        const QImage page = renderPage(*written, index);
        const double band = size.height() / 10;
        EXPECT_TRUE(near(colourAt(page, QPointF(size.width() / 2, 1)), Qt::red));
        EXPECT_TRUE(near(colourAt(page, QPointF(size.width() / 2, band - 3)), Qt::red));
        EXPECT_TRUE(near(colourAt(page, QPointF(size.width() / 2, band + 3)), Qt::blue));
        EXPECT_TRUE(near(colourAt(page, QPointF(size.width() / 2, size.height() - 2)), Qt::blue));
    }
}
