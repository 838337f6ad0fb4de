#include "print/SheetOnPaper.h"

#include "print/PaperSizes.h"
#include "print/SheetGrid.h"
#include "profile/print/PrintCanvas.h"

namespace SheetOnPaper {

namespace {

constexpr double kPointsPerInch = 72.0;

// Where a length of the grid starts on a side of the paper: at the margin before it when the sheet has
// margins on that side and the grid fits there, else centred.
double startOn(double paper, double grid, double marginBefore, double marginAfter)
{
    if (marginBefore + marginAfter > 0 && marginBefore + grid <= paper)
        return marginBefore;
    return (paper - grid) / 2;
}

} // namespace

Layout layoutOf(const PrintCanvas& canvas, const QString& paperName, float pointsPerInch)
{
    const SheetGrid grid = SheetGrid::of(canvas, pointsPerInch);
    Layout layout;
    layout.paper = pageSizeForPaperName(paperName).size(QPageSize::Point);
    // The paper is turned the way the sheet lies.
    if ((grid.width > grid.height) != (layout.paper.width() > layout.paper.height()))
        layout.paper.transpose();
    layout.scale = kPointsPerInch / pointsPerInch;
    QSizeF size = QSizeF(grid.width, grid.height) * layout.scale;
    if (size.width() > layout.paper.width() || size.height() > layout.paper.height()) {
        const double shrink =
            qMin(layout.paper.width() / size.width(), layout.paper.height() / size.height());
        layout.scale *= shrink;
        size *= shrink;
    }
    layout.origin =
        QPointF(startOn(layout.paper.width(), size.width(), canvas.printLeftMarginInch * kPointsPerInch,
                        canvas.printRightMarginInch * kPointsPerInch),
                startOn(layout.paper.height(), size.height(), canvas.printTopMarginInch * kPointsPerInch,
                        canvas.printBottomMarginInch * kPointsPerInch));
    return layout;
}

PDFDocument onPaper(const PDFDocument& sheets, const Layout& layout)
{
    PDFDocument papers;
    for (int index = 0; index < sheets.pageCount(); ++index) {
        PDFPage paper{layout.paper, {}};
        for (const PlacedPicture& picture : sheets.pageAtIndex(index).pictures)
            paper.pictures.append(
                {picture.image, QRectF(layout.origin + picture.frame.topLeft() * layout.scale,
                                       picture.frame.size() * layout.scale)});
        papers.insertPage(paper, papers.pageCount());
    }
    return papers;
}

} // namespace SheetOnPaper
