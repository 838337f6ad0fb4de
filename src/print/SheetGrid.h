#pragma once

#include <QRectF>

struct PrintCanvas;

// The label grid of a print sheet in print points, without the sheet's margins: rows, columns, one label's
// size and the gaps between labels. Computed in 32-bit floats, as the sheet's fields are.
struct SheetGrid {
    int rows = 0;
    int columns = 0;
    float labelWidth = 0;
    float labelHeight = 0;
    float columnGap = 0;
    float rowGap = 0;
    float width = 0;
    float height = 0;

    static SheetGrid of(const PrintCanvas& canvas, float pointsPerInch);

    int spotCount() const { return rows * columns; }
    // The frame of the label at the row and column (from 0), from the grid's top left.
    QRectF spotFrame(int row, int column) const;
    // The same grid drawn `reduction` times smaller.
    QRectF spotFrame(int row, int column, float reduction) const;
};
