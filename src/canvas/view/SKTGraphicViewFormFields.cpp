/*
 * Adds web-form fields to the canvas by passing each request to the one FormFieldFactory the view
 * holds. A request that comes with a point hands that point on unchanged. Of the requests without
 * a point, those for a whole field keep a NewObjectPlacement::Scope on m_placement open around the
 * factory call, while the two that add an option to a choice field open none.
 */
#include "canvas/view/SKTGraphicView.h"

#include "canvas/factories/FormFieldFactory.h"
#include "canvas/factories/NewObjectPlacement.h"

// ---- Web-form builder: the fields

FormFieldFactory& SKTGraphicView::formFieldFactory()
{
    // Dereferenced without a test, so the factory must exist before any method here is called.
    return *m_formFieldFactory;
}

void SKTGraphicView::addTextField_drag(const QPointF& point)
{
    m_formFieldFactory->addTextField_drag(point);
}

void SKTGraphicView::addEmailTextField_drag(const QPointF& point)
{
    m_formFieldFactory->addEmailTextField_drag(point);
}

void SKTGraphicView::addParagraph_drag(const QPointF& point)
{
    m_formFieldFactory->addParagraph_drag(point);
}

void SKTGraphicView::addMultipleChoice_drag(const QPointF& point)
{
    m_formFieldFactory->addMultipleChoice_drag(point);
}

void SKTGraphicView::addCheckboxes_drag(const QPointF& point)
{
    m_formFieldFactory->addCheckboxes_drag(point);
}

void SKTGraphicView::addBotCheckerTextField_drag(const QPointF& point)
{
    m_formFieldFactory->addBotCheckerTextField_drag(point);
}

void SKTGraphicView::addSubmitButton_drag(const QPointF& point)
{
    m_formFieldFactory->addSubmitButton_drag(point);
}

void SKTGraphicView::addTextField()
{
    // The scope needs a name: an unnamed temporary would be destroyed at the end of its own
    // statement, before the factory runs. As a local it lasts until the method returns, and the
    // same holds for the other fields below.
    const NewObjectPlacement::Scope placing(*m_placement);
    m_formFieldFactory->addTextField();
}

void SKTGraphicView::addEmailTextField()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_formFieldFactory->addEmailTextField();
}

void SKTGraphicView::addParagraph()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_formFieldFactory->addParagraph();
}

void SKTGraphicView::addMultipleChoice()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_formFieldFactory->addMultipleChoice();
}

void SKTGraphicView::addCheckboxes()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_formFieldFactory->addCheckboxes();
}

void SKTGraphicView::addBotCheckerTextField()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_formFieldFactory->addBotCheckerTextField();
}

void SKTGraphicView::addSubmitButton()
{
    const NewObjectPlacement::Scope placing(*m_placement);
    m_formFieldFactory->addSubmitButton();
}

void SKTGraphicView::addNewMultipleChoiceOption()
{
    m_formFieldFactory->addNewMultipleChoiceOption();
}

void SKTGraphicView::addNewCheckboxChoiceOption()
{
    m_formFieldFactory->addNewCheckboxChoiceOption();
}
