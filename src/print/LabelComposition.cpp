/*
 * Works out which spots labels fill on a grid, and places images on spots. sheetSpots() calls
 * spotsFrom() twice, for the partly used first sheet and for the whole ones after it; the compose
 * functions take spots counted from 0.
 */
#include "print/LabelComposition.h"

namespace LabelComposition {

namespace {

QSizeF gridSize(const SheetGrid& grid)
{
    return {grid.width, grid.height};
}

bool insideGrid(const SheetGrid& grid, int row, int column)
{
    return row >= 0 && row < grid.rows && column >= 0 && column < grid.columns;
}

} // namespace

QList<QPoint> spotsFrom(const SheetGrid& grid, const StartSpot& start)
{
    QList<QPoint> spots;
    const int firstRow = qMax(start.row - 1, 0);
    const int firstColumn = start.column >= 2 ? start.column - 1 : 0;
    for (int row = firstRow; row < grid.rows; ++row) {
        for (int column = row == firstRow ? firstColumn : 0; column < grid.columns; ++column)
            spots.append(QPoint(column, row));
    }
    return spots;
}

QList<QList<QPoint>> sheetSpots(const SheetGrid& grid, qsizetype count, const StartSpot& start,
                                bool sameLabels)
{
    QList<QList<QPoint>> sheets;
    const QList<QPoint> firstSpots = spotsFrom(grid, start);
    const QList<QPoint> wholeSpots = spotsFrom(grid, {});
    // On a grid without spots the loop below would take nothing off the count and never end.
    if (firstSpots.isEmpty() || wholeSpots.isEmpty())
        return sheets;
    qsizetype left = count;
    // On 3 rows of 4 with start row 2, column 3, the first sheet has 6 spots: 20 labels give
    // sheets of 6, 12 and 2, or with sameLabels just the 6.
    while (left > 0 && (sheets.isEmpty() || !sameLabels)) {
        const QList<QPoint>& spots = sheets.isEmpty() ? firstSpots : wholeSpots;
        sheets.append(spots.first(qMin(left, spots.size())));
        left -= sheets.last().size();
    }
    return sheets;
}

PrintRenderingView composeSingleSpot(const SheetGrid& grid, const QImage& image, int row, int column)
{
    PrintRenderingView sheet(gridSize(grid));
    if (insideGrid(grid, row, column))
        sheet.addImageView(image, grid.spotFrame(row, column));
    return sheet;
}

PrintRenderingView composeChosenSpots(const SheetGrid& grid, const QImage& image, const QList<QPoint>& spots)
{
    PrintRenderingView sheet(gridSize(grid));
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            // Going through the grid rather than the list places a spot named twice only once and
            // passes over spots outside the grid.
            if (spots.contains(QPoint(column, row)))
                sheet.addImageView(image, grid.spotFrame(row, column));
        }
    }
    return sheet;
}

} // namespace LabelComposition
