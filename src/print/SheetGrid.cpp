/*
 * Turns a canvas's sheet measures from inches into a label grid in points, then finds each label's
 * frame from that grid alone.
 */
#include "print/SheetGrid.h"

#include "profile/print/PrintCanvas.h"

SheetGrid SheetGrid::of(const PrintCanvas& canvas, float pointsPerInch)
{
    SheetGrid grid;
    grid.rows = canvas.printRowsPerSheet;
    grid.columns = canvas.printColumnsPerSheet;
    grid.labelWidth = canvas.printLabelWidthInch * pointsPerInch;
    grid.labelHeight = canvas.printLabelHeightInch * pointsPerInch;
    grid.columnGap = canvas.printColumnSpacingInch * pointsPerInch;
    grid.rowGap = canvas.printRowSpacingInch * pointsPerInch;
    // Gaps lie only between labels: three columns 100 wide with gaps of 10 make 3 * 100 + 2 * 10 =
    // 320.
    grid.width = static_cast<float>(grid.columns) * grid.labelWidth +
                 static_cast<float>(grid.columns - 1) * grid.columnGap;
    grid.height =
        static_cast<float>(grid.rows) * grid.labelHeight + static_cast<float>(grid.rows - 1) * grid.rowGap;
    return grid;
}

QRectF SheetGrid::spotFrame(int row, int column) const
{
    return spotFrame(row, column, 1.0f);
}

QRectF SheetGrid::spotFrame(int row, int column, float reduction) const
{
    const auto r = static_cast<float>(row);
    const auto c = static_cast<float>(column);
    // Column c has c labels and c gaps before it: 100 wide with gaps of 10, column 2 starts at
    // 220, or at 110 with a reduction of 2.
    const float x = c * columnGap / reduction + c * labelWidth / reduction;
    const float y = r * rowGap / reduction + r * labelHeight / reduction;
    return {x, y, labelWidth / reduction, labelHeight / reduction};
}
