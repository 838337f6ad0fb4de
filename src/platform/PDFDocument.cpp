#include "platform/PDFDocument.h"

#include "platform/DrawnPdfPage.h"
#include "platform/JoinedPdfFile.h"
#include "platform/OutputFile.h"
#include "platform/PdfNumbers.h"

#include <QBuffer>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstring>

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kReducedDotsPerInch = 150.0;
constexpr int kReducedJpegQuality = 60;

// The picture at no more than the reduced resolution of its frame, passed through JPEG so the writer
// stores the smaller, lossy pixels.
QImage reducedPicture(const PlacedPicture& picture)
{
    const QSize most = (picture.frame.size() * (kReducedDotsPerInch / kPointsPerInch)).toSize();
    QImage reduced = picture.picture();
    if (reduced.width() > most.width() || reduced.height() > most.height())
        reduced = reduced.scaled(most.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (reduced.hasAlphaChannel())
        return reduced;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    reduced.save(&buffer, "JPEG", kReducedJpegQuality);
    return QImage::fromData(jpeg, "JPEG");
}

QPageSize pageSizeOf(const PDFPage& page)
{
    return QPageSize(page.size, QPageSize::Point, QString(), QPageSize::ExactMatch);
}

// Qt's writer gives every page a whole number of points and draws from the top of that rounded height. Each
// page's media box is written again with the page's own size: the same top, the bottom moved by the
// fraction, so nothing drawn moves. The new box is padded with blanks to the old one's length, which keeps
// every byte offset of the file as the writer recorded it.
void keepFractionalSizes(char* data, qsizetype size, const QList<QSizeF>& pages)
{
    static const QByteArrayView kBoxStart("/MediaBox [");
    const QByteArrayView written(data, size);
    qsizetype at = 0;
    for (const QSizeF& page : pages) {
        at = written.indexOf(kBoxStart, at);
        if (at < 0)
            return;
        const qsizetype from = at + kBoxStart.size();
        const qsizetype to = written.indexOf(']', from);
        if (to < 0)
            return;
        const double top = qRound(page.height());
        const QByteArray box = "0 " + pdfPointText(top - page.height()) + ' ' + pdfPointText(page.width()) +
                               ' ' + pdfPointText(top);
        if (box.size() <= to - from)
            std::memcpy(data + from, box.leftJustified(to - from, ' ').constData(), size_t(to - from));
        at = to;
    }
}

// Pages drawn one after another into a PDF writer over a device, one device unit a point.
class PageWriting {
public:
    PageWriting(QIODevice* device, bool reduceSize)
        : m_writer(device)
        , m_reduceSize(reduceSize)
    {
        m_writer.setResolution(static_cast<int>(kPointsPerInch));
        m_writer.setCreator(QStringLiteral("Velk"));
    }

    void addPage(const PDFPage& page)
    {
        // The layout of a page is set before the page begins.
        m_writer.setPageLayout(QPageLayout(pageSizeOf(page), QPageLayout::Portrait, QMarginsF()));
        if (m_sizes.isEmpty()) {
            m_painter.begin(&m_writer);
            m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        } else {
            m_writer.newPage();
        }
        m_sizes.append(page.size);
        // Pictures of one stored data are drawn from one image, which the writer stores once; the images read
        // go with their page.
        PagePictures pictures(page);
        for (const PlacedPicture& picture : page.pictures) {
            if (m_reduceSize)
                m_painter.drawImage(picture.frame, reducedPicture(picture));
            else
                m_painter.drawImage(picture.frame, pictures.picture(picture, [](const PlacedPicture& placed) {
                    return placed.picture();
                }));
        }
    }

    // Ends the document; the sizes of its pages, in order.
    QList<QSizeF> end()
    {
        if (m_painter.isActive())
            m_painter.end();
        return m_sizes;
    }

private:
    QPdfWriter m_writer;
    QPainter m_painter;
    bool m_reduceSize;
    QList<QSizeF> m_sizes;
};

} // namespace

PagePictures::PagePictures(const PDFPage& page)
{
    for (const PlacedPicture& picture : page.pictures) {
        if (const void* shared = picture.sharedIdentity())
            ++m_uses[shared];
    }
}

PDFPage withPicturesMade(PDFPage page)
{
    QHash<const void*, QImage> made;
    for (PlacedPicture& picture : page.pictures) {
        if (!picture.image.isNull() || picture.drawing.isNull())
            continue;
        auto found = made.find(picture.drawing.identity());
        if (found == made.end())
            found = made.insert(picture.drawing.identity(), picture.drawing.drawn());
        picture.image = *found;
        picture.drawing = {};
    }
    return page;
}

void PDFDocument::insertPage(const PDFPage& page, int index)
{
    m_pages.insert(qBound(0, index, pageCount()), page);
}

void PDFDocument::appendPagesOf(const PDFDocument& other)
{
    for (const PDFPage& page : other.m_pages)
        insertPage(page, pageCount());
}

QByteArray PDFDocument::dataRepresentation(bool reduceSize) const
{
    if (m_pages.isEmpty())
        return {};
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    PageWriting writing(&buffer, reduceSize);
    for (const PDFPage& page : m_pages)
        writing.addPage(page);
    const QList<QSizeF> sizes = writing.end();
    keepFractionalSizes(data.data(), data.size(), sizes);
    return data;
}

bool PDFDocument::writeToFile(const QString& path, bool reduceSize) const
{
    return OutputFile::write(path, dataRepresentation(reduceSize));
}

PdfFileWriter::PdfFileWriter(const QString& path, bool reduceSize)
    : m_file(std::make_unique<JoinedPdfFile>(path))
    , m_reduceSize(reduceSize)
{}

PdfFileWriter::~PdfFileWriter() = default;

QByteArray PdfFileWriter::pageData(const PDFPage& page, bool reduceSize)
{
    if (!reduceSize) {
        if (QByteArray drawn = DrawnPdfPage::written(page); !drawn.isEmpty())
            return drawn;
    }
    PDFDocument document;
    document.insertPage(page, 0);
    return document.dataRepresentation(reduceSize);
}

bool PdfFileWriter::addPageData(const QByteArray& data)
{
    return m_file && m_file->addPages(data);
}

bool PdfFileWriter::finish()
{
    const std::unique_ptr<JoinedPdfFile> file = std::move(m_file);
    return file && file->finish();
}
