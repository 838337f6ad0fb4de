/*
 * Passes the view's aligning, sizing, spacing, grid and colour commands, and its questions about
 * selected graphics, to the helper behind m_alignment. Nothing is checked or changed on the way,
 * so conditions on the selection have to be met by the caller or the helper. m_alignment must be
 * set before these calls, since it is dereferenced untested.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/CanvasAlignment.h"

std::shared_ptr<SKTGraphic> SKTGraphicView::lastSelectedGraphic() const
{
    return m_alignment->lastSelectedGraphic();
}

GraphicList SKTGraphicView::selectableGraphics() const
{
    return m_alignment->selectableGraphics();
}

// Answered by the class, not by m_alignment, so it works from the list passed in and needs no
// helper object.
GraphicList SKTGraphicView::grabSelectableArray(const GraphicList& graphics)
{
    return CanvasAlignment::grabSelectableArray(graphics);
}

void SKTGraphicView::alignLeftEdges()
{
    m_alignment->alignLeftEdges();
}

void SKTGraphicView::alignRightEdges()
{
    m_alignment->alignRightEdges();
}

void SKTGraphicView::alignTopEdges()
{
    m_alignment->alignTopEdges();
}

void SKTGraphicView::alignBottomEdges()
{
    m_alignment->alignBottomEdges();
}

void SKTGraphicView::alignHorizontalCenters()
{
    m_alignment->alignHorizontalCenters();
}

void SKTGraphicView::alignVerticalCenters()
{
    m_alignment->alignVerticalCenters();
}

void SKTGraphicView::makeSameWidth()
{
    m_alignment->makeSameWidth();
}

void SKTGraphicView::makeSameHeight()
{
    m_alignment->makeSameHeight();
}

void SKTGraphicView::makeSameSize()
{
    m_alignment->makeSameSize();
}

void SKTGraphicView::alignHorizontalSpacing()
{
    m_alignment->alignHorizontalSpacing();
}

void SKTGraphicView::alignVerticalSpacing()
{
    m_alignment->alignVerticalSpacing();
}

void SKTGraphicView::alignWithGrid()
{
    m_alignment->alignWithGrid();
}

void SKTGraphicView::makeNaturalSize()
{
    m_alignment->makeNaturalSize();
}

// The colour is not tested here: an invalid QColor reaches the helper as it came.
void SKTGraphicView::changeColor(const QColor& color)
{
    m_alignment->changeColor(color);
}
