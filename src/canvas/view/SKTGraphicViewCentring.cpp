/*
 * Passes width-matching and centring commands, and the questions that go with them, to m_centring.
 * The commands here do not ask the matching ...Shown() question first, so a caller that depends on
 * the answer must ask it itself.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/commands/CanvasCentring.h"

bool SKTGraphicView::matchScreenWidthShown() const
{
    return m_centring->matchScreenWidthShown();
}

bool SKTGraphicView::unMatchScreenWidthShown() const
{
    return m_centring->unMatchScreenWidthShown();
}

bool SKTGraphicView::centerGroupShown() const
{
    return m_centring->centerGroupShown();
}

void SKTGraphicView::matchScreenWidth()
{
    m_centring->matchScreenWidth();
}

void SKTGraphicView::unMatchScreenWidth()
{
    m_centring->unMatchScreenWidth();
}

void SKTGraphicView::centerGroup()
{
    m_centring->centerGroup();
}

void SKTGraphicView::centerWithinGroup()
{
    m_centring->centerWithinGroup();
}

void SKTGraphicView::centerOnCanvas()
{
    m_centring->centerOnCanvas();
}
