#include "canvas/view/SKTGraphicView.h"

#include "canvas/view/CanvasExtent.h"
#include "canvas/view/InPlaceEditing.h"

void SKTGraphicView::startEditingGraphic(const std::shared_ptr<SKTGraphic>& graphic)
{
    m_editing->startEditingGraphic(graphic);
}

void SKTGraphicView::stopEditing()
{
    m_editing->stopEditing();
    // What the editing made of the page is looked at once it ended (a text it took past the page's edge).
    m_extent->graphicsChanged();
}

std::shared_ptr<SKTGraphic> SKTGraphicView::editingGraphic() const
{
    return m_editing->editingGraphic();
}

QWidget* SKTGraphicView::editingView() const
{
    return m_editing->editingView();
}
