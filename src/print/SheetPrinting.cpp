#include "print/SheetPrinting.h"

#include "platform/JoinedPdfFile.h"
#include "platform/PDFDocument.h"
#include "print/PaperSizes.h"
#include "print/PrintAlerts.h"
#include "print/PrintPanel.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <memory>

namespace SheetPrinting {

namespace {

constexpr double kPointsPerInch = 72.0;
// Pictures finer than this gain nothing on paper and cost memory by the hundred megabytes.
constexpr double kMostDotsPerInch = 300.0;

// Where the page goes on the paper (device pixels) and whether it is turned a quarter.
struct Placement {
    QRectF target;
    bool turned = false;
};

Placement placePage(const QSizeF& pagePoints, const QRectF& paper, double dotsPerPoint,
                    const Settings& settings)
{
    const QRectF room = paper.marginsRemoved(settings.margins * dotsPerPoint);
    const auto factor = [&settings, &room](const QSizeF& size) {
        switch (settings.fit) {
        case Settings::Fit::Width:
            return room.width() / size.width();
        case Settings::Fit::Page:
            return qMin(room.width() / size.width(), room.height() / size.height());
        case Settings::Fit::Scale:
            break;
        }
        return settings.scale;
    };
    const auto fits = [&room](const QSizeF& size) {
        return size.width() <= room.width() + 0.5 && size.height() <= room.height() + 0.5;
    };
    Placement placement;
    QSizeF size = pagePoints * dotsPerPoint;
    placement.turned = settings.autoRotate && factor(size.transposed()) > factor(size);
    // A page at a fixed scale is never cut: turned when only that fits it on the paper the user chose.
    if (settings.fit == Settings::Fit::Scale && !fits(size * factor(size)) &&
        fits(size.transposed() * factor(size)))
        placement.turned = true;
    if (placement.turned)
        size.transpose();
    size *= factor(size);
    // and made just small enough where it fits neither way.
    if (!fits(size))
        size *= qMin(room.width() / size.width(), room.height() / size.height());
    const double x = settings.centreHorizontally ? room.center().x() - size.width() / 2 : room.left();
    const double y = settings.centreVertically ? room.center().y() - size.height() / 2 : room.top();
    placement.target = QRectF(QPointF(x, y), size);
    return placement;
}

} // namespace

std::unique_ptr<QPrinter> choosePrinter(const Settings& settings, QWidget* parent)
{
    std::unique_ptr<QPrinter> printer = PrintPanel::newPrinter();
    printer->setFullPage(true);
    printer->setPageLayout(
        QPageLayout(pageSizeForPaperName(settings.paperName), settings.orientation, QMarginsF()));
    if (!PrintPanel::run(*printer, parent))
        return nullptr;
    return printer;
}

namespace {

// Draws the page on the paper of a device of that resolution, as the settings place it.
void drawPage(QPainter& painter, const PDFPage& page, const QRectF& paper, double resolution,
              const Settings& settings)
{
    const double dotsPerPoint = resolution / kPointsPerInch;
    const Placement placement = placePage(page.size, paper, dotsPerPoint, settings);
    const QSizeF upright = placement.turned ? placement.target.size().transposed() : placement.target.size();
    const double scale = upright.width() / page.size.width();
    // No picture goes to the printer finer than it can show on paper.
    const double mostPixelsPerDot = qMin(1.0, kMostDotsPerInch / resolution);
    painter.save();
    painter.translate(placement.target.center());
    if (placement.turned)
        painter.rotate(90);
    painter.translate(-upright.width() / 2, -upright.height() / 2);
    // Pictures of one stored data (a sheet of the same label) are drawn from one image, which the printer
    // stores once.
    PagePictures pictures(page);
    for (const PlacedPicture& placed : page.pictures) {
        const QSize most = (placed.frame.size() * scale * mostPixelsPerDot).toSize().expandedTo(QSize(1, 1));
        const QImage picture = pictures.picture(
            placed,
            [&most](const PlacedPicture& source) {
                QImage made = source.picture();
                if (made.width() > most.width() || made.height() > most.height())
                    made = made.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                return made;
            },
            most);
        painter.drawImage(QRectF(placed.frame.topLeft() * scale, placed.frame.size() * scale), picture);
    }
    painter.restore();
}

} // namespace

PagePrinter::PagePrinter(std::unique_ptr<QPrinter> printer, const Settings& settings)
    : m_printer(std::move(printer))
    , m_settings(settings)
    , m_resolution(m_printer->resolution())
    , m_layout(m_printer->pageLayout())
{
    // Printed into a file, each page is drawn into a PDF of its own as the printer would draw it, on any
    // thread, and the pages are joined into the file.
    if (!m_printer->outputFileName().isEmpty())
        m_file = std::make_unique<JoinedPdfFile>(m_printer->outputFileName());
}

PagePrinter::~PagePrinter()
{
    if (m_painter && m_painter->isActive())
        m_printer->abort();
}

PageSink::Packed PagePrinter::pack(PDFPage page) const
{
    // The printer draws the page on the GUI thread, which makes none of its pictures.
    if (!m_file)
        return {withPicturesMade(std::move(page)), {}};
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(m_resolution);
    writer.setPageLayout(m_layout);
    writer.setCreator(QStringLiteral("Velk"));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    drawPage(painter, page, m_layout.fullRectPixels(m_resolution), m_resolution, m_settings);
    painter.end();
    return {{}, data};
}

bool PagePrinter::addPacked(const Packed& page)
{
    if (m_file) {
        ++m_filePages;
        return m_file->addPages(page.data);
    }
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_printer.get()))
            return false;
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform);
    } else if (!m_printer->newPage()) {
        return false;
    }
    drawPage(*m_painter, page.page, m_printer->pageLayout().fullRectPixels(m_resolution), m_resolution,
             m_settings);
    return true;
}

bool PagePrinter::finish(QWidget* parent)
{
    if (m_file) {
        // No page made, nothing to print.
        if (m_filePages == 0)
            return true;
        if (m_file->finish())
            return true;
        PrintAlerts::pdfNotWritten(m_printer->outputFileName(), parent);
        return false;
    }
    if (!m_painter)
        return true;
    return m_painter->end();
}

void PagePrinter::tellStopped(int made, int total, QWidget* parent) const
{
    PrintAlerts::pagesPrintedStopped(made, total, parent);
}

} // namespace SheetPrinting
