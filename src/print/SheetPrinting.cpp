#include "print/SheetPrinting.h"

#include "platform/PDFDocument.h"
#include "platform/PdfImageRep.h"
#include "print/PaperSizes.h"
#include "print/PrintPanel.h"

#include <QPainter>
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
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setFullPage(true);
    printer->setPageLayout(
        QPageLayout(pageSizeForPaperName(settings.paperName), settings.orientation, QMarginsF()));
    if (!PrintPanel::run(*printer, parent))
        return nullptr;
    return printer;
}

bool printDocument(const PDFDocument& document, const Settings& settings, QWidget* parent)
{
    // Nothing to print asks nothing.
    if (document.pageCount() == 0)
        return false;
    const std::unique_ptr<QPrinter> printer = choosePrinter(settings, parent);
    return printer && printOn(*printer, document, settings);
}

bool printOn(QPrinter& printer, const PDFDocument& document, const Settings& settings)
{
    const std::unique_ptr<PdfImageRep> pages = PdfImageRep::imageRepWithData(document.dataRepresentation());
    if (!pages)
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double dotsPerPoint = printer.resolution() / kPointsPerInch;
    for (int index = 0; index < pages->pageCount(); ++index) {
        if (index > 0)
            printer.newPage();
        pages->setCurrentPage(index);
        const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
        const Placement placement = placePage(pages->pageSize(), paper, dotsPerPoint, settings);
        const double drawnScale =
            placement.target.width() /
            ((placement.turned ? pages->pageSize().height() : pages->pageSize().width()) * dotsPerPoint);
        const QImage image =
            pages->imageAt(qMin<double>(printer.resolution(), kMostDotsPerInch) * drawnScale);
        painter.save();
        if (placement.turned) {
            painter.translate(placement.target.center());
            painter.rotate(90);
            const QSizeF upright = placement.target.size().transposed();
            painter.drawImage(QRectF(QPointF(-upright.width() / 2, -upright.height() / 2), upright), image);
        } else {
            painter.drawImage(placement.target, image);
        }
        painter.restore();
    }
    return painter.end();
}

} // namespace SheetPrinting
