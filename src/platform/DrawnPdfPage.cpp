#include "platform/DrawnPdfPage.h"

#include "platform/BandJpeg.h"
#include "platform/OpaquePixels.h"
#include "platform/PDFDocument.h"
#include "platform/PdfNumbers.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace {

// A band of rows drawn at once: the pictures of the pages on their way hold no more than this each.
constexpr qsizetype kBandBytes = 8 * 1024 * 1024;

// The written file's bytes go straight into the document returned, with no buffer of the library's between.
class ByteArrayPipeline final : public Pipeline {
public:
    explicit ByteArrayPipeline(QByteArray& bytes)
        : Pipeline("page document", nullptr)
        , m_bytes(bytes)
    {}
    void write(const unsigned char* data, size_t length) override
    {
        m_bytes.append(reinterpret_cast<const char*>(data), qsizetype(length));
    }
    void finish() override {}

private:
    QByteArray& m_bytes;
};

// A number of points written as the rest of the file writes them.
QPDFObjectHandle points(double value)
{
    return QPDFObjectHandle::newReal(pdfPointText(value).toStdString());
}

QPDFObjectHandle dictionaryOf(std::map<std::string, QPDFObjectHandle> items)
{
    return QPDFObjectHandle::newDictionary(items);
}

// The picture as its pixels' JPEG, handed to the file as it is: read by the writer from `jpeg` with no copy,
// neither unpacked nor packed again.
QPDFObjectHandle pictureOf(QPDF& pdf, const QSize& pixels, const QByteArray& jpeg)
{
    QPDFObjectHandle picture = pdf.newStream();
    picture.replaceDict(dictionaryOf({
        {"/Type", QPDFObjectHandle::newName("/XObject")},
        {"/Subtype", QPDFObjectHandle::newName("/Image")},
        {"/Width", QPDFObjectHandle::newInteger(pixels.width())},
        {"/Height", QPDFObjectHandle::newInteger(pixels.height())},
        {"/BitsPerComponent", QPDFObjectHandle::newInteger(8)},
        {"/ColorSpace", QPDFObjectHandle::newName("/DeviceRGB")},
    }));
    picture.replaceStreamData(
        [&jpeg](Pipeline* to) {
            to->write(jpeg.constData(), size_t(jpeg.size()));
            to->finish();
        },
        QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
    return picture;
}

// The document of one page of the page's size showing the picture over its frame, with the file's
// information naming what made it.
QByteArray onePageDocument(const QSizeF& page, const QRectF& frame, const QSize& pixels,
                           const QByteArray& jpeg)
{
    QPDF pdf;
    pdf.emptyPDF();
    // The picture fills its frame; the page's origin is its bottom left.
    const QByteArray drawing = pdfPointText(frame.width()) + " 0 0 " + pdfPointText(frame.height()) + ' ' +
                               pdfPointText(frame.left()) + ' ' +
                               pdfPointText(page.height() - frame.bottom()) + " cm /Im1 Do\n";
    const QPDFObjectHandle pageObject = pdf.makeIndirectObject(dictionaryOf({
        {"/Type", QPDFObjectHandle::newName("/Page")},
        {"/MediaBox",
         QPDFObjectHandle::newArray({QPDFObjectHandle::newInteger(0), QPDFObjectHandle::newInteger(0),
                                     points(page.width()), points(page.height())})},
        {"/Resources", dictionaryOf({{"/XObject", dictionaryOf({{"/Im1", pictureOf(pdf, pixels, jpeg)}})}})},
        {"/Contents", pdf.newStream(drawing.toStdString())},
    }));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(pageObject), false);
    pdf.getTrailer().replaceKey(
        "/Info", pdf.makeIndirectObject(dictionaryOf({{"/Creator", QPDFObjectHandle::newString("Velk")}})));

    QByteArray file;
    file.reserve(jpeg.size() + 1024);
    ByteArrayPipeline into(file);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&into);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    writer.setMinimumPDFVersion(kPdfVersion);
    // The same page is the same bytes, whenever it is written.
    writer.setDeterministicID(true);
    writer.write();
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
    try {
        return onePageDocument(page.size, placed.frame, pixels, jpeg);
    } catch (const std::exception&) {
        // Left to the PDF writer, which draws the picture whole.
        return {};
    }
}

} // namespace DrawnPdfPage
