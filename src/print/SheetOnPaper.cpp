/*
 * Works out where a composed sheet lies on its paper, then moves the sheet's pictures there.
 * layoutOf takes paper, turn and scale from centred and replaces only the origin; onPaper applies
 * that one Layout to each page.
 */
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
    // Only the margin before must fit beside the grid. On paper 612 wide, a grid of 560 with a
    // margin of 20 starts at 20; with 60 it would end at 620, so it is centred at 26.
    if (marginBefore + marginAfter > 0 && marginBefore + grid <= paper)
        return marginBefore;
    return (paper - grid) / 2;
}

} // namespace

Layout layoutOf(const PrintCanvas& canvas, const QString& paperName, float pointsPerInch)
{
    const SheetGrid grid = SheetGrid::of(canvas, pointsPerInch);
    Layout layout = centred(QSizeF(grid.width, grid.height), kPointsPerInch / pointsPerInch, paperName);
    // Uses the scale after any shrinking, so the origin is reckoned from the size really placed.
    const QSizeF size = QSizeF(grid.width, grid.height) * layout.scale;
    layout.origin =
        QPointF(startOn(layout.paper.width(), size.width(), canvas.printLeftMarginInch * kPointsPerInch,
                        canvas.printRightMarginInch * kPointsPerInch),
                startOn(layout.paper.height(), size.height(), canvas.printTopMarginInch * kPointsPerInch,
                        canvas.printBottomMarginInch * kPointsPerInch));
    return layout;
}

// The paper is turned before the fit is tested, as the turn decides which side limits the size. A
// square sheet counts as upright.
Layout centred(const QSizeF& size, double scale, const QString& paperName)
{
    Layout layout;
    layout.paper = pageSizeForPaperName(paperName).size(QPageSize::Point);
    // The paper is turned the way the sheet lies.
    if ((size.width() > size.height()) != (layout.paper.width() > layout.paper.height()))
        layout.paper.transpose();
    layout.scale = scale;
    QSizeF placed = size * layout.scale;
    if (placed.width() > layout.paper.width() || placed.height() > layout.paper.height()) {
        // The smaller ratio brings both sides in: 700 by 800 on 612 by 792 shrinks by about 0.874,
        // to 612 by 699.
        const double shrink =
            qMin(layout.paper.width() / placed.width(), layout.paper.height() / placed.height());
        layout.scale *= shrink;
        placed *= shrink;
    }
    layout.origin =
        QPointF((layout.paper.width() - placed.width()) / 2, (layout.paper.height() - placed.height()) / 2);
    return layout;
}

PDFDocument onPaper(const PDFDocument& sheets, const Layout& layout)
{
    PDFDocument papers;
    for (int index = 0; index < sheets.pageCount(); ++index)
        papers.insertPage(onPaper(sheets.pageAtIndex(index), layout), papers.pageCount());
    return papers;
}

PDFPage onPaper(const PDFPage& sheet, const Layout& layout)
{
    PDFPage paper{layout.paper, {}};
    // Each picture is a copy, so moving its frame leaves the composed sheet unchanged.
    for (PlacedPicture picture : sheet.pictures) {
        picture.frame = QRectF(layout.origin + picture.frame.topLeft() * layout.scale,
                               picture.frame.size() * layout.scale);
        paper.pictures.append(picture);
    }
    return paper;
}

} // namespace SheetOnPaper
