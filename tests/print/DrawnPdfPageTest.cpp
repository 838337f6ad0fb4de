#include "PrintTestSupport.h"

#include "platform/DrawnPdfPage.h"
#include "platform/PDFDocument.h"
#include "platform/RecordedPicture.h"
#include "support/VelkTest.h"

#include <QPainter>
#include <QPicture>

using namespace PrintTestSupport;

// A page of print resolution whose picture is a drawing recorded is drawn and packed a band of rows at a
// time: the page is the one the drawing drawn whole makes, at the drawing's resolution.

namespace {

// A letter page at 300 dots per inch.
const QSize kPixels(2550, 3300);
const QSizeF kPaper(612, 792);

// Stripes of colour down the page, a disc across the bands' edges, and words: drawn over every pixel unless
// `leaveBottomClear`, which leaves the lower half see-through.
RecordedPicture drawing(bool leaveBottomClear)
{
    QPicture picture;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int covered = leaveBottomClear ? kPixels.height() / 2 : kPixels.height();
    for (int stripe = 0; stripe * 300 < covered; ++stripe)
        painter.fillRect(QRect(0, stripe * 300, kPixels.width(), std::min(300, covered - stripe * 300)),
                         QColor::fromHsv(stripe * 30 % 360, 200, 230));
    painter.setBrush(Qt::darkBlue);
    painter.drawEllipse(QRect(400, 500, 1700, 1200));
    QFont font = painter.font();
    font.setPixelSize(120);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(200, 200, 2000, 300), Qt::AlignLeft, QStringLiteral("Words over the bands"));
    painter.end();
    return RecordedPicture(picture, kPixels, leaveBottomClear);
}

PDFPage pageOf(const RecordedPicture& picture)
{
    return {kPaper, {PlacedPicture{{}, QRectF(QPointF(0, 0), kPaper), {}, picture}}};
}

// The same page with the drawing drawn whole, as the PDF writer writes such a page.
QByteArray drawnWhole(const RecordedPicture& picture)
{
    PDFDocument document;
    document.insertPage({kPaper, {PlacedPicture{picture.drawn(), QRectF(QPointF(0, 0), kPaper)}}}, 0);
    return document.dataRepresentation();
}

double meanDifference(const QImage& a, const QImage& b)
{
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (3.0 * a.width() * a.height());
}

class DrawnPdfPageTest : public VelkTest {};

} // namespace

TEST_F(DrawnPdfPageTest, APageOfADrawingIsThePageOfItsPictureDrawnWhole)
{
    const RecordedPicture picture = drawing(false);
    const QByteArray banded = DrawnPdfPage::written(pageOf(picture));
    ASSERT_FALSE(banded.isEmpty());
    EXPECT_EQ(PdfFileWriter::pageData(pageOf(picture), false), banded);
    const auto written = readPdfData(banded);
    ASSERT_TRUE(written);
    ASSERT_EQ(written->numPages(), 1);
    EXPECT_EQ(written->page(0)->pageSizeF(), kPaper);
    // Read at the drawing's own resolution, every band is where the whole picture has it.
    const QImage mine = written->page(0)->renderToImage(300, 300).convertToFormat(QImage::Format_RGB32);
    const auto whole = readPdfData(drawnWhole(picture));
    ASSERT_TRUE(whole);
    const QImage before = whole->page(0)->renderToImage(300, 300).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(mine.size(), kPixels);
    ASSERT_EQ(before.size(), kPixels);
    EXPECT_LT(meanDifference(mine, before), 0.5);
}

TEST_F(DrawnPdfPageTest, ADrawingWithSeeThroughPixelsIsLeftToThePdfWriter)
{
    const RecordedPicture picture = drawing(true);
    EXPECT_TRUE(DrawnPdfPage::written(pageOf(picture)).isEmpty());
    // which keeps the see-through half white on the page.
    const auto written = readPdfData(PdfFileWriter::pageData(pageOf(picture), false));
    ASSERT_TRUE(written);
    const QImage page = renderPage(*written, 0);
    EXPECT_TRUE(near(colourAt(page, QPointF(300, 700)), Qt::white));
    EXPECT_FALSE(near(colourAt(page, QPointF(300, 100)), Qt::white));
}

TEST_F(DrawnPdfPageTest, OnlyAPageOfOneDrawingIsDrawnInBands)
{
    const RecordedPicture picture = drawing(false);
    PDFPage two = pageOf(picture);
    two.pictures.append(two.pictures.constFirst());
    EXPECT_TRUE(DrawnPdfPage::written(two).isEmpty());
    PDFPage image = pageOf({});
    image.pictures.first().image = filled(Qt::red);
    EXPECT_TRUE(DrawnPdfPage::written(image).isEmpty());
}
