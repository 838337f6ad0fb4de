/*
 * Connects the view to its tooltip, layer index and link popovers by forwarding to m_popovers,
 * which also supplies their controllers. The exception is the popover overload that takes only
 * content: it works out an anchor from the selection and calls the overload that takes one.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/popovers/CanvasPopovers.h"

// With several graphics selected, only the first one's bounds serve as the anchor.
void SKTGraphicView::showInVelkPopOver(QWidget* content)
{
    const GraphicList selection = selectedGraphics();
    // The empty check must come before first(), which needs at least one element; with nothing
    // selected the anchor is an empty rectangle.
    showInVelkPopOver(content, selection.isEmpty() ? QRectF() : selection.first()->bounds());
}

bool SKTGraphicView::tooltipShown()
{
    return m_popovers->tooltipShown();
}

bool SKTGraphicView::manualLayerIndexShown()
{
    return m_popovers->manualLayerIndexShown();
}

bool SKTGraphicView::removeManualLayerIndexShown() const
{
    return m_popovers->removeManualLayerIndexShown();
}

bool SKTGraphicView::linkShown()
{
    return m_popovers->linkShown();
}

void SKTGraphicView::applyTooltip()
{
    m_popovers->applyTooltip();
}

void SKTGraphicView::saveTooltip()
{
    m_popovers->saveTooltip();
}

void SKTGraphicView::applyLayerIndex()
{
    m_popovers->applyLayerIndex();
}

void SKTGraphicView::saveLayerIndex()
{
    m_popovers->saveLayerIndex();
}

void SKTGraphicView::removeManualLayerIndex()
{
    m_popovers->removeManualLayerIndex();
}

void SKTGraphicView::applyLinkPopOver()
{
    m_popovers->applyLinkPopOver();
}

void SKTGraphicView::saveLink()
{
    m_popovers->saveLink();
}

void SKTGraphicView::updateHyperLink()
{
    m_popovers->updateHyperLink();
}

TooltipViewController* SKTGraphicView::tooltipViewController() const
{
    return m_popovers->tooltipViewController();
}

LayerArrangementViewController* SKTGraphicView::layerArrangementViewController() const
{
    return m_popovers->layerArrangementViewController();
}

HyperLinkViewController* SKTGraphicView::hyperLinkViewController() const
{
    return m_popovers->hyperLinkViewController();
}
