/*
 * Moves the canvas from a page's own size to its print sheet: the sheet sets up the canvas state,
 * then the stored size is zeroed.
 */
#include "document/core/PrintSheetCanvas.h"

#include "document/core/PageCanvasState.h"
#include "document/core/PageContent.h"
#include "profile/DataCentre.h"

namespace PrintSheetCanvas {

bool sheetDecidesCanvas(const PageContent& document)
{
    return DataCentre::profile().printSheetDesign && !document.canvasState().selectedPrintSheet.isEmpty();
}

void apply(PageContent& document, const std::shared_ptr<const LabelHelper>& sheet)
{
    if (!sheet)
        return;
    document.canvasState().resetPrintCanvas(sheet);
    // SKTDocument::canvasSize likewise reads a flag of 1 as the page's own size.
    document.settings().setDocSpecificFixedCanvasFlag(0);
    document.settings().setDocSpecificPageWidth(0);
    document.settings().setDocSpecificPageHeight(0);
}

} // namespace PrintSheetCanvas
