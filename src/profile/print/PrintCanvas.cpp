/*
 * Turns a catalogue sheet into the canvas on which one label is designed. A sheet is found by
 * description or by label count and paper, printCanvasOfSheet works out its grid, canvas and
 * scale, and resetPrintCanvas copies the result into the shared mutable profile. printCanvasOf
 * reads the same fields back, so both copies follow the one field list in the header, and a field
 * added there needs a member of the same name in ProductProfile.
 */
#include "profile/print/PrintCanvas.h"

#include "platform/RulerUnits.h"
#include "profile/DataCentre.h"
#include "profile/print/PrintSheetCatalogue.h"

#include <algorithm>

namespace DataCentre {
namespace {

// 160/63 rather than 2.54, so a centimetre on the ruler is slightly longer than a real one.
constexpr double kCentimetersPerInch = 2.5396825396825395;

// With a factor of 72, an inch spans 72 points and a centimetre 72 / 2.53968, which is 28.35.
void registerRulerUnits(float pixelFactor)
{
    // One canvas pixel is one ruler point, so a unit spans pixelFactor points per inch.
    const QList<double> stepUp{10.0};
    const QList<double> stepDown{0.5, 0.2};
    RulerUnits::registerUnit({"Inches", "Inches", pixelFactor, stepUp, stepDown});
    RulerUnits::registerUnit({"Centimeters", "Centimeters",
                              static_cast<float>(pixelFactor / kCentimetersPerInch), stepUp, stepDown});
}

struct ScaleStep {
    int minimumWidth;
    float scale;
};

// Wider canvases are shown smaller so that one label fits the window; first match from the top.
constexpr ScaleStep kScaleSteps[] = {
    {2001, 0.3f}, {1501, 0.4f}, {1201, 0.5f}, {1101, 0.6f}, {901, 0.7f}, {801, 0.8f}, {701, 0.9f},
};

// A width of 1050 fails the rows down to 1101, meets 901 and gives 0.7; widths of 700 or less give
// 1.0. The rows must stay in descending order, or a wide canvas would stop at a small minimum.
float canvasScaleForWidth(int canvasWidth)
{
    for (const auto& step : kScaleSteps) {
        if (canvasWidth >= step.minimumWidth)
            return step.scale;
    }
    return 1.0f;
}

// Labels and the gaps between them, without the margins.
float gridPoints(int count, float labelInches, float gapInches, float pointsPerInch)
{
    // Three labels of 2.5 inches with 0.25 inch gaps at 72 points give 540 + 36 = 576. The count
    // must be at least 1; a single label adds no gap.
    return count * (labelInches * pointsPerInch) + (count - 1) * (gapInches * pointsPerInch);
}

} // namespace

std::shared_ptr<const LabelHelper> grabLabelHelper(const QString& description)
{
    const auto& catalogue = printSheetCatalogue();
    const auto found = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& sheet) {
        return sheet->printDescription() == description;
    });
    if (found == catalogue.end())
        return nullptr;
    registerRulerUnits((*found)->canvasPixelFactor());
    return *found;
}

std::shared_ptr<const LabelHelper> grabLabelHelperBasedOnSelection(int labelCount, const QString& paperSize)
{
    // Only the product is compared, so 3 x 10 and 2 x 15 both match 30 and catalogue order
    // decides.
    for (const auto& sheet : printSheetCatalogue()) {
        if (sheet->paperSize() == paperSize &&
            sheet->printNumOfRowsPerSheet() * sheet->printNumOfColumnsPerSheet() == labelCount)
            return sheet;
    }
    return nullptr;
}

PrintCanvas printCanvasOfSheet(const LabelHelper& sheet, int rotation, float pointsPerInch)
{
    PrintCanvas c;
    c.printRowsPerSheet = sheet.printNumOfRowsPerSheet();
    c.printColumnsPerSheet = sheet.printNumOfColumnsPerSheet();
    c.printLabelWidthInch = sheet.printSingleLabelWidthInch();
    c.printLabelHeightInch = sheet.printSingleLabelHeightInch();
    c.printColumnSpacingInch = sheet.printLabelColumnSpacingInch();
    c.printRowSpacingInch = sheet.printLabelRowSpacingInch();
    c.printTopMarginInch = sheet.printSheetTopMarginInch();
    c.printBottomMarginInch = sheet.printSheetBottomMarginInch();
    c.printLeftMarginInch = sheet.printSheetLeftMarginInch();
    c.printRightMarginInch = sheet.printSheetRightMarginInch();

    // Exactly 90 swaps the canvas sides; any other value leaves them. The label inches and grid
    // points below stay unturned.
    const bool turned = rotation == 90;
    c.canvasWidth = turned ? sheet.canvasHeight() : sheet.canvasWidth();
    c.canvasHeight = turned ? sheet.canvasWidth() : sheet.canvasHeight();
    c.defaultPageWidth = c.canvasWidth;
    c.defaultPageHeight = c.canvasHeight;
    // Page images keep the sheet's own width whichever way the canvas is turned.
    c.screenshotSize = sheet.canvasWidth();
    c.canvasScale = canvasScaleForWidth(c.canvasWidth);

    c.printSheetWidthPoints =
        gridPoints(c.printColumnsPerSheet, c.printLabelWidthInch, c.printColumnSpacingInch, pointsPerInch);
    c.printSheetHeightPoints =
        gridPoints(c.printRowsPerSheet, c.printLabelHeightInch, c.printRowSpacingInch, pointsPerInch);
    return c;
}

PrintCanvas printCanvasOf(const ProductProfile& profile)
{
    PrintCanvas c;
#define VELK_READ_PRINT_CANVAS_FIELD(type, name) c.name = profile.name;
    VELK_PRINT_CANVAS_FIELDS(VELK_READ_PRINT_CANVAS_FIELD)
#undef VELK_READ_PRINT_CANVAS_FIELD
    return c;
}

bool pagesLieOnASheet(const ProductProfile& profile)
{
    // A product without a sheet design still counts if both its rows and columns are set; a zero
    // in either makes the product zero.
    return profile.printSheetDesign || profile.printRowsPerSheet * profile.printColumnsPerSheet > 0;
}

void resetPrintCanvas(const std::shared_ptr<const LabelHelper>& sheet)
{
    if (!sheet)
        return;
    ProductProfile& p = mutableProfile();
    // printPointsPerInch is not among the copied fields, so it must be set beforehand and keeps
    // its value.
    const PrintCanvas c = printCanvasOfSheet(*sheet, 0, p.printPointsPerInch);
#define VELK_WRITE_PRINT_CANVAS_FIELD(type, name) p.name = c.name;
    VELK_PRINT_CANVAS_FIELDS(VELK_WRITE_PRINT_CANVAS_FIELD)
#undef VELK_WRITE_PRINT_CANVAS_FIELD
}

} // namespace DataCentre
