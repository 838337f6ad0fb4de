/*
 * Finds the picture behind a bubble box, crops the part under the box and hands the result to
 * CanvasImages as a new image. shouldShowCreateZoomBubble and generateZoomBubble share the same
 * search, grabImageUnderneath, so the command is offered on the same test that later supplies the
 * picture. createZoomBubble wraps the generation in an undo group and takes the bubble's look from
 * the box.
 */
#include "canvas/media/CanvasZoomBubble.h"

#include "canvas/media/CanvasImages.h"
#include "canvas/view/CanvasContext.h"
#include "document/core/DocumentUndoManager.h"
#include "document/facade/SKTDocument.h"
#include "model/NoNumber.h"
#include "model/SKTGalleryGrid.h"
#include "model/SKTImage.h"
#include "model/SKTText.h"
#include "profile/DataCentre.h"
#include "profile/services/ImageDrawing.h"

#include <cmath>

// A zoom bubble box over an image, or over a picture of a gallery, becomes a new image of the part of the
// picture under it, three times enlarged, at the box's place.

namespace {

const QString kZoomImageType = QStringLiteral("PNG");
const QString kZoomBorderStyle = QStringLiteral("solid");
const QString kZoomBorderColor = QStringLiteral("FFFFFF");
constexpr int kZoomBorderWidth = 3;
constexpr int kZoomShadow = 1;

} // namespace

CanvasZoomBubble::CanvasZoomBubble(CanvasContext& canvas, CanvasImages& images)
    : m_canvas(canvas)
    , m_images(images)
{}

std::optional<ZoomBubble::Picture> CanvasZoomBubble::grabImageUnderneath(const SKTGraphic& box) const
{
    const GraphicList page = m_canvas.graphics();
    const auto own = std::find_if(page.cbegin(), page.cend(),
                                  [&box](const std::shared_ptr<SKTGraphic>& g) { return g.get() == &box; });
    // A box that is not on the page has no place to search from, so it has no picture.
    if (own == page.cend())
        return std::nullopt;
    // Only what lies behind the box shows through it.
    for (auto it = own; it != page.cend(); ++it) {
        // An image that does not meet the box is passed over and the search goes on behind it.
        // Rectangles that merely share an edge do not intersect.
        if (const auto* image = dynamic_cast<const SKTImage*>(it->get())) {
            if (image->bounds().intersects(box.bounds()))
                return ZoomBubble::Picture{image->_contents(), image->bounds()};
        } else if (const auto* gallery = dynamic_cast<const SKTGalleryGrid*>(it->get())) {
            // The gallery picture is chosen by the last touch point, cut to whole numbers, and not
            // by the box's position. It must still meet the box to count.
            const std::shared_ptr<TransformView> picture =
                gallery->grabImageSelected(int(std::trunc(m_canvas.lastTouchPoint().x())),
                                           int(std::trunc(m_canvas.lastTouchPoint().y())));
            if (picture && picture->galleryDimension().intersects(box.bounds()))
                return ZoomBubble::Picture{picture->image(), picture->galleryDimension()};
        }
    }
    return std::nullopt;
}

bool CanvasZoomBubble::shouldShowCreateZoomBubble() const
{
    const GraphicList selection = m_canvas.selectedGraphics();
    if (selection.size() != 1)
        return false;
    const auto* box = dynamic_cast<const SKTText*>(selection.first().get());
    return box && box->zoomBubbleFlag() == 1 && grabImageUnderneath(*box);
}

void CanvasZoomBubble::createZoomBubble()
{
    // The list holds shared pointers, so the box reference below stays valid while the page
    // changes.
    const GraphicList selection = m_canvas.selectedGraphics();
    if (selection.isEmpty())
        return;
    const SKTGraphic& box = *selection.first();
    DocumentUndoManager& undoManager = m_canvas.mutableGraphics().undoManager();
    // The name is given inside the group so that it belongs to this step. generateZoomBubble just
    // returns when it finds no picture, so the group is closed in that case too.
    undoManager.beginUndoGrouping();
    // A rounded box gives a bubble: a corner radius of 8 passes 1, a radius of 0 passes 0.
    generateZoomBubble(box.cornerRadius() > 0 ? 1 : 0, box.bubbleShape());
    m_canvas.nameUndoStep("Create Zoom Bubble");
    undoManager.endUndoGrouping();
}

void CanvasZoomBubble::generateZoomBubble(int bubbleFlag, const QString& bubbleShape)
{
    const GraphicList selection = m_canvas.selectedGraphics();
    if (selection.isEmpty())
        return;
    const QRectF box = selection.first()->bounds();
    const std::optional<ZoomBubble::Picture> picture = grabImageUnderneath(*selection.first());
    if (!picture)
        return;
    // The box and the picture's rectangle are in page coordinates, while the crop works on the
    // picture itself. The picture's own width is passed as well because it can differ from the
    // width shown on the page.
    const QRectF source =
        ZoomBubble::sourceRect(box, picture->rect, picture->image.deviceIndependentSize().width());
    // At three times magnification, a box of 40 by 30 asks for a picture of 120 by 90.
    const QImage zoomed = DataCentre::cropImage(
        picture->image, source,
        QRectF(0, 0, ZoomBubble::kMagnification * box.width(), ZoomBubble::kMagnification * box.height()));
    const QSizeF size = zoomed.deviceIndependentSize();
    const QSizeF frame = ZoomBubble::frameSize(size, DataCentre::profile().maxImportedImageWidth);
    // The full zoomed size goes in as pixel size and section size, while the frame carries the
    // size limited by the profile's import width.
    m_images.addImageIntoArray(zoomed, kZoomImageType, box.topLeft(), false, QString(), size, kNoNumber, size,
                               0, kZoomBorderStyle, kZoomBorderColor, kZoomBorderWidth, kZoomShadow,
                               bubbleFlag, bubbleShape, QRectF(box.topLeft(), frame));
}
