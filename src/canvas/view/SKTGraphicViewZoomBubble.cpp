/*
 * Forwards zoom bubble creation, and the query for whether to offer it, to the object in
 * m_zoomBubble.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/media/CanvasZoomBubble.h"

// ---- Zoom bubble

CanvasZoomBubble& SKTGraphicView::canvasZoomBubble()
{
    return *m_zoomBubble;
}

// The result is optional, so check that it holds a picture before using it.
std::optional<ZoomBubble::Picture> SKTGraphicView::grabImageUnderneath(const SKTGraphic& box) const
{
    return m_zoomBubble->grabImageUnderneath(box);
}

bool SKTGraphicView::shouldShowCreateZoomBubble() const
{
    return m_zoomBubble->shouldShowCreateZoomBubble();
}

void SKTGraphicView::generateZoomBubble(int bubbleFlag, const QString& bubbleShape)
{
    m_zoomBubble->generateZoomBubble(bubbleFlag, bubbleShape);
}

void SKTGraphicView::createZoomBubble()
{
    m_zoomBubble->createZoomBubble();
}
