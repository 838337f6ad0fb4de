/*
 * Forwards the copy and paste style commands, and the queries for whether each is shown, to
 * m_style.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/CanvasStyle.h"

bool SKTGraphicView::grabCopyStyleShown() const
{
    return m_style->grabCopyStyleShown();
}

bool SKTGraphicView::applyPasteStyleShown() const
{
    return m_style->applyPasteStyleShown();
}

void SKTGraphicView::grabCopyStyle()
{
    m_style->grabCopyStyle();
}

void SKTGraphicView::applyPasteStyle()
{
    m_style->applyPasteStyle();
}
