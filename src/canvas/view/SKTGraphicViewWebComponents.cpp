/*
 * Adds navigation bars, panels, snippets and slideshows through the factory in
 * m_webComponentFactory. Where the caller supplies a point or rectangle it is passed on as given.
 * The commands without a position open a placement scope on m_placement first, and it stays open
 * until the factory call returns.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/factories/NewObjectPlacement.h"
#include "canvas/factories/WebComponentFactory.h"

// ---- Web components, snippet boxes and new slideshows

WebComponentFactory& SKTGraphicView::webComponentFactory()
{
    return *m_webComponentFactory;
}

void SKTGraphicView::addNavbar(const QPointF& point)
{
    m_webComponentFactory->addNavbar(point);
}

void SKTGraphicView::addNavbar_centered(const QPointF& point)
{
    m_webComponentFactory->addNavbar_centered(point);
}

// Fixed and centred are separate factory methods and not flags, so each of the four navigation bar
// combinations has its own entry.
void SKTGraphicView::addNavbar_Fixed(const QPointF& point)
{
    m_webComponentFactory->addNavbar_Fixed(point);
}

void SKTGraphicView::addNavbar_Fixed_Centered(const QPointF& point)
{
    m_webComponentFactory->addNavbar_Fixed_Centered(point);
}

void SKTGraphicView::addDropdownmenu(const QPointF& point)
{
    m_webComponentFactory->addDropdownmenu(point);
}

void SKTGraphicView::addTextCarousel(const QPointF& point)
{
    m_webComponentFactory->addTextCarousel(point);
}

void SKTGraphicView::addCollapsibleTextPanel(const QPointF& point)
{
    m_webComponentFactory->addCollapsibleTextPanel(point);
}

void SKTGraphicView::addCollapsibleImagePanel(const QPointF& point)
{
    m_webComponentFactory->addCollapsibleImagePanel(point);
}

void SKTGraphicView::addPhoto_Hover_Caption(const QPointF& point)
{
    m_webComponentFactory->addPhoto_Hover_Caption(point);
}

void SKTGraphicView::addSlideshow_drag(const QPointF& point)
{
    m_webComponentFactory->addSlideshow_drag(point);
}

// Takes a full rectangle, so the caller sets the snippet's size as well as its position.
void SKTGraphicView::addSnippet_drag(const QString& html, const QRectF& rect)
{
    m_webComponentFactory->addSnippet_drag(html, rect);
}

// Unlike addSnippet_drag it receives neither markup nor a rectangle, hence the scope.
void SKTGraphicView::addNewHTMLSnippet()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_webComponentFactory->addNewHTMLSnippet();
}

void SKTGraphicView::addYouTubeHTMLSnippet()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_webComponentFactory->addYouTubeHTMLSnippet();
}

void SKTGraphicView::addPaypalSnippet()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_webComponentFactory->addPaypalSnippet();
}

// The counterpart of addSlideshow_drag for callers that have no drop point.
void SKTGraphicView::addSlideshow()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_webComponentFactory->addSlideshow();
}
