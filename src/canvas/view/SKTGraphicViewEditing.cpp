#include "canvas/view/SKTGraphicView.h"

#include "canvas/view/InPlaceEditing.h"

void SKTGraphicView::startEditingGraphic(const std::shared_ptr<SKTGraphic>& graphic)
{
    m_editing->startEditingGraphic(graphic);
}

void SKTGraphicView::stopEditing()
{
    m_editing->stopEditing();
}

std::shared_ptr<SKTGraphic> SKTGraphicView::editingGraphic() const
{
    return m_editing->editingGraphic();
}

QWidget* SKTGraphicView::editingView() const
{
    return m_editing->editingView();
}
