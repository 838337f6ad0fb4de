#pragma once

#include "print/PrintRenderingView.h"
#include "print/SheetGrid.h"

#include <QImage>
#include <QList>
#include <QPoint>

// Placing label images on the sheet grid: the spots a sheet fills and the sheets a list of images needs.
// Plain data in and out, so it runs on any thread.
namespace LabelComposition {

// Where filling starts: the 1-based start spot of a partly used sheet (below 1 counts as 1).
struct StartSpot {
    int row = 1;
    int column = 1;
};

// The spots (row, column) a sheet fills in order from the start spot: the rows from the start row, the
// first of them from the start column, every later row whole. Empty when the spot lies beyond the grid.
QList<QPoint> spotsFrom(const SheetGrid& grid, const StartSpot& start);

// The spots each sheet fills when `count` labels are placed in order. `sameLabels`: one sheet filled from the
// start spot, the labels left over not placed. Otherwise the start spot applies to the first sheet only and
// as many sheets follow as every label needs, the last one filled as far as the labels go. No sheet when
// nothing can be placed.
QList<QList<QPoint>> sheetSpots(const SheetGrid& grid, qsizetype count, const StartSpot& start,
                                bool sameLabels);

// One label on one spot (row and column from 0); a spot outside the grid leaves the sheet empty.
PrintRenderingView composeSingleSpot(const SheetGrid& grid, const QImage& image, int row, int column);

// The image on each of the chosen spots (x column, y row, from 0).
PrintRenderingView composeChosenSpots(const SheetGrid& grid, const QImage& image, const QList<QPoint>& spots);

} // namespace LabelComposition
