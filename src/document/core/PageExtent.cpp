#include "document/core/PageExtent.h"

#include "document/core/PageCanvasState.h"
#include "document/core/PageContent.h"
#include "document/core/PageGeometry.h"
#include "model/SKTText.h"
#include "profile/DataCentre.h"
#include "profile/print/PrintCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kFlexMailCanvas = QStringLiteral("Flex");
const QLatin1StringView kMailProducts[] = {QLatin1StringView("Plimsy Mails Pro 2"),
                                           QLatin1StringView("Plimsy Mails Express")};
constexpr int kSnapshotMargin = 50;

bool isMailProduct(const QString& productName)
{
    return std::find(std::begin(kMailProducts), std::end(kMailProducts), productName) !=
           std::end(kMailProducts);
}

} // namespace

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

QSize pictureSize(const PageContent& page)
{
    const ProductProfile& profile = DataCentre::profile();
    const PageCanvasState& canvas = page.canvasState();
    const PageSettings& settings = page.settings();
    const GraphicList& graphics = page.graphics();
    // The edges of the objects themselves: a page without any has its edges at 0, not at the empty page's
    // default size.
    const int margin = profile.noSnapshotMargin ? 0 : kSnapshotMargin;
    const QSize content = PageGeometry::maxEdges(graphics, 0) + QSize(margin, margin);
    // A page of a stored size is pictured grown below that size to hold what runs past its bottom.
    const auto shown = [&graphics](const QSize& stored) {
        return shownSize(graphics, QSizeF(stored)).toSize();
    };
    if (profile.snapshotFullCanvas) {
        const QSize canvasSize(canvas.canvasWidth, canvas.canvasHeight);
        const QSize pageSize(canvas.defaultPageWidth, canvas.defaultPageHeight);
        // A canvas the size of its page (a label, a card, a sheet set up for print) is pictured whole. A
        // canvas far larger than its page (a family tree's, a responsive form's) is room to work in: its
        // picture holds the page and every object, not tens of thousands of empty points around them.
        if (pageSize.isEmpty() ||
            (pageSize.width() >= canvasSize.width() && pageSize.height() >= canvasSize.height()))
            return shown(canvasSize);
        return shown(pageSize.expandedTo(content).boundedTo(canvasSize));
    }
    if (settings.docSpecificFixedCanvasFlag() == 1)
        return shown({settings.docSpecificPageWidth(), settings.docSpecificPageHeight()});
    if (isMailProduct(profile.productDisplayName)) {
        const int width =
            canvas.mailCanvasType == kFlexMailCanvas ? PageGeometry::pageWidth(graphics) : canvas.canvasWidth;
        return {width, PageGeometry::pageHeight(graphics)};
    }
    return content;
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
