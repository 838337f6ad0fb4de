#include "platform/PDFDocument.h"

#include <QBuffer>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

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

// At most three decimals, without trailing zeros.
QByteArray pointText(double value)
{
    QByteArray text = QByteArray::number(value, 'f', 3);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArrayLiteral("0") : text;
}

// Qt's writer gives every page a whole number of points and draws from the top of that rounded height. Each
// page's media box is written again with the page's own size: the same top, the bottom moved by the
// fraction, so nothing drawn moves. The new box is padded with blanks to the old one's length, which keeps
// every byte offset of the file as the writer recorded it.
void keepFractionalSizes(QByteArray& data, const QList<PDFPage>& pages)
{
    static const QByteArray kBoxStart = QByteArrayLiteral("/MediaBox [");
    qsizetype at = 0;
    for (const PDFPage& page : pages) {
        at = data.indexOf(kBoxStart, at);
        if (at < 0)
            return;
        const qsizetype from = at + kBoxStart.size();
        const qsizetype to = data.indexOf(']', from);
        if (to < 0)
            return;
        const double top = qRound(page.size.height());
        QByteArray box = "0 " + pointText(top - page.size.height()) + ' ' + pointText(page.size.width()) +
                         ' ' + pointText(top);
        if (box.size() <= to - from)
            data.replace(from, to - from, box.leftJustified(to - from, ' '));
        at = to;
    }
}

} // namespace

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
    QPdfWriter writer(&buffer);
    // One device unit is one point, so frames go onto the page as they are.
    writer.setResolution(static_cast<int>(kPointsPerInch));
    writer.setPageLayout(QPageLayout(pageSizeOf(m_pages.first()), QPageLayout::Portrait, QMarginsF()));
    writer.setCreator(QStringLiteral("Velk"));
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int index = 0; index < pageCount(); ++index) {
        const PDFPage& page = m_pages.at(index);
        if (index > 0) {
            writer.setPageLayout(QPageLayout(pageSizeOf(page), QPageLayout::Portrait, QMarginsF()));
            writer.newPage();
        }
        // Pictures of one stored data are drawn from one image, which the writer stores once; the images read
        // go with their page.
        QHash<const char*, QImage> read;
        for (const PlacedPicture& picture : page.pictures) {
            if (reduceSize) {
                painter.drawImage(picture.frame, reducedPicture(picture));
            } else if (picture.image.isNull() && !picture.imageData.isEmpty()) {
                auto found = read.find(picture.imageData.constData());
                if (found == read.end())
                    found = read.insert(picture.imageData.constData(), picture.picture());
                painter.drawImage(picture.frame, *found);
            } else {
                painter.drawImage(picture.frame, picture.image);
            }
        }
    }
    painter.end();
    keepFractionalSizes(data, m_pages);
    return data;
}

bool PDFDocument::writeToFile(const QString& path, bool reduceSize) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray data = dataRepresentation(reduceSize);
    return file.write(data) == data.size() && file.commit();
}
