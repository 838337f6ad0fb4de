#include "document/core/PrintSheetCanvas.h"

#include "document/core/SKTDocument.h"
#include "profile/DataCentre.h"

namespace PrintSheetCanvas {

bool sheetDecidesCanvas(const SKTDocument& document)
{
    return DataCentre::profile().printSheetDesign && !document.canvasState().selectedPrintSheet.isEmpty();
}

void apply(SKTDocument& document, const std::shared_ptr<const LabelHelper>& sheet)
{
    if (!sheet)
        return;
    document.canvasState().resetPrintCanvas(sheet);
    document.setDocSpecificFixedCanvasFlag(0);
    document.setDocSpecificPageWidth(0);
    document.setDocSpecificPageHeight(0);
}

} // namespace PrintSheetCanvas
