#pragma once

#include "canvas/media/ZoomBubble.h"

#include <QString>

#include <optional>

class CanvasContext;
class CanvasImages;
class SKTGraphic;

// A zoom bubble box over an image, or over a picture of a gallery, becomes a new image of the part of the
// picture under it, three times enlarged, at the box's place.
class CanvasZoomBubble {
public:
    CanvasZoomBubble(CanvasContext& canvas, CanvasImages& images);

    // The first image behind the box (from its own place in the page toward the back) that meets it, or the
    // picture of a gallery behind it in the cell under the last touch point when that picture meets it.
    std::optional<ZoomBubble::Picture> grabImageUnderneath(const SKTGraphic& box) const;
    // Whether the selection is one zoom bubble box with a picture behind it.
    bool shouldShowCreateZoomBubble() const;
    // The bubble of the first selected box, as one undo step.
    void createZoomBubble();
    void generateZoomBubble(int bubbleFlag, const QString& bubbleShape);

private:
    CanvasContext& m_canvas;
    CanvasImages& m_images;
};
