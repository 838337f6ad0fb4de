/*
 * Forwards stacking-order and select-all commands to m_arrangement, which must already be set;
 * switching the rulers goes to the enclosing scroll view instead.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/CanvasArrangement.h"
#include "canvas/view/SKTZoomingScrollView.h"

void SKTGraphicView::bringToFront()
{
    m_arrangement->bringToFront();
}

void SKTGraphicView::sendToBack()
{
    m_arrangement->sendToBack();
}

void SKTGraphicView::bringForward()
{
    m_arrangement->bringForward();
}

void SKTGraphicView::sendBackward()
{
    m_arrangement->sendBackward();
}

void SKTGraphicView::selectAll()
{
    m_arrangement->selectAll();
}

void SKTGraphicView::deselectAll()
{
    m_arrangement->deselectAll();
}

// ---- Rulers

void SKTGraphicView::showOrHideRulers()
{
    // Without an enclosing scroll view nothing happens. Otherwise the state is inverted:
    // rulersShown() true passes false.
    if (SKTZoomingScrollView* scrollView = enclosingScrollView())
        scrollView->setRulersVisible(!rulersShown());
}
