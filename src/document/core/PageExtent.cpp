#include "document/core/PageExtent.h"

#include "model/SKTText.h"
#include "profile/DataCentre.h"
#include "profile/print/PrintCanvas.h"

#include <algorithm>
#include <cmath>

namespace PageExtent {

bool pagesKeepTheirEdge()
{
    // Such a page is drawn into a spot of its sheet or onto its paper at its stored size.
    return DataCentre::pagesLieOnASheet(DataCentre::profile());
}

double reach(const GraphicList& graphics)
{
    if (pagesKeepTheirEdge())
        return 0;
    double lowest = 0;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        if (graphic)
            lowest = std::max(lowest, graphic->bounds().bottom());
    }
    return std::ceil(lowest);
}

QSizeF shownSize(const GraphicList& graphics, const QSizeF& storedSize)
{
    return {storedSize.width(), std::max(storedSize.height(), reach(graphics))};
}

GraphicList textsPastEdge(const GraphicList& graphics, const QSizeF& pageSize)
{
    GraphicList past;
    if (!pagesKeepTheirEdge() || pageSize.isEmpty())
        return past;
    for (const std::shared_ptr<SKTGraphic>& graphic : graphics) {
        auto* text = dynamic_cast<SKTText*>(graphic.get());
        if (!text || text->textString().trimmed().isEmpty())
            continue;
        const QRectF box = text->bounds();
        // Only what the box draws of its lines counts: a box taller than its text loses nothing below them.
        const bool pastBottom =
            box.bottom() > pageSize.height() &&
            box.top() + std::min(box.height(), text->heightHoldingText()) > pageSize.height();
        if (pastBottom || box.right() > pageSize.width())
            past.append(graphic);
    }
    return past;
}

} // namespace PageExtent
